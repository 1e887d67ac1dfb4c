#include "marches/marches_module.hpp"

#include "city/ports/city_screens.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "map/ports/map_view_port.hpp"
#include "marches/core/incoming_marches.hpp"
#include "marches/core/march_manager.hpp"
#include "marches/core/march_pushes.hpp"
#include "marches/core/march_slots.hpp"
#include "marches/core/player_marches.hpp"
#include "marches/presets/ui_modal_march_presets.hpp"
#include "marches/rallies/rally_operations.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/ui_modal_march_details.hpp"
#include "marches/reinforcements/ui_modal_reinforce_status.hpp"
#include "marches/reinforcements/ui_modal_send_resources.hpp"
#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"
#include "marches/reinforcements/ui_window_reinforcements_list.hpp"
#include "marches/reinforcements/ui_window_wonder_reinforcements.hpp"
#include "marches/ui/ui_modal_incoming_march.hpp"
#include "marches/ui/ui_modal_scout.hpp"
#include "marches/ui/ui_window_march_menu.hpp"
#include "marches/ui/ui_window_rally.hpp"
#include "marches/ui/ui_window_rally_details.hpp"
#include "marches/ui/ui_window_select_troops.hpp"
#include "model/ports/player_loader_events_port.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/city_port.hpp"

namespace bluegray {
namespace {

// The login's events, which the controller fires (nothing listens without it).
PlayerLoaderEventsPort& LoaderEvents() {
    return Ports::Get<PlayerLoaderEventsPort>();
}

// The march figures stand in the kingdom view's march layer, built with the main scene.
void AttachMarchManager() {
    SceneObject* layer = Ports::Get<MapViewPort>().KingdomContainer();
    if (layer == nullptr || layer->GetComponent<march_figures::MarchManager>() != nullptr) return;
    auto* manager = layer->AddComponent<march_figures::MarchManager>();
    manager->kingdomContainer = layer->GetComponent<RectTransform>();
}

}  // namespace

void MarchesModule::Install(DomainContext& context) {
    // The ports the marches answer.
    context
        .Provide<military::MilitaryMarchesPort, MapMarchesPort, MarchesPort, ItemMarchesPort, CityMarchesPort,
                 CityWatchtowerPort, MapMarchWindowsPort, HudRallyWindowsPort, MarchSlotsPort>(answers_);
    context.Provide<AllianceReinforcePort>(allianceAnswers_);

    // The pushes of the player's marches, the marches coming at the player, the gatherings and the
    // battles, in the route list's order.
    context.HandlePushes({
        {"onRefreshMarch", &march_pushes::OnRefreshMarch},
        {"onRefreshIncomingMarch", &march_pushes::OnRefreshIncomingMarch},
        {"onFinishIncomingMarch", &march_pushes::OnFinishIncomingMarch},
        {"onStartGathering", &march_pushes::OnStartGathering},
        {"onFinishGathering", &march_pushes::OnFinishGathering},
        {"onStartAllianceGathering", &march_pushes::OnStartAllianceGathering},
        {"onFinishAllianceGathering", &march_pushes::OnFinishAllianceGathering},
        {"onFinishAttack", &march_pushes::OnFinishAttack},
    });
    context.Keep(Subscription([] { march_pushes::CancelUpdateMarchMenu(); }));

    // The rally pushes, in the game's route order.
    context.HandlePushes({
        {rallies::kOnRefreshRally, &rallies::OnRefreshRallyPush},
        {rallies::kOnRefreshRallyMember, &rallies::RefreshOffensiveRallyMember},
        {rallies::kOnRefreshDefendingMembers, &rallies::RefreshDefensiveRallyMembers},
        {rallies::kOnRefreshDefender, &rallies::RefreshRallyDefender},
    });

    // The reinforcement pushes, in the game's route order (the first two carry nothing the client
    // reads).
    namespace rf = reinforcements;
    context.HandlePushes({
        {rf::kOnRefreshReinforcementsSent, [](const JsonNode&) {}},
        {rf::kOnReinforcementsSent, [](const JsonNode&) {}},
        {rf::kOnReinforcementsReceived, &rf::OnReinforcementsReceived},
        {rf::kOnReinforcementsReleased, &rf::OnReinforcementsReleased},
        {rf::kOnRefreshEmbassy, &rf::OnRefreshEmbassy},
        {rf::kOnUpdateReinforcementsSent, &rf::OnUpdateReinforcementsSent},
        {rf::kOnUpdateReinforcementsReceived, &rf::OnUpdateReinforcementsReceived},
        {rf::kOnUpdateWonderReinforcements, &rf::OnUpdateWonderReinforcements},
    });

    // The select-troops window every march, rally and reinforcement opens.
    context.RegisterScreens({{UIWindowSelectTroops::kScreenName, &UIWindowSelectTroops::Build}});
    // The rally point's page of the building details window, and the details of one rally.
    context.RegisterScreens(
        {{UIWindowRally::kScreenName, &UIWindowRally::Build, ScreenPlacement::LoadedOnDemand,
          city_screens::BuildingDetails},
         {UIWindowRallyDetails::kScreenName, &UIWindowRallyDetails::Build, ScreenPlacement::MainScene}});
    // The march menu the HUD's march button and the queue display's march rows open.
    context.RegisterScreens(
        {{UIWindowMarchMenu::kScreenName, &UIWindowMarchMenu::Build, ScreenPlacement::MainScene},
         {UIModalScout::kScreenName, &UIModalScout::Build, ScreenPlacement::MainScene},
         {UIModalIncomingMarchDetails::kScreenName, &UIModalIncomingMarchDetails::Build,
          ScreenPlacement::MainScene}});
    // The reinforcement screens: an ally's reinforce status, the embassy's garrison page and the
    // list of the reinforcements there, and sending resources to an ally.
    context.RegisterScreens(
        {{UIModalReinforceStatus::kScreenName, &UIModalReinforceStatus::Build, ScreenPlacement::MainScene},
         {UIWindowGarrison::kScreenName, &UIWindowGarrison::Build, ScreenPlacement::LoadedOnDemand,
          city_screens::BuildingDetails},
         {UIWindowReinforcementsList::kScreenName, &UIWindowReinforcementsList::Build,
          ScreenPlacement::MainScene},
         {UIModalSendResources::kScreenName, &UIModalSendResources::Build, ScreenPlacement::MainScene}});
    // The wonder's reinforcements, which the wonder popup opens, and a tapped march's popup.
    context.RegisterScreens(
        {{UIWindowWonderReinforcements::kScreenName, &UIWindowWonderReinforcements::Build,
          ScreenPlacement::MainScene},
         {UIModalMarchDetails::kScreenName, &UIModalMarchDetails::Build, ScreenPlacement::MainScene}});
    // The march presets panel.
    context.RegisterScreens(
        {{UIModalMarchPresets::kScreenName, &UIModalMarchPresets::Build, ScreenPlacement::MainScene}});

    // The player's embassy, marches, gatherings and reinforcements of the player data.
    context.ReadLoginData({
        {"embassy", login_places::player::Embassy,
         [](const LoginValue& value) {
             value.Object();
             rf::ReadPlayerEmbassy(value.Value());
         }},
        {"activeMarches", login_places::player::ActiveMarches,
         [](const LoginValue& value) {
             const JsonArray& marches = value.Array();
             player_marches::ClearPlayerMarches();
             for (const JsonNode& element : marches) player_marches::ReadPlayerMarch(element);
             LoaderEvents().Raise(PlayerLoaderEvent::UpdateMarchMenu, {});
         }},
        {"incomingMarches", login_places::player::IncomingMarches,
         [](const LoginValue& value) {
             const JsonArray& marches = value.Array();
             incoming_marches::ClearPlayerIncomingMarches();
             for (const JsonNode& element : marches) incoming_marches::ReadIncomingMarch(element);
             LoaderEvents().Raise(PlayerLoaderEvent::UpdateIncomingMarches, {});
         }},
        {"gatherings", login_places::player::Gatherings,
         [](const LoginValue& value) {
             const JsonArray& gatherings = value.Array();
             player_marches::ClearPlayerGatherings();
             for (const JsonNode& element : gatherings) player_marches::ReadPlayerGathering(element);
             LoaderEvents().Raise(PlayerLoaderEvent::UpdateMarchMenu, {});
         }},
        {"allianceGathering", login_places::player::AllianceGathering,
         [](const LoginValue& value) {
             // An object without members is no gathering.
             if (value.Object().empty()) return;
             player_marches::ReadAllianceGathering(value.Value());
             LoaderEvents().Raise(PlayerLoaderEvent::UpdateMarchMenu, {});
         }},
        {"reinforcementsSent", login_places::player::ReinforcementsSent,
         [](const LoginValue& value) {
             const JsonArray& sent = value.Array();
             rf::ClearReinforcementsSent();
             for (const JsonNode& element : sent) rf::AddReinforcementSent(element);
             LoaderEvents().Raise(PlayerLoaderEvent::UpdateReinforcements, {});
         }},
        {"reinforcementsReceived", login_places::player::ReinforcementsReceived,
         [](const LoginValue& value) {
             const JsonArray& received = value.Array();
             rf::ClearReinforcementsReceived();
             for (const JsonNode& element : received) rf::AddReinforcementReceived(element);
             Ports::Get<CityPort>().SetGarrisonIndicator();
             rf::AggregatePlayerReinforcements();
         }},
    });

    // The HUD's march button counts the marches out whenever they change (the rallies the player
    // leads or joined among them).
    const auto countMarches = [] { march_slots::CheckMarchMenuButton(); };
    context.Keep(GameManager::UpdateMarchCount.Subscribe(countMarches));
    context.Keep(GameManager::UpdateActiveMarchesViews.Subscribe(countMarches));
    context.Keep(GameManager::UpdateMarchMenu.Subscribe(countMarches));
    context.Keep(GameManager::UpdateRally.Subscribe(countMarches));
    context.Keep(GameManager::UpdateReinforcements.Subscribe(countMarches));
    context.Keep(GameManager::OnUpdateReinforcements.Subscribe(countMarches));
    context.Keep(
        context.Lifecycle().PostInitData.Subscribe([countMarches](const JsonNode&) { countMarches(); }));
    context.Keep(context.Lifecycle().GameStarted.Subscribe(countMarches));

    // The map's marches go with each login's reset.
    context.Keep(context.Lifecycle().Reset.Subscribe([this] {
        answers_.ClearMarches();
        rallies::ResetRallyOperations();
        reinforcements::ResetReinforcementOperations();
    }));
    if (Engine* engine = Engine::TryCurrent()) {
        context.Keep(engine->Scenes().sceneLoaded.Subscribe([](Scene& scene, LoadSceneMode) {
            if (scene.Name() == "Main") AttachMarchManager();
        }));
    }
}

}  // namespace bluegray
