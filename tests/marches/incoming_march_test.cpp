// The incoming-march records and their details: reading an object (the time left first, kept and
// reset fields, the player's side by default, whole 64-bit ids), the deadline countdown on the test
// clock, the queue timer of reinforcements and rally joins, whose list a march goes to, the two
// troop lists and the start time; and what the details modal reveals by watchtower level.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "marches/ui/ui_modal_incoming_march.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/rally.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/culture.hpp"

namespace bluegray {
namespace {

using texts::Term;

// Checks incoming-march records built from JSON text and the details view made from them. The
// fixture puts a user with id 42 on the southern side, a highest troop tier of 3 and a test clock
// in place, and the expected owner, side and tier rows depend on that shared Game state. Tests
// parse a record, then move the clock, update the record or vary one input before comparing its
// fields. The reveal tests hand a record and a context with the watchtower level to Describe and
// compare the flags and rows it returns. The arrival bar is checked last as plain arithmetic,
// without the fixture.
JsonNode IncomingJson(const std::string& text) {
    return boost::json::parse(text);
}

class IncomingMarchTest : public ::testing::Test {
  protected:
    // The clock starts at a fixed instant, 490,560 hours after the epoch, so a countdown moves
    // only through Advance and not with the time the test takes to run.
    IncomingMarchTest() : clock_(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 56)) {
        Game::Instance().m_User = std::make_shared<User>();
        // The wonder cases rely on this id: a wonder march counts as on the player when its owner
        // or defender is 42.
        Game::Instance().m_User->Id = 42;
        Game::Instance().m_User->PlayerSide = PlayerSide::South;
        Game::Instance().MaxTroopsTierLevel = 3;
    }
    // The user and the tier limit live in the Game singleton and outlast the fixture, so they are
    // cleared here. Otherwise a later test would start with this user and tier 3.
    ~IncomingMarchTest() override {
        Game::Instance().m_User = nullptr;
        Game::Instance().MaxTroopsTierLevel = 0;
    }
    ScopedTestClock clock_;
};

// The snake-case key wins when both spellings are present: 30 is taken over 40 and 60 over 70. A
// record with neither spelling has no timer and reads 0 for both values.
TEST_F(IncomingMarchTest, ReadsTheTimeLeftFirstAndEachSpelling) {
    struct Case {
        const char* json;
        bool hasTimer;
        std::int32_t timeLeft;
        std::int32_t realTime;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"id": 1})", false, 0, 0},
             {R"({"id": 1, "timeLeft": 40, "realTime": 70})", true, 40, 70},
             {R"({"id": 1, "time_left": 30, "timeLeft": 40, "real_time": 60, "realTime": 70})", true, 30, 60},
         }) {
        const IncomingMarch march(IncomingJson(c.json));
        EXPECT_EQ(march.HasTimer, c.hasTimer) << c.json;
        EXPECT_EQ(march.TimeLeft(), c.timeLeft) << c.json;
        EXPECT_EQ(march.RealTime, c.realTime) << c.json;
        // None of these records gives a type, so even those with a time left get no queue timer.
        // Types 11 and 13 get one in a later test.
        EXPECT_EQ(march.MarchTimer, nullptr) << c.json;
    }
}

// A countdown that began above zero stops at 0, so 90 seconds read after 100 give 0 and not -10.
// One that began at 0 reads 0 in the same instant and -1 from then on, however much time passes.
TEST_F(IncomingMarchTest, CountsDownToItsDeadlineOnTheClock) {
    struct Case {
        std::int32_t start;
        int seconds;
        std::int32_t expected;
    };
    for (const Case& c :
         std::vector<Case>{{90, 0, 90}, {90, 30, 60}, {90, 100, 0}, {0, 0, 0}, {0, 1, -1}, {0, 50, -1}}) {
        // The clock runs on from case to case. Each record is built after the earlier advances and
        // counts from that moment, so the cases don't disturb each other.
        const IncomingMarch march(
            IncomingJson(fmt::format(R"({{"id": 7, "type": 1, "time_left": {}}})", c.start)));
        clock_.Advance(std::chrono::seconds(c.seconds));
        EXPECT_EQ(march.TimeLeft(), c.expected) << c.start << " after " << c.seconds << " s";
    }
}

// The first JSON fills every field the test looks at, and the update carries only id, type and
// time left. Whatever differs afterwards therefore shows what a missing key does to its field.
TEST_F(IncomingMarchTest, AnUpdateRestartsTheCountdownAndKeepsOrResetsEachField) {
    IncomingMarch march(IncomingJson(R"({"id": 9, "type": 1, "time_left": 100, "real_time": 200,
        "targetOwnType": 4, "playerName": "Raider", "allianceName": "Wolves", "allianceAcronym": "WLF",
        "playerCoordinates": {"x": 10, "y": 20}, "estimatedTroopsNumber": 900, "heroLevel": 3,
        "troops": {"1": 100}, "researches": {"7": 2}, "playerMarchId": 5, "commanderId": 12,
        "commanderLevel": 8, "playerSide": 1, "targetOwner": 42, "targetDefender": 43, "avatarId": 6,
        "frameId": 2})"));
    // These flags must be true before the update, or finding them false afterwards would prove
    // nothing.
    EXPECT_TRUE(march.HasAlliance() && march.HasPlayerCoordinates() && march.HasAttackingTroops());
    clock_.Advance(std::chrono::seconds(60));
    march.UpdateObject(IncomingJson(R"({"id": 9, "type": 1, "time_left": 50})"));
    // Had the old deadline stayed, 40 of the 100 seconds would be left after 60. Reading 50 shows
    // that the countdown starts again from the update.
    EXPECT_EQ(march.TimeLeft(), 50);
    // Reset or defaulted.
    EXPECT_EQ(march.RealTime, 0);
    EXPECT_EQ(march.PlayerName, "");
    // The flag drops although the acronym WLF is kept below, so a kept acronym does not mean that
    // HasAlliance is true.
    EXPECT_FALSE(march.HasAlliance());
    EXPECT_FALSE(march.HasPlayerCoordinates());
    // Likewise, this turns false while IncomingTroops still holds its entry. Code that reads the
    // troops after an update can't take the flag as a sign that they are empty.
    EXPECT_FALSE(march.HasAttackingTroops());
    EXPECT_EQ(march.PlayerMarchID, 0);
    EXPECT_EQ(march.CommanderPlayerSide, static_cast<int>(PlayerSide::South));  // the player's own side
    EXPECT_EQ(march.PlayerAvatarId, 0);
    EXPECT_EQ(march.PlayerFrameId, 0);
    // Kept.
    EXPECT_EQ(march.AllianceAcronym, "WLF");
    EXPECT_EQ(march.HeroLevel, 3);
    EXPECT_TRUE(march.HeroInBattle);
    EXPECT_TRUE(march.CommanderInBattle);
    EXPECT_EQ(march.CommanderId, 12u);
    EXPECT_EQ(march.CommanderLevel, 8u);
    EXPECT_EQ(march.TargetOwner, 42u);
    EXPECT_EQ(march.TargetDefender, 43u);
    EXPECT_EQ(march.TargetOwnType, 4);
    EXPECT_EQ(boost::json::serialize(march.IncomingTroops), R"({"1":100})");
    EXPECT_EQ(boost::json::serialize(march.MilitaryResearches), R"({"7":2})");
}

// The id 1099511627781 is 2^40 + 5, so a read cut to 32 bits would give 5. Both the record and its
// queue timer must keep the whole value.
TEST_F(IncomingMarchTest, ReinforcementsAndRallyJoinsGetAQueueTimerWithTheWholeId) {
    struct Case {
        int type;
        bool timeLeft;
        bool timer;
    };
    // The last two cases separate the conditions: type 1 with a time left gets no timer, and
    // neither does type 11 without one.
    for (const Case& c :
         std::vector<Case>{{11, true, true}, {13, true, true}, {1, true, false}, {11, false, false}}) {
        const std::string left = c.timeLeft ? R"(, "time_left": 30, "real_time": 60)" : "";
        const IncomingMarch march(
            IncomingJson(fmt::format(R"({{"id": 1099511627781, "type": {}{}}})", c.type, left)));
        EXPECT_EQ(march.Id, 1099511627781u);
        // An assertion that stops the test is needed here, because the next check dereferences the
        // timer.
        ASSERT_EQ(march.MarchTimer != nullptr, c.timer) << c.type << " " << c.timeLeft;
        if (c.timer) {
            EXPECT_EQ(march.MarchTimer->m_MarchID, 1099511627781u);
        }
    }
    // An id that is no whole number is not read through a double.
    EXPECT_EQ(IncomingMarch(IncomingJson(R"({"id": 12.5})")).Id, 0u);
}

// The target must match the whole word: "wonderland" with a foreign owner still counts as a march
// on the player. For "wonder" itself, being either the owner or the defender is enough.
TEST_F(IncomingMarchTest, AWonderMarchIsOnThePlayerOnlyWhenThePlayerHoldsTheWonder) {
    struct Case {
        const char* json;
        bool onPlayer;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"target": "city"})", true},
             {R"({"target": "wonderland", "targetOwner": 1})", true},
             {R"({"target": "wonder", "targetOwner": 1, "targetDefender": 2})", false},
             {R"({"target": "wonder", "targetOwner": 42})", true},
             {R"({"target": "wonder", "targetDefender": 42})", true},
         }) {
        EXPECT_EQ(IncomingMarch(IncomingJson(c.json)).IsMarchOnPlayer(), c.onPlayer) << c.json;
    }
}

TEST_F(IncomingMarchTest, TroopListsFollowTheirFormAndTheHighestTier) {
    // In the basic form each key is a troop type and each value a count. Rows come out in type
    // order, not in the order written; a count of 0 keeps its row with an empty value, and the
    // unknown type 9 is dropped.
    const IncomingMarch basic(IncomingJson(R"({"troops": {"3": 1200, "1": 0, "9": 5}})"));
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(basic.GetTroopsTypesBasic(),
              (Rows{{Term("InfantryTroops"), ""}, {Term("CavalryTroops"), Utils::FormatNumber(1200)}}));
    // In the advanced form the outer key is the tier and the inner key the type. Tier 4 lies above
    // the fixture's limit of 3, so its 99 troops give no row. The rest is ordered by tier and then
    // by type, which puts ranged before siege within tier 3.
    const IncomingMarch advanced(
        IncomingJson(R"({"troops": {"3": {"4": 7, "2": 3}, "1": {"1": 10}, "4": {"1": 99}}})"));
    EXPECT_EQ(advanced.GetTroopsTypesAdvanced(), (Rows{{Term("InfantryTroopsTier") + "1", "10"},
                                                       {Term("RangedTroopsTier") + "3", "3"},
                                                       {Term("SiegeTroopsTier") + "3", "7"}}));
    EXPECT_TRUE(IncomingMarch(IncomingJson(R"({"id": 1})")).GetTroopsTypesAdvanced().empty());
}

TEST_F(IncomingMarchTest, TheStartTimeIsNowPlusTimeLeftLessRealTimeOnTheLocalClock) {
    // This second clock sets local time two hours apart from the base time, so a start time
    // computed without the offset would miss by two hours.
    ScopedTestClock local(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 56), std::chrono::hours(2));
    const IncomingMarch zeroReal(IncomingJson(R"({"time_left": 90})"));
    const IncomingMarch underway(IncomingJson(R"({"time_left": 90, "real_time": 100})"));
    const auto format = [](Clock::LocalTimePoint at) {
        return Culture::Invariant().FormatDate(DateTime(at.time_since_epoch()), "MM/dd/yyyy HH:mm:ss");
    };
    EXPECT_EQ(zeroReal.GetStartTime(), format(Clock::LocalNow() + std::chrono::seconds(90)));
    // 90 seconds left of a 100-second march means it set out 10 seconds ago. Without a real time,
    // nothing is subtracted and the result lies 90 seconds ahead.
    EXPECT_EQ(underway.GetStartTime(), format(Clock::LocalNow() - std::chrono::seconds(10)));
}

// ---- what the details modal reveals

struct RevealCase {
    int level;
    int type;
    bool player;
    bool progress;
    bool noDetails;
    bool goTo;
    std::vector<std::string> rows;  // "H:" header, "V:" value row names
};

// Keeps only the kind and name of each row, in order, and leaves the values out. A row with an
// empty name shows as a bare "V:".
std::vector<std::string> IncomingRowNames(const IncomingMarchDetailsView& view) {
    std::vector<std::string> names;
    for (const auto& row : view.Rows) names.push_back((row.IsHeader ? "H:" : "V:") + row.Name);
    return names;
}

TEST_F(IncomingMarchTest, TheDetailsRevealMoreWithEachWatchtowerLevel) {
    // The text stops right after the type key, so that each case can append its own number and the
    // closing brace.
    const std::string json = R"({"id": 3, "time_left": 75, "real_time": 300, "playerName": "Raider",
        "allianceAcronym": "WLF", "estimatedTroopsNumber": 12345, "commanderId": 12, "commanderLevel": 8,
        "troops": {"1": {"1": 10}}, "researches": {"7": 2}, "type": )";
    const std::string troops = fmt::format("H:{}: ~{}", Term("Troops"), Utils::FormatNumber(12345));
    const std::string exact = fmt::format("H:{}: {}", Term("Troops"), Utils::FormatNumber(12345));
    const std::string tier1 = "V:" + Term("InfantryTroopsTier") + "1";
    const std::string researches = "H:" + Term("MilitaryResearches");
    // Level 11 gives the estimate with its tilde, 13 adds the troop kind, 15 replaces both with
    // the exact number and tier rows, 20 adds researches and 21 the go-to button. The march type
    // limits this too: type 7 at level 15 still gets only the estimate, and type 4 at level 20
    // shows no details. The context names no commander, so that row is a bare "V:".
    for (const RevealCase& c : std::vector<RevealCase>{
             {1, 1, false, false, true, false, {}},
             {5, 1, true, false, true, false, {}},
             {7, 1, true, true, true, false, {}},
             {11, 1, true, true, false, false, {troops}},
             {13, 1, true, true, false, false, {troops, "V:" + Term("InfantryTroops")}},
             {15, 1, true, true, false, false, {"V:", exact, tier1}},
             {15, 7, true, true, false, false, {troops}},
             {20, 4, true, true, true, false, {}},
             {20, 1, true, true, false, false, {"V:", exact, tier1, researches, "V:"}},
             {21, 1, true, true, false, true, {"V:", exact, tier1, researches, "V:"}},
         }) {
        const IncomingMarch march(IncomingJson(json + std::to_string(c.type) + "}"));
        incoming_march_details::Context context;
        context.WatchtowerLevel = c.level;
        context.PlayerName = "Me";
        const IncomingMarchDetailsView view = incoming_march_details::Describe(march, context);
        const std::string at = fmt::format("level {} type {}", c.level, c.type);
        EXPECT_EQ(view.ShowPlayer, c.player) << at;
        EXPECT_EQ(view.ShowProgress, c.progress) << at;
        EXPECT_EQ(view.ShowNoDetails, c.noDetails) << at;
        EXPECT_EQ(view.ShowGoTo, c.goTo) << at;
        EXPECT_EQ(IncomingRowNames(view), c.rows) << at;
    }
}

// The troops are empty, so row 0 is the commander's. The name holds markup, which must come out
// escaped.
TEST_F(IncomingMarchTest, TheDetailsShowTheTagFromLevelNineAndTheCommanderLevelFromSeventeen) {
    const IncomingMarch march(IncomingJson(
        R"({"type": 1, "playerName": "<b>Raider</b>", "allianceAcronym": "WLF", "commanderId": 12, "commanderLevel": 8,
            "troops": {}})"));
    incoming_march_details::Context context;
    context.CommanderName = "Cmd";
    const auto at = [&](int level) {
        context.WatchtowerLevel = level;
        return incoming_march_details::Describe(march, context);
    };
    // The separating space stays even when no tag is shown before the name.
    EXPECT_EQ(at(5).PlayerName, " " + Utils::EscapeRichText("<b>Raider</b>"));
    EXPECT_EQ(at(9).PlayerName,
              Utils::EscapeRichText("<WLF> ") + " " + Utils::EscapeRichText("<b>Raider</b>"));
    // Below the level that reveals it, the commander's level reads 0 and the row itself stays.
    EXPECT_EQ(at(15).Rows.at(0).Value, Term("Level") + " 0");
    EXPECT_EQ(at(17).Rows.at(0).Value, Term("Level") + " 8");
    // The placeholder must be replaced even at level 1, where the player is not shown.
    EXPECT_EQ(at(1).Banner.find("{Player}"), std::string::npos);
}

// No watchtower level is passed to this call, so none can hide anything.
TEST_F(IncomingMarchTest, ARallyInPreparationIsShownInFullWhateverTheWatchtower) {
    const Rally rally(IncomingJson(R"({"minutes": 10, "startAt": "2026-12-29T10:30:00.000Z",
        "owner": {"id": 3002, "name": "Raider", "allianceId": 91, "allianceAcronym": "RED"},
        "target": {"id": 42, "type": "Player", "name": "Me", "allianceAcronym": ""}})"),
                      RallyViewer{42, 0});
    const IncomingMarchDetailsView view = incoming_march_details::DescribePreparingRally(rally, false);
    EXPECT_TRUE(view.ShowPlayer && view.ShowProgress && view.ShowGoTo);
    EXPECT_FALSE(view.ShowNoDetails);
    EXPECT_EQ(view.PlayerName, Utils::EscapeRichText("<RED>") + " Raider");
    EXPECT_EQ(view.TypeIcon, "watchtower_offensive_rally_icon");
    // The rally's JSON gives its owner no frame, and this is the one used then.
    EXPECT_EQ(view.Frame, "vanity_old_frame");
    // Five of its ten minutes gone.
    EXPECT_FLOAT_EQ(
        incoming_march_details::RallyPreparationProgress(rally, rally.InitTime + std::chrono::minutes(5)),
        0.5f);
}

TEST(IncomingMarchDetails, TheArrivalBarGuardsARealTimeOfZero) {
    struct Case {
        std::int32_t left;
        std::int32_t real;
        float bar;
    };
    // The bar is one minus left over real, held within 0 and 1: 75 of 300 gives 0.75, and 400 of
    // 300 gives 0 rather than a negative value. With a real time of 0 there is no division by
    // zero; the bar is empty while time is left and full once none is.
    for (const Case& c : std::vector<Case>{
             {75, 300, 0.75f}, {0, 300, 1}, {400, 300, 0}, {10, 0, 0}, {0, 0, 1}, {-1, -5, 1}}) {
        EXPECT_FLOAT_EQ(incoming_march_details::ArrivalProgress(c.left, c.real), c.bar)
            << c.left << "/" << c.real;
    }
}

}  // namespace
}  // namespace bluegray
