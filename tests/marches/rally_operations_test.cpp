// The rally operations in the main scene: the four push routes in the game's order and the four
// paths of a rally push, a cancellation with its start timer, the member pushes (the player's
// start timer, a removal, pushes that come before their rally), the defender push, the seen marks,
// the rally list with an entry it cannot read, and the failed rally start's toast.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/text/constants.hpp"
#include "foundation/text/prefs_array.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/marches_module.hpp"
#include "marches/rallies/rally_operations.hpp"
#include "marches/rallies/rally_queries.hpp"
#include "marches_scene_fixture.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "support/push_recorder.hpp"
#include "support/scoped_port.hpp"
#include "ui/core/interface_blocking.hpp"

namespace bluegray {
namespace {

namespace ops = rallies;

std::string RallyOpsMember(int id, const char* extra = "") {
    return fmt::format(R"({{"player": {{"id": "{}", "name": "P{}"}}, "troops": {{"1": {{"1": 5}}}}{}}})", id,
                       id, extra);
}

class RallyOperationsTest : public testing::MarchesSceneTest {
  protected:
    RallyOperationsTest() {
        BuildScene<MarchesModule>();
        StartGame();
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game& game = Game::Instance();
        game.m_User = std::make_shared<User>();
        game.m_User->Id = 1001;
        game.m_User->AllianceId = 77;
        recorder = std::make_unique<testing::PushRecorder>(pushes);
        keep.push_back(GameManager::UpdateRally.Subscribe([this] { events.push_back("UpdateRally"); }));
        keep.push_back(GameManager::OnRallyStarted.Subscribe(
            [this](const std::shared_ptr<Rally>& r) { events.push_back(fmt::format("Started {}", r->ID)); }));
        keep.push_back(GameManager::OnNewRallyMember.Subscribe([this](std::uint64_t r, const RallyMember& m) {
            events.push_back(fmt::format("New {} {}", r, m.ID));
        }));
        keep.push_back(GameManager::OnRemoveRallyMember.Subscribe(
            [this](const std::shared_ptr<Rally>& r) { events.push_back(fmt::format("Removed {}", r->ID)); }));
        keep.push_back(GameManager::OnRefreshRallyDefender.Subscribe(
            [this](std::uint64_t r) { events.push_back(fmt::format("Defender {}", r)); }));
    }
    ~RallyOperationsTest() override {
        ops::ResetRallyOperations();
        texts::SetTermLookup({});
    }

    void Push(const char* route, const std::string& body) {
        ASSERT_TRUE(recorder->Push(route, boost::json::parse(body)));
        Steps(2);
    }
    static std::shared_ptr<Rally> Offensive(std::uint64_t id) {
        auto& table = Game::Instance().OffensiveRallies();
        return table.contains(id) ? table.at(id) : nullptr;
    }
    static std::shared_ptr<Rally> Defensive(std::uint64_t id) {
        auto& table = Game::Instance().DefensiveRallies();
        return table.contains(id) ? table.at(id) : nullptr;
    }
    static bool HasTimer(std::uint64_t id) {
        const auto& timers = Game::Instance().StartRallyTimers();
        return std::any_of(timers.begin(), timers.end(),
                           [id](const auto& t) { return t && t->ActiveRally && t->ActiveRally->ID == id; });
    }
    // Offensive rally 2001 of the player's alliance, or defensive rally 3002 against player 1001.
    static std::string AllyRally(const std::string& members = "[]", int waitingFor = 0) {
        return fmt::format(
            R"({{"owner": {{"id": 2001, "allianceId": 77}}, "target": {{"type": "Player", "id": 9,
            "name": "Foe", "allianceAcronym": "RED"}}, "minutes": 5, "waitingFor": {}, "members": {}}})",
            waitingFor, members);
    }
    static std::string EnemyRally(const std::string& members = "[]") {
        return fmt::format(
            R"({{"owner": {{"id": 3002, "allianceId": 91}}, "target": {{"type": "Player", "id": 1001,
            "name": "Me"}}, "members": {}}})",
            members);
    }

    std::unique_ptr<testing::PushRecorder> recorder;
    std::vector<std::string> events;
    std::vector<Subscription> keep;
};

TEST_F(RallyOperationsTest, PushRoutesInTheGamesOrder) {
    std::vector<std::string> rallyRoutes;
    for (const std::string& route : recorder->routes) {
        if (route.find("Rally") != std::string::npos || route.find("Defend") != std::string::npos)
            rallyRoutes.push_back(route);
    }
    EXPECT_EQ(rallyRoutes, (std::vector<std::string>{"onRefreshRally", "onRefreshRallyMember",
                                                     "onRefreshDefendingMembers", "onRefreshDefender"}));
}

TEST_F(RallyOperationsTest, TheFourPathsOfARallyPush) {
    // New offensive and new defensive rallies, each with its toast.
    Push("onRefreshRally", AllyRally(fmt::format("[{}]", RallyOpsMember(2001))));
    Push("onRefreshRally", EnemyRally(fmt::format("[{}]", RallyOpsMember(3002))));
    ASSERT_TRUE(Offensive(2001));
    ASSERT_TRUE(Defensive(3002));
    const auto toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], "RallyStartedAgainstEnemyMessageTitle | RallyStartedAgainstEnemyMessage");
    EXPECT_EQ(toasts[1], "RallyStartedAgainstAnAllyMessageTitle | RallyStartedAgainstAnAllyMessage");

    // A known offensive rally keeps the member table the member pushes made; a known defensive one
    // takes exactly the pushed members.
    const RallyMembers* offensiveMembers = Offensive(2001)->Members.get();
    Push("onRefreshRally", AllyRally(fmt::format("[{}]", RallyOpsMember(5))));
    EXPECT_EQ(Offensive(2001)->Members.get(), offensiveMembers);
    EXPECT_FALSE(Offensive(2001)->Members->contains(5));
    Push("onRefreshRally", EnemyRally(fmt::format("[{}]", RallyOpsMember(6))));
    EXPECT_FALSE(Defensive(3002)->Members->contains(3002));
    EXPECT_TRUE(Defensive(3002)->Members->contains(6));
    EXPECT_EQ(Toasts().size(), 2u);  // no toast for a known rally

    // A marching merged rally the player joined fires the start and gives a start timer again.
    Push("onRefreshRallyMember", fmt::format(R"({{"rallyId": 2001, "member": {}}})", RallyOpsMember(1001)));
    Game::Instance().StartRallyTimers().clear();
    events.clear();
    Push("onRefreshRally", AllyRally("[]", 255));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "Started 2001");
    EXPECT_TRUE(HasTimer(2001));
}

TEST_F(RallyOperationsTest, ACancellationRemovesTheRallyAndItsTimer) {
    Push("onRefreshRally", AllyRally());
    Push("onRefreshRallyMember", fmt::format(R"({{"rallyId": 2001, "member": {}}})", RallyOpsMember(1001)));
    ASSERT_TRUE(HasTimer(2001));
    const auto timer = Game::Instance().StartRallyTimers().front();
    events.clear();
    Push("onRefreshRally", R"({"cancelled": true, "owner": {"id": 2001}})");
    EXPECT_FALSE(Offensive(2001));
    EXPECT_FALSE(HasTimer(2001));
    EXPECT_EQ(timer->TimeLeft(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"UpdateRally"}));
    // One for a rally neither table holds still tells of it; one without an owner changes nothing.
    Push("onRefreshRally", R"({"cancelled": true, "owner": {"id": 42}})");
    EXPECT_EQ(events.size(), 2u);
    Push("onRefreshRally", R"({"cancelled": true})");
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(RallyOperationsTest, MemberPushesJoinAndLeave) {
    Push("onRefreshRally", AllyRally());
    events.clear();
    Push("onRefreshRallyMember", fmt::format(R"({{"rallyId": 2001, "member": {}}})",
                                             RallyOpsMember(1001, R"(, "march": {"time_left": 60})")));
    EXPECT_TRUE(Offensive(2001)->CountsAsMarch);
    EXPECT_TRUE(HasTimer(2001));
    EXPECT_EQ(events, (std::vector<std::string>{"New 2001 1001"}));
    // "isRemoved" counts by presence, false included.
    Push("onRefreshRallyMember",
         fmt::format(R"({{"rallyId": 2001, "isRemoved": false, "member": {}}})", RallyOpsMember(1001)));
    EXPECT_FALSE(Offensive(2001)->Members->contains(1001));
    EXPECT_FALSE(Offensive(2001)->CountsAsMarch);
    EXPECT_EQ(events.back(), "Removed 2001");
}

TEST_F(RallyOperationsTest, AMembersMarchKeepsItsQueueTimerAcrossUpdates) {
    Push("onRefreshRally", AllyRally());
    const auto member = [](int march, int left) {
        const std::string extra = fmt::format(
            R"(, "march": {{"id": {}, "type": 13, "time_left": {}, "real_time": 100}})", march, left);
        return fmt::format(R"({{"rallyId": 2001, "member": {}}})", RallyOpsMember(1001, extra.c_str()));
    };
    Push("onRefreshRallyMember", member(5001, 80));
    const std::shared_ptr<MarchTimer> timer = Offensive(2001)->Members->at(1001).March->MarchTimer;
    ASSERT_NE(timer, nullptr);
    // A speed-up: the same timer, with the new time left.
    Push("onRefreshRallyMember", member(5001, 40));
    EXPECT_EQ(Offensive(2001)->Members->at(1001).March->MarchTimer, timer);
    EXPECT_LE(timer->TimeLeft(), 40);
    EXPECT_GT(timer->TimeLeft(), 35);
    // Another march is another timer.
    Push("onRefreshRallyMember", member(5002, 30));
    EXPECT_NE(Offensive(2001)->Members->at(1001).March->MarchTimer, timer);
    EXPECT_GT(timer->TimeLeft(), 30) << "the old march's timer is left alone";
}

TEST_F(RallyOperationsTest, MemberPushesBeforeTheirRallyAreKeptAndReplayed) {
    Push("onRefreshRallyMember", fmt::format(R"({{"rallyId": 2001, "member": {}}})", RallyOpsMember(7)));
    EXPECT_EQ(ops::PendingMemberPushes(), 1u);
    Push("onRefreshRally", AllyRally());
    EXPECT_TRUE(Offensive(2001)->Members->contains(7));
    EXPECT_EQ(ops::PendingMemberPushes(), 0u);
    // Never more than the limit are kept.
    for (std::size_t i = 0; i < ops::kMaxPendingMemberPushes + 5; ++i)
        ops::RefreshOffensiveRallyMember(boost::json::parse(R"({"rallyId": 99, "member": {}})"));
    EXPECT_EQ(ops::PendingMemberPushes(), ops::kMaxPendingMemberPushes);
}

// Each waiting member push counts its own checks, a quarter second apart from its arrival: its
// twelfth check, 2.75 s after it came, hands it over once, and a rally that is not among the
// offensive ones then ends the wait (reported, never started again).
TEST_F(RallyOperationsTest, AWaitingMemberPushIsHandedOverOnItsTwelfthCheck) {
    CrashReporter::Instance().Clear();
    const auto missing = [](int rallyId) {
        std::size_t count = 0;
        const std::string text = fmt::format("Rally {} doesn't exist or it's not loaded yet.", rallyId);
        for (const auto& record : CrashReporter::Instance().Records()) count += record.text == text ? 1 : 0;
        return count;
    };
    ops::RefreshOffensiveRallyMember(
        boost::json::parse(fmt::format(R"({{"rallyId": 555, "member": {}}})", RallyOpsMember(9))));
    Steps(20, 0.05);  // 1 s
    ops::RefreshOffensiveRallyMember(
        boost::json::parse(fmt::format(R"({{"rallyId": 556, "member": {}}})", RallyOpsMember(9))));
    Steps(34, 0.05);  // 2.7 s: the first has had eleven checks
    EXPECT_EQ(ops::PendingMemberPushes(), 2u);
    EXPECT_EQ(missing(555), 0u);
    Steps(2, 0.05);  // 2.8 s: its twelfth check at 2.75 s handed it over
    EXPECT_EQ(ops::PendingMemberPushes(), 1u);
    EXPECT_EQ(missing(555), 1u);
    EXPECT_EQ(missing(556), 0u);
    Steps(18, 0.05);  // 3.7 s: the second, which came at 1 s, still waits
    EXPECT_EQ(ops::PendingMemberPushes(), 1u);
    Steps(2, 0.05);  // 3.8 s
    EXPECT_EQ(ops::PendingMemberPushes(), 0u);
    EXPECT_EQ(missing(556), 1u);
    Steps(20, 0.05);
    EXPECT_EQ(missing(555), 1u);
    EXPECT_EQ(missing(556), 1u);

    // A rally held only among the defensive rallies: handed over at the next check, and done.
    Push("onRefreshRally", EnemyRally());
    ops::RefreshOffensiveRallyMember(
        boost::json::parse(fmt::format(R"({{"rallyId": 3002, "member": {}}})", RallyOpsMember(9))));
    Steps(20, 0.05);
    EXPECT_EQ(ops::PendingMemberPushes(), 0u);
    EXPECT_EQ(missing(3002), 1u);
    Steps(40, 0.05);
    EXPECT_EQ(missing(3002), 1u);
}

// The map of the watchtower test, with one mini wonder.
struct RallyOpsMiniWonderMap : MapTargetsPort {
    std::vector<GridVector> MiniWonderPositions() const override { return {{128, 256}}; }
};

TEST_F(RallyOperationsTest, TheWatchtowerListsAMiniWonderRallyAsAWonderRally) {
    Push("onRefreshRally", EnemyRally());
    Push("onRefreshRally",
         R"({"owner": {"id": 3003, "allianceId": 91}, "target": {"type": "Player", "id": 55}})");
    ASSERT_TRUE(Defensive(3003));
    Defensive(3003)->Target->DisplayCoordinates = {128, 256};
    RallyOpsMiniWonderMap map;
    testing::ScopedPort<MapTargetsPort> mapPort{map};
    EXPECT_TRUE(rallies::IsMiniWonderRally(*Defensive(3003)));
    EXPECT_FALSE(rallies::IsMiniWonderRally(*Defensive(3002)));
    for (const WatchtowerRally& row : rallies::WatchtowerRallies())
        EXPECT_EQ(row.IsWonderRally, row.Id == 3003) << row.Id;
}

TEST_F(RallyOperationsTest, DefendingMembersAndDefenders) {
    Push("onRefreshRally", EnemyRally());
    Push("onRefreshRally",
         R"({"owner": {"id": 3003, "allianceId": 91}, "target": {"type": "Player", "id": 55}})");
    events.clear();
    Push("onRefreshDefendingMembers",
         fmt::format(R"({{"target": {{"id": 1001}}, "members": [{}]}})", RallyOpsMember(1001)));
    EXPECT_TRUE(Defensive(3002)->Members->contains(1001));
    EXPECT_FALSE(Defensive(3003)->Members->contains(1001));
    EXPECT_TRUE(HasTimer(3002));
    // Any member leaving drops the player's start timer of that rally.
    Push("onRefreshDefendingMembers", fmt::format(R"({{"target": {{"id": 1001}}, "members": [{}]}})",
                                                  RallyOpsMember(8, R"(, "remove": 0)")));
    EXPECT_FALSE(HasTimer(3002));

    // A defender push replaces the matching target's defender and tells of every defensive rally.
    events.clear();
    Push("onRefreshDefender", R"({"target": {"id": 1001}, "id": 4, "name": "Guard"})");
    ASSERT_TRUE(Defensive(3002)->Target->Defender);
    EXPECT_EQ(Defensive(3002)->Target->Defender->Name, "Guard");
    EXPECT_FALSE(Defensive(3003)->Target->Defender);
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"Defender 3002", "Defender 3003"}));
}

TEST_F(RallyOperationsTest, SeenMarksOfCancelledRalliesAreFreed) {
    Push("onRefreshRally", AllyRally());
    Push("onRefreshRally", EnemyRally());
    Settings& settings = Settings::Instance();
    std::vector<int> seen(30, -1);
    seen[0] = 2001;
    seen[1] = 3002;
    Utils::SetPrefsIntArray(settings, Constants::RALLIES_SEEN_ARRAY, seen);
    Push("onRefreshRally", R"({"cancelled": true, "owner": {"id": 3002}})");
    const std::vector<int> after = Utils::GetPrefsIntArray(settings, Constants::RALLIES_SEEN_ARRAY);
    EXPECT_EQ(after[0], 2001);
    EXPECT_EQ(after[1], -1);
}

TEST_F(RallyOperationsTest, TheListSkipsAnEntryItCannotReadAndReplaysEarlyMembers) {
    ops::RefreshOffensiveRallyMember(
        boost::json::parse(fmt::format(R"({{"rallyId": 2005, "member": {}}})", RallyOpsMember(9))));
    ops::RefreshOffensiveRallyMember(
        boost::json::parse(fmt::format(R"({{"rallyId": 777, "member": {}}})", RallyOpsMember(9))));
    bool done = false;
    GameManager::Instance()->StartRoutine([](bool& finished) -> Routine {
        co_await ops::LoadRallies();
        finished = true;
    }(done));
    Steps(2);
    Answer(ops::kGetRallies, fmt::format(R"({{"code": 200, "msg": {{"rallies": [
        {{"owner": {{"id": 2004, "allianceId": 77}}, "target": {{"type": "Castle"}}}},
        {{"owner": {{"id": 2005, "allianceId": 77}}, "members": [{}]}},
        {{"owner": {{"id": 2005, "allianceId": 77}}, "minutes": 99}}],
        "defensiveRallies": [{{"owner": {{"id": 3002}}, "target": {{"id": 1001}}}}]}}}})",
                                         RallyOpsMember(1001)));
    Steps(2);
    ASSERT_TRUE(done);
    EXPECT_FALSE(Offensive(2004));  // its target type is unknown
    ASSERT_TRUE(Offensive(2005));
    EXPECT_EQ(Offensive(2005)->Minutes, 0u);  // the first of two entries stays
    EXPECT_TRUE(Offensive(2005)->Members->contains(9));
    EXPECT_TRUE(HasTimer(2005));
    EXPECT_TRUE(Defensive(3002));
    EXPECT_EQ(ops::PendingMemberPushes(), 0u);  // the one for rally 777 was reported and dropped
}

// The rally list's replies: what fills which table and which events fire; a part that is no array
// is logged and skipped, and the load still finishes (the login goes on).
TEST_F(RallyOperationsTest, TheListFillsTheTablesByItsPartsAndNeverThrows) {
    struct Case {
        const char* reply;
        bool offensive;
        bool defensive;
        std::vector<std::string> events;
    };
    const std::string ally = AllyRally();
    const std::string enemy = EnemyRally();
    const std::vector<Case> cases{
        {R"({"code": 200, "msg": {"rallies": [], "defensiveRallies": []}})",
         false,
         false,
         {"UpdateMarchMenu"}},
        {R"({"code": 200, "msg": {}})", false, false, {}},
        {"ONLY_DEFENSIVE", false, true, {"UpdateRally", "UpdateMarchMenu"}},
        {"NO_ARRAY", false, true, {"UpdateRally", "UpdateMarchMenu"}},
        {"REFUSED", false, false, {}},
    };
    for (const Case& c : cases) {
        Game::Instance().OffensiveRallies().clear();
        Game::Instance().DefensiveRallies().clear();
        events.clear();
        Subscription menu =
            GameManager::UpdateMarchMenu.Subscribe([this] { events.push_back("UpdateMarchMenu"); });
        std::string reply = c.reply;
        if (reply == "ONLY_DEFENSIVE")
            reply = fmt::format(R"({{"code": 200, "msg": {{"defensiveRallies": [{}]}}}})", enemy);
        if (reply == "NO_ARRAY")
            reply = fmt::format(R"({{"code": 200, "msg": {{"rallies": {}, "defensiveRallies": [{}]}}}})",
                                ally, enemy);
        if (reply == "REFUSED") reply = fmt::format(R"({{"code": 500, "msg": {{"rallies": [{}]}}}})", ally);
        bool done = false;
        GameManager::Instance()->StartRoutine([](bool& finished) -> Routine {
            co_await ops::LoadRallies();
            finished = true;
        }(done));
        Steps(2);
        Answer(ops::kGetRallies, reply);
        Steps(2);
        EXPECT_TRUE(done) << c.reply;
        EXPECT_EQ(Offensive(2001) != nullptr, c.offensive) << c.reply;
        EXPECT_EQ(Defensive(3002) != nullptr, c.defensive) << c.reply;
        EXPECT_EQ(events, c.events) << c.reply;
    }
}

TEST_F(RallyOperationsTest, AFailedStartShowsTheGenericTextForATargetThatIsNoFort) {
    ops::StartRallyArgs args;
    args.minutes = 5;
    args.troopsJson = boost::json::parse(R"({"1": {"1": 10}})").as_object();
    args.coordFinished = {10, 20};
    ops::StartRally(args);
    Steps(2);
    EXPECT_TRUE(InterfaceBlocking::Instance().BlockUIActive);
    const auto sent = Sent("city.cityHandler.startRally");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(boost::json::serialize(sent[0].body),
              R"({"minutes":"5","troops":{"1":{"1":10}},"x":"10","y":"20","usedAutoSelect":"False"})");
    Answer("city.cityHandler.startRally", R"({"code": 500, "msg": {}})");
    Steps(2);
    EXPECT_FALSE(InterfaceBlocking::Instance().BlockUIActive);
    const auto toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "ActionNotCompleted | PleaseTryAgainLater");
}

}  // namespace
}  // namespace bluegray
