#include "events/events_module.hpp"

#include "events/loading/event_loading.hpp"
#include "events/ui/ui_event_calendar_popup.hpp"
#include "events/ui/ui_event_custom_actions.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_event_requirement_listing.hpp"
#include "events/ui/ui_event_special_fort_text.hpp"
#include "events/ui/ui_modal_event_how_to_score_points.hpp"
#include "events/ui/ui_modal_event_member_listing.hpp"
#include "events/ui/ui_modal_event_rankings.hpp"
#include "events/ui/ui_modal_event_rewards.hpp"
#include "events/ui/ui_modal_how_it_works.hpp"
#include "events/ui/ui_window_event_calendar.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/grind/ui/ui_event_grind_actions.hpp"
#include "events/variants/immigration/immigrate_game_event.hpp"
#include "events/variants/immigration/ui_event_immigration_listing.hpp"
#include "events/variants/immigration/ui_modal_immigration.hpp"
#include "events/variants/kvk/ui/ui_modal_event_jump_to_kingdom.hpp"
#include "events/variants/pass/ui/ui_modal_purchase_battle_pass.hpp"
#include "events/variants/pass/ui/ui_unlock_event.hpp"
#include "events/variants/piggy/event_video_ads.hpp"
#include "events/variants/piggy/ui/ui_window_piggy_bank_event.hpp"
#include "events/variants/shop/shop_events.hpp"
#include "events/variants/shop/ui/ui_window_shop_event.hpp"
#include "events/variants/tasks/ui/ui_component_bingo_event.hpp"
#include "events/variants/tasks/ui/ui_tasks_event_day_tabs.hpp"
#include "events/variants/wheel/ui/ui_wof_custom_actions.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/ports/wheel_spin_signal.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray {

void EventsModule::Install(DomainContext& context) {
    context.Provide<EventsPort, GlobalBuffsPort, MapEventTermsPort, EventRankingsPort, ItemEventsPort,
                    EventKindsPort, MonsterNamesPort>(answers_);

    // In the route list's order.
    context.HandlePushes({
        {"onRefreshLeaderboardPrize", &GameEventLoading::OnRefreshLeaderboardPrize},
        {"onRefreshEvent", &GameEventLoading::OnRefreshEvent},
        {"onRefreshAllianceEventPoints", &GameEventLoading::OnRefreshAllianceEventPoints},
        {"onRefreshAllianceEvent", &GameEventLoading::OnRefreshAllianceEvent},
        {"onRefreshEvents", &GameEventLoading::OnRefreshEvents},
    });
    // The token shop's events and the calendar's shop entries.
    shop_events::InstallHooks(context);
    context.RegisterScreens(
        {{UIWindowShopEvent::kScreenName, &UIWindowShopEvent::Build, ScreenPlacement::MainScene}});
    // The event parts of the interface, once the player data is read up to them.
    context.ReadLoginData({{"", login_places::player::EventsInterface,
                            [](const LoginValue&) { GameEventLoading::UpdateEventsInterface(); }}});

    // The events window, loaded when the events button first opens it.
    context.RegisterScreens({{UIWindowEvents::kScreenName, &UIWindowEvents::Build}});
    // The event calendar, loaded when its cell in the events window opens it, and its details popup,
    // placed in the main scene and shown over the calendar.
    context.RegisterScreens({
        {UIWindowEventCalendar::kScreenName, &UIWindowEventCalendar::Build},
        {UIEventCalendarPopup::kScreenName, &UIEventCalendarPopup::Build, ScreenPlacement::MainScene,
         UIWindowEventCalendar::kScreenName},
    });
    // The details panel's kind blocks.
    UIEventCustomActions::InstallHook(context);
    UIEventSpecialFortText::InstallHook(context);
    UIWofCustomActions::InstallHook(context);
    UITasksEventCustomDayTabs::InstallHooks(context);
    UIComponentBingoEvent::InstallHook(context);
    UIEventGrindActions::InstallHooks(context);
    UIUnlockEvent::InstallHooks(context);
    // A spin changes the free spins the events button and the rows count in their bubbles.
    context.Keep(UIWofCustomActions::OnUpdateSpin.Subscribe([] {
        Ports::Get<HudPort>().EventsButtonCheckRunningEvents();
        events_button::OnUpdateSpin.Invoke();
        if (auto* window = ServiceLocator::Get<UIWindowEvents>())
            for (UIEventListing* row : window->EventListings()) row->RefreshNotificationBubble();
    }));
    // The immigration event: its record for the scope "immigrate", its kingdoms in the details
    // panel and its modal, placed in the main scene.
    context.SetHook(GameEventLoading::Creators, std::string(GameEvent::EventServerType::Immigrate),
                    [](const JsonNode& entry) {
                        return std::shared_ptr<GameEvent>(std::make_shared<ImmigrateGameEvent>(entry));
                    });
    immigration::InstallHooks(context);
    context.RegisterScreens(
        {{UIModalImmigration::kScreenName, &UIModalImmigration::Build, ScreenPlacement::MainScene}});
    // The how-it-works help, loaded when a row's info or a panel's help first opens it.
    context.RegisterScreens({{UIModalHowItWorks::kScreenName, &UIModalHowItWorks::Build}});
    // The scoring help, the rankings and their prizes, loaded when a row or a panel first opens
    // them; the member list and the map's jump to another kingdom, placed in the main scene.
    context.RegisterScreens({
        {UIModalEventHowToScorePoints::kScreenName, &UIModalEventHowToScorePoints::Build},
        {UIModalEventRankings::kScreenName, &UIModalEventRankings::Build},
        {UIModalEventRewards::kScreenName, &UIModalEventRewards::Build},
        {UIModalEventMemberListing::kScreenName, &UIModalEventMemberListing::Build,
         ScreenPlacement::MainScene},
        {UIModalEventJumpToKingdom::kScreenName, &UIModalEventJumpToKingdom::Build,
         ScreenPlacement::MainScene},
        {UIModalPurchaseBattlePass::kScreenName, &UIModalPurchaseBattlePass::Build,
         ScreenPlacement::MainScene},
    });
    // The piggy bank's window, placed in the main scene, and the events' rewarded videos.
    context.RegisterScreens(
        {{UIWindowPiggyBankEvent::kScreenName, &UIWindowPiggyBankEvent::Build, ScreenPlacement::MainScene}});
    context.KeepConnectedWhileOpen({UIWindowPiggyBankEvent::kScreenName});
    context.Provide<EventVideoRewardsPort>(event_video_ads::EventVideoRewards::Instance());
    context.Keep(Subscription([] { UIEventRequirementListing::ResetClaimGate(); }));
}

}  // namespace bluegray
