#include "map/map_module.hpp"

#include "core/game/game_manager.hpp"
#include "map/cells/cell_subscription_manager.hpp"
#include "map/definitions/map_config.hpp"
#include "map/definitions/map_readers.hpp"
#include "map/popups/ui_modal_mini_wonder.hpp"
#include "map/popups/ui_modal_super_kingdom_error.hpp"
#include "map/popups/ui_modal_wonder.hpp"
#include "map/popups/ui_window_map_modals.hpp"
#include "map/popups/ui_window_wonder_info.hpp"
#include "map/ports/map_alliance_port.hpp"
#include "map/pushes/map_pushes.hpp"
#include "map/tools/map_tools.hpp"
#include "map/view/kingdom_view_builder.hpp"
#include "model/state/login_data_places.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "ui/core/main_interface.hpp"

namespace bluegray {

namespace {

// The view the tile popups are shown over (the main scene's object of that name).
constexpr const char* kKingdomView = "Kingdom View";

// The controller's kingdom view gets its cell subscription once; it exists from the interface's
// build on, before the first game start.
void AttachCellSubscription() {
    GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    SceneObject* kingdom = controller != nullptr ? controller->uiWindows.kingdomView.Get() : nullptr;
    if (kingdom != nullptr && kingdom->GetComponent<CellSubscriptionManager>() == nullptr) {
        kingdom->AddComponent<CellSubscriptionManager>();
    }
}

// The kingdom view is built with the main scene, under its "Kingdom View" object.
void BuildKingdomView() {
    MainInterface* ui = MainInterface::Current();
    if (SceneObject* kingdom = ui != nullptr ? ui->uiWindows.kingdomView.Get() : nullptr)
        kingdom_view_builder::Build(*kingdom);
}

}  // namespace

void MapModule::Install(DomainContext& context) {
    // The ports the map answers.
    context.Provide<MapPort, ItemMapPort, MapMonstersPort, HudMapPort, MapViewPort, MapWonderTitlesPort>(
        answers_);
    context.Provide<MapTargetsPort, MapMarchCostsPort>(targets_);

    // The map's pushes, its share of the configuration and its parts of the init and player data.
    context.HandlePushes({
        {"onRefreshTile", &map_pushes::OnRefreshTile},
        {"onMap", &map_pushes::OnMap},
        {"onRefreshKilledMonster", &map_pushes::OnRefreshKilledMonster},
        {"onWonderEnteredContestedMode", &wonder_popup::OnWonderEnteredContestedMode},
        {"onWonderEnteredProtectedMode", &wonder_popup::OnWonderEnteredProtectedMode},
        {"onRefreshTitle", &wonder_popup::OnRefreshTitle},
    });
    context.ReadConfig(
        [](const ConfigDocument& config) { map_config::LoadDataFromConfig(Game::Instance(), config); });
    context.ReadLoginData({
        {"landmarks", login_places::init::Landmarks, &map_readers::Landmarks, LoginMessage::Init,
         LoginDataReader::When::Always},
        {"killedMonsterLevelByType", login_places::player::KilledMonsterLevels,
         &map_readers::KilledMonsterLevelByType},
        {"killedMonsterLevel", login_places::player::KilledMonsterLevels, &map_readers::KilledMonsterLevel},
    });

    // The tile popup and the mini wonder's popup, shown over the kingdom view after a tap on a tile;
    // the wonder's windows and the teleport's error modal.
    using P = ScreenPlacement;
    context.RegisterScreens({
        {UIWindowMapModals::kScreenName, &UIWindowMapModals::Build, P::MainScene, kKingdomView},
        {UIWindowWonderInfo::kScreenName, &UIWindowWonderInfo::Build},
        {UIModalMiniWonder::kScreenName, &UIModalMiniWonder::Build, P::MainScene, kKingdomView},
        {UIModalWonderInformation::kScreenName, &UIModalWonderInformation::Build, ScreenPlacement::MainScene},
        {UIModalSuperKingdomError::kScreenName, &UIModalSuperKingdomError::Build, ScreenPlacement::MainScene},
    });
    // Bookmarks, the go-to window, the minimaps and the map search.
    map_tools::Install(context);

    // The kingdom view keeps its cells subscribed while it is shown.
    context.Keep(GameManager::Lifecycle.GameStarted.Subscribe([] { AttachCellSubscription(); }));
    if (Engine* engine = Engine::TryCurrent()) {
        context.Keep(engine->Scenes().sceneLoaded.Subscribe([](Scene& scene, LoadSceneMode) {
            if (scene.Name() == "Main") BuildKingdomView();
        }));
    }
}

}  // namespace bluegray
