// The kingdom map domain's module: reads the map's share of the configuration (monsters, forts,
// wonder titles, resource tiles, wonders and their tiles, the map search limits, the super
// kingdom's arena radius) on the controller's configuration event, reads the init data's landmarks
// and the player data's last killed monster levels, computes the wonder footprints once after
// loading, answers whether a tile stands in the war zone's forest, keeps the kingdom view's cells
// subscribed and handles the map's pushes ("onRefreshTile", "onMap", "onRefreshKilledMonster").
// Installed once by the composition root; main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "map/map_answers.hpp"
#include "map/map_target_answers.hpp"

namespace bluegray {

class MapModule final : public DomainModule {
  public:
    std::string_view Name() const override { return "map"; }
    void Install(DomainContext& context) override;

  private:
    MapAnswers answers_;
    MapTargetAnswers targets_;
};

}  // namespace bluegray
