// The event calendar's go-to for the store's events, played by taps against the local server: a
// recharge event's bar and a chain of deals' bar open their popups, whose go-to opens the store
// ("Window - Store") on the event's own tab, the Event tab
// for the recharge and the chain-promotion tab for the chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "events/ui/ui_event_calendar_popup.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_window_event_calendar.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/standins/app_links.hpp"
#include "platform/standins/remote_config.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/ports/store_screens.hpp"

namespace bluegray::integration {
namespace {

// The fixture world's events with a recharge event (160) and a chain of deals (161) added, as the
// server's event list of this test.
class EventCalendarGoToTapsTest : public EventsTapsTest {
  protected:
    // The remote flags as a device that has fetched them once, with the calendar's entry on.
    EventCalendarGoToTapsTest()
        : EventsTapsTest([this](GameRootOptions& options) {
              const std::string flags = (dir.path() / "remote_flags.json").string();
              std::ofstream(flags) << R"({"eventCalendar": true})";
              options.remoteConfig = [flags] { return std::make_unique<LocalRemoteConfig>(flags); };
          }) {
        const std::filesystem::path fixtures =
            std::filesystem::path(std::getenv("BLUEGRAY_DEVSERVER_DIR")) / "fixtures";
        std::filesystem::create_directories(fixtures);
        replaced_ = fixtures / "events.json";
        std::ifstream in(BLUEGRAY_SOURCE_DIR "/devserver/fixtures/events.json");
        JsonNode reply = boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        JsonArray& events = reply.as_object()["msg"].as_object()["events"].as_array();
        for (const auto& [id, type] : {std::pair{160, "recharge-rewards"}, std::pair{161, "chainPromo"}}) {
            events.push_back(boost::json::parse(R"({"scope": "solo", "specialEvent": 0,
                "startAt": "2026-01-01T00:00:00.000Z", "finishAt": "2030-01-01T00:00:00.000Z",
                "claimBy": "2030-01-02T00:00:00.000Z", "points": 0,
                "prizes": {"prize1": {"pointsNeeded": 10, "items": [{"id": "101", "amount": 1}]}},
                "claimablePrizes": {}})"));
            events.back().as_object()["id"] = id;
            events.back().as_object()["type"] = type;
        }
        std::ofstream(replaced_, std::ios::trunc) << boost::json::serialize(reply);
        dev.Reset();
    }
    ~EventCalendarGoToTapsTest() override { std::filesystem::remove(replaced_); }

    static UIEventCalendarDurationVisualizer* BarOf(UIWindowEventCalendar& window, int id) {
        for (auto* bar : window.Bars())
            if (bar->Event() && bar->Event()->Id == id) return bar;
        return nullptr;
    }
    UIWindowEventCalendar* OpenCalendar() {
        UIWindowEvents* window = OpenEvents();
        if (window == nullptr) return nullptr;
        SceneObject* cell = window->_calendarCell.Get();
        if (cell == nullptr || !Pump([&] { return PlayerInput::TapIfReached(*cell); })) return nullptr;
        if (!Pump([] { return Current() == UIWindowEventCalendar::kScreenName; })) return nullptr;
        return ServiceLocator::Get<ScreenManager>()
            ->Current.Get()
            ->Object()
            .GetComponent<UIWindowEventCalendar>();
    }
    // Taps the event's bar, dragging the calendar until the bar is in reach; the popup it opens.
    UIEventCalendarPopup* TapBar(UIWindowEventCalendar& calendar, int id) {
        for (int i = 0; i < 20; ++i) {
            UIEventCalendarDurationVisualizer* bar = BarOf(calendar, id);
            if (bar == nullptr) return nullptr;
            if (PlayerInput::Tap(bar->Object())) break;
            if (!PlayerInput::Drag(calendar._scroll->Object(), {0, i < 10 ? 300.0f : -300.0f}))
                return nullptr;
            int frames = 20;
            Pump([&frames] { return --frames <= 0; });
        }
        if (!Pump([] { return Current() == UIEventCalendarPopup::kScreenName; })) return nullptr;
        return ServiceLocator::Get<ScreenManager>()
            ->Current.Get()
            ->Object()
            .GetComponent<UIEventCalendarPopup>();
    }

  private:
    std::filesystem::path replaced_;
};

TEST_F(EventCalendarGoToTapsTest, TheStoresEventsGoToTheStoreOnTheirOwnTabs) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("EventCalendarTitle"); }));
    ASSERT_TRUE(Pump([] { return Game::Instance().m_GameEvents.size() > 2; }));
    for (const auto& [id, tab] : {std::pair{160, StoreTab::Event}, std::pair{161, StoreTab::ChainPromo}}) {
        SCOPED_TRACE(id);
        UIWindowEventCalendar* calendar = OpenCalendar();
        ASSERT_NE(calendar, nullptr) << Current();
        UIEventCalendarPopup* popup = TapBar(*calendar, id);
        ASSERT_NE(popup, nullptr) << Current();
        EXPECT_TRUE(popup->GoToEnabled());
        EXPECT_EQ(LayoutProblems(), "") << "the popup";
        ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(popup->_goToEventButton->Object()); }));
        ASSERT_TRUE(Pump([] { return Current() == store_screens::Store; })) << Current();
        // The store opens on the event's own tab.
        EXPECT_TRUE(Pump([tab = tab] {
            const UIWindowStore* store = ServiceLocator::Get<UIWindowStore>();
            return store != nullptr && store->isVisible && store->CurrentTab == tab;
        })) << "the store is asked for the event's tab "
            << static_cast<int>(tab);
        ServiceLocator::Get<ScreenManager>()->HideAll();
        ASSERT_TRUE(Pump([] { return UnsettledCurrent().empty(); }));
    }
}

// The calendar's link opens it over whatever shows, filled from the server's calendar, and its
// bars open their popups.
TEST_F(EventCalendarGoToTapsTest, TheCalendarsLinkOpensItFromTheServersCalendar) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("EventCalendarTitle"); }));
    AppLinks::Instance().Activate("bluegray://event?Calendar");
    ASSERT_TRUE(Pump([] { return Current() == UIWindowEventCalendar::kScreenName; })) << Current();
    EXPECT_EQ(dev.Requests("city.eventHandler.getCalendar").size(), 1u);
    auto* calendar =
        ServiceLocator::Get<ScreenManager>()->Current.Get()->Object().GetComponent<UIWindowEventCalendar>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(Pump([&] { return BarOf(*calendar, 160) != nullptr; })) << "the loaded events' bars";
    EXPECT_EQ(LayoutProblems(), "") << "the calendar opened by its link";
    UIEventCalendarPopup* popup = TapBar(*calendar, 160);
    ASSERT_NE(popup, nullptr) << Current();
}

// The gather event reached from its calendar bar: the details its go-to opens show the player's
// standing from the event list, 4th with 120 points, as the rankings board does.
TEST_F(EventCalendarGoToTapsTest, TheGatherEventsGoToShowsThePlayersStandingInItsDetails) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("EventCalendarTitle"); }));
    ASSERT_TRUE(Pump([] { return Game::Instance().m_GameEvents.size() > 2; }));
    UIWindowEventCalendar* calendar = OpenCalendar();
    ASSERT_NE(calendar, nullptr) << Current();
    UIEventCalendarPopup* popup = TapBar(*calendar, 101);
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(popup->_goToEventButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Events"; })) << Current();
    UIWindowEvents* window = ServiceLocator::Get<UIWindowEvents>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* details = window->_eventDetailsPanel.Get();
    ASSERT_NE(details, nullptr);
    const auto standing = [details] { return details->_myRank->text + ", " + details->_myPoints->text; };
    EXPECT_TRUE(Pump([&] { return standing() == "4, 120"; })) << standing();
    engine->Step(10);
    EXPECT_EQ(standing(), "4, 120");
}

}  // namespace
}  // namespace bluegray::integration
