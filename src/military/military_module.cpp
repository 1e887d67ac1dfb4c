#include "military/military_module.hpp"

#include "city/ports/city_screens.hpp"
#include "core/game/game_manager.hpp"
#include "military/research/research_operations.hpp"
#include "military/research/research_table.hpp"
#include "military/research/research_types.hpp"
#include "military/troops/troop_catalogue.hpp"
#include "military/troops/troop_operations.hpp"
#include "military/ui/ui_barracks_details_popup.hpp"
#include "military/ui/ui_modal_troop_stats.hpp"
#include "military/ui/ui_modal_upgrade_troops.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "military/ui/ui_window_college.hpp"
#include "military/ui/ui_window_hospital.hpp"
#include "military/ui/ui_window_prison_camp.hpp"
#include "model/state/login_data_places.hpp"
#include "platform/localization/localization.hpp"
#include "platform/memory/heap_shares.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/screen_builders.hpp"

namespace bluegray::military {
namespace {

using T = TroopOperations;

// The research pushes: one pass over the two queues, each handler bound to its queue.
std::vector<DomainContext::Push> ResearchPushes() {
    std::vector<DomainContext::Push> pushes = {
        {ResearchOperations::RefreshResearchesRoute, &ResearchOperations::OnRefreshResearches}};
    for (std::int32_t queue = 1; queue <= Game::MAX_RESEARCHES; ++queue) {
        pushes.push_back({ResearchOperations::RefreshTimerRoute(queue), [queue](const JsonNode& body) {
                              ResearchOperations::OnRefreshResearchTimer(queue, body);
                          }});
        pushes.push_back({ResearchOperations::FinishTimerRoute(queue),
                          [queue](const JsonNode&) { ResearchOperations::OnFinishResearchTimer(queue); }});
    }
    return pushes;
}

// The player data loader has stored the login's heal and liberation timers; they are shown as a
// new timer of their kind would be.
void ShowHealTroopsTimer(const JsonNode&) {
    if (const auto& timer = Game::Instance().m_HealTroopsTimer) {
        Ports::Get<HudPort>().DisplayTimer(timer);
        GameManagerEvents::UpdateHealTroopsTimer.Invoke();
    }
}

void ShowLiberateTroopsTimer(const JsonNode&) {
    if (const auto& timer = Game::Instance().LiberateTroopsTimer) {
        Ports::Get<HudPort>().DisplayTimer(timer);
        GameManagerEvents::UpdateLiberatedTroopsTimer.Invoke();
    }
}

}  // namespace

void MilitaryModule::Install(DomainContext& context) {
    // The ports research and troops answer.
    context.Provide<ResearchPort, ResearchNamesPort, CityResearchPort, ItemResearchPort, CityTroopsPort>(
        answers_);
    context.Provide<MarchesTroopsPort>(marchesTroops_);
    context.Provide<SkillTreeItemsPort, AllianceTreeItemsPort>(skillTreeItems_);

    // Their share of the configuration (each table counted as its own part of it), their pushes and
    // their parts of the player data.
    context.ReadConfig([](const ConfigDocument& config) {
        HeapShares::Part("researches", [&config] { ResearchTable::LoadDataFromConfig(config); });
        HeapShares::Part("troops", [&config] { TroopCatalogue::LoadDataFromConfig(config); });
    });
    context.Keep(context.Lifecycle().Reset.Subscribe([] { ResearchOperations::OnReset(); }));
    // The research names and details are kept as texts: written again in the new language.
    const int localize = Localization::Instance().AddLocalizeListener([] {
        ResearchTypes::RefreshNames();
        ResearchTypes::RefreshDescription();
    });
    context.Keep(Subscription([localize] { Localization::Instance().RemoveLocalizeListener(localize); }));
    context.HandlePushes(ResearchPushes());
    context.HandlePushes({
        {"onRefreshTrainTimer", &T::OnRefreshTrainTimer},
        {"onFinishTrainTimer", [](const JsonNode&) { T::OnFinishTrainTimer(); }},
        {"onRefreshHealTroopsTimer", &T::OnRefreshHealTroopsTimer},
        {"onFinishHealTroopsTimer", [](const JsonNode&) { T::OnFinishHealTroopsTimer(); }},
        {"onRefreshLiberateTroopsTimer", &T::OnRefreshLiberateTroopsTimer},
        {"onFinishLiberatedTroopsTimer", [](const JsonNode&) { T::OnFinishLiberatedTroopsTimer(); }},
        {"onRefreshTroops", &T::OnRefreshTroops},
        {"onRefreshTroopsInjured", &T::OnRefreshTroopsInjured},
        {"onRefreshTroopsImprisoned", &T::OnRefreshTroopsImprisoned},
    });
    context.ReadLoginData({
        {"healTroopsTimer", login_places::player::HealTroopsTimer, &ShowHealTroopsTimer},
        {"liberateTroopsTimer", login_places::player::LiberateTroopsTimer, &ShowLiberateTroopsTimer},
    });

    // The university's research tree and the troop windows: the college, barracks, hospital and
    // prison camp contents of the building details window, loaded when first shown, and the two
    // modals the barracks panel opens (the troop stats placed in the main scene).
    const std::string details = city_screens::BuildingDetails;
    using P = ScreenPlacement;
    context.RegisterScreens({
        {UIWindowBarracks::kScreenName, &UIWindowBarracks::Build, P::LoadedOnDemand, details},
        {UIWindowCollege::kScreenName, &UIWindowCollege::Build, P::LoadedOnDemand, details},
        {UIWindowHospital::kScreenName, &UIWindowHospital::Build, P::LoadedOnDemand, details},
        {UIWindowPrisonCamp::kScreenName, &UIWindowPrisonCamp::Build, P::LoadedOnDemand, details},
        {UIModalTroopStats::kScreenName, &UIModalTroopStats::Build, P::MainScene},
        {UIModalUpgradeTroops::kScreenName, &UIModalUpgradeTroops::Build},
        // The training screen of the product that trains on a screen of its own.
        {UIBarracksDetailsPopup::kScreenName, &UIBarracksDetailsPopup::Build},
    });
}

}  // namespace bluegray::military
