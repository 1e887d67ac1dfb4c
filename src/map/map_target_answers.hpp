// The map's answer to what the marches read of the tapped tile (MapTargetsPort): the position the
// touch handling recorded and the cached map object there, and the super kingdom's castle level. Provided by
// the map module; main thread only. It also answers the marches' stamina and monster questions
// from the map's tables (MapMarchCostsPort).
#pragma once

#include "map/ports/map_march_costs_port.hpp"
#include "map/ports/map_targets_port.hpp"

namespace bluegray {

class MapTargetAnswers final : public MapTargetsPort, public MapMarchCostsPort {
  public:
    std::int32_t MonsterStaminaCost(std::int32_t kind) const override;
    std::int32_t FortStaminaCost(std::int32_t fortType, std::int32_t level) const override;
    std::vector<MonsterTroop> MonsterTroops(std::int32_t level, std::int32_t kind) const override;
    std::optional<Target> ActiveTarget() const override;
    std::optional<ResourceCentre> ActiveResourceCentre() const override;
    void SetActiveKingdomTile(std::optional<GridVector> position) override { active_ = position; }
    bool IsUserAllowedInSuperKingdom() const override;
    std::string FortTitle(std::int32_t typeId, std::int32_t level) const override;
    std::vector<GridVector> MiniWonderPositions() const override;
    std::int32_t WonderTileType(GridVector position) const override;

  private:
    std::optional<GridVector> active_;
};

}  // namespace bluegray
