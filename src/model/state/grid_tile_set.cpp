/*
 * Keeps grid positions in an ordered list and mirrors each one in an index, so that Contains does
 * not walk the list. Bit decides for both push_back and Contains whether a position belongs to the
 * bitmap or the hash set; the two must agree on it, or a stored position would not be found.
 */
#include "model/state/grid_tile_set.hpp"

#include <cmath>

namespace bluegray {

std::int64_t GridTileSet::Bit(GridVector position) {
    const float x = position.x;
    const float y = position.y;
    // Also false for NaN, which no search finds.
    if (!(x >= 0 && x < Width && y >= 0 && y < Height)) return -1;
    if (std::trunc(x) != x || std::trunc(y) != y) return -1;
    // Row by row: (3, 2) is bit 2 * 512 + 3 = 1027, which is bit 3 of word 16.
    return static_cast<std::int64_t>(y) * Width + static_cast<std::int64_t>(x);
}

void GridTileSet::push_back(GridVector position) {
    positions_.push_back(position);
    const std::int64_t bit = Bit(position);
    if (bit < 0) {
        outside_.insert(position);
        return;
    }
    // 512 * 1024 / 64 = 8192 words, all zero. After clear() the vector is empty again, so the next
    // position inside makes a fresh bitmap.
    if (bits_.empty()) bits_.assign(static_cast<std::size_t>(Width) * Height / 64, 0);
    bits_[static_cast<std::size_t>(bit / 64)] |= std::uint64_t{1} << (bit % 64);
}

bool GridTileSet::Contains(GridVector position) const {
    const std::int64_t bit = Bit(position);
    if (bit < 0) return outside_.contains(position);
    return !bits_.empty() && (bits_[static_cast<std::size_t>(bit / 64)] >> (bit % 64) & 1u) != 0;
}

void GridTileSet::clear() {
    positions_.clear();
    bits_.clear();
    outside_.clear();
}

}  // namespace bluegray
