// The event row in a scene on the test clock: the countdown before the start, the running progress,
// the finished look with its claim countdown, the row's removal from the events window at the
// claim-by date, one listener per button however often the row is filled, the black market's level
// gate and the cross-promotion marker that a press keeps.
#include "events/ui/ui_event_listing.hpp"
#include "events/events_module.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/ui_window_events.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "term_keys_environment.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace bluegray {
namespace {

using namespace std::chrono_literals;

Clock::TimePoint Noon() {
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}.time_since_epoch() +
                            12h);
}

// Game::Instance() outlives a test, so its event list is emptied both before the scene is built
// and in the destructor; otherwise one test's events would show up in the next one's window.
class UIEventListingTest : public testing::SceneTest {
  protected:
    UIEventListingTest() : clock_(Noon()) {
        // Stepped frames now move the test clock as well, so each Steps call uses up a little time
        // and countdowns read afterwards are a few seconds short of the round hour.
        clockFollowsFrames = &clock_;
        Game::Instance().m_GameEvents.clear();
        BuildScene<EventsModule>();
        Steps(1);
        holder_ = SceneObject::Create("Rows");
        holder_->AddComponent<RectTransform>();
    }

    // The three dates are chained: the start is relative to now, the finish to the start and the
    // claim-by date to the finish. A negative startIn gives an event that has already begun. The
    // type goes into the JSON first, as a copy, because the later std::move empties the parameter.
    std::shared_ptr<UserGameEvent> Event(int id, std::string type, Clock::Ticks startIn, Clock::Ticks length,
                                         Clock::Ticks claimFor) {
        auto event = std::make_shared<UserGameEvent>(JsonNode(JsonObject{{"type", type}}));
        event->Id = event->ParentEventId = id;
        event->Type = std::move(type);
        event->Title = "Event " + std::to_string(id);
        event->GameEventScope = GameEvent::EventScope::UserEvent;
        event->StartDate = Clock::ServerNow() + startIn;
        event->FinishDate = event->StartDate + length;
        event->ClaimByDate = event->FinishDate + claimFor;
        // The window test ignores the returned pointer and relies on this list, from which the
        // window takes its rows.
        Game::Instance().m_GameEvents.push_back(event);
        return event;
    }

    UIEventListing* Row(const std::shared_ptr<GameEvent>& event) {
        UIEventListing* row = UIEventListing::Build(*holder_);
        row->Object().SetActive(true);
        row->Set(event, true, false);
        return row;
    }

    ~UIEventListingTest() override { Game::Instance().m_GameEvents.clear(); }

    // The bar is filled by moving its right anchor, so anchorMax.x is the filled fraction, from 0
    // to 1.
    static float Progress(const UIEventListing& row) { return row._progress.Get()->anchorMax.x; }

    ScopedTestClock clock_;
    SceneObject* holder_ = nullptr;
};

TEST_F(UIEventListingTest, ACountdownFollowsTheEventThroughItsDates) {
    auto event = Event(1, "gatherResources", 2h, 10h, 1h);
    UIEventListing* row = Row(event);
    EXPECT_EQ(row->Type(), EventListingType::Gather);
    // The whole text can be compared because no frame has run since the dates were set: exactly
    // two hours remain.
    EXPECT_EQ(row->_timeLeft->text, "StartsIn <b>02:00:00</b>");
    EXPECT_FALSE(row->_rankingsButton->Object().ActiveSelf()) << "announced";
    EXPECT_FLOAT_EQ(Progress(*row), 0);

    // Running: the label counts to the finish and the bar fills.
    clock_.Advance(7h);
    // The event starts at 2h and finishes at 12h, so at 7h five hours are left, less the seconds
    // the frames take. Hence the text is matched up to the tens of seconds; rfind from position 0
    // means "starts with".
    Steps(11);
    EXPECT_EQ(row->_timeLeft->text.rfind("EndsIn <b>04:59:5", 0), 0u) << row->_timeLeft->text;
    // Five of ten hours have passed; the tolerance of 0.01 stands for six minutes, far more than
    // the frames use.
    EXPECT_NEAR(Progress(*row), 0.5f, 0.01f);

    // The tick after the finish turns the row finished, with its claim countdown.
    clock_.Advance(5h);
    // The clock is now just past the finish at 12h and well before the claim-by date at 13h, the
    // span in which the claim countdown shows.
    Steps(11);
    EXPECT_TRUE(row->GreyedOut());
    EXPECT_EQ(row->_timeLeft->text, "EVENTFINISHEDSTATE");
    ASSERT_TRUE(row->_claimTime->Object().ActiveSelf());
    EXPECT_EQ(row->_claimTime->text.rfind("EventFinishedClaimTimer <b>", 0), 0u) << row->_claimTime->text;
    EXPECT_TRUE(row->_rankingsButton->Object().ActiveSelf()) << "a gather row keeps its rankings";
    EXPECT_FALSE(row->_rewardsHolder->Parent()->ActiveSelf());
}

TEST_F(UIEventListingTest, TheWindowDropsAnEventAtItsClaimByDate) {
    Event(1, "gatherResources", -10h, 9h, 90min);  // claimed until 30 minutes from now
    // Listed second but expected first in the window, so the order there cannot come from the
    // list.
    Event(2, "train", -1h, 9h, 1h);
    ASSERT_TRUE(Screens()->HasScreen(UIWindowEvents::kScreenName) ||
                ScreenBuilders::Instance().Has(UIWindowEvents::kScreenName));
    // Loading finishes over several frames, so the task is stepped and checked for completion
    // before its result is read.
    Task<UIWindowEvents*> load =
        Screens()->LoadAndShowScreen<UIWindowEvents>(UIWindowEvents::kScreenName, true);
    Steps(5);
    ASSERT_TRUE(load.IsCompleted());
    UIWindowEvents* window = load.Result();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->EventListings().size(), 2u);
    EXPECT_EQ(window->EventListings().front()->ActiveEvent->Id, 2) << "running before finished";
    // This is one minute past the first event's claim-by date, while the second still has more
    // than seven hours to run.
    clock_.Advance(31min);
    Steps(11);
    ASSERT_EQ(window->EventListings().size(), 1u);
    EXPECT_EQ(window->EventListings().front()->ActiveEvent->Id, 2);
    // The finished events' caption went with its only event.
    ASSERT_EQ(window->Data().size(), 2u);
    // Data holds captions as well as events, unlike EventListings: the two entries left are the
    // running caption, marked by IsEmpty, and event 2.
    EXPECT_TRUE(window->Data().front()->IsEmpty);
    EXPECT_EQ(window->Data().back()->Id, 2);
}

TEST_F(UIEventListingTest, FillingTwiceLeavesOneListenerOnEachButton) {
    auto event = Event(1, "login", -1h, 48h, 1h);
    UIEventListing* row = Row(event);
    // Row has already filled the row once. If Set added listeners without dropping the earlier
    // ones, the counts below would be 2.
    row->Set(event, true, false);
    EXPECT_EQ(row->_button->onClick.RuntimeCount(), 1u);
    EXPECT_EQ(row->_rankingsButton->onClick.RuntimeCount(), 1u);
    EXPECT_EQ(row->_informationButton->onClick.RuntimeCount(), 1u);
    EXPECT_EQ(row->PreparedTooltip(), "LoginEventDescription");
    EXPECT_TRUE(row->_informationButton->Object().ActiveSelf());
}

TEST_F(UIEventListingTest, TheBlackMarketOpensFromLevelSixAndOnlyThenIsSeen) {
    auto event = Event(5, "blackMarket", -1h, 48h, 1h);
    UIEventListing* row = Row(event);
    GameManager::buildingTiles[0] = std::make_shared<Building>(1, 0);
    GameManager::buildingTiles[0]->Level(5);
    row->ClickButton();
    Steps(2);
    // The 5 looked up here is the event's id, not the building's level, which happens to be the
    // same number.
    EXPECT_FALSE(Utils::PrefsIntArrayHasValue(Constants::EVENTS_SEEN_ARRAY, 5)) << "locked";
    EXPECT_EQ(CurrentScreen().rfind("General Popup", 0), 0u) << CurrentScreen();

    GameManager::buildingTiles[0]->Level(6);
    // The row is not filled again between the presses, so the level must be read at the press
    // itself.
    row->ClickButton();
    Steps(3);
    EXPECT_TRUE(Utils::PrefsIntArrayHasValue(Constants::EVENTS_SEEN_ARRAY, 5));
    EXPECT_FALSE(row->_newStatus->Object().ActiveSelf());
}

TEST_F(UIEventListingTest, ACrossPromotionKeepsItsMarkerWhenPressed) {
    auto event = Event(6, "cross-promo", -1h, 48h, 1h);
    UIEventListing* row = Row(event);
    EXPECT_EQ(row->_newStatus->spriteName, "blue-ribbon");
    row->ClickButton();
    Steps(1);
    // The press is recorded as seen, yet the marker stays, unlike the black market's, which
    // disappears once seen.
    EXPECT_TRUE(row->_newStatus->Object().ActiveSelf());
    EXPECT_TRUE(Utils::PrefsIntArrayHasValue(Constants::EVENTS_SEEN_ARRAY, 6));
}

TEST_F(UIEventListingTest, ACaptionRowShowsOnlyItsTitle) {
    UIEventListing* row = UIEventListing::BuildHeader(*holder_);
    row->Object().SetActive(true);
    row->Set(std::make_shared<GameEvent>(std::string("Upcoming")), true, false);
    EXPECT_EQ(row->_name->text, "Upcoming");
    EXPECT_EQ(row->ActiveEvent, nullptr) << "Set on a caption only names it";
    row->SetHeader(GameEvent(std::string("Running <b>")));
    EXPECT_EQ(row->_name->text, Utils::EscapeRichText("Running <b>"));
    // The check above would also pass if EscapeRichText returned its input unchanged; this one
    // proves that the markup was altered.
    EXPECT_NE(row->_name->text, "Running <b>") << "the server's text enters the rich text escaped";
}

}  // namespace
}  // namespace bluegray
