// The reinforcement records and operations in the main scene: the troop sums (order, merging,
// copies the records never share), the embassy read from the server (its capacity from the
// building table when the object leaves it out, the first wonder id, the wonder lists replaced),
// the eight push routes in their order with the matching of released and updated records, the one
// delayed march-menu refresh of a burst, the wonder push for another wonder, the request bodies,
// and sending everyone home from the city or from a wonder, refused or not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "city/ports/city_castle_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_records.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/marches_module.hpp"
#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/reinforcements_reading.hpp"
#include "marches_scene_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/reactive/subscription.hpp"
#include "support/push_recorder.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

namespace rf = reinforcements;

// A group of troops of a player at a place; `wonder` 0 is a city.
std::string ReinforcementJson(int player, int wonder, int wonderType, const std::string& troops, int count,
                              bool released = false) {
    // Doubled braces come out as single literal ones. `troops` goes in unquoted, so the caller
    // must pass a JSON object such as {"2": {"1": 100}}, tier outside and type inside. The player
    // number gives both id and name (3 becomes "P3"). Coordinates are the same for every record,
    // so two records differ in place only by wonder id and type.
    return fmt::format(
        R"({{"player": {{"id": {}, "name": "P{}", "allianceAcronym": "AB"}}, "wonder": {{"id": {}, "type": {}}},
        "coordinates": {{"k": 12, "x": 100, "y": 200}}, "troops": {}, "troopsCount": {}, "released": {}}})",
        player, player, wonder, wonderType, troops, count, released ? "true" : "false");
}

// Writes each entry as "tier/type count" in the list's own order, without sorting, so a comparison
// checks the order as well as the sums: 150 troops of tier 2, type 1 read "2/1 150".
std::vector<std::string> ReinforcementEntries(const TroopsData& troops) {
    std::vector<std::string> entries;
    for (const auto& entry : troops.troops)
        entries.push_back(fmt::format("{}/{} {}", entry->tier, entry->type, entry->count));
    return entries;
}

// Stands in for the castle's building table. One level with a capacity and 0 for the rest is
// enough to tell a value taken from the table from one the server's object carries itself.
class ReinforcementCastleTable final : public CityCastlePort {
  public:
    std::int32_t EmbassyReinforceCapacity(std::int32_t level) const override {
        return level == 5 ? 25000 : 0;
    }
};

class ReinforcementsTest : public testing::MarchesSceneTest {
  protected:
    // The signals are subscribed to after StartGame, so whatever the start itself raises does not
    // reach `events`, and a test can compare the whole list against its own pushes.
    ReinforcementsTest() {
        BuildScene<MarchesModule>();
        StartGame();
        // The lookup returns the key itself, so toasts are compared by their term names and not by
        // translated wording.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game::Instance().m_User = std::make_shared<User>();
        Game::Instance().m_User->Id = 1001;
        recorder = std::make_unique<testing::PushRecorder>(pushes);
        // One recorder serves all three signals: each writes its name into the same list, which
        // therefore also shows the order between different signals. The captured pointer is to a
        // string literal, so it stays valid as long as the subscriptions do.
        const auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        keep.push_back(GameManager::UpdateReinforcements.Subscribe(note("UpdateReinforcements")));
        keep.push_back(GameManager::OnUpdateReinforcements.Subscribe(note("OnUpdateReinforcements")));
        keep.push_back(GameManager::UpdateMarchMenu.Subscribe(note("UpdateMarchMenu")));
    }
    // Game is shared between tests, so what these tests put there is taken out again. The manager
    // is replaced by an empty one and not by null, because Manager() dereferences it without a
    // check.
    ~ReinforcementsTest() override {
        rf::ResetReinforcementOperations();
        Game::Instance().Reinforcements = std::make_shared<ReinforcementsManager>();
        Game::Instance().EmbassyDetails = nullptr;
        texts::SetTermLookup({});
    }

    // Delivers one push and then runs frames, by default 2 of 0.01 s, so that work the push leaves
    // for later frames can happen. The ASSERT returns from this helper only: the test records the
    // failure and carries on with its next line.
    void Push(const char* route, const std::string& body, int frames = 2, double dt = 0.01) {
        ASSERT_TRUE(recorder->Push(route, boost::json::parse(body)));
        Steps(frames, dt);
    }
    // Looks the manager up on each call, so it follows when Game's pointer is replaced; a
    // reference kept across such a replacement could dangle.
    static ReinforcementsManager& Manager() { return *Game::Instance().Reinforcements; }
    // Writes "player id:troop count" in list order, e.g. "7:10", which shows replaced, appended
    // and removed records in one comparison.
    static std::vector<std::string> Players(const ReinforcementsManager::List& list) {
        std::vector<std::string> players;
        for (const auto& r : list)
            players.push_back(fmt::format("{}:{}", r->PlayerDetails.Id, r->TroopsCount));
        return players;
    }

    // The order of these members matters, since they are destroyed from the last to the first: the
    // subscriptions end before the `events` list they write to, and the port is withdrawn before
    // the table it refers to.
    ReinforcementCastleTable castleTable;
    testing::ScopedPort<CityCastlePort> castlePort{castleTable};
    std::unique_ptr<testing::PushRecorder> recorder;
    std::vector<std::string> events;
    std::vector<Subscription> keep;
};

// Player 1 brings 100 of 2/1; player 2 brings 50 of 2/1 and 10 of 1/3. Equal tier and type fall
// into one entry, 100 + 50 = 150, and 1/3 stays an entry of its own behind it.
TEST_F(ReinforcementsTest, TheSumsMergeByTierAndTypeInOrderAndCopyTheirEntries) {
    Manager().ReinforcementsReceived = {
        rf::ReadReinforcements(boost::json::parse(ReinforcementJson(1, 0, 0, R"({"2": {"1": 100}})", 100))),
        rf::ReadReinforcements(
            boost::json::parse(ReinforcementJson(2, 0, 0, R"({"2": {"1": 50}, "1": {"3": 10}})", 60))),
    };
    Manager().GetAggregatedPlayerReinforcements();
    EXPECT_EQ(ReinforcementEntries(*Manager().AggregatedPlayerReinforcements),
              (std::vector<std::string>{"2/1 150", "1/3 10"}));
    // Summing again starts afresh, and the sum's entries are not the records' own.
    Manager().GetAggregatedPlayerReinforcements();
    // Entries are held by pointer, so a sum that took over a record's entry would write into that
    // record. Player 1's record must still read 100: neither the 50 added while merging nor the 7
    // set here may reach it.
    Manager().AggregatedPlayerReinforcements->troops[0]->count = 7;
    EXPECT_EQ(ReinforcementEntries(*Manager().ReinforcementsReceived[0]->TroopsData),
              (std::vector<std::string>{"2/1 100"}));
    // The server sends the bare acronym AB; the record keeps it with its angle brackets already
    // on.
    EXPECT_EQ(Manager().ReinforcementsReceived[1]->PlayerDetails.AllianceAcronym, "<AB>");
}

TEST_F(ReinforcementsTest, TheEmbassyReadsItsCapacityAndTheWonderLists) {
    struct Case {
        const char* json;
        std::uint32_t capacity;
        std::int32_t wonderId;
    };
    // Level 5 without a capacity takes 25000 from the table, level 9 finds nothing there and gets
    // 0, and a capacity of 30 in the object wins over the table's 25000. In the last case the
    // wonder ids are 0, 0, 7, 9: zeros are passed over and the first real id, 7, is kept.
    const std::vector<Case> cases = {
        {R"({"level": 5})", 25000, 0},
        {R"({"level": 9})", 0, 0},
        {R"({"level": 5, "troopCapacity": 30})", 30, 0},
        {R"({"level": 1, "reinforcementsReceived": [{"wonder": {"id": 0}}, {"wonder": {"id": 0}},
            {"wonder": {"id": 7}, "player": {"id": 4}}, {"wonder": {"id": 9}}]})",
         0, 7},
    };
    for (const Case& c : cases) {
        const auto details = rf::ReadEmbassyDetails(boost::json::parse(c.json));
        EXPECT_EQ(details->TroopCapacity, c.capacity) << c.json;
        EXPECT_EQ(details->WonderId, c.wonderId) << c.json;
    }
    // Reading also fills the shared manager. All four records of the last case are there,
    // including the two with wonder id 0, since that id is skipped only when the embassy's
    // WonderId is chosen.
    EXPECT_EQ(Manager().WonderReinforcements.size(), 4u);

    // A march is put in first, so that the empty list found below must come from the reading.
    GameManager::Instance()->WonderIncomingMarches.push_back(std::make_shared<IncomingMarch>());
    // Called for its effect on the lists; the result is not used. Empty arrays must clear both
    // lists, and a plain number where other bodies carry an object, or a number inside an array,
    // must not stop the reading before that.
    rf::ReadEmbassyDetails(boost::json::parse(R"({"reinforcementsReceived": [], "incomingMarches": [],
        "totalReinforcements": 5, "reinforcements": [1]})"));
    EXPECT_TRUE(Manager().WonderReinforcements.empty());
    EXPECT_TRUE(GameManager::Instance()->WonderIncomingMarches.empty());
}

TEST_F(ReinforcementsTest, PushRoutesInTheGamesOrder) {
    std::vector<std::string> routes;
    // The search leaves out the first letter so that "Reinforcement" matches in either case.
    // onRefreshEmbassy lacks the word and is named on its own. Routes of other features are passed
    // over, so adding one of those does not disturb this test.
    for (const std::string& route : recorder->routes) {
        if (route.find("einforcement") != std::string::npos || route == "onRefreshEmbassy")
            routes.push_back(route);
    }
    EXPECT_EQ(routes, (std::vector<std::string>{
                          "onRefreshReinforcementsSent", "onReinforcementsSent", "onReinforcementsReceived",
                          "onReinforcementsReleased", "onRefreshEmbassy", "onUpdateReinforcementsSent",
                          "onUpdateReinforcementsReceived", "onUpdateWonderReinforcements"}));
}

// Received troops rise to 100 with the first push, which gives the first toast; the repeated 100
// and the fall to 40 add none. The release push brings the second toast, with its own text.
TEST_F(ReinforcementsTest, TheEmbassyPushesReplaceTheRecordAndToastOnlyARise) {
    Push(rf::kOnReinforcementsReceived, R"({"level": 3, "totalReinforcements": {"received": 100}})");
    Push(rf::kOnReinforcementsReceived, R"({"level": 3, "totalReinforcements": {"received": 100}})");
    Push(rf::kOnRefreshEmbassy, R"({"level": 4, "totalReinforcements": {"received": 40}})");
    // Stops the test here when there is no record, as the next line dereferences it.
    ASSERT_TRUE(Game::Instance().EmbassyDetails);
    EXPECT_EQ(Game::Instance().EmbassyDetails->Level, 4);
    Push(rf::kOnReinforcementsReleased, R"({"level": 4})");
    EXPECT_EQ(Toasts(),
              (std::vector<std::string>{"ReinforcementReceivedMessageTitle | ReinforcementReceivedMessage",
                                        "ReinforcementsSentHomeTitle | ReinforcementsSentHomeMessage"}));
    // One signal for each of the four pushes, the silent ones included: views are refreshed
    // whether or not a toast is shown. UpdateMarchMenu is absent, so these routes leave the march
    // menu alone.
    EXPECT_EQ(events, (std::vector<std::string>(4, "UpdateReinforcements")));
}

TEST_F(ReinforcementsTest, TheSentListMatchesCitiesByPlayerAndWondersByPlace) {
    Manager().ReinforcementsSent = {
        rf::ReadReinforcements(boost::json::parse(ReinforcementJson(7, 0, 0, "{}", 10))),
        rf::ReadReinforcements(boost::json::parse(ReinforcementJson(8, 5, 2, "{}", 20))),
    };
    // A wonder record updated by another player's record of the same wonder; a new city appended.
    Push(rf::kOnUpdateReinforcementsSent, fmt::format("[{}, {}]", ReinforcementJson(9, 5, 2, "{}", 25),
                                                      ReinforcementJson(10, 0, 0, "{}", 30)));
    // Player 9's record for wonder 5 lands on the entry of player 8: the count goes from 20 to 25
    // while the entry keeps its place and its player. Player 10 has no entry yet and goes to the
    // end.
    EXPECT_EQ(Players(Manager().ReinforcementsSent), (std::vector<std::string>{"7:10", "8:25", "10:30"}));
    // A release naming wonder 5 of type 0 goes by its player: the city record of player 7 leaves.
    Push(rf::kOnUpdateReinforcementsSent, fmt::format("[{}]", ReinforcementJson(7, 5, 0, "{}", 0, true)));
    // The wonder entry "8:25" stays although the release names the same id 5, because with type 0
    // the record is not taken for a wonder's.
    EXPECT_EQ(Players(Manager().ReinforcementsSent), (std::vector<std::string>{"8:25", "10:30"}));
    // A release of the wonder by whoever; one of nothing is dropped.
    Push(rf::kOnUpdateReinforcementsSent, fmt::format("[{}, {}]", ReinforcementJson(1, 5, 2, "{}", 0, true),
                                                      ReinforcementJson(55, 0, 0, "{}", 0, true)));
    EXPECT_EQ(Players(Manager().ReinforcementsSent), (std::vector<std::string>{"10:30"}));
    // Each push raises the pair once, however many records it carries: the first and the third
    // hold two each. Here the menu refresh already comes within the push's own two frames.
    EXPECT_EQ(events,
              (std::vector<std::string>{"OnUpdateReinforcements", "UpdateMarchMenu", "OnUpdateReinforcements",
                                        "UpdateMarchMenu", "OnUpdateReinforcements", "UpdateMarchMenu"}));
}

// Three pushes of 3 frames at 0.01 s put 0.09 s between the first push and the checks, still
// without a menu refresh. Each push has to restart the wait; a separate timer per push would
// refresh the menu three times.
TEST_F(ReinforcementsTest, AReceivedBurstUpdatesTheListAndRefreshesTheMenuOnceAfterTheLast) {
    Push(rf::kOnUpdateReinforcementsReceived,
         fmt::format("[{}, {}]", ReinforcementJson(3, 0, 0, R"({"1": {"1": 10}})", 10),
                     ReinforcementJson(4, 0, 0, R"({"1": {"1": 5}})", 5)),
         3, 0.01);
    Push(rf::kOnUpdateReinforcementsReceived,
         fmt::format("[{}]", ReinforcementJson(3, 0, 0, R"({"1": {"1": 40}})", 40)), 3, 0.01);
    Push(rf::kOnUpdateReinforcementsReceived, fmt::format("[{}]", ReinforcementJson(4, 0, 0, "{}", 0, true)),
         3, 0.01);
    // The second record of player 3 replaces the first, giving 40 and not 10 + 40, and the release
    // takes player 4 out. The sum follows without being asked for: 1/1 is 40, with nothing left of
    // player 4's 5.
    EXPECT_EQ(Players(Manager().ReinforcementsReceived), (std::vector<std::string>{"3:40"}));
    EXPECT_EQ(ReinforcementEntries(*Manager().AggregatedPlayerReinforcements),
              (std::vector<std::string>{"1/1 40"}));
    // Comparing the whole list also shows that no menu refresh has been raised so far.
    EXPECT_EQ(events, (std::vector<std::string>(3, "OnUpdateReinforcements")));
    // Another 0.12 s passes, enough for the wait that began with the last push to run out.
    Steps(12, 0.01);
    EXPECT_EQ(events.back(), "UpdateMarchMenu");
    EXPECT_EQ(std::count(events.begin(), events.end(), "UpdateMarchMenu"), 1);
}

TEST_F(ReinforcementsTest, AWonderPushForAnotherWonderIsDropped) {
    // Only the inside of a JSON object: the pushes below add the outer braces, with or without a
    // wonder beside the players.
    const std::string players = fmt::format(R"("players": [{}])", ReinforcementJson(3, 0, 0, "{}", 10));
    // Without a viewed wonder only a push without a wonder matches.
    Push(rf::kOnUpdateWonderReinforcements, fmt::format(R"({{"wonder": {{"id": 8448}}, {}}})", players));
    EXPECT_TRUE(Manager().WonderReinforcements.empty());
    Push(rf::kOnUpdateWonderReinforcements, fmt::format("{{{}}}", players));
    EXPECT_EQ(Players(Manager().WonderReinforcements), (std::vector<std::string>{"3:10"}));
    // The function returns a reference to the stored id, so this assignment changes which wonder
    // counts as viewed.
    rf::ViewedWonderId() = 8448;
    Push(rf::kOnUpdateWonderReinforcements, fmt::format(R"({{"wonder": {{"id": 8448}}, "players": [{}]}})",
                                                        ReinforcementJson(3, 0, 0, "{}", 0, true)));
    EXPECT_TRUE(Manager().WonderReinforcements.empty());
    // Three pushes but two signals: the dropped one neither changes the list nor tells the views.
    EXPECT_EQ(events, (std::vector<std::string>(2, "OnUpdateReinforcements")));
}

TEST_F(ReinforcementsTest, RequestBodies) {
    struct Case {
        JsonObject body;
        const char* expected;
    };
    // Wonder id 0 means no wonder and its key is left out. Releasing one member sends the player
    // and, if there is one, the wonder; a recall sends one or the other, so with wonder 7 the
    // player 42 disappears from the body. The texts are compared as serialized, which makes the
    // key order count too.
    const std::vector<Case> cases = {
        {rf::ReleaseReinforcementsBody(0), "{}"},
        {rf::ReleaseReinforcementsBody(8448), R"({"wonderId":8448})"},
        {rf::ReleaseReinforcingMemberBody(42, 0), R"({"fromUserId":42})"},
        {rf::ReleaseReinforcingMemberBody(42, 7), R"({"fromUserId":42,"wonderId":7})"},
        {rf::RecallReinforcementsBody(42, 0), R"({"playerId":42})"},
        {rf::RecallReinforcementsBody(42, 7), R"({"wonderId":7})"},
        {rf::TargetEmbassyBody(6466, 480), R"({"x":6466,"y":480})"},
    };
    for (const Case& c : cases) EXPECT_EQ(boost::json::serialize(c.body), c.expected);
}

TEST_F(ReinforcementsTest, SendingHomeEmptiesTheEmbassyOnlyFromTheCityAndOnlyWhenAccepted) {
    struct Case {
        std::uint64_t wonderId;
        const char* reply;
        std::uint32_t receivedAfter;
        std::size_t toasts;
    };
    // Only an accepted request from the city takes the received count from 60 to 0. From wonder
    // 8448 the embassy's count stays, since those troops stand elsewhere, and a refusal with code
    // 500 leaves it at 60 and shows one toast.
    const std::vector<Case> cases = {
        {0, R"({"code": 200, "msg": {}})", 0, 0},
        {8448, R"({"code": 200, "msg": {}})", 60, 0},
        {0, R"({"code": 500, "msg": {}})", 60, 1},
    };
    for (const Case& c : cases) {
        // A fresh embassy per case, as the first one ends at 0. The test keeps its own pointer and
        // so sees whether this very object was changed.
        auto embassy = std::make_shared<EmbassyBuildingDetails>();
        embassy->Level = 3;
        embassy->TotalReinforcementsReceived = 60;
        embassy->TotalReinforcementsSent = 9;
        Game::Instance().EmbassyDetails = embassy;
        // Toasts add up over the cases, so each case counts only its own by the difference.
        const std::size_t before = Toasts().size();
        GameManager::Instance()->StartRoutine(rf::ISendReinforcementsHome(c.wonderId));
        // The routine needs frames to get as far as sending its request; only then is there
        // something to answer.
        Steps(2);
        Answer(rf::kReleaseReinforcements, c.reply);
        EXPECT_EQ(embassy->TotalReinforcementsReceived, c.receivedAfter) << c.wonderId << c.reply;
        EXPECT_EQ(embassy->TotalReinforcementsSent, 9u);
        EXPECT_EQ(Toasts().size() - before, c.toasts);
    }
    const auto sent = Sent(rf::kReleaseReinforcements);
    // Guards the index below: the second request is the wonder's, and the bodies arrive in the
    // order of the cases.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(boost::json::serialize(sent[1].body), R"({"wonderId":8448})");
}

}  // namespace
}  // namespace bluegray

namespace bluegray {
namespace {

// One mini wonder stands at (300, 300) of every kingdom.
class ReinforcementMiniWonders final : public MapTargetsPort {
  public:
    std::vector<GridVector> MiniWonderPositions() const override { return {{300, 300}}; }
};

TEST_F(ReinforcementsTest, ADefensiveRallyIsOnThePlayerBeforeItStartsOrWhileThePlayerHoldsItsWonder) {
    // Declared before the port that refers to it, so it is still alive when the port is withdrawn.
    ReinforcementMiniWonders miniWonders;
    testing::ScopedPort<MapTargetsPort> map{miniWonders};
    User& user = *Game::Instance().m_User;
    user.X = 40;
    user.Y = 60;
    // One reading of the clock serves both the start times and the question, so "60 seconds from
    // now" cannot shift between the two.
    const Clock::TimePoint now = Clock::ServerNow();
    struct Case {
        const char* what;
        GridVector target;
        std::chrono::seconds startsIn;
        bool troopsInWonder;
        bool onPlayer;
    };
    // A rally at the city (40, 60) counts only until it starts. At a wonder it counts when the
    // player has troops there, even 60 seconds after the start. (300, 300) is a wonder through the
    // port above; (310, 300) is not one, so troops standing there change nothing.
    const std::vector<Case> cases = {
        {"aimed at the city, not started", {40, 60}, std::chrono::seconds(60), false, true},
        {"aimed at the city, started", {40, 60}, std::chrono::seconds(-60), false, false},
        {"at a wonder the player holds, started", {256, 512}, std::chrono::seconds(-60), true, true},
        {"at a wonder the player does not hold", {256, 512}, std::chrono::seconds(60), false, false},
        {"at a mini wonder the player holds, started", {300, 300}, std::chrono::seconds(-60), true, true},
        {"at a plain tile where the player's troops stand",
         {310, 300},
         std::chrono::seconds(-60),
         true,
         false},
    };
    for (const Case& c : cases) {
        Manager().ReinforcementsSent.clear();
        if (c.troopsInWonder) {
            // Holding a wonder is read from the sent reinforcements: a record whose kingdom 12 and
            // x, y equal the rally's target. The kingdom here and RealKingdomId below have to
            // agree.
            Manager().ReinforcementsSent.push_back(rf::ReadReinforcements(boost::json::parse(fmt::format(
                R"({{"wonder": {{"id": 8448, "type": 1}}, "coordinates": {{"k": 12, "x": {}, "y": {}}}}})",
                c.target.x, c.target.y))));
        }
        auto rally = std::make_shared<Rally>();
        rally->ID = 77;
        rally->StartTime = now + c.startsIn;
        // An empty object is enough to build the target; the two fields that place it are set by
        // hand below.
        rally->Target = std::make_shared<RallyTarget>(boost::json::parse("{}"));
        rally->Target->DisplayCoordinates = c.target;
        rally->Target->RealKingdomId = 12;
        // Leaves exactly one rally, so the answer is about this case and not about one before it.
        Game::Instance().DefensiveRallies().clear();
        Game::Instance().DefensiveRallies()[77] = rally;
        EXPECT_EQ(rf::GetDefensiveRalliesOnUser(now), c.onPlayer) << c.what;
    }
    // The last case's rally must not stay behind in the shared Game.
    Game::Instance().DefensiveRallies().clear();
}

}  // namespace
}  // namespace bluegray
