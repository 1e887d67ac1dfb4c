// The events window as a player reaches it in the running game against the local server: a tap on
// the HUD's events button opens it with the loaded events under their state caption; a tap on the
// piggy-bank row opens the piggy-bank window and marks the event seen; a tap on the gather row shows
// its details page, whose close button brings the list back; the gather row's rankings button opens
// the rankings modal and the server's boards fill the event leaderboards.
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/piggy/ui/ui_window_piggy_bank_event.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace bluegray::integration {
namespace {

class EventsWindowTapsTest : public LoadedGameTest {
  protected:
    EventsWindowTapsTest() : LoadedGameTest(Root::Started) {
        Screen::SetSize(1080, 1920);
        // The server's term table, so that the rows show their texts.
        UseServerTerms();
    }
    // The layout check's problems after the game's tweens and delayed shows of `seconds` ended,
    // once the screen has settled.
    std::string LayoutProblems(double seconds = 0.6) {
        int frames = static_cast<int>(seconds / 0.02);
        Pump([&frames] { return --frames <= 0; });
        return SettledLayoutProblems();
    }
};

UIEventListing* RowOf(UIWindowEvents& window, int id) {
    for (UIEventListing* row : window.EventListings())
        if (row->ActiveEvent && row->ActiveEvent->Id == id) return row;
    return nullptr;
}

TEST_F(EventsWindowTapsTest, APlayerOpensTheEventsAndTheirRowsByTaps) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("EndsIn"); }));
    ASSERT_TRUE(Pump([] { return Game::Instance().m_GameEvents.size() == 17; }));
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Events Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Events"; }));
    UIWindowEvents* window = ServiceLocator::Get<UIWindowEvents>();
    ASSERT_NE(window, nullptr);

    // Every event of the list and the shop event run: one caption, then seventeen rows.
    ASSERT_EQ(window->Data().size(), 18u);
    EXPECT_TRUE(window->Data().front()->IsEmpty);
    EXPECT_EQ(window->Data()[1]->Id, 140) << "the cross-promotion leads the list";
    EXPECT_EQ(window->Data()[2]->Id, 201) << "a shop event leads the other running events";
    ASSERT_EQ(window->EventListings().size(), 17u);
    EXPECT_EQ(LayoutProblems(), "") << "the list";
    UIEventListing* gather = RowOf(*window, 101);
    ASSERT_NE(gather, nullptr);
    EXPECT_EQ(gather->Type(), EventListingType::Gather);
    ASSERT_TRUE(Pump([&] { return gather->_timeLeft->text.rfind("Ends in <b>", 0) == 0; }))
        << gather->_timeLeft->text;
    EXPECT_TRUE(gather->_rankingsButton->Object().ActiveSelf());

    // The piggy bank opens its window and is seen from now on.
    UIEventListing* piggy = RowOf(*window, 102);
    ASSERT_NE(piggy, nullptr);
    EXPECT_TRUE(piggy->_newStatus->Object().ActiveSelf());
    ASSERT_TRUE(PlayerInput::Tap(piggy->Object()));
    ASSERT_TRUE(Pump([] { return Current() == "Piggybank Event Window"; }));
    EXPECT_TRUE(Utils::PrefsIntArrayHasValue(Constants::EVENTS_SEEN_ARRAY, 102));
    EXPECT_FALSE(piggy->_newStatus->Object().ActiveSelf());
    // Its close button, once the window has come in, returns to the list.
    auto* piggyWindow = ServiceLocator::Get<UIWindowPiggyBankEvent>();
    ASSERT_NE(piggyWindow, nullptr);
    ASSERT_TRUE(Pump([piggyWindow] { return !piggyWindow->IsTransitioning(); }));
    SceneObject* close = piggyWindow->Object().Find("Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*close));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Events"; }));

    // The running gather event shows its details page; the close button returns to the list.
    gather = RowOf(*window, 101);
    ASSERT_NE(gather, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(gather->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    ASSERT_NE(window->_eventDetails.Get(), nullptr);
    EXPECT_EQ(window->_eventDetails->ActiveEvent->Id, 101);
    EXPECT_EQ(LayoutProblems(), "") << "the details page";
    ASSERT_TRUE(PlayerInput::Tap(window->_closeButton->Object()));
    ASSERT_TRUE(Pump([&] { return !window->ShowsDetails(); }));
    EXPECT_EQ(UnsettledCurrent(), "Window - Events");

    // The rankings button opens the rankings modal; the server's boards come with it.
    gather = RowOf(*window, 101);
    ASSERT_NE(gather, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(gather->_rankingsButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == "Modal - Event Rankings"; }));
    ASSERT_TRUE(Pump([] { return Game::Instance().UserEventLeaderboard.size() == 2; }));
    EXPECT_TRUE(Game::Instance().AllianceEventLeaderboard.empty()) << "a solo event has no alliances' board";
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.leaderboardHandler.getUserEventRankings")),
              R"([{"eventId":"101","type":"user"}])");
}

// The gather event's details show the player 4th with 120 points; its rankings, opened from the
// details, list the player at that same place, and the details keep it.
TEST_F(EventsWindowTapsTest, AnEventsRankingsListThePlayerWhereItsDetailsDo) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Events Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Events"; }));
    UIWindowEvents* window = ServiceLocator::Get<UIWindowEvents>();
    ASSERT_NE(window, nullptr);
    UIEventListing* gather = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (UIEventListing* row : window->EventListings())
            if (row->ActiveEvent && row->ActiveEvent->Id == 101) gather = row;
        return gather != nullptr;
    }));
    ASSERT_TRUE(PlayerInput::Tap(gather->Object()));
    ASSERT_TRUE(Pump([&] { return window->ShowsDetails(); }));
    UIEventDetails* details = window->_eventDetailsPanel.Get();
    ASSERT_NE(details, nullptr);
    const auto standing = [details] { return details->_myRank->text + ", " + details->_myPoints->text; };
    ASSERT_TRUE(Pump([&] { return standing() == "4, 120"; })) << standing();
    UIEventListing* shown = window->_eventDetails.Get();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(shown->_rankingsButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == "Modal - Event Rankings"; }));
    ASSERT_TRUE(Pump([] { return Game::Instance().UserEventLeaderboard.size() == 2; }));
    const auto& users = Game::Instance().UserEventLeaderboard;
    const auto own =
        std::find_if(users.begin(), users.end(), [](const auto& row) { return row && row->Rank == 4; });
    ASSERT_NE(own, users.end()) << "the player's row at 4th";
    EXPECT_EQ((*own)->Value, 120);
    engine->Step(10);
    EXPECT_EQ(standing(), "4, 120");
}

TEST_F(EventsWindowTapsTest, ALoginRowsInfoButtonExplainsTheEventBesideIt) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("LoginEventDescription"); }));
    ASSERT_TRUE(Pump([] { return !Game::Instance().m_GameEvents.empty(); }));
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Events Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Events"; }));
    UIWindowEvents* window = ServiceLocator::Get<UIWindowEvents>();
    UIEventListing* login = nullptr;
    for (UIEventListing* row : window->EventListings())
        if (row->ActiveEvent && row->ActiveEvent->Id == 103) login = row;
    ASSERT_NE(login, nullptr);
    Button* info = login->_informationButton.Get();
    ASSERT_TRUE(Pump([&] {
        if (PlayerInput::TapIfReached(info->Object())) return true;
        PlayerInput::Drag(window->_eventDisplayScroller->Object(), {0, 350});
        return false;
    }));
    const DisplayedTooltip* shown = nullptr;
    ASSERT_TRUE(Pump([&] {
        shown = TooltipManager::Instance() != nullptr ? TooltipManager::Instance()->Current() : nullptr;
        return shown != nullptr && shown->root.Get() != nullptr;
    }));
    // The body alone, left of the button.
    ASSERT_EQ(shown->textFields.size(), 1u);
    EXPECT_EQ(shown->textFields[0].label->text, Localization::Instance().Get("LoginEventDescription"));
    const auto tip = shown->root->GetComponent<RectTransform>()->GetWorldCorners();
    const auto anchor = info->Object().GetComponent<RectTransform>()->GetWorldCorners();
    EXPECT_LE(tip[2].x, anchor[0].x) << "the tooltip ends left of the button";
    EXPECT_EQ(SettledLayoutProblems([](const LayoutProblem& problem) {
                  return problem.path.find("Tooltips Canvas") != std::string::npos;
              }),
              "")
        << "the tooltip";
    TooltipManager::Instance()->Hide();
}

}  // namespace
}  // namespace bluegray::integration
