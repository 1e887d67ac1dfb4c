#include "city/construction/city_display.hpp"

#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"

namespace bluegray::city_display {
namespace {

// Until the main scene has its city view there is nothing to draw.
UICityTileComponent* Tile(std::int32_t tileId) {
    CityView* view = CityView::Current();
    return view != nullptr ? view->GetCityTileScript(tileId) : nullptr;
}

}  // namespace

void SetBuildingTile(const std::shared_ptr<Building>& building, std::int32_t tileId, bool isFinished, bool force) {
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

// The black-market tile comes with the black market's own screens.
void SetUrbanMarketBuilding() {}

// The scaffolding and the builders walk with the city's agents, which follow the view's events.
void SetScaffolding(std::int32_t tileId) { NotifyTileUpdate(tileId); }

void SendBuilderAgents(std::int32_t /*tileId*/) {
    if (CityView* view = CityView::Current()) view->RefreshBuilders();
}

}  // namespace bluegray::city_display
