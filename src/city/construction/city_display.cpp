#include "city/construction/city_display.hpp"

#include <algorithm>

#include "city/agents/pathfinding_agent_builder.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/game_buildings.hpp"
#include "city/view/city_view.hpp"
#include "city/view/scaffolding.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/format/date_format.hpp"
#include "model/state/game.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_manager.hpp"

namespace bluegray::city_display {
namespace {

// Until the main scene has its city view there is nothing to draw.
UICityTileComponent* Tile(std::int32_t tileId) {
    CityView* view = CityView::Current();
    return view != nullptr ? view->GetCityTileScript(tileId) : nullptr;
}

// The timed skin the castle was last drawn with, and the wait for its end.
struct SkinWatch {
    std::string skinItemId;
    Clock::TimePoint expiry{};
    RoutineHandle routine;
};
SkinWatch& Watch() {
    static SkinWatch watch;
    return watch;
}

bool IsTimedSkinInUse(const std::string& skinItemId, Clock::TimePoint expiry) {
    const auto& skin = Game::Instance().ActiveSkin;
    return skin && !skin->IsDefaultSkin && !skin->IsPermanent && skin->SkinItemId == skinItemId &&
           skin->ExpireDate == expiry;
}

// IRefreshCastleTileSkin: once the timed skin runs out the castle is drawn again as finished, so its
// level's picture comes back. A skin changed meanwhile is drawn by its own change.
Routine RefreshCastleTileSkin(std::shared_ptr<Building> castle, std::string skinItemId,
                              Clock::TimePoint expiry) {
    const auto ended = [&] {
        return !IsTimedSkinInUse(skinItemId, expiry) || Utils::GetTimeLeft(expiry) == 0;
    };
    co_await WaitUntil{ended};
    if (IsTimedSkinInUse(skinItemId, expiry)) SetBuildingTile(castle, 0, true, false);
}

// The castle drawn finished with a timed skin that has time left starts the wait for its end; a
// wait for the same skin already running is kept.
void WatchCastleSkin(const std::shared_ptr<Building>& castle) {
    const auto& skin = Game::Instance().ActiveSkin;
    if (!skin || skin->IsDefaultSkin || skin->IsPermanent || Utils::GetTimeLeft(skin->ExpireDate) == 0)
        return;
    SkinWatch& watch = Watch();
    if (watch.routine.IsRunning() && watch.skinItemId == skin->SkinItemId && watch.expiry == skin->ExpireDate)
        return;
    GameManager* host = GameManager::Instance();
    if (host == nullptr) return;
    watch.routine.Stop();
    watch.skinItemId = skin->SkinItemId;
    watch.expiry = skin->ExpireDate;
    watch.routine = host->StartRoutine(RefreshCastleTileSkin(castle, skin->SkinItemId, skin->ExpireDate));
}

}  // namespace

void SetBuildingTile(const std::shared_ptr<Building>& building, std::int32_t tileId, bool isFinished,
                     bool force) {
    UICityTileComponent* tile = Tile(tileId);
    if (tile == nullptr) return;
    tile->SetBuildingTile(building, tileId, isFinished, force);
    if (isFinished && building && building->Type() == BuildingsTypes::CASTLE) WatchCastleSkin(building);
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

bool ScaffoldingStandsOn(std::int32_t tileId) {
    const ScaffoldingManager* manager = FindObjectOfType<ScaffoldingManager>();
    const UICityTileComponent* tile = Tile(tileId);
    if (manager == nullptr || tile == nullptr) return false;
    return std::any_of(manager->Scaffoldings().begin(), manager->Scaffoldings().end(),
                       [tile](Scaffolding* s) {
                           return s != nullptr && s->Object().Parent() == &tile->Object() &&
                                  s->CurrentAnimation() != ScaffoldingAnimationType::Unpack;
                       });
}

void ClearScaffoldings() {
    if (ScaffoldingManager* manager = FindObjectOfType<ScaffoldingManager>()) manager->ClearScaffoldings();
}

void SendBuilderAgents(std::int32_t tileId) {
    CityView* view = CityView::Current();
    if (view == nullptr) return;
    // The first figure decides: idle, it alone goes (and then works on this tile); already on this
    // tile, none goes; busy elsewhere, every idle one after it goes. The others keep their walks.
    PathfindingAgentBuilder* first = nullptr;
    for (const Weak<Component>& agent : view->BuilderAgents) {
        auto* builder = dynamic_cast<PathfindingAgentBuilder*>(agent.Get());
        if (builder == nullptr) continue;
        if (first == nullptr) first = builder;
        if (builder->BuildingOnTileId == -1 && first->BuildingOnTileId != tileId)
            builder->BuildingOnTileId = tileId;
    }
    // One scaffolding for the upgrade, whether or not a figure was free to go; one still building
    // there (the tile's last construction has only just ended) goes on for this one.
    if (!ScaffoldingStandsOn(tileId)) SetScaffolding(tileId);
}

}  // namespace bluegray::city_display
