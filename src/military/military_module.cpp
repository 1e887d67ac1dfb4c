#include "military/military_module.hpp"

#include "core/game/game_manager.hpp"
#include "military/research/research_operations.hpp"
#include "military/research/research_table.hpp"
#include "military/troops/troop_catalogue.hpp"
#include "military/troops/troop_operations.hpp"
#include "military/ui/ui_modal_troop_stats.hpp"
#include "military/ui/ui_modal_upgrade_troops.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "military/ui/ui_window_college.hpp"
#include "military/ui/ui_window_hospital.hpp"
#include "military/ui/ui_window_prison_camp.hpp"
#include "ui/ports/hud_port.hpp"
#include "ui/screens/screen_builders.hpp"

namespace bluegray::military {
namespace {

void InstallResearch(DomainContext& context) {
    context.HandlePush(ResearchOperations::RefreshResearchesRoute,
                       [](const JsonNode& body) { ResearchOperations::OnRefreshResearches(body); });
    // One pass over the two queues, each handler bound to its queue.
    for (std::int32_t queue = 1; queue <= Game::MAX_RESEARCHES; ++queue) {
        context.HandlePush(ResearchOperations::RefreshTimerRoute(queue), [queue](const JsonNode& body) {
            ResearchOperations::OnRefreshResearchTimer(queue, body);
        });
        context.HandlePush(ResearchOperations::FinishTimerRoute(queue),
                           [queue](const JsonNode&) { ResearchOperations::OnFinishResearchTimer(queue); });
    }
}

void InstallTroops(DomainContext& context) {
    using T = TroopOperations;
    context.HandlePush("onRefreshTrainTimer", [](const JsonNode& body) { T::OnRefreshTrainTimer(body); });
    context.HandlePush("onFinishTrainTimer", [](const JsonNode&) { T::OnFinishTrainTimer(); });
    context.HandlePush("onRefreshHealTroopsTimer",
                       [](const JsonNode& body) { T::OnRefreshHealTroopsTimer(body); });
    context.HandlePush("onFinishHealTroopsTimer", [](const JsonNode&) { T::OnFinishHealTroopsTimer(); });
    context.HandlePush("onRefreshLiberateTroopsTimer",
                       [](const JsonNode& body) { T::OnRefreshLiberateTroopsTimer(body); });
    context.HandlePush("onFinishLiberatedTroopsTimer",
                       [](const JsonNode&) { T::OnFinishLiberatedTroopsTimer(); });
    context.HandlePush("onRefreshTroops", [](const JsonNode& body) { T::OnRefreshTroops(body); });
    context.HandlePush("onRefreshTroopsInjured",
                       [](const JsonNode& body) { T::OnRefreshTroopsInjured(body); });
    context.HandlePush("onRefreshTroopsImprisoned",
                       [](const JsonNode& body) { T::OnRefreshTroopsImprisoned(body); });
    // The player data loader has stored the login's heal and liberation timers; they are shown as
    // a new timer of their kind would be.
    context.ReadGameData(GameDataPart::SetHealTroopsTimer, [](const JsonNode&) {
        if (const auto& timer = Game::Instance().m_HealTroopsTimer) {
            Ports::Get<HudPort>().DisplayTimer(timer);
            GameManagerEvents::UpdateHealTroopsTimer.Invoke();
        }
    });
    context.ReadGameData(GameDataPart::SetLiberateTroopsTimer, [](const JsonNode&) {
        if (const auto& timer = Game::Instance().LiberateTroopsTimer) {
            Ports::Get<HudPort>().DisplayTimer(timer);
            GameManagerEvents::UpdateLiberatedTroopsTimer.Invoke();
        }
    });
}

}  // namespace

void MilitaryModule::Install(DomainContext& context) {
    context.Keep(context.Lifecycle().ConfigData.Subscribe([](const JsonNode& config) {
        ResearchTable::LoadDataFromConfig(config);
        TroopCatalogue::LoadDataFromConfig(config);
    }));
    context.Keep(context.Lifecycle().Reset.Subscribe([] { ResearchOperations::OnReset(); }));
    context.Provide<ResearchPort, ResearchNamesPort, CityResearchPort, ItemResearchPort, CityTroopsPort,
                    MilitaryCityPort>(answers_);
    InstallResearch(context);
    InstallTroops(context);
    // The university's research tree and the troop windows: the college, barracks, hospital and
    // prison camp contents of the building details window, and the two modals the barracks panel
    // opens.
    const std::pair<const char*, ScreenBuilders::Builder> screens[] = {
        {UIWindowBarracks::kScreenName, &UIWindowBarracks::Build},
        {UIWindowCollege::kScreenName, &UIWindowCollege::Build},
        {UIWindowHospital::kScreenName, &UIWindowHospital::Build},
        {UIWindowPrisonCamp::kScreenName, &UIWindowPrisonCamp::Build},
        {UIModalTroopStats::kScreenName, &UIModalTroopStats::Build},
        {UIModalUpgradeTroops::kScreenName, &UIModalUpgradeTroops::Build},
    };
    for (const auto& [name, builder] : screens) {
        ScreenBuilders::Instance().Register(name, builder);
        context.Keep(
            Subscription([screen = std::string(name)] { ScreenBuilders::Instance().Unregister(screen); }));
    }
}

}  // namespace bluegray::military
