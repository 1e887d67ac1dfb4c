// An event's state is computed from its dates on every read: Announced before the start, Active
// until the finish, Finished after it, whatever the claim-by date and the scope. The calendar's
// state keeps its own rule (Active only before claim-by, Announced before the announcement).
#include <gtest/gtest.h>

#include <chrono>

#include "model/state/game_event.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {
namespace {

using State = GameEvent::EventState;
using Scope = GameEvent::EventScope;
using std::chrono::hours;

const Clock::TimePoint kT0 = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + hours(12);

// announce T0-1h, start T0, finish T0+10h, claim-by T0+20h (or none).
GameEvent Dated(bool claimBy, Scope scope = Scope::UserEvent) {
    GameEvent event;
    event.GameEventScope = scope;
    event.AnnouncedAtDate = kT0 - hours(1);
    event.StartDate = kT0;
    event.FinishDate = kT0 + hours(10);
    if (claimBy) event.ClaimByDate = kT0 + hours(20);
    return event;
}

TEST(GameEventState, TheDatesDecideTheStateOnEveryRead) {
    struct Case {
        const char* what;
        bool claimBy;
        Scope scope;
        Clock::Ticks at;  // from T0
        State state;
        State calendar;
    };
    // Read as written, the state would be Active before the start without a claim-by date and
    // after the claim-by date; the dates decide instead.
    const Case cases[] = {
        {"before the announcement", true, Scope::UserEvent, -hours(2), State::Announced, State::Announced},
        {"announced, not started", true, Scope::UserEvent, -std::chrono::minutes(30), State::Announced,
         State::Active},
        {"running", true, Scope::UserEvent, hours(5), State::Active, State::Active},
        {"scoring over, claiming open", true, Scope::UserEvent, hours(15), State::Finished, State::Finished},
        {"claim-by passed", true, Scope::UserEvent, hours(25), State::Finished, State::Finished},
        {"no claim-by, before the start", false, Scope::UserEvent, -hours(2), State::Announced,
         State::Announced},
        {"no claim-by, running", false, Scope::UserEvent, hours(5), State::Active, State::Active},
        {"no claim-by, over", false, Scope::UserEvent, hours(11), State::Finished, State::Finished},
        {"shop event running", true, Scope::ShopEvent, hours(5), State::Active, State::Active},
        {"super wonder before the start", false, Scope::SuperWonder, -hours(2), State::Announced,
         State::Announced},
    };
    for (const Case& c : cases) {
        ScopedTestClock clock(kT0 + c.at);
        const GameEvent event = Dated(c.claimBy, c.scope);
        EXPECT_EQ(event.State(), c.state) << c.what;
        EXPECT_EQ(event.GetEventStateForCalendar(), c.calendar) << c.what;
    }
}

TEST(GameEventState, TheStateFollowsTheClockWithoutARefresh) {
    ScopedTestClock clock(kT0 - hours(1));
    const GameEvent event = Dated(true);
    EXPECT_EQ(event.State(), State::Announced);
    Clock::SetTestTime(kT0);
    EXPECT_EQ(event.State(), State::Active) << "the start itself is running";
    Clock::SetTestTime(kT0 + hours(10));
    EXPECT_EQ(event.State(), State::Active) << "the finish itself is running";
    Clock::SetTestTime(kT0 + hours(10) + std::chrono::seconds(1));
    EXPECT_EQ(event.State(), State::Finished);
}

TEST(GameEventState, AHeaderIsNoEvent) {
    const GameEvent header("Running");
    EXPECT_TRUE(header.IsEmpty);
    EXPECT_EQ(header.Title, "Running");
    EXPECT_TRUE(header.ShowRewards);
}

}  // namespace
}  // namespace bluegray
