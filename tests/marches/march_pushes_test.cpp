// The march and gathering pushes against the controller's lists, timers and events: the routes in the
// list's order, a burst of march refreshes giving one delayed menu refresh on the frame clock, a
// march's end stopping its timer, incoming marches updated in place and sorted to the player's or
// the wonders' list, a gathering's end taking the marches aimed at its tile, and the battle report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_records.hpp"
#include "core/game/push_registry.hpp"
#include "marches/core/march_pushes.hpp"
#include "marches/marches_module.hpp"
#include "model/state/game.hpp"
#include "model/state/march_records.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "support/push_recorder.hpp"

namespace bluegray {
namespace {

namespace mp = march_pushes;

// Feeds JSON bodies through the push registry to a running GameManager and writes the events it
// raises, by name, into one vector. Tests then check the controller's lists, how often an event
// came, or the exact order of events.
class MarchPushesTest : public ::testing::Test {
  protected:
    MarchPushesTest() {
        SetDataFolder(folder_.path());
        module.Install(context);
        // The recorder is an optional so that it can be built here, after the module is installed;
        // a plain member would be built before this body runs.
        recorder.emplace(pushes);
        holder = SceneObject::Create("_Game Manager");
        controller = holder->AddComponent<GameManager>();
        // Past the controller's start, which resets the game data.
        for (int i = 0; i < 3; ++i) engine.Step(0.1);
        Game::Instance().m_User = std::make_shared<User>();
        Game::Instance().m_User->Id = 42;
        // Each event gets a callback that appends its own name. One shared vector keeps the order
        // between different events, which separate counters would lose.
        const auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        subscriptions.push_back(GameManager::UpdateMarchMenu.Subscribe(note("menu")));
        subscriptions.push_back(GameManager::UpdateMarchCount.Subscribe(note("count")));
        subscriptions.push_back(GameManager::UpdateActiveMarchesViews.Subscribe(note("views")));
        subscriptions.push_back(GameManager::UpdateIncomingMarches.Subscribe(note("incoming")));
        subscriptions.push_back(GameManager::OnUpdateReinforcements.Subscribe(note("reinforcements")));
        subscriptions.push_back(GameManager::OnUpdateIncomingReinforcements.Subscribe(
            [this](const std::shared_ptr<BaseIncomingMarch>&) {
                events.push_back("incoming reinforcement");
            }));
    }
    ~MarchPushesTest() override {
        // The events are static members of GameManager and their callbacks write to this fixture,
        // so the subscriptions end first and nothing raised while the holder is destroyed gets
        // recorded. The user and the timer lists belong to the Game singleton and are emptied for
        // the next test.
        subscriptions.clear();
        DestroyImmediate(holder);
        context.Uninstall();
        Game::Instance().m_User = nullptr;
        Game::Instance().MarchTimers().clear();
        Game::Instance().GatheringTimers().clear();
        SetDataFolder({});
    }

    // The push, then its task on the main thread (one short frame).
    void Push(const char* route, const std::string& body, double dt = 0.001) {
        // A failed ASSERT in a helper leaves only the helper, so the calling test would run on.
        // The frame length dt matters to callers that measure delays: it is the time that passes
        // after this push.
        ASSERT_TRUE(recorder->Push(route, boost::json::parse(body)));
        engine.Step(dt);
    }
    static std::string March(int id, int type, int timeLeft) {
        return R"({"id":)" + std::to_string(id) + R"(,"type":)" + std::to_string(type) +
               R"(,"xStart":6456,"yStart":488,"xFinish":6462,"yFinish":496,"troops":{"1":{"1":10}},"time_left":)" +
               std::to_string(timeLeft) + R"(,"real_time":60,"commanderId":0,"hero":false})";
    }
    std::vector<std::uint64_t> MarchIds() const {
        std::vector<std::uint64_t> ids;
        for (const auto& m : controller->PlayerMarchesInfo()) ids.push_back(m->MarchID());
        return ids;
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    std::vector<std::uint64_t> Ids(const std::vector<std::shared_ptr<IncomingMarch>>& list) const {
        std::vector<std::uint64_t> ids;
        for (const auto& m : list) ids.push_back(m->Id);
        return ids;
    }

    // The order of these members matters: context is built from pushes and lifecycle and must
    // follow them, and in destruction it goes before them.
    testing::TempDir folder_;
    Engine engine;
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    MarchesModule module;
    DomainContext context{"marches", pushes, lifecycle};
    std::optional<testing::PushRecorder> recorder;
    SceneObject* holder = nullptr;
    GameManager* controller = nullptr;
    std::vector<std::string> events;
    std::vector<Subscription> subscriptions;
};

TEST_F(MarchPushesTest, RoutesAreRegisteredInTheListsOrder) {
    const std::vector<std::string> expected{
        "onRefreshMarch",    "onRefreshIncomingMarch",   "onFinishIncomingMarch",     "onStartGathering",
        "onFinishGathering", "onStartAllianceGathering", "onFinishAllianceGathering", "onFinishAttack"};
    // Other routes are filtered out while the registration order is kept, so a missing, doubled or
    // moved route makes the comparison fail.
    std::vector<std::string> routes;
    for (const std::string& route : recorder->routes)
        if (std::find(expected.begin(), expected.end(), route) != expected.end()) routes.push_back(route);
    EXPECT_EQ(routes, expected);
}

TEST_F(MarchPushesTest, ABurstOfRefreshesGivesOneMenuRefreshAHundredMillisecondsAfterTheLast) {
    // Three pushes 30 ms apart; the third is a march home with time left, which counts nothing.
    Push("onRefreshMarch", March(1, 1, 60), 0.03);
    Push("onRefreshMarch", March(2, 3, 60), 0.03);
    Push("onRefreshMarch", March(3, 2, 60), 0.001);
    EXPECT_EQ(MarchIds(), (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(Count("count"), 2);
    EXPECT_EQ(Count("views"), 3);
    // The last push is now 91 ms old and the first 151 ms. A delay that ran from the first push
    // would have fired already, so zero here shows that each push starts the wait again. The next
    // two frames bring the last push to 112 ms.
    engine.Step(0.09);
    EXPECT_EQ(Count("menu"), 0) << "before 100 ms after the last push";
    engine.Step(0.02);
    engine.Step(0.001);
    EXPECT_EQ(Count("menu"), 1);
    // Another half second shows that the refresh doesn't repeat.
    engine.Step(0.5);
    EXPECT_EQ(Count("menu"), 1);

    // 500 pushes in 50 ms (ten a frame): one refresh.
    events.clear();
    // The ids cycle through 100 to 106, so most pushes repeat a gathering already sent. The 50
    // frames of 1 ms stay below the 100 ms delay, so no refresh can fall inside the burst.
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(recorder->Push("onStartGathering",
                                   boost::json::parse(R"({"id":)" + std::to_string(100 + i % 7) + "}")));
        if (i % 10 == 9) engine.Step(0.001);
    }
    engine.Step(0.2);
    engine.Step(0.001);
    EXPECT_EQ(Count("menu"), 1);
}

TEST_F(MarchPushesTest, AMarchsEndStopsItsTimerAndLeavesTheList) {
    Push("onRefreshMarch", March(7, 1, 60));
    ASSERT_EQ(Game::Instance().MarchTimers().size(), 1u);
    // The timer is taken before the end arrives, so the same one can be asked for its time
    // afterwards.
    const auto timer = Game::Instance().MarchTimers().front();
    ASSERT_GT(timer->TimeLeft(), 0);
    events.clear();
    // A time_left of 0 is what ends the march; the body below, with no time_left at all, counts as
    // an end too.
    Push("onRefreshMarch", R"({"id":7,"type":1,"time_left":0})");
    EXPECT_EQ(timer->TimeLeft(), 0);
    EXPECT_TRUE(MarchIds().empty());
    EXPECT_EQ(Count("count"), 1);
    // An end for a march not listed still counts.
    Push("onRefreshMarch", R"({"id":99})");
    EXPECT_EQ(Count("count"), 2);
}

TEST_F(MarchPushesTest, IncomingMarchesAreUpdatedInPlaceAndEndedById) {
    const char* reinforcement =
        R"({"id":11,"type":11,"targetCoordinates":{"x":6456,"y":488},"time_left":30,"playerName":"A"})";
    Push("onRefreshIncomingMarch", reinforcement);
    // Kept to compare pointers after the second push: equal pointers mean the entry was changed,
    // not replaced, so whoever holds it sees the new name.
    const auto first = controller->PlayerIncomingMarches().front();
    Push("onRefreshIncomingMarch",
         R"({"id":11,"type":11,"targetCoordinates":{"x":6456,"y":488},"time_left":20,"playerName":"B"})");
    ASSERT_EQ(Ids(controller->PlayerIncomingMarches()), (std::vector<std::uint64_t>{11}));
    EXPECT_EQ(controller->PlayerIncomingMarches().front(), first);
    EXPECT_EQ(first->PlayerName, "B");
    EXPECT_EQ(Count("incoming reinforcement"), 2);
    EXPECT_EQ(Count("reinforcements"), 2);
    EXPECT_EQ(Count("incoming"), 2);

    // A wonder march: the player's when the player holds the wonder, else the wonders' list.
    Push("onRefreshIncomingMarch", R"({"id":12,"type":1,"target":"wonder","targetOwner":42})");
    Push("onRefreshIncomingMarch",
         R"({"id":13,"type":1,"target":"wonder","targetOwner":5,"targetDefender":6})");
    EXPECT_EQ(Ids(controller->PlayerIncomingMarches()), (std::vector<std::uint64_t>{11, 12}));
    EXPECT_EQ(Ids(controller->WonderIncomingMarches), (std::vector<std::uint64_t>{13}));

    // From here the whole event list is compared. Type 11 raises reinforcements and then incoming,
    // type 1 only incoming. March 13 is found in the wonders' list though its end names no target.
    events.clear();
    Push("onFinishIncomingMarch", R"({"id":11,"type":11})");
    Push("onFinishIncomingMarch", R"({"id":13,"type":1})");
    EXPECT_EQ(Ids(controller->PlayerIncomingMarches()), (std::vector<std::uint64_t>{12}));
    EXPECT_TRUE(controller->WonderIncomingMarches.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"reinforcements", "incoming", "incoming"}));
}

TEST_F(MarchPushesTest, AGatheringsEndTakesTheMarchesAimedAtItsTileOnlyWithAnOwnMarch) {
    // Marches 21 and 22 aim at gathering 31's tile, while 23 aims elsewhere and must survive both
    // endings.
    Push("onStartGathering", R"({"id":31,"x":6470,"y":470,"type":1,"time_left":600,"real_time":900})");
    Push("onStartAllianceGathering", R"({"id":32,"x":6480,"y":480,"time_left":600,"real_time":900})");
    Push("onRefreshIncomingMarch", R"({"id":21,"type":1,"targetCoordinates":{"x":6470,"y":470}})");
    Push("onRefreshIncomingMarch", R"({"id":22,"type":1,"targetCoordinates":{"x":6470,"y":470}})");
    Push("onRefreshIncomingMarch", R"({"id":23,"type":1,"targetCoordinates":{"x":6456,"y":488}})");
    ASSERT_EQ(controller->PlayerGatheringsInfo().size(), 2u);
    const GridVector tile = controller->PlayerGatheringsInfo().front()->GridPosition();
    ASSERT_EQ(tile, (GridVector{6470, 470}));

    // No march of the player's: the marches at the tile stay, the gathering goes.
    events.clear();
    Push("onFinishGathering", R"({"gatheringId":31})");
    EXPECT_EQ(Ids(controller->PlayerIncomingMarches()), (std::vector<std::uint64_t>{21, 22, 23}));
    EXPECT_EQ(controller->PlayerGatheringsInfo().size(), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"views"}));

    // With a march of the player's, both marches aimed at the tile go with the gathering.
    Push("onStartGathering", R"({"id":31,"x":6470,"y":470,"time_left":600,"real_time":900})");
    // The player's own march runs from 6456,488 to 6462,496, not to the gathering's tile, so its
    // being listed is enough for 21 and 22 to go.
    Push("onRefreshMarch", March(5, 3, 60));
    // Cleared after the setup pushes so that their events don't count. The delayed menu refresh
    // stays out as well, because the 1 ms frames of this test don't add up to 100 ms.
    events.clear();
    Push("onFinishGathering", R"({"gatheringId":31})");
    EXPECT_EQ(Ids(controller->PlayerIncomingMarches()), (std::vector<std::uint64_t>{23}));
    EXPECT_EQ(events, (std::vector<std::string>{"incoming", "views"}));

    // The alliance route takes only the alliance gathering.
    Push("onFinishAllianceGathering", R"({"gatheringId":32})");
    EXPECT_TRUE(controller->PlayerGatheringsInfo().empty());
}

TEST(MarchPushesBattle, TheReportFollowsThePlayersSide) {
    using R = mp::AttackResult;
    // The first field tells whether the player attacked, and the losses come from the player's own
    // side, 0 where the body gives none. For the attacker an empty winner is a draw; for the
    // defender a body without a winner is a loss.
    struct Case {
        const char* body;
        std::optional<mp::AttackReport> report;
    } cases[] = {
        {R"({"winner":"attacker","attacker":{"id":42,"troopsLostAmount":5,"powerLost":50},"defender":{"id":7}})",
         mp::AttackReport{true, R::Win, 5, 50}},
        {R"({"winner":"defender","attacker":{"id":42},"defender":{"id":7}})",
         mp::AttackReport{true, R::Lost, 0, 0}},
        {R"({"winner":"","attacker":{"id":42},"defender":{"id":7}})", mp::AttackReport{true, R::Draw, 0, 0}},
        {R"({"winner":"attacker","attacker":{"id":7},"defender":{"id":42,"troopsLostAmount":9,"powerLost":90}})",
         mp::AttackReport{false, R::Lost, 9, 90}},
        {R"({"attacker":{"id":7},"defender":{"id":42}})", mp::AttackReport{false, R::Lost, 0, 0}},
        {R"({"winner":"defender","attacker":{"id":7},"defender":{"id":42}})",
         mp::AttackReport{false, R::Win, 0, 0}},
        {R"({"winner":"attacker","attacker":{"id":7},"defender":{"id":8}})", std::nullopt},
        {R"({"attacker":[],"defender":"x"})", std::nullopt},
    };
    // The player is 42. A battle between 7 and 8 gives no report, and neither do sides that aren't
    // objects, which must not throw.
    for (const auto& c : cases)
        EXPECT_EQ(mp::ReadFinishAttack(boost::json::parse(c.body), 42), c.report) << c.body;
}

}  // namespace
}  // namespace bluegray
