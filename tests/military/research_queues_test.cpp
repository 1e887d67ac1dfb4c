// The research queues: which queue is free, how many are idle (never below 0, only the available
// ones counted), the fastest timer, and the timer of the model's research timer kind.
#include "military/research/research_queues.hpp"

#include <gtest/gtest.h>

#include "foundation/engine/ports.hpp"
#include "military/ports/military_store_port.hpp"
#include "model/config/queue_timer.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray::military {
namespace {

// The second queue exists only while second is set; any other perk name is refused. Tests flip the
// flag between calls on one ResearchQueues, so the queues have to ask the port each time and
// cannot keep an earlier answer.
struct Store : MilitaryStorePort {
    bool second = false;
    bool IsPerkAvailable(std::string_view perk) const override { return second && perk == "secondResearch"; }
};

class ResearchQueuesTest : public ::testing::Test {
  protected:
    // Runs after the members are built, so queues already exists before the port is provided and
    // cannot rely on it during its own construction.
    ResearchQueuesTest() { Ports::Provide<MilitaryStorePort>(store); }
    // The body of a destructor runs before the members are destroyed, so the port is withdrawn
    // while store still exists.
    ~ResearchQueuesTest() override { Ports::Withdraw<MilitaryStorePort>(store); }

    std::shared_ptr<ResearchTimer> Timer(std::int32_t left) {
        return std::make_shared<ResearchTimer>(left, 100);
    }

    // Members are built in declaration order: the test clock is in place before any timer is made,
    // and game has to stay above queues, which is built from it.
    ScopedTestClock clock{UtcDateTime(2026, 12, 27, 12, 0, 0)};
    Store store;
    Game game;
    ResearchQueues queues{game};
};

TEST_F(ResearchQueuesTest, QueueQueriesByAvailableQueuesAndTimers) {
    const struct {
        bool second;
        int left1, left2;  // -1: no timer in the queue
        // idle is available minus the timers held in available queues. emptySlot is the lowest
        // free queue, counted from 1, with 0 meaning none: with only queue 2 busy it is 1, with
        // only queue 1 busy it is 2.
        int available, idle, emptySlot;
        bool inProgress;
    } cases[] = {
        {false, -1, -1, 1, 1, 1, false},
        {false, 30, -1, 1, 0, 0, true},
        // A timer left in queue 2 after the perk ran out is not counted: no slot is reported free.
        {false, 30, 30, 1, 0, 0, true},
        {false, -1, 30, 1, 1, 1, false},
        {true, 30, -1, 2, 1, 2, true},
        {true, -1, 30, 2, 1, 1, true},
        {true, 30, 30, 2, 0, 0, true},
        // A finished timer still holds its queue until the finish push frees it.
        {true, 0, -1, 2, 1, 2, false},
    };
    for (const auto& c : cases) {
        store.second = c.second;
        // An empty queue is a null entry under its key here, not a missing key, and has to count
        // as free.
        game.ResearchTimers[1] = c.left1 < 0 ? nullptr : Timer(c.left1);
        game.ResearchTimers[2] = c.left2 < 0 ? nullptr : Timer(c.left2);
        const std::string at =
            std::to_string(c.second) + " " + std::to_string(c.left1) + " " + std::to_string(c.left2);
        EXPECT_EQ(queues.AvailableResearchesQueues(), c.available) << at;
        EXPECT_EQ(queues.GetIdleResearchQueuesCount(), c.idle) << at;
        EXPECT_EQ(queues.HasResearchSlotAvailable(), c.idle != 0) << at;
        EXPECT_EQ(queues.GetEmptySlotIndex(), c.emptySlot) << at;
        EXPECT_EQ(queues.IsResearchInProgress(), c.inProgress) << at;
    }
}

TEST_F(ResearchQueuesTest, TheFastestTimerAmongTheAvailableQueues) {
    store.second = true;
    // same has as much time left as slow but is another object. The checks compare pointers, so
    // they tell which queue's timer won the tie.
    const auto slow = Timer(50), fast = Timer(20), same = Timer(50);
    game.ResearchTimers[1] = slow;
    game.ResearchTimers[2] = fast;
    EXPECT_EQ(queues.GetFastestResearchTimer(), fast);
    game.ResearchTimers[2] = same;
    EXPECT_EQ(queues.GetFastestResearchTimer(), slow) << "a tie goes to queue 1";
    store.second = false;
    game.ResearchTimers[1] = nullptr;
    game.ResearchTimers[2] = fast;
    EXPECT_EQ(queues.GetFastestResearchTimer(), nullptr) << "queue 2 is not available";
}

TEST_F(ResearchQueuesTest, FreeingAQueueExpiresItsTimer) {
    // The test keeps its own reference, so it can still read the timer after the queue has let go
    // of it.
    const auto timer = Timer(50);
    game.ResearchTimers[1] = timer;
    queues.FreeResearchTimer(1);
    EXPECT_EQ(game.ResearchTimers[1], nullptr);
    // The timer had 50 left, so freeing the queue must end the timer itself: whoever still holds
    // it sees it as finished.
    EXPECT_LE(timer->TimeLeft(), 0);
    // Freeing an already empty queue is harmless, and freeing an unknown one must not insert a
    // null entry under key 7.
    queues.FreeResearchTimer(1);
    queues.FreeResearchTimer(7);
    EXPECT_FALSE(game.ResearchTimers.contains(7));
}

TEST(ResearchTimerTest, TypeWhatPrecedenceAndKeys) {
    const ScopedTestClock clock{UtcDateTime(2026, 12, 27, 12, 0, 0)};
    // A nonzero type wins over what; a type of 0 counts as not given, so the third row takes 12
    // from what. Both spellings of the time left are read, and a time_left of 0 stands even beside
    // a real_time of 9.
    const struct {
        const char* json;
        int type, level, timeLeft;
    } cases[] = {
        {R"({"what": 12, "level": 3, "time_left": 40})", 12, 3, 40},
        {R"({"type": 5, "what": 12, "timeLeft": 40})", 5, 0, 40},
        {R"({"type": 0, "what": 12, "real_time": 9, "time_left": 0})", 12, 0, 0},
        {R"({"level": 7, "time_left": 1})", 0, 7, 1},
    };
    for (const auto& c : cases) {
        const ResearchTimer timer(boost::json::parse(c.json), 2);
        EXPECT_EQ(timer.TypeId, c.type) << c.json;
        EXPECT_EQ(timer.Level, c.level) << c.json;
        EXPECT_EQ(timer.TimeLeft(), c.timeLeft) << c.json;
        EXPECT_EQ(timer.Index, 2);
    }
    // The index comes from the caller, not from the document, and picks the queue's names: 2 gives
    // the second queue's, while 0 reads like 1.
    const ResearchTimer first(boost::json::parse(R"({"type": 5, "helps_requested": 2})"), 1);
    EXPECT_EQ(first.GetStringType(), "research");
    EXPECT_EQ(ResearchTimer(boost::json::parse("{}"), 2).GetStringType(), "research2");
    EXPECT_EQ(ResearchTimer(0).GetStringType(), "research");
    EXPECT_TRUE(first.isHelpRequested());
    EXPECT_EQ(first.GetVideoAdStringType(), "research");
    EXPECT_EQ(first.GetQueueDisplayTitle(), "ResearchQueueCategory");
    EXPECT_EQ(ResearchTimer(2).GetQueueDisplayTitle(), "Research2ndQueueCategory");
    // Without the research subsystem's names the description has an empty name; it ends with the level.
    EXPECT_EQ(first.Description(), "Research  Level 0");
}

}  // namespace
}  // namespace bluegray::military
