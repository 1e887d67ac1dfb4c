#include "city/construction/city_display.hpp"

#include <algorithm>

#include "city/model/game_buildings.hpp"
#include "city/view/city_view.hpp"
#include "city/view/scaffolding.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "platform/scene/scene_manager.hpp"

namespace bluegray::city_display {
namespace {

// Until the main scene has its city view there is nothing to draw.
UICityTileComponent* Tile(std::int32_t tileId) {
    CityView* view = CityView::Current();
    return view != nullptr ? view->GetCityTileScript(tileId) : nullptr;
}

}  // namespace

void SetBuildingTile(const std::shared_ptr<Building>& building, std::int32_t tileId, bool isFinished,
                     bool force) {
    if (UICityTileComponent* tile = Tile(tileId)) tile->SetBuildingTile(building, tileId, isFinished, force);
}

void SetTileEmpty(std::int32_t tileId) {
    if (UICityTileComponent* tile = Tile(tileId)) tile->SetTileEmpty();
}

void SetFreeButton(std::int32_t tileId, bool isActive) {
    if (UICityTileComponent* tile = Tile(tileId)) tile->SetFreeButton(isActive);
}

void NotifyTileUpdate(std::int32_t tileId) {
    if (CityView* view = CityView::Current()) view->NotifyTileUpdate(tileId);
}

void SetUrbanMarketBuilding() {
    if (CityView* view = CityView::Current()) view->SetUrbanMarketBuilding();
}

bool UnderConstruction(std::int32_t tileId) {
    const auto tiles = GameBuildings::Of().IsBuildingOnAnyTile();
    return std::find(tiles.begin(), tiles.end(), tileId) != tiles.end();
}

void SetScaffolding(std::int32_t tileId, bool skipDeploy) {
    NotifyTileUpdate(tileId);
    UICityTileComponent* tile = Tile(tileId);
    // A city built without its scaffolding manager (tests) shows the tile's own scaffold only.
    ScaffoldingManager* manager = FindObjectOfType<ScaffoldingManager>();
    if (tile == nullptr || manager == nullptr) return;
    manager->SetScaffolding(
        *tile, [tileId] { return UnderConstruction(tileId); }, {}, skipDeploy);
}

void ClearScaffoldings() {
    if (ScaffoldingManager* manager = FindObjectOfType<ScaffoldingManager>()) manager->ClearScaffoldings();
}

void SendBuilderAgents(std::int32_t /*tileId*/) {
    if (CityView* view = CityView::Current()) view->RefreshBuilders();
}

}  // namespace bluegray::city_display
