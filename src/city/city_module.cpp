#include "city/city_module.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "city/construction/city_display.hpp"
#include "city/construction/construction_operations.hpp"
#include "city/construction/fb_gold_pushes.hpp"
#include "city/model/active_skin.hpp"
#include "city/model/building_capacities.hpp"
#include "city/model/buildings_types.hpp"
#include "city/model/city_config.hpp"
#include "city/model/city_json.hpp"
#include "city/ui/ui_drawer_build_menu.hpp"
#include "city/ui/ui_modal_stats.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_castle.hpp"
#include "city/ui/ui_window_marketplace.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "city/ui/ui_window_watchtower.hpp"
#include "city/view/city_view.hpp"
#include "city/view/city_view_builder.hpp"
#include "city/view/ui_city_background.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/player_data_loader.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/screen_builders.hpp"

namespace bluegray {
namespace {

// The scene whose controller plays the game; the city view is built with it.
constexpr const char* kMainScene = "Main";

std::shared_ptr<UpgradeBuildingTimer> SlotTimer(std::int32_t slot) {
    auto& timers = Game::Instance().m_buildingTimers;
    const auto found = timers.find(slot);
    return found != timers.end() ? found->second : nullptr;
}

void RefreshSlot(std::int32_t slot, const JsonNode& body) {
    ConstructionOperations::OnRefreshTimerUpdate(SlotTimer(slot), body);
    if (GameManager::UpdateSpeedupWindow.HasSubscribers()) GameManager::UpdateSpeedupWindow.Invoke();
}

void FinishSlot(std::int32_t slot, const JsonNode& body) {
    // A finish for an empty slot has nothing to finish.
    if (auto timer = SlotTimer(slot)) ConstructionOperations::OnFinishUpgradeTimer(timer, body);
}

void ReadCapacities(const JsonNode& body) {
    Game::Instance().m_BuildingCapacities = std::make_shared<BuildingCapacities>(body);
}

void ReadFbGold(const JsonNode& body) {
    if (GameManager* controller = GameManager::Instance())
        fb_gold_pushes::OnFbGoldReceived(controller->fbGoldReceived, body);
}

// The player's data: each tile's building, which the loader has made, then the three fixed
// buildings; and the running construction timers on their tiles.
void ShowBuildings(const LoginValue& value) {
    const JsonArray& entries = value.Array();
    const auto& buildings = Game::Instance().m_Buildings;
    const std::size_t count =
        std::min({entries.size(), buildings.size(), PlayerLoginState::BuildingTileCount});
    for (std::size_t tile = 0; tile < count; ++tile) {
        const JsonObject* entry = entries[tile].if_object();
        if (entry == nullptr || !entry->contains("type") || !entry->contains("level") || !buildings[tile])
            continue;
        city_display::SetBuildingTile(buildings[tile], static_cast<std::int32_t>(tile), true, false);
    }
    city_display::SetUrbanMarketBuilding();
    if (CityView* view = CityView::Current()) view->SetVeldtrekBuilding();
}

// The castle skin in use; the loader has added its marker boost already.
void ReadActiveSkin(const JsonNode& node) {
    Game::Instance().ActiveSkin = std::make_shared<ActiveSkin>(active_skin::Read(&node));
}

void ShowUpgradeTimer(const JsonNode& node) {
    // A slot without a timer sends an empty object.
    if (!node.is_object() || node.get_object().empty()) return;
    const std::int32_t tile = city_json::Int(city_json::Member(&node, "tile_id"), "tile_id");
    for (const auto& [slot, timer] : Game::Instance().m_buildingTimers) {
        if (!timer || timer->m_TileId != tile) continue;
        auto building = Ports::Get<BuildingsPort>().MakeBuilding(timer->m_TypeId, tile);
        if (building) building->Level(timer->m_Level);
        city_display::SetBuildingTile(building, tile, false, false);
        Ports::Get<HudPort>().DisplayTimer(timer);
        return;
    }
}

// The building names and descriptions are kept as texts: written again, on the tables and on the
// city's tiles, each time the texts are localised anew (the term table usually arrives after the
// city is drawn).
void LocalizeBuildingNames() {
    BuildingsTypes::RefreshBuildingNames();
    BuildingsTypes::RefreshBuildingNamesPlural();
    BuildingsTypes::RefreshBuildingDescriptions();
    CityView* view = CityView::Current();
    if (view == nullptr) return;
    for (std::int32_t tile = 0; tile < CityView::TileCount; ++tile) {
        if (UICityTileComponent* script = view->GetCityTileScript(tile)) script->LocalizeBuildingName();
    }
}

void BuildCityView() {
    if (CityView::Current() != nullptr) return;
    MainInterface* ui = MainInterface::Current();
    SceneObject* holder = ui != nullptr ? ui->uiWindows.windowHolder.Get() : nullptr;
    CityView* view = city_view_builder::Build(holder);
    // The city is the first of the widget layer's windows: the kingdom view is drawn over it.
    if (holder != nullptr) view->Object().SetAsFirstSibling();
    if (ui != nullptr) ui->uiWindows.cityView = &view->Object();
    // A side known before the city was built dresses it now; a later one through the user's hook.
    if (const User* user = Game::Instance().m_User.get();
        user != nullptr && user->GetPlayerSide() != PlayerSide::None) {
        view->SetCityEnvironment(user->GetPlayerSide());
    }
}

}  // namespace

const std::vector<std::string>& CityModule::PushRoutes() {
    static const std::vector<std::string> routes = {
        "onRefreshUpgradeTimer",   "onUpgradeTimerFinished", "onRefreshUpgrade2Timer",
        "onUpgrade2TimerFinished", "onRefreshBuildings",     "onRefreshBuildingsCapacities",
        "onFbGoldReceived",
    };
    return routes;
}

namespace {

// This platform's resources hold the older kit's atlases of the simple scaffold and of the castle
// flags, and its catalogue the sides' city atlases, as stand-ins (sprites named after their
// pictures, nothing drawn) until the art delivers them.
void RegisterStandInFrameAtlases() {
    const auto standIn = [](const WidgetAtlas& atlas, std::vector<std::string> frames) {
        if (!ResourcesHelper::WidgetAtlasSpriteNames(atlas).empty()) return;
        Resources::Instance().RegisterSprites(ResourcesHelper::WidgetAtlasPath(atlas), atlas.texture,
                                              std::move(frames));
    };
    standIn(CityView::kBuildingScaffold, {"scaffold_1", "scaffold_2", "scaffold_3"});
    std::vector<std::string> flags;
    for (const char* side : {"none", "north", "south"})
        for (int frame = 1; frame <= 3; ++frame)
            flags.push_back(std::string("flag_") + side + "_" + std::to_string(frame));
    standIn(CityView::kPlayerSideFlags, std::move(flags));
    // The sides' city pictures and foreground flag, which the city's background asks for by name.
    // A device rated low asks for their reduced variants (" (SD)").
    for (const char* side :
         {"CityMap Union", "CityMap Confederate", "CityMap Union (SD)", "CityMap Confederate (SD)"}) {
        if (Addressables::Instance().Has(side)) continue;
        std::vector<std::string> sprites{"city_bg", "city_fg_left", "city_fg_right", "city_mg_left",
                                         "city_mg_right"};
        for (int frame = 0; frame < UICityBackgroundComponent::FlagFrames; ++frame)
            sprites.push_back("fg_city_flag-animation-" + std::to_string(frame));
        Addressables::Instance().Register<SpriteAtlas>(
            side, [side, sprites] { return std::make_shared<SpriteAtlas>(side, sprites); });
    }
}

}  // namespace

void CityModule::Install(DomainContext& context) {
    RegisterStandInFrameAtlases();
    // The ports the city answers.
    context.Provide<BuildingsPort, CityPort, ItemCityPort, CityCastlePort, CityHospitalPort, CityStatsPort,
                    CityUniversityPort, CityBuildingsPort, CityViewPort>(answers_);
    context.Provide<military::MilitaryCityPort>(militaryAnswers_);

    // The city's share of the configuration, its pushes and its parts of the player data.
    context.ReadConfig(
        [](const ConfigDocument& config) { city_config::LoadDataFromConfig(Game::Instance(), config); });
    context.HandlePushes({
        // Builder slot 1's routes carry no digit, slot 2's carry a 2.
        {"onRefreshUpgradeTimer", [](const JsonNode& body) { RefreshSlot(1, body); }},
        {"onUpgradeTimerFinished", [](const JsonNode& body) { FinishSlot(1, body); }},
        {"onRefreshUpgrade2Timer", [](const JsonNode& body) { RefreshSlot(2, body); }},
        {"onUpgrade2TimerFinished", [](const JsonNode& body) { FinishSlot(2, body); }},
        {"onRefreshBuildings", &ConstructionOperations::OnFinishUpgradeAllBuildings},
        {"onRefreshBuildingsCapacities", &ReadCapacities},
        {"onFbGoldReceived", &ReadFbGold},
    });
    context.ReadLoginData({
        {"activeSkin", login_places::player::ActiveSkin, &ReadActiveSkin},
        {"upgradeTimer", login_places::player::UpgradeTimers, &ShowUpgradeTimer},
        {"upgrade2Timer", login_places::player::UpgradeTimers, &ShowUpgradeTimer},
        {"buildings", login_places::player::Buildings, &ShowBuildings},
        // The VIP-shop building shows the offers the items have just read.
        {"vipShop", login_places::player::VipShop,
         [this](const JsonNode&) { answers_.SetVipShopBuilding(); }},
    });

    // The city's screens: the building windows (the details window of a built building and the
    // requirements window of the next level), the stats modal that building, research, commander
    // and alliance figures open in and the build menu of an empty tile, all placed in the main
    // scene; and the content views of the details window, loaded when first shown.
    using P = ScreenPlacement;
    const std::string details = UIWindowBuildingDetails::kScreenName;
    context.RegisterScreens({
        {UIWindowBuildingDetails::kScreenName, &UIWindowBuildingDetails::Build, P::MainScene},
        {UIWindowUpgradeRequirements::kScreenName, &UIWindowUpgradeRequirements::Build, P::MainScene},
        {UIModalStats::kScreenName, &UIModalStats::Build, P::MainScene},
        {UIDrawerBuildMenu::kScreenName, &UIDrawerBuildMenu::Build, P::MainScene},
        {UIBuildingStats::kScreenName, &UIBuildingStats::Build, P::LoadedOnDemand, details},
        {UIWindowCastle::kScreenName, &UIWindowCastle::Build, P::LoadedOnDemand, details},
        {UIWindowWatchtower::kScreenName, &UIWindowWatchtower::Build, P::LoadedOnDemand, details},
        {UIWindowMarketplace::kScreenName, &UIWindowMarketplace::Build, P::LoadedOnDemand, details},
    });

    // The player's side, once the user data holds it (on the main thread): the city's art and flag.
    context.SetHook(User::SetCityEnvironment, [](PlayerSide side) {
        if (CityView* view = CityView::Current()) view->SetCityEnvironment(side);
    });

    const int localize = Localization::Instance().AddLocalizeListener(&LocalizeBuildingNames);
    context.Keep(Subscription([localize] { Localization::Instance().RemoveLocalizeListener(localize); }));

    if (Engine* engine = Engine::TryCurrent()) {
        context.Keep(engine->Scenes().sceneLoaded.Subscribe([](Scene& scene, LoadSceneMode) {
            if (scene.Name() == kMainScene) BuildCityView();
        }));
    }
}

}  // namespace bluegray
