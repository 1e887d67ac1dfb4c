// The research operations in a main scene: the pushes through the module's handlers (levels, each
// queue's timer from its first refresh to its end on the test clock), and the two starts with their
// request bodies and their replies.
#include "military/research/research_operations.hpp"
#include "model/config/game_centers_data.hpp"

#include <gtest/gtest.h>

#include <map>

#include "city/ports/city_research_port.hpp"
#include "military/military_fixture.hpp"
#include "military/military_module.hpp"
#include "military/research/research_queues.hpp"
#include "military/research/research_requests.hpp"
#include "military/research/research_table.hpp"
#include "support/push_recorder.hpp"

namespace bluegray::military {
namespace {

using namespace std::chrono_literals;

// Drives the research operations from both ends: Push feeds a server message straight into a
// handler the installed module registered, while the start tests call ResearchOperations and
// answer the request on the fake server. Results are read from the game state, from the fixture's
// recording fakes and from fired, which lists the tree and speed-up events in the order they came.
// Handlers and events are wired in the constructor, so a test sets its buildings, perk and level
// table before it acts. The level table and the game state are shared beyond a single test.
class ResearchOperationsTest : public testing::MilitaryTest {
  protected:
    ResearchOperationsTest() {
        // The module is installed before DefineAll, so that its handlers are among those passed to
        // the recorder.
        Install<MilitaryModule>();
        pushes.DefineAll(handlers);
        Subscribe(GameManagerEvents::UpdateResearchTree, "tree");
        Subscribe(GameManagerEvents::UpdateSpeedupWindow, "speedup");
    }
    // The event handlers capture this and write to fired, which is destroyed before events because
    // it is declared after it; dropping the subscriptions here ends them while fired still exists.
    // The published table would otherwise stay for the next test.
    ~ResearchOperationsTest() override {
        events.clear();
        ResearchTable::Publish(nullptr);
    }

    // Calls the handler directly, with no connection in between, so its effects can be checked on
    // the next line. The body must be valid JSON, or the parser throws.
    void Push(const std::string& route, const char* body) {
        handlers.Handler(route)(boost::json::parse(body));
    }
    // The name is copied into the handler, which runs long after this call has returned.
    void Subscribe(Event<>& event, std::string name) {
        events.push_back(event.Subscribe([this, name] { fired.push_back(name); }));
    }
    // Queues are numbered from 1; an empty one gives null.
    std::shared_ptr<ResearchTimer> Queue(std::int32_t q) { return ResearchQueues::Of().Timer(q); }

    ::bluegray::testing::PushRecorder handlers;
    std::vector<Subscription> events;
    std::vector<std::string> fired;
};

TEST_F(ResearchOperationsTest, ATimerFromItsFirstRefreshToItsEndFreesTheQueue) {
    // Type 11 is the university, and its tile is where the badge is expected: tile 4 gives
    // "research badge 4".
    PlaceBuilding(4, 11, 3);
    store.secondResearch = true;
    Push("onRefreshResearch2Timer", R"({"type": 12, "level": 3, "time_left": 60, "real_time": 120})");
    const auto timer = Queue(2);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Index, 2);
    EXPECT_EQ(timer->Description(), "Research ResearchInfantryAttack Level 3");
    ASSERT_EQ(hud.shown.size(), 1u);
    EXPECT_EQ(hud.shown[0], timer);
    EXPECT_EQ(alliance.helps, std::vector<std::string>{"research2 12 3"});
    EXPECT_EQ(city.calls, std::vector<std::string>{"research badge 4"});
    EXPECT_EQ(fired, std::vector<std::string>{"speedup"});
    // The second queue is taken, so the free slot is the first.
    EXPECT_EQ(ResearchQueues::Of().GetEmptySlotIndex(), 1);

    // A speed-up: the same timer moves; camel-case keys are not read for a held timer.
    clock.Advance(10s);
    // The message is ignored as far as time goes: 60 seconds less the 10 that passed leave 50, not
    // 5.
    Push("onRefreshResearch2Timer", R"({"timeLeft": 5})");
    EXPECT_EQ(Queue(2), timer);
    EXPECT_EQ(timer->TimeLeft(), 50);
    Push("onRefreshResearch2Timer", R"({"time_left": 20, "real_time": 90})");
    EXPECT_EQ(timer->TimeLeft(), 20);
    EXPECT_EQ(timer->RealTime(), 90);
    EXPECT_EQ(hud.shown.size(), 1u) << "a refresh of a held timer shows no new one";

    // Its time runs out: the queue stays taken until the finish push.
    clock.Advance(21s);
    // 21 seconds pass with 20 left, so nothing counts as in progress. The timer object still holds
    // its queue, which leaves one idle queue of the two.
    EXPECT_FALSE(ResearchQueues::Of().IsResearchInProgress());
    EXPECT_EQ(ResearchQueues::Of().GetIdleResearchQueuesCount(), 1);
    // Cleared so that the checks below see the finish push alone.
    fired.clear();
    city.calls.clear();
    Push("onFinishResearch2Timer", "{}");
    EXPECT_EQ(Queue(2), nullptr);
    EXPECT_EQ(ResearchQueues::Of().GetIdleResearchQueuesCount(), 2);
    // The order is part of the check: the speed-up window is told first, then the tree.
    EXPECT_EQ(fired, (std::vector<std::string>{"speedup", "tree"}));
    EXPECT_EQ(city.calls, std::vector<std::string>{"research badge 4"});
    // The game service's identifier of the research achievement for the active product.
    EXPECT_EQ(services.calls,
              std::vector<std::string>{"achievement " + GameCentersData::ForActiveProduct(
                                                            GameCentersData::Achievements::Researches)});
    EXPECT_EQ(Toasts(),
              std::vector<std::string>{"ResearchCompleted | ResearchCompletedNotificationDescription"});

    // A finish push for an empty queue still completes.
    Push("onFinishResearchTimer", "{}");
    EXPECT_EQ(Toasts().size(), 2u);
}

// Zero, missing and negative times are each tried on both queues. None may create a timer, and
// without one there must be no HUD entry, help request, badge or event either.
TEST_F(ResearchOperationsTest, ARefreshWithoutTimeForAnEmptyQueueDoesNothing) {
    PlaceBuilding(4, 11, 3);
    for (const char* body :
         {R"({"type": 3, "time_left": 0})", R"({"type": 3})", R"({"type": 3, "time_left": -5})"}) {
        Push("onRefreshResearch2Timer", body);
        Push("onRefreshResearchTimer", body);
    }
    EXPECT_EQ(Queue(1), nullptr);
    EXPECT_EQ(Queue(2), nullptr);
    EXPECT_TRUE(hud.shown.empty());
    EXPECT_TRUE(alliance.helps.empty());
    EXPECT_TRUE(city.calls.empty());
    EXPECT_TRUE(fired.empty());
}

TEST_F(ResearchOperationsTest, TheLevelsPushSetsLevelsAndTheMarchSlotRecomputesTheCapacity) {
    Game& game = Game::Instance();
    // Besides a normal level, the push holds a type whose slot is null (71) and a key that is no
    // number ("x"). Both must be skipped without stopping the others.
    Push("onRefreshResearches", R"({"12": 3, "38": 0, "71": 9, "x": 1})");
    EXPECT_EQ(game.m_Researches[12]->level, 3);
    EXPECT_EQ(marches.capacityUpdates, 0) << "march slot level 0";
    // Type 38 is the march slot; going from 0 to 1 triggers one recomputation of the capacity.
    Push("onRefreshResearches", R"({"38": 1})");
    EXPECT_EQ(game.m_Researches[38]->level, 1);
    EXPECT_EQ(game.m_Researches[12]->level, 3) << "types not in the push keep their level";
    EXPECT_EQ(marches.capacityUpdates, 1);
    EXPECT_EQ(game.m_Researches[71], nullptr);
    // A tree shown follows every level that changed, once a push; the same levels again change nothing.
    EXPECT_EQ(fired, (std::vector<std::string>{"tree", "tree"}));
    Push("onRefreshResearches", R"({"12": 3, "38": 1})");
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(ResearchOperationsTest, TheResetBeforeALoginClearsTheLevelsAndKeepsTheMaximums) {
    Game& game = Game::Instance();
    game.m_Researches[12]->maxLevel = 5;
    Push("onRefreshResearches", R"({"12": 3, "70": 1})");
    // The levels are set back in place, so the maximum of 5 survives, and the null slot 71 has to
    // be passed over.
    lifecycle.Reset.Invoke();
    EXPECT_EQ(game.m_Researches[12]->level, 0);
    EXPECT_EQ(game.m_Researches[12]->maxLevel, 5);
    EXPECT_EQ(game.m_Researches[70]->level, 0);
    EXPECT_EQ(game.m_Researches[71], nullptr);
}

TEST_F(ResearchOperationsTest, ResearchesMaxLevelReached) {
    Game& game = Game::Instance();
    // With every maximum at 0, level 0 already counts as reached. One research at 2 of 3 is enough
    // to turn the answer to false.
    EXPECT_TRUE(ResearchOperations::ResearchesMaxLevelReached()) << "no maximum configured";
    game.m_Researches[5]->maxLevel = 3;
    game.m_Researches[5]->level = 2;
    EXPECT_FALSE(ResearchOperations::ResearchesMaxLevelReached());
    game.m_Researches[5]->level = 3;
    EXPECT_TRUE(ResearchOperations::ResearchesMaxLevelReached());
}

TEST_F(ResearchOperationsTest, TheTimedStartNamesTheFreeQueueAndReturnsToTheUniversity) {
    PlaceBuilding(2, 11, 1);
    PlaceBuilding(6, 11, 4);
    store.secondResearch = true;
    // Occupies the first queue by hand, so the start has to name slot 2.
    Game::Instance().ResearchTimers[1] = std::make_shared<ResearchTimer>(30, 30);
    ResearchOperations::StartResearch(12, 4);
    Steps(1);
    auto sent = Sent(ResearchRequests::StartRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::serialize(sent[0].body), R"({"researchType":12,"level":4,"slot":2})");
    // The metric is recorded when the request goes out, before any reply, and so it is there even
    // though this start is then refused.
    EXPECT_EQ(services.calls, std::vector<std::string>{"metric Research Start Research infantryAttack 4"});

    // Refused: nothing more.
    Answer(ResearchRequests::StartRoute, R"({"code":500,"msg":{}})");
    EXPECT_EQ(GameManager::activeTileId, -1);
    EXPECT_TRUE(fired.empty());

    // Both queues busy: "slot" 0. Accepted: the highest university's tile, the tree refreshed.
    Game::Instance().ResearchTimers[2] = std::make_shared<ResearchTimer>(30, 30);
    ResearchOperations::StartResearch(12, 4);
    Steps(1);
    sent = Sent(ResearchRequests::StartRoute);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(boost::json::serialize(sent[1].body), R"({"researchType":12,"level":4,"slot":0})");
    Answer(ResearchRequests::StartRoute, R"({"code":200,"msg":{}})");
    // Two universities stand on the map; the one on tile 6 has level 4 and wins over level 1 on
    // tile 2.
    EXPECT_EQ(GameManager::activeTileId, 6);
    EXPECT_EQ(fired, std::vector<std::string>{"tree"});
    EXPECT_EQ(services.calls.back(), "event startResearch");
    // Still the timer placed by hand above; a real one arrives with a refresh push.
    EXPECT_EQ(Queue(2)->TimeLeft(), 30) << "the start reply creates no timer";
}

TEST_F(ResearchOperationsTest, TheInstantStartReloadsTheRequirementsUnlessItWasTheLastLevel) {
    PlaceBuilding(6, 11, 4);
    // The table ends at level 2, which makes level 1 an ordinary step and level 2 the last. The
    // request's realTime comes from here too: 300 for level 1.
    ResearchTable::Publish(std::make_shared<ResearchRequirementsData>(
        boost::json::parse(R"({"12": {"1": {"timeToComplete": 300}, "2": {"timeToComplete": 600}}})")));

    ResearchOperations::StartInstantResearch(12, 1, 75);
    Steps(1);
    auto sent = Sent(ResearchRequests::InstantResearchRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::serialize(sent[0].body),
              R"({"researchType":12,"level":1,"goldCost":75,"realTime":300,"slot":1})");
    Answer(ResearchRequests::InstantResearchRoute, R"({"code":200,"msg":{}})");
    // More levels remain, so the requirements are reloaded and the active tile stays at -1.
    EXPECT_EQ(city.calls, std::vector<std::string>{"reload requirements"});
    EXPECT_EQ(GameManager::activeTileId, -1);
    EXPECT_EQ(fired, std::vector<std::string>{"tree"});
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ResearchCompleted | ResearchInfantryAttack Level 1"});

    ResearchOperations::StartInstantResearch(12, 2, 90);
    Steps(1);
    Answer(ResearchRequests::InstantResearchRoute, R"({"code":200,"msg":{}})");
    EXPECT_EQ(GameManager::activeTileId, 6) << "the last level returns to the university";
    // Still the one reload from level 1; the last level adds none.
    EXPECT_EQ(city.calls.size(), 1u);
    EXPECT_EQ(services.calls.back(), "event instantResearch");

    // Refused (or the connection ended): no toast, no event.
    fired.clear();
    ResearchOperations::StartInstantResearch(12, 2, 90);
    Steps(1);
    Answer(ResearchRequests::InstantResearchRoute, R"({"code":0,"msg":{}})");
    EXPECT_TRUE(fired.empty());
    // The two toasts are those of the accepted starts; the refused one adds nothing.
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(ResearchOperationsTest, TheCityAsksTheLevelTableTheLevelsAndTheQueuesThroughItsPort) {
    ResearchTable::Publish(std::make_shared<ResearchRequirementsData>(boost::json::parse(
        R"({"12": {"1": {"timeToComplete": 300, "totalBonus": 5, "requirements": {"resources": {"4": 900}}},
                   "2": {"timeToComplete": 600, "totalBonus": 9}}})")));
    // The city's view of research is not faked here: the port is looked up as the city would find
    // it, with the module installed.
    const CityResearchPort& port = Ports::Get<CityResearchPort>();
    EXPECT_EQ(port.GetTimeNeeded(12, 2), 600);
    EXPECT_EQ(port.GetResourcesNeeded(12, 1), (CityResearchPort::IntMap{{4, 900}}));
    // Level 3 is not in the table, and the answer is an empty optional rather than an empty map,
    // so a caller can tell an unknown level from one without costs.
    EXPECT_EQ(port.GetResourcesNeeded(12, 3), std::nullopt);
    ASSERT_EQ(port.Levels(12).size(), 2u);
    // The list counts from 0, so index 1 is level 2 with its bonus of 9.
    EXPECT_FLOAT_EQ(port.Levels(12)[1].TotalBonus, 9);
    EXPECT_EQ(port.ResearchName(12), "ResearchInfantryAttack");

    Push("onRefreshResearches", R"({"12": 1})");
    EXPECT_EQ(port.CurrentLevel(12), 1);
    // The second queue's perk is off in this test, so there is one queue in all; the timer pushed
    // next brings the idle count to 0.
    EXPECT_EQ(port.GetIdleResearchQueuesCount(), 1);
    Push("onRefreshResearchTimer", R"({"type": 12, "level": 2, "time_left": 60, "real_time": 600})");
    EXPECT_TRUE(port.IsResearching(12, 2));
    // Both type and level must match: level 1 is already reached and level 2 is the one running.
    EXPECT_FALSE(port.IsResearching(12, 1));
    EXPECT_EQ(port.GetIdleResearchQueuesCount(), 0);
    EXPECT_EQ(port.GetFastestResearchTimer(), Queue(1));
}

}  // namespace
}  // namespace bluegray::military
