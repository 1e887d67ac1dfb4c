// A list of kingdom-local grid positions that also answers "is this position in it?" in constant
// time: the wonder footprints and forest rings of the kingdom map (Game::KingdomForestTiles and its
// three siblings), asked for every tile the map draws and every move of a march.
//
// Points of attention:
// - Positions keep their arrival order and repeats, as a list does; Contains answers as a search of
//   that list by exact position would.
// - Whole-number positions inside a kingdom (x 0 to 511, y 0 to 1023) are bits of a 512 x 1024
//   bitmap (64 KiB, made on the first such position); any other position (a forest ring that runs
//   past a kingdom's edge) is kept in a hash set beside it.
// Main thread only, like the model that holds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "model/state/grid_vector.hpp"

namespace bluegray {

class GridTileSet {
  public:
    static constexpr std::int32_t Width = 512;
    static constexpr std::int32_t Height = 1024;

    void push_back(GridVector position);
    bool Contains(GridVector position) const;

    const std::vector<GridVector>& Positions() const { return positions_; }
    std::size_t size() const { return positions_.size(); }
    bool empty() const { return positions_.empty(); }
    void clear();

  private:
    // The bit of a whole-number position inside a kingdom, or -1.
    static std::int64_t Bit(GridVector position);

    std::vector<GridVector> positions_;
    std::vector<std::uint64_t> bits_;
    std::unordered_set<GridVector, GridVectorHash> outside_;
};

}  // namespace bluegray
