#include "marches/marches_module.hpp"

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
#include "marches/ui/ui_window_select_troops.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/city_port.hpp"

namespace bluegray {
namespace {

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
        {{UIWindowRally::kScreenName, &UIWindowRally::Build},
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
         {UIWindowGarrison::kScreenName, &UIWindowGarrison::Build},
         {UIWindowReinforcementsList::kScreenName, &UIWindowReinforcementsList::Build,
          ScreenPlacement::MainScene},
         {UIModalSendResources::kScreenName, &UIModalSendResources::Build, ScreenPlacement::MainScene}});
    // The wonder's reinforcements, which the wonder popup opens, and a tapped march's popup.
    context.RegisterScreens(
        {{UIWindowWonderReinforcements::kScreenName, &UIWindowWonderReinforcements::Build,
          ScreenPlacement::MainScene},
         {UIModalMarchDetails::kScreenName, &UIModalMarchDetails::Build, ScreenPlacement::MainScene}});
    // A march's popup shows over the map, for a march of the map.
    context.HostScreens(
        {{UIModalMarchDetails::kScreenName, {"", &UIModalMarchDetails::OpenForAnyMarch, {}}}});
    // The march presets panel.
    context.RegisterScreens(
        {{UIModalMarchPresets::kScreenName, &UIModalMarchPresets::Build, ScreenPlacement::MainScene}});

    // The player's marches and gatherings of the player data.
    context.ReadGameData({
        {GameDataPart::ClearPlayerMarches, [](const JsonNode&) { player_marches::ClearPlayerMarches(); }},
        {GameDataPart::AddPlayerMarchInfo, &player_marches::ReadPlayerMarch},
        {GameDataPart::ClearPlayerIncomingMarches,
         [](const JsonNode&) { incoming_marches::ClearPlayerIncomingMarches(); }},
        {GameDataPart::IncomingMarch, &incoming_marches::ReadIncomingMarch},
        {GameDataPart::ClearPlayerGatherings,
         [](const JsonNode&) { player_marches::ClearPlayerGatherings(); }},
        {GameDataPart::AddPlayerGatheringInfo, &player_marches::ReadPlayerGathering},
        {GameDataPart::AddAllianceGatheringInfo, &player_marches::ReadAllianceGathering},
        {GameDataPart::EmbassyBuildingDetails, &rf::ReadPlayerEmbassy},
        {GameDataPart::ClearReinforcementsSent, [](const JsonNode&) { rf::ClearReinforcementsSent(); }},
        {GameDataPart::AddReinforcementSent, &rf::AddReinforcementSent},
        {GameDataPart::ClearReinforcementsReceived,
         [](const JsonNode&) { rf::ClearReinforcementsReceived(); }},
        {GameDataPart::AddReinforcementReceived, &rf::AddReinforcementReceived},
        {GameDataPart::AggregatePlayerReinforcements,
         [](const JsonNode&) { rf::AggregatePlayerReinforcements(); }},
        {GameDataPart::SetGarrisonIndicator,
         [](const JsonNode&) { Ports::Get<CityPort>().SetGarrisonIndicator(); }},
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
