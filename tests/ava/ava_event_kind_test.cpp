// The duel's record as the events list builds it through the "ava" creation hook: the prize parts
// beside the record's own state, the claimable count by stage, the points event on the update that
// moves the count (not one update later), the alliance points shared with the participation part
// and the leaderboard prize mark.
#include "ava/ava_event_kind.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/events_answers.hpp"
#include "events/loading/event_loading.hpp"
#include "events/ui/event_rankings_rules.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using ava::AvAEventKind;
using Stage = AvAStages::Type;
using std::chrono::seconds;

const Clock::TimePoint kAvAKindStart = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29};

// Stages from 2026-12-29 00:00: battle from +6000 s to +7200 s, claim-by until +20000 s. Solo
// prizes at 50 and 100 points, an alliance prize at 500, a participation prize at 200.
std::string AvAKindEntry(std::string_view extra = "") {
    return R"({"id": 6, "scope": "ava", "type": "ava", "startAt": "2026-12-29T00:00:00.000Z",
        "finishAt": "2026-12-29T02:00:00.000Z", "claimBy": "2026-12-29T05:33:20.000Z",
        "stages": {"registrationStage": {"duration": 3600}, "matchmakingStage": {"duration": 1800},
                   "preparationStage": {"duration": 600}, "battleStage": {"battleDuration": 1200},
                   "claimByStage": {"duration": 7200}},
        "maxMembers": 30,
        "solo": {"points": 40, "prizes": {"prize1": {"pointsNeeded": 50}, "prize2": {"pointsNeeded": 100}}},
        "alliance": {"points": 0, "prizes": {"prize1": {"pointsNeeded": 500}}},
        "allianceParticipation": {"prizes": {"prize1": {"pointsNeeded": 200}}})" +
           std::string(extra) + "}";
}

class AvAEventKindTest : public ::testing::Test {
  protected:
    AvAEventKindTest() : clock_(kAvAKindStart + seconds(6500)) {
        Game::Instance().ResetGameData();
        GameEventLoading::ClearHooks();
        ava::InstallEventHooks();
    }
    ~AvAEventKindTest() override {
        ava::ClearEventHooks();
        GameEventLoading::ClearHooks();
        Game::Instance().ResetGameData();
    }
    static void LoadList(const std::string& entry) {
        const JsonNode list = boost::json::parse("[" + entry + "]");
        GameEventLoading::SetGameEvents(&list);
    }
    static AvAEventKind& Loaded(const std::string& entry) {
        LoadList(entry);
        AvAEventKind* kind = ava::CurrentAvAKind();
        if (kind == nullptr) throw std::runtime_error("the hook built no duel record");
        return *kind;
    }

    // The events answer the duel's hooks, as EventsModule provides them in the program.
    EventsAnswers eventsAnswers_;
    testing::ScopedPort<EventKindsPort> eventKinds_{eventsAnswers_};
    ScopedTestClock clock_;
};

TEST_F(AvAEventKindTest, TheHookBuildsTheRecordWithItsPrizePartsAndOnlyTheHookReadsIt) {
    AvAEventKind& kind = Loaded(AvAKindEntry(R"(, "soloPoints": 60, "lostTroops": {"t1": {"infantry": 5}})"));
    EXPECT_EQ(kind.GameEventScope, GameEvent::EventScope::AvA);
    EXPECT_EQ(kind.RequirementMaxMembers, 30u);
    EXPECT_EQ(kind.CurrentStage(), Stage::Battle);
    ASSERT_TRUE(kind.UserPrizes && kind.AlliancePrizes && kind.ParticipationPrizes);
    EXPECT_EQ(kind.UserPrizes->Points(), 60) << "\"soloPoints\" replaces the solo part's points";
    EXPECT_EQ(kind.GetClaimableRewardsCount(), 1) << "the solo prize at 50";
    EXPECT_TRUE(kind.ParticipationPrizes->Rewards.front().IsAlliancePrize);
    ASSERT_NE(Game::Instance().UserAvAInjuredTroops, nullptr);

    // A list without lost troops clears the previous ones.
    LoadList(AvAKindEntry());
    EXPECT_EQ(Game::Instance().UserAvAInjuredTroops, nullptr);

    // Without the hook the events keep a plain record of the scope and read none of its keys.
    ava::ClearEventHooks();
    LoadList(AvAKindEntry());
    ASSERT_NE(Game::Instance().AvAEvent, nullptr);
    EXPECT_EQ(ava::CurrentAvAKind(), nullptr);
    EXPECT_EQ(Game::Instance().AvAEvent->RequirementMaxMembers, 0u);
}

TEST_F(AvAEventKindTest, ParticipationPrizesCountOnlyInTheClaimStage) {
    // Solo at 60 (one prize), alliance at 600 (its prize and the participation prize unlocked).
    const std::string entry = AvAKindEntry(R"(, "soloPoints": 60)");
    struct Case {
        std::int64_t at;  // seconds from the start
        Stage stage;
        std::int32_t claimable;
    };
    const Case cases[] = {
        {6500, Stage::Battle, 2},
        {7201, Stage::ClaimBy, 3},
        {20000, Stage::ClaimBy, 3},
        {20001, Stage::Registration, 2},
    };
    for (const Case& c : cases) {
        ScopedTestClock at(kAvAKindStart + seconds(c.at));
        AvAEventKind& kind = Loaded(entry);
        kind.UpdateAlliancePoints(600);
        EXPECT_EQ(kind.CurrentStage(), c.stage) << c.at;
        EXPECT_EQ(kind.GetClaimableRewardsCount(), c.claimable) << c.at;
    }
}

TEST_F(AvAEventKindTest, ThePointsEventFiresOnTheUpdateThatMovesTheClaimableCount) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> updates;  // solo points from 40, the badge read once before
        std::vector<bool> fires;             // after each update
    };
    const Case cases[] = {
        {"crossing a threshold, then staying", {60, 70}, {true, false}},
        {"below the threshold", {45}, {false}},
        {"the same points", {40}, {false}},
        {"two thresholds one by one", {60, 120}, {true, true}},
        {"down again never locks a prize", {60, 30}, {true, false}},
    };
    for (const Case& c : cases) {
        AvAEventKind& kind = Loaded(AvAKindEntry());
        ASSERT_EQ(kind.GetClaimableRewardsCount(), 0) << c.name;
        int fired = 0;
        Subscription s = GameManager::OnUpdateAvAEventPoints.Subscribe([&] { ++fired; });
        for (std::size_t i = 0; i < c.updates.size(); ++i) {
            const int before = fired;
            kind.UpdateUserPoints(c.updates[i]);
            EXPECT_EQ(fired > before, c.fires[i]) << c.name << ", update " << i;
        }
    }
}

TEST_F(AvAEventKindTest, AlliancePointsReachTheParticipationPartAndTheBadgeInTheClaimStage) {
    ScopedTestClock claimStage(kAvAKindStart + seconds(8000));
    AvAEventKind& kind = Loaded(AvAKindEntry());
    ASSERT_EQ(kind.GetClaimableRewardsCount(), 0);
    int fired = 0;
    Subscription s = GameManager::OnUpdateAvAEventPoints.Subscribe([&] { ++fired; });
    kind.UpdateAlliancePoints(250);
    EXPECT_EQ(kind.AlliancePrizes->Points(), 250);
    EXPECT_EQ(kind.ParticipationPrizes->Points(), 250);
    EXPECT_EQ(fired, 1) << "the participation prize at 200 became claimable";
    kind.UpdatePointsPerMinute(12);
    EXPECT_EQ(kind.AlliancePrizes->PointsPerMinute, 12u);

    // Without a solo part the solo points change nothing and fire nothing.
    AvAEventKind& bare = Loaded(R"({"id": 7, "scope": "ava", "type": "ava"})");
    bare.UpdateUserPoints(500);
    bare.UpdateAlliancePoints(500);
    EXPECT_EQ(fired, 1);
}

TEST_F(AvAEventKindTest, ALeaderboardPrizeMarkGoesToThePartTheScopeNames) {
    struct Case {
        const char* scope;
        bool solo;
        bool alliance;
    };
    const Case cases[] = {{"user", true, false}, {"solo", true, false}, {"alliance", false, true}};
    for (const Case& c : cases) {
        AvAEventKind& kind = Loaded(AvAKindEntry());
        GameEventLoading::OnRefreshLeaderboardPrize(
            boost::json::parse(std::string(R"({"eventId": 6, "scope": ")") + c.scope + "\"}"));
        EXPECT_EQ(kind.UserPrizes->HasClaimableLeaderBoardPrize(), c.solo) << c.scope;
        EXPECT_EQ(kind.AlliancePrizes->HasClaimableLeaderBoardPrize(), c.alliance) << c.scope;
    }
}

TEST_F(AvAEventKindTest, TheDuelsRowsAndRewardsShowThePlayersLeaderboardPrize) {
    AvAEventKind& kind = Loaded(AvAKindEntry());
    kind.UserPrizes->SetTopPrizes(
        {{"1", boost::json::parse(R"([{"id": "1001", "amount": 3}])").as_array()},
         {"2", boost::json::parse(R"([{"id": "1002", "amount": 1}])").as_array()},
         {"10", boost::json::parse(R"([{"id": "1003", "amount": 1}])").as_array()}});
    kind.UserPrizes->SetHasClaimableLeaderBoardPrize(true);
    const UIEventListing::Parts parts = UIEventListing::PartsOf(kind);
    EXPECT_EQ(parts.solo, kind.UserPrizes.get());
    EXPECT_EQ(parts.active, kind.UserPrizes.get()) << "the row shows the player's prizes";

    // Place 10 claims the band "10"; place 11 has none to claim, and the bands are listed either way.
    struct Case {
        std::uint32_t place;
        const char* claimable;  // nullptr: no claimable row
    };
    const Case cases[] = {{10, "10"}, {2, "2"}, {11, nullptr}, {0, nullptr}};
    for (const Case& c : cases) {
        const event_rankings::RewardRows built = event_rankings::BuildEventRewards(&kind, c.place, 0);
        EXPECT_EQ(built.titleTerm, "AvaEventRankingsTop10PlayersRewards");
        EXPECT_TRUE(built.sendKvKScope);
        EXPECT_EQ(built.canClaim, c.place != 0) << c.place;
        std::vector<std::string> rows;
        for (const auto& row : built.rows) {
            if (const auto* claimable = dynamic_cast<const EventRewardClaimable*>(row.get()))
                rows.push_back("claim " + claimable->ParsedData.first);
            else if (const auto* band = dynamic_cast<const EventReward*>(row.get()))
                rows.push_back(band->ParsedData.first);
        }
        std::vector<std::string> expected;
        if (c.claimable != nullptr) expected.push_back(std::string("claim ") + c.claimable);
        for (const char* band : {"1", "2", "10"}) expected.emplace_back(band);
        EXPECT_EQ(rows, expected) << c.place;
    }
    EXPECT_TRUE(event_rankings::HasPlayerLeaderboardPrize(&kind));

    // Without the duel's hooks its parts are not known to the events.
    ava::ClearEventHooks();
    EXPECT_EQ(UIEventListing::PartsOf(kind).solo, nullptr);
}

TEST_F(AvAEventKindTest, TheBattleEndReminderComesTheNoticeLeadBeforeTheBattleEnds) {
    // The battle ends at +7200 s; the map data's lead is 300 s unless it says otherwise.
    struct Case {
        const char* extra;
        std::int64_t at;  // seconds from the start
        std::optional<double> delay;
    };
    const Case cases[] = {
        {R"(, "mapData": {})", 6500, 400.0},
        {R"(, "mapData": {"battleEndNotification": 60})", 6500, 640.0},
        {R"(, "mapData": {})", 6900, std::nullopt},  // the reminder's moment itself
        {R"(, "mapData": {})", 7000, std::nullopt},
        {"", 6500, std::nullopt},  // no map data
        {R"(, "mapData": {}, "battlefieldData": {"startAt": "2026-12-29T02:00:00.000Z"})", 6500, 1600.0},
    };
    for (const Case& c : cases) {
        ScopedTestClock at(kAvAKindStart + seconds(c.at));
        const AvAEventKind& kind = Loaded(AvAKindEntry(c.extra));
        EXPECT_EQ(ava::BattleEndNoticeDelay(kind), c.delay) << c.extra << " at " << c.at;
    }
    AvAGameEvent unscheduled;
    unscheduled.MapData = std::make_shared<AvAMapData>(boost::json::parse("{}"), 0);
    EXPECT_EQ(ava::BattleEndNoticeDelay(unscheduled), std::nullopt) << "no battle end";
}

}  // namespace
}  // namespace bluegray
