// The city in the game model: which building stands on which tile, the highest level per kind,
// the builder slots with their upgrade timers, and what follows from the buildings (training
// capacity, march size and capacity, marketplace capacity and tax, embassy details, one flag per
// optional building). These are the game model's building operations; every subsystem asks them.
//
// Points of attention:
// - Builder slots are 1 and 2; slot 2 counts only while the player has the perk "secondBuilder",
//   so a timer held in slot 2 is invisible to every slot operation without it.
// - Tiles are 0 to 255 in the model (the city uses 0 to 52); a tile outside them is refused: none,
//   false or nothing, logged where something was to change.
// - The highest level of a kind is raised by AddBuilding and recomputed by DemolishBuilding; an
//   entry whose last building went stays, with 0.
// - The training capacity never falls below 0 (a capacity table that changed between a barracks'
//   arrival and its replacement cannot wrap it around).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/state/game.hpp"

namespace bluegray {

class GameBuildings {
  public:
    explicit GameBuildings(Game& game) : game_(game) {}
    static GameBuildings Of(Game& game = Game::Instance()) { return GameBuildings(game); }

    std::int32_t NrOfBuilders() const;
    std::int32_t GetFreeBuilder() const;
    bool IsBuilding() const;
    std::shared_ptr<UpgradeBuildingTimer> IsBuildingOnTile(std::int32_t tileId) const;
    std::vector<std::int32_t> IsBuildingOnAnyTile() const;
    std::shared_ptr<UpgradeBuildingTimer> IsBuildingType(std::int32_t type) const;
    std::shared_ptr<UpgradeBuildingTimer> GetFastestBuildTimer() const;
    void FreeUpgradeTimer(std::int32_t index);

    std::shared_ptr<Building> GetBuilding(std::int32_t tile) const;
    // The level of the first building of the kind in tile order over the 53 city tiles; 0 when none.
    std::int32_t GetBuildingLevel(std::int32_t buildingType) const;
    std::int32_t GetWatchtowerTileId() const;
    bool HasBuildingBuilt(std::int32_t buildingType) const;

    void AddBuilding(const std::shared_ptr<Building>& building);
    void DemolishBuilding(std::int32_t tile);
    bool areConstructionRequirementsMet(std::int32_t buildingType, std::int32_t level) const;

    // The count of an item the player owns (ItemsHandler's owned items; 0 when none).
    static std::int32_t GetItemsNoOwned(std::int32_t itemId);

  private:
    // The counted slots' timers, in slot order.
    template <typename F>
    void EachCountedTimer(F&& f) const;

    Game& game_;
};

}  // namespace bluegray
