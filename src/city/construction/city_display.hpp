// Where the building operations and pushes show their changes in the city view: a building drawn
// on its tile (finished or under construction), an emptied tile, the scaffolding and the builder
// agents, the black-market tile, the free-completion button and the path graph's tile notice.
// Each does nothing while the main scene has no city view. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace bluegray {

class Building;

namespace city_display {

void SetBuildingTile(const std::shared_ptr<Building>& building, std::int32_t tileId, bool isFinished,
                     bool force);
void SetTileEmpty(std::int32_t tileId);
void SetFreeButton(std::int32_t tileId, bool isActive);
void NotifyTileUpdate(std::int32_t tileId);
void SetUrbanMarketBuilding();
// A scaffolding on the tile for as long as it is among the tiles with a running building timer
// (standing already with `skipDeploy`).
void SetScaffolding(std::int32_t tileId, bool skipDeploy = false);
void ClearScaffoldings();
// Whether a scaffolding stands on the tile and is not being taken down.
bool ScaffoldingStandsOn(std::int32_t tileId);
bool UnderConstruction(std::int32_t tileId);
// An upgrade started on the tile (city animations on): the idle builder agents are sent to it, as
// the first agent allows, without disturbing the others, and the tile gets its scaffolding.
void SendBuilderAgents(std::int32_t tileId);

}  // namespace city_display
}  // namespace bluegray
