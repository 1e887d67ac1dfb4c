// The event details and the event calendar as a player reaches them in the running game against
// the local server: the HUD's events button, the gather event's row and its details panel, whose
// first milestone a tap claims (the server keeps the claim and refuses it a second time); then the
// calendar cell atop the list, the calendar window with one bar per event (the calendar-only event
// beside the loaded ones), and the details popup of a bar, whose go-to reports a calendar-only
// event as upcoming and opens a loaded one in the events window.
#include "events/model/game_event_reader.hpp"
#include "events/ui/ui_event_calendar_popup.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_event_requirement_listing.hpp"
#include "events/ui/ui_window_event_calendar.hpp"
#include "events/ui/ui_window_events.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/interface_context.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/remote_config.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

namespace bluegray::integration {
namespace {

class EventDetailsTapsTest : public EventsTapsTest {
  protected:
    // The remote flags as a device that has fetched them once, with the calendar's entry on.
    EventDetailsTapsTest()
        : EventsTapsTest([this](GameRootOptions& options) {
              const std::string flags = (dir.path() / "remote_flags.json").string();
              std::ofstream(flags) << R"({"eventCalendar": true})";
              options.remoteConfig = [flags] { return std::make_unique<LocalRemoteConfig>(flags); };
          }) {}

    static UIEventCalendarDurationVisualizer* BarOf(UIWindowEventCalendar& window, int id) {
        for (auto* bar : window.Bars())
            if (bar->Event() && bar->Event()->Id == id) return bar;
        return nullptr;
    }
};

TEST_F(EventDetailsTapsTest, APlayerClaimsAMilestoneOfTheDetailsPanelByTaps) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("EventGainPoints"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* gather = RowOf(*window, 101);
    ASSERT_NE(gather, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(gather->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* panel = window->_eventDetailsPanel.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Pump([&] { return panel->ListBuilt() && panel->RequirementListings().size() == 2; }));
    EXPECT_EQ(LayoutProblems(), "") << "the details panel";
    UIEventRequirementListing* first = panel->RequirementListings()[0];
    UIEventRequirementListing* second = panel->RequirementListings()[1];
    EXPECT_EQ(first->_title->text, "Gain <b>100</b> points");
    EXPECT_EQ(first->ClaimedStatus, GameEventPrize::ClaimedStatus::Available);
    EXPECT_EQ(second->ClaimedStatus, GameEventPrize::ClaimedStatus::Unavailable);
    EXPECT_EQ(panel->_myPoints->text, "120");

    // The claim: one request, the server keeps it, the row dims once the punch has played.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(first->_button->Object()); }));
    ASSERT_TRUE(
        Pump([&] { return first->CurrentPrize()->Claimed == GameEventPrize::ClaimedStatus::Claimed; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.claimEventPrize")),
              R"([{"prizeId":1,"eventId":"101"}])");
    ASSERT_TRUE(Pump([&] { return first->_canvasGroup->alpha < 0.7f; }));
    EXPECT_TRUE(first->_claimedStatus->ActiveSelf());
    const JsonObject state = dev.State();
    EXPECT_EQ(boost::json::serialize(state.at("events").at("prizes").at("101").at("prize1")),
              R"({"claimed":1})");
    // What the claim brought: the rewards toast with the prize's item, a catalogue item.
    const auto item = InterfaceContext::FindItem("1001");
    ASSERT_TRUE(item.has_value()) << "the fixture's prize names an item the catalogue has";
    EXPECT_TRUE(Pump([&] {
        const auto shown = testing::QueuedRewardToasts();
        return std::find(shown.begin(), shown.end(),
                         Localization::Instance().Get("Rewards") + " | " + item->title + " [" +
                             item->iconName + "]") != shown.end();
    })) << testing::QueuedRewardToasts().size();

    // A second claim of the same prize is refused, changes nothing and is told by the general toast.
    first->CurrentPrize()->Claimed = GameEventPrize::ClaimedStatus::Available;
    first->OnPointsUpdated();
    UINotification::Instance()->StopShowingNotifications();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(first->_button->Object()); }));
    ASSERT_TRUE(Pump([] { return !UIEventRequirementListing::ClaimInFlight(); }));
    ASSERT_TRUE(Pump([] { return true; }));
    EXPECT_EQ(dev.Requests("city.eventHandler.claimEventPrize").size(), 2u);
    EXPECT_EQ(first->CurrentPrize()->Claimed, GameEventPrize::ClaimedStatus::Available)
        << "a refusal leaves the prize claimable";
    EXPECT_TRUE(first->_button->Object().ActiveSelf());
    const std::string refused = Localization::Instance().Get("ActionNotCompleted") + " | " +
                                Localization::Instance().Get("PleaseTryAgainLater");
    EXPECT_TRUE(Pump([&] {
        const auto shown = testing::QueuedToastTexts();
        return std::find(shown.begin(), shown.end(), refused) != shown.end();
    }));

    // The close button brings the list back (once the toast above it has gone by).
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(window->_closeButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return !window->ShowsDetails(); }));
}

// A prize whose rewards the item catalogue does not know still ends in a toast once the server
// accepts its claim: the known entries alone, else the word that the rewards were received.
TEST_F(EventDetailsTapsTest, AClaimOfRewardsTheCatalogueDoesNotKnowStillShowsAToast) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("EventGainPoints"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventListing* gather = RowOf(*window, 101);
    ASSERT_NE(gather, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(gather->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* panel = window->_eventDetailsPanel.Get();
    ASSERT_TRUE(Pump([&] { return panel->ListBuilt() && panel->RequirementListings().size() == 2; }));
    UIEventRequirementListing* first = panel->RequirementListings()[0];
    const auto known = InterfaceContext::FindItem("1001");
    ASSERT_TRUE(known.has_value());
    const std::string rewards = Localization::Instance().Get("Rewards");
    struct Case {
        const char* items;
        std::string toast;  // a rewards toast's text, or "title | text" of a plain toast
        bool plain;
    };
    const Case cases[] = {
        {R"([{"id": "999999", "amount": 1}, {"id": "1001", "amount": 1}])",
         rewards + " | " + known->title + " [" + known->iconName + "]", false},
        {R"([{"id": "999999", "amount": 2}])",
         rewards + " | " + Localization::Instance().Get("AdminMessageRewardsCollected"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        UINotification::Instance()->StopShowingNotifications();
        // The server accepts each claim, whatever it holds of the prize.
        dev.Reply("city.eventHandler.claimEventPrize", JsonObject{{"code", 200}, {"msg", JsonObject{}}});
        first->CurrentPrize()->Items = boost::json::parse(c.items).as_array();
        first->CurrentPrize()->Claimed = GameEventPrize::ClaimedStatus::Available;
        first->OnPointsUpdated();
        ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(first->_button->Object()); }));
        ASSERT_TRUE(
            Pump([&] { return first->CurrentPrize()->Claimed == GameEventPrize::ClaimedStatus::Claimed; }));
        EXPECT_TRUE(Pump([&] {
            const auto shown = c.plain ? testing::QueuedToastTexts() : testing::QueuedRewardToasts();
            return std::find(shown.begin(), shown.end(), c.toast) != shown.end();
        }));
    }
}

TEST_F(EventDetailsTapsTest, APlayerOpensTheCalendarAndABarsDetailsByTaps) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("EventCalendarTitle"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    // The list may have been read before the terms came; its titles are read from the terms then.
    for (const auto& event : Game::Instance().m_GameEvents)
        if (event) event->Title = GetEventTitle(*event, event->Type, event->EventTheme);
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    SceneObject* cell = window->_calendarCell.Get();
    ASSERT_NE(cell, nullptr) << "the calendar cell leads the list";
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*cell); }));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowEventCalendar::kScreenName; }));
    auto* calendar =
        ServiceLocator::Get<ScreenManager>()->Current.Get()->Object().GetComponent<UIWindowEventCalendar>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.eventHandler.getCalendar")), "[{}]");
    EXPECT_EQ(LayoutProblems(), "") << "the calendar";
    ASSERT_NE(BarOf(*calendar, 301), nullptr) << "the calendar-only event";
    UIEventCalendarDurationVisualizer* gather = BarOf(*calendar, 101);
    ASSERT_NE(gather, nullptr);
    EXPECT_NE(gather->Event()->Title, "A calendar copy") << "the loaded event wins over its calendar copy";
    EXPECT_EQ(gather->Place().column, 0) << "a bar that began long ago starts at the first column";
    EXPECT_EQ(gather->Place().columns, 7);
    EXPECT_LE(calendar->RowCount(), 20);
    // Every bar leaves its name room to be read, a one-day bar (the duel's) as well.
    UIEventCalendarDurationVisualizer* duel = BarOf(*calendar, 109);
    ASSERT_NE(duel, nullptr);
    // The duel lasts hours: one day, or two when its claim-by passes the calendar's midnight (the
    // fixture's dates follow the clock), and its bar covers each day it touches.
    EXPECT_LE(duel->Place().howLong, 2);
    EXPECT_EQ(duel->Place().columns, duel->Place().howLong);
    for (UIEventCalendarDurationVisualizer* bar : calendar->Bars()) {
        const Text* name = bar->_eventName.Get();
        ASSERT_NE(name, nullptr);
        EXPECT_GE(name->Object().GetComponent<RectTransform>()->rect().width, 110.0f)
            << bar->Event()->Id << " " << name->text;
    }

    // The calendar-only event's go-to reports it as upcoming (the calendar dragged up until its bar
    // is in reach).
    bool tapped = false;
    for (int i = 0; i < 20 && !tapped; ++i) {
        tapped = PlayerInput::Tap(BarOf(*calendar, 301)->Object());
        if (tapped || calendar->_scroll.Get() == nullptr) break;
        ASSERT_TRUE(PlayerInput::Drag(calendar->_scroll->Object(), {0, 300}));
        int frames = 20;
        Pump([&frames] { return --frames <= 0; });
    }
    ASSERT_TRUE(tapped);
    ASSERT_TRUE(Pump([] { return Current() == UIEventCalendarPopup::kScreenName; }));
    auto* popup =
        ServiceLocator::Get<ScreenManager>()->Current.Get()->Object().GetComponent<UIEventCalendarPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(LayoutProblems(), "") << "the popup";
    EXPECT_FALSE(popup->GoToEnabled());
    ASSERT_TRUE(PlayerInput::Tap(popup->_goToEventButton->Object()));
    EXPECT_FALSE(testing::QueuedToastTexts().empty());
    ASSERT_TRUE(PlayerInput::Tap(popup->_closeButton->Object()));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowEventCalendar::kScreenName; }));

    // A loaded event's go-to opens it in the events window (its bar is dragged back into reach).
    ASSERT_TRUE(Pump([&] {
        if (PlayerInput::Tap(BarOf(*calendar, 101)->Object())) return true;
        PlayerInput::Drag(calendar->_scroll->Object(), {0, -300});
        return false;
    }));
    ASSERT_TRUE(Pump([] { return Current() == UIEventCalendarPopup::kScreenName; }));
    EXPECT_TRUE(popup->GoToEnabled());
    EXPECT_EQ(popup->_eventDurationText->text.rfind("UTC ", 0), 0u);
    ASSERT_TRUE(PlayerInput::Tap(popup->_goToEventButton->Object()));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Events"; }));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    EXPECT_EQ(window->_eventDetailsPanel->MainEvent()->Id, 101);
}

}  // namespace
}  // namespace bluegray::integration
