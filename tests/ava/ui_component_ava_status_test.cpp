// The duel's score board: the balance of the two alliances' points, both sides' lines following
// their pushes' events, and the countdown of the current stage that empties and stops once the
// claim stage is over.
#include "ava/ui/ui_component_ava_status.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ava/ava_event_kind.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/events_answers.hpp"
#include "events/loading/event_loading.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using std::chrono::seconds;

// Has to equal the startAt of the entry below, as the offsets in the tests are counted from it.
const Clock::TimePoint kAvAStatusStart = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29};

// The share is own / (own + opponent), so 30 against 10 gives 30 / 40 = 0.75. With no points on
// either side that would divide by zero, and the board shows an even 0.5.
TEST(AvAStatusBalance, ThePlayersShareOfBothAlliancesPoints) {
    struct Case {
        std::int64_t own, opponent;
        float balance;
    };
    const Case cases[] = {{0, 0, 0.5f}, {0, 10, 0}, {30, 10, 0.75f}, {5, 0, 1}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UIComponentAvAStatus::Balance(c.own, c.opponent), c.balance)
            << c.own << " " << c.opponent;
}

// Puts the board in the middle of a battle with both alliances' scores known: 300 points of our
// own against 100.
class UIComponentAvAStatusTest : public testing::SceneTest {
  protected:
    // 6500 s lies inside the battle, which runs from 6000 to 7200 s. The hooks are installed
    // before the entry is loaded, and the board is built last so that it finds the event.
    UIComponentAvAStatusTest() : clock_(kAvAStatusStart + seconds(6500)) {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildScene<>();
        Game::Instance().ResetGameData();
        GameEventLoading::ClearHooks();
        ava::InstallEventHooks();
        // There are no dateSlots here, so the battle follows directly on the earlier stages: 3600
        // + 1800 + 600 = 6000 s.
        const JsonNode list = boost::json::parse(R"([{"id": 9, "scope": "ava", "type": "ava",
            "startAt": "2026-12-29T00:00:00.000Z", "finishAt": "2026-12-29T02:00:00.000Z",
            "claimBy": "2026-12-29T05:33:20.000Z",
            "stages": {"registrationStage": {"duration": 3600}, "matchmakingStage": {"duration": 1800},
                       "preparationStage": {"duration": 600}, "battleStage": {"battleDuration": 1200},
                       "claimByStage": {"duration": 7200}},
            "opponent": {"allianceId": 88, "acronym": "RDG", "name": "Red", "alliancePoints": 100,
                         "teleportsRemaining": 2},
            "alliance": {"points": 300, "prizes": {"prize1": {"pointsNeeded": 500}}}}])");
        GameEventLoading::SetGameEvents(&list);
        board = BuildAvAStatus(*views_root());
        Steps(1);
    }
    // Undoes the process-wide state while the port and the clock, being members, still exist.
    ~UIComponentAvAStatusTest() override {
        ava::ClearEventHooks();
        GameEventLoading::ClearHooks();
        Game::Instance().AvAEvent = nullptr;
        Game::Instance().ResetGameData();
        texts::SetTermLookup({});
    }
    // Creates a new root object at each call; it does not look one up.
    static SceneObject* views_root() { return SceneObject::Create("AvA Status"); }

    // The events answer the duel's hooks, as EventsModule provides them in the program.
    EventsAnswers eventsAnswers_;
    // Declared after eventsAnswers_, which it refers to, and so released before it.
    testing::ScopedPort<EventKindsPort> eventKinds_{eventsAnswers_};
    ScopedTestClock clock_;
    UIComponentAvAStatus* board = nullptr;
};

TEST_F(UIComponentAvAStatusTest, TheSidesAndTheBalanceFollowTheScores) {
    // The opening bracket of the acronym is wrapped in noparse, so that the text widget shows it
    // and does not take RDG for a tag.
    EXPECT_EQ(board->_opponentSide->_name->text, "<noparse><</noparse>RDG> Red");
    EXPECT_EQ(board->_userSide->_points->text, "300");
    EXPECT_EQ(board->_opponentSide->_points->text, "100");
    EXPECT_EQ(board->_opponentSide->_teleportsCount->text, "2");
    EXPECT_FLOAT_EQ(board->_slider->value(), 0.75f);

    // Changes the data only; the board reads it again when the event below is invoked. Our 300 of
    // now 1200 points move the slider to 0.25, with no frame needed.
    Game::Instance().AvAEvent->OpponentAlliance.UpdatePoints(900);
    GameManagerEvents::OnUpdateAvAOpponent.Invoke();
    EXPECT_EQ(board->_opponentSide->_points->text, "900");
    EXPECT_FLOAT_EQ(board->_slider->value(), 0.25f);
}

TEST_F(UIComponentAvAStatusTest, TheCountdownTicksUntilTheClaimStageIsOver) {
    // The fixture leaves the countdown off, so the test starts it itself.
    board->StartTimer();
    Steps(1);
    // The battle ends at +7200 s, 700 s from now.
    EXPECT_EQ(board->_endsInText->text, "AvaEventStageTimerBattle <b><color=red>11:40</color></b>");
    // The clock supplies the remaining time and the one-second frame triggers the tick, so both
    // have to advance for the text to change.
    clock_.Advance(seconds(1));
    Steps(1, 1.0);
    EXPECT_EQ(board->_endsInText->text, "AvaEventStageTimerBattle <b><color=red>11:39</color></b>");

    // The clock stands at 6501 s, so this lands on 20010 s, ten seconds after claimBy. Going past
    // the 7200 s of the claim stage's own duration would only reach 14400 s.
    clock_.Advance(seconds(20000 - 6501 + 10));  // past the claim-by end
    Steps(1, 1.0);
    // An empty text, not a zero or a negative time, once no stage is left to count down.
    EXPECT_EQ(board->_endsInText->text, "");
}

}  // namespace
}  // namespace bluegray
