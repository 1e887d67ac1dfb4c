// The kill totals' push through the profile's installed route: the totals it replaces and the two
// leaderboard posts, made in the one main-thread step that runs the push; and the login data's kill
// totals, read by the profile's installed readers.
#include "profile/record/kill_counters.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/net/request_manager.hpp"
#include "model/config/game_centers_data.hpp"
#include "model/ports/play_games_port.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "profile/profile_fixture.hpp"
#include "support/push_recorder.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

// Feeds kill totals in through the refresh push and through the login data, and compares the
// shared Game totals, the own profile and the leaderboard posts. A recorder stands in for the
// games port and keeps each post in order. Pushes go through the handler the profile installed and
// take effect only when the main thread steps, while login data is read directly and checked at
// once.
struct RecordingGames final : PlayGamesPort {
    std::vector<std::pair<std::string, std::uint64_t>> posts;
    void PostToLeaderboard(std::string_view leaderboard, std::uint64_t total) override {
        // What the totals were when each post went out.
        posts.emplace_back(std::string(leaderboard), total);
    }
};

class KillCountersTest : public testing::ProfileSceneTest {
  protected:
    // The profile's pushes are defined into the recorder here, so that Arrive can look up their
    // handler. The totals start at 10 and 20 rather than zero, which lets a kept total be told
    // from a cleared one.
    KillCountersTest() {
        pushes.DefineAll(handlers);
        Game::Instance().m_TotalTroopsKilled = 10;
        Game::Instance().m_TotalMonstersKilled = 20;
    }
    // Game is shared beyond this fixture, so the totals are put back to zero for whatever runs
    // next.
    ~KillCountersTest() override {
        Game::Instance().m_TotalTroopsKilled = 0;
        Game::Instance().m_TotalMonstersKilled = 0;
    }
    // Passes the body to the handler wrapped for the main thread. The totals have not changed when
    // this returns; a call to Steps has to follow.
    void Arrive(const char* json) {
        OnMainThread(profile::RefreshCountersRoute,
                     handlers.Handler(profile::RefreshCountersRoute))(boost::json::parse(json));
    }
    // Declared before the port that refers to it, so it is built first and destroyed last.
    RecordingGames games;
    testing::ScopedPort<PlayGamesPort> gameCalls{games};
    testing::PushRecorder handlers;
};

TEST_F(KillCountersTest, ThePushReplacesTheTotalsItCarriesAndPostsBoth) {
    const std::string troops =
        GameCentersData::ForActiveProduct(GameCentersData::Leaderboards::TotalTroopsKilled);
    const std::string monsters =
        GameCentersData::ForActiveProduct(GameCentersData::Leaderboards::TotalMonstersKilled);
    struct Case {
        const char* body;
        std::uint32_t troops, monsters;
        bool posted;
    };
    // The rows build on each other because the totals are not reset between them: 10 and 20 become
    // 1500 and 42, then 1600 and 42, then 1600 and 0, and the array leaves 1600 and 0.
    const Case cases[] = {
        {R"({"troopsKilled":1500,"monstersKilled":42})", 1500, 42, true},
        {R"({"troopsKilled":1600})", 1600, 42, true},  // the other total stays
        {R"({"monstersKilled":"x"})", 1600, 0, true},  // not a number: 0
        {R"([1,2])", 1600, 0, false},                  // not an object: nothing
    };
    for (const Case& c : cases) {
        games.posts.clear();
        Arrive(c.body);
        EXPECT_TRUE(games.posts.empty()) << "nothing before the main thread runs it: " << c.body;
        Steps(1);
        EXPECT_EQ(Game::Instance().m_TotalTroopsKilled, c.troops) << c.body;
        EXPECT_EQ(Game::Instance().m_TotalMonstersKilled, c.monsters) << c.body;
        // A body with one total still posts both: the second row expects 1600 for troops and the
        // kept 42 for monsters, troops first.
        const std::vector<std::pair<std::string, std::uint64_t>> expected =
            c.posted ? std::vector<std::pair<std::string, std::uint64_t>>{{troops, c.troops},
                                                                          {monsters, c.monsters}}
                     : std::vector<std::pair<std::string, std::uint64_t>>{};
        EXPECT_EQ(games.posts, expected) << c.body;
    }
}

TEST_F(KillCountersTest, TheShownProfileKeepsItsTroopsKilled) {
    Game::Instance().m_User->PlayerProfile->SetTroopsKilled(7);
    // The push moves the game's total to 99 while the shown profile stays at the 7 set above.
    Arrive(R"({"troopsKilled":99})");
    Steps(1);
    EXPECT_EQ(Game::Instance().m_TotalTroopsKilled, 99u);
    EXPECT_EQ(Game::Instance().m_User->PlayerProfile->TroopsKilled, 7u);
}

TEST_F(KillCountersTest, TheLoginDatasKillTotalsSetTheTotalsAndTheOwnProfileAndPostWhatTheyCarry) {
    const std::string troops =
        GameCentersData::ForActiveProduct(GameCentersData::Leaderboards::TotalTroopsKilled);
    const std::string monsters =
        GameCentersData::ForActiveProduct(GameCentersData::Leaderboards::TotalMonstersKilled);
    using Posts = std::vector<std::pair<std::string, std::uint64_t>>;
    // Inside "counters" a total sets the game's value and is posted, and troopsKilled also sets
    // the profile. At the top level troopsKilled reaches the profile alone: 4200 leaves the totals
    // at 10 and 20 and posts nothing. A value that cannot be read, such as 1e21, which is far
    // beyond 32 bits, changes nothing and is reported under its outer key.
    const struct {
        const char* data;
        std::uint32_t totalTroops, totalMonsters, profileTroops;
        Posts posts;
        const char* reported;  // the key reported, with the start of its error
    } cases[] = {
        {R"({"counters": {"troopsKilled": 900, "monstersKilled": 12}})",
         900,
         12,
         900,
         {{troops, 900}, {monsters, 12}},
         ""},
        {R"({"counters": {"monstersKilled": 5}})", 10, 5, 7, {{monsters, 5}}, ""},
        {R"({"troopsKilled": 4200})", 10, 20, 4200, {}, ""},
        {R"({"counters": {"troopsKilled": 1e21}})", 10, 20, 7, {}, "counters: \"troopsKilled\": "},
        {R"({"counters": [1]})", 10, 20, 7, {}, "counters: expected an object"},
        {R"({"troopsKilled": {"n": 1}})",
         10,
         20,
         7,
         {},
         "troopsKilled: \"troopsKilled\": expected a single value"},
    };
    // Here each row starts again from 10, 20 and 7, so a value left alone shows up as one of those
    // numbers.
    for (const auto& c : cases) {
        Game::Instance().m_TotalTroopsKilled = 10;
        Game::Instance().m_TotalMonstersKilled = 20;
        Game::Instance().m_User->PlayerProfile->SetTroopsKilled(7);
        games.posts.clear();
        std::vector<std::string> reported;
        LoginDataReaders::Instance().Read(
            LoginMessage::Player, boost::json::parse(c.data),
            [&](std::string_view key, std::string_view error) {
                reported.push_back(std::string(key) + ": " + std::string(error));
            });
        EXPECT_EQ(Game::Instance().m_TotalTroopsKilled, c.totalTroops) << c.data;
        EXPECT_EQ(Game::Instance().m_TotalMonstersKilled, c.totalMonsters) << c.data;
        EXPECT_EQ(Game::Instance().m_User->PlayerProfile->TroopsKilled, c.profileTroops) << c.data;
        EXPECT_EQ(games.posts, c.posts) << c.data;
        if (std::string(c.reported).empty()) {
            EXPECT_TRUE(reported.empty()) << c.data << ": " << ::testing::PrintToString(reported);
        } else {
            // Only the start of the report is compared, so the wording after the key may vary, but
            // there must be exactly one report.
            EXPECT_TRUE(reported.size() == 1 && reported[0].starts_with(c.reported))
                << c.data << ": " << ::testing::PrintToString(reported);
        }
    }
}

}  // namespace
}  // namespace bluegray
