// The scout report read from its entry: the troop breakdown the record holds (names before exact
// tiers, exact types, estimated tiers, estimated types), the further groups and whether they hold
// troops, the buildings by level, the title and subtitle of each side of a scout, and the format
// errors that make no report.
#include "mail/reports/report_scout.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/text/rich_text.hpp"
#include "mail/mail_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/user.hpp"

namespace bluegray {
namespace {

using testing::Json;
using Kind = ReportScout::TroopsTypeDefinition;

// "Scout at" and "Scout failed at" carry no trailing space, while the titles below expect one
// before the place, so the report adds it. WonderName3 serves the wonder of type 3 in the title
// test.
const std::map<std::string, std::string> kScoutTerms = {
    {"ScoutAt", "Scout at"},
    {"AntiScoutScoutAt", "Scout failed at"},
    {"HaveScouted", "You scouted {PLAYER_NAME}"},
    {"AntiScoutHaveScouted", "{PLAYER_NAME} kept you out"},
    {"HaveBeenScoutedReportTitle", "{PLAYER_NAME} scouted you"},
    {"TileHaveBeenScoutedReportTitle", "{PLAYER_NAME} scouted your march"},
    {"AntiScoutHaveBeenScoutedReportTitle", "You kept {PLAYER_NAME} out"},
    {"AntiScoutTileHaveBeenScoutedReportTitle", "Your march kept {PLAYER_NAME} out"},
    {"WonderName3", "Fort Sumter"},
};

// Kingdom 0 (where the coordinates below lie) is configured; the player 1001 is "Me".
class ReportScoutTest : public ::testing::Test {
  protected:
    ReportScoutTest() {
        Game::Instance().m_Kingdoms =
            std::make_shared<KingdomsHandler>(Json(R"({"0": {"displayedId": 1, "name": "Home"}})"));
        Game::Instance().m_User->Name = "Me";
    }
    // Game::Instance() outlives each test, so the handler is dropped here, including the one a
    // test puts in its place to make kingdom 0 unknown.
    ~ReportScoutTest() override { Game::Instance().m_Kingdoms = nullptr; }
    testing::MailTerms terms{kScoutTerms};
    testing::MailPlayer player;
};

// `defender` is a whole JSON value with its own braces, while `details` and `scouter` are bare
// member lists set between braces written here. `details` must hold at least one member: an empty
// string would leave two commas in a row. By default player 1001 does the scouting.
std::string Scout(const std::string& defender, const std::string& details = R"("targetType": "Player")",
                  const std::string& scouter = R"("id": 1001, "name": "Me", "allianceAcronym": "ME")") {
    return R"({"threadId": 4, "itemType": "Report", "type": "scout", "details": {"battleAt": {"x": 10, "y": 20}, )" +
           details + R"(, "attacker": {)" + scouter + R"(}, "defender": )" + defender + "}}";
}

TEST_F(ReportScoutTest, TheMostDetailedTroopBreakdownWins) {
    struct Case {
        const char* details;
        Kind kind;
    };
    // From the third row on, each record holds two breakdowns and the more detailed must win:
    // estimated tiers over estimated types, exact types over estimated tiers, exact tiers over
    // exact types, names over estimated types. The first row holds a bare count, which makes a
    // group but gives it no kind.
    const std::vector<Case> cases = {
        {R"({"count": {"estimated": 100}})", Kind::None},
        {R"({"details": {"estimated": {"types": {"1": 5}}}})", Kind::EstimatedTypes},
        {R"({"details": {"estimated": {"types": {"1": 5}, "tiers": {"1": {"1": 5}}}}})",
         Kind::EstimatedTiers},
        {R"({"details": {"estimated": {"tiers": {"1": {"1": 5}}}, "total": {"types": {"1": 5}}}})",
         Kind::TotalTypes},
        {R"({"details": {"total": {"types": {"2": 5}, "tiers": {"1": {"2": 5}}}}})", Kind::TotalTiers},
        {R"({"details": {"estimated": {"types": {"1": 5}}, "names": {"1": 5}}})", Kind::TypeNames},
    };
    for (const Case& c : cases) {
        const ReportScout scout(Json(Scout(std::string(R"({"troops": )") + c.details + "}")));
        ASSERT_TRUE(scout.ScoutedTroops) << c.details;
        EXPECT_EQ(scout.TroopsTypes, c.kind) << c.details;
    }
    const ReportScout tiers(
        Json(Scout(R"({"troops": {"details": {"total": {"tiers": {"2": {"3": 40}}}}}})")));
    // These are assertions rather than expectations because the next line reaches through the
    // value just checked and must not run when it is empty.
    ASSERT_TRUE(tiers.ScoutedTroops->Details.total);
    ASSERT_TRUE(tiers.ScoutedTroops->Details.total->TiersTroopsData);
    EXPECT_FALSE(ReportScout(Json(Scout("{}"))).ScoutedTroops);

    // The keys 7 and x are dropped without an error while 1 and 4 stay, so a record of names is
    // filtered key by key rather than refused as a whole.
    const JsonNode names = Json(R"({"1": 7, "4": 9, "7": 3, "x": 1})");
    const std::map<std::int32_t, std::int64_t> expected = {{1, 7}, {4, 9}};
    EXPECT_EQ(ReportScout::GetTroopsNames(&names), expected);
}

TEST_F(ReportScoutTest, FurtherGroupsHoldTroopsOnlyWithACountAndTheBuildingsGoByLevel) {
    const ReportScout scout(Json(Scout(
        R"({"rally": {"count": {"estimated": 0}}, "injured": {"count": {"total": 3}},)"
        R"( "healing": {"count": {"estimated": 1}, "details": {"estimated": {"1": {"1": 1}}}},)"
        R"( "reinforcements": {"count": {"total": 8}, "players": {"count": 2, "details": ["Ann", "Bo"]}},)"
        R"( "buildings": [{"type": 1, "level": 5}, {"type": 2, "level": 12}, {"type": 3, "level": 5}],)"
        R"( "resources": {"1": 500, "4": 70}})")));
    ASSERT_TRUE(scout.ScoutedRalliedTroops);
    // The group exists because its key does, but an estimated count of 0 holds no troops. A total
    // of 3 or an estimate of 1 is enough in the groups below.
    EXPECT_FALSE(scout.ScoutedRalliedTroops->HasTroops);
    EXPECT_TRUE(scout.ScoutedInjuredTroops->HasTroops);
    EXPECT_EQ(scout.ScoutedInjuredTroops->TotalTroops, 3);
    EXPECT_TRUE(scout.ScoutedHealingTroops->HasTroops);
    EXPECT_TRUE(scout.ScoutedHealingTroops->Details.estimated.has_value());
    EXPECT_FALSE(scout.ScoutedPrisonersTroops);
    // The number comes from the "count" under "players", not from the 8 troops counted beside it.
    EXPECT_EQ(scout.ScoutedReinforcingPlayersCount, 2);
    EXPECT_EQ(scout.ScoutedReinforcingPlayers, (std::vector<std::string>{"Ann", "Bo"}));
    std::vector<std::pair<int, int>> buildings;
    for (const auto& building : scout.Buildings) buildings.emplace_back(building.Type, building.Level);
    // The highest level leads: 12 comes before the two of level 5, and those keep the order of the
    // entry, type 1 before type 3.
    EXPECT_EQ(buildings, (std::vector<std::pair<int, int>>{{2, 12}, {1, 5}, {3, 5}}));
    EXPECT_EQ(scout.ScoutedResources.at(1), 500);
    EXPECT_EQ(scout.ScoutedResources.at(4), 70);
}

TEST_F(ReportScoutTest, TheTitleAndSubtitleFollowWhoScoutedWhat) {
    const std::string place = KingdomsHandler::GetDisplayCoordinatesWithKingdomString(GridVector{10, 20});
    // The < in the acronym makes the name need escaping, so a subtitle that put it in raw would
    // differ from the expected text.
    const std::string them = R"("id": 2002, "name": "Spy", "allianceAcronym": "S<")";
    struct Case {
        std::string entry;
        const char* title;
        std::string subtitle;
    };
    // Three things pick the subtitle: whether 1001 is the scouter, whether "antiscout" is set and,
    // for the scouted player, whether the target is "Player". The last row has no "targetType" and
    // is told as a march, just like "Gathering".
    const std::vector<Case> cases = {
        {Scout(R"({"id": 2002, "name": "Bob", "allianceAcronym": "BB"})"), "Scout at ",
         "You scouted " + Utils::EscapeRichText("<BB>Bob")},
        {Scout(R"({"id": 2002, "name": "Bob"})", R"("targetType": "Player", "antiscout": true)"),
         "Scout failed at ", "Bob kept you out"},
        {Scout(R"({"id": 1001, "name": "Me"})", R"("targetType": "Player")", them), "Scout at ",
         Utils::EscapeRichText("<S<>Spy") + " scouted you"},
        {Scout(R"({"id": 1001, "name": "Me"})", R"("targetType": "Gathering")", them), "Scout at ",
         Utils::EscapeRichText("<S<>Spy") + " scouted your march"},
        {Scout(R"({"id": 1001, "name": "Me"})", R"("targetType": "Player", "antiscout": true)", them),
         "Scout failed at ", "You kept " + Utils::EscapeRichText("<S<>Spy") + " out"},
        {Scout(R"({"id": 1001, "name": "Me"})", R"("antiscout": true)", them), "Scout failed at ",
         "Your march kept " + Utils::EscapeRichText("<S<>Spy") + " out"},
    };
    for (const Case& c : cases) {
        const ReportScout scout(Json(c.entry));
        EXPECT_EQ(scout.GetTitle(), c.title + place) << c.entry;
        EXPECT_EQ(scout.GetSubtitle(), c.subtitle) << c.entry;
        EXPECT_EQ(scout.GetBody(), "");
    }
    // The defender's type 3 leads to the term WonderName3, and that name takes the place of both
    // the coordinates in the title and the player in the subtitle.
    const ReportScout wonder(Json(Scout(R"({"type": 3})", R"("targetType": "Wonder")")));
    EXPECT_TRUE(wonder.IsWonder);
    EXPECT_EQ(wonder.ScoutTargetName, "Fort Sumter");
    EXPECT_EQ(wonder.GetTitle(), "Scout at Fort Sumter");
    EXPECT_EQ(wonder.GetSubtitle(), "You scouted Fort Sumter");

    // A kingdom the client does not know: no title and no target name, the subtitle still shows.
    Game::Instance().m_Kingdoms =
        std::make_shared<KingdomsHandler>(Json(R"({"7": {"displayedId": 8, "name": "Far"}})"));
    // The entry names Bob, yet the expected subtitle ends after "You scouted ": without a known
    // kingdom the player's slot stays empty.
    const ReportScout unknown(Json(Scout(R"({"id": 2002, "name": "Bob"})")));
    EXPECT_EQ(unknown.GetTitle(), "");
    EXPECT_EQ(unknown.ScoutTargetName, "");
    EXPECT_EQ(unknown.GetSubtitle(), "You scouted ");
}

TEST_F(ReportScoutTest, AnEntryThatDoesNotReadMakesNoReport) {
    // In order: no details, an attacker without a defender, a scouter without an id, an id with a
    // letter after its digits, a defender's id past 32 bits, and reinforcing players given as a
    // string instead of a list. An empty defender alone is no error, as other tests here build
    // reports from one.
    const std::vector<std::string> broken = {
        R"({"type": "scout"})",
        R"({"type": "scout", "details": {"attacker": {"id": 5}}})",
        Scout("{}", R"("targetType": "Player")", R"("name": "no id")"),
        Scout("{}", R"("targetType": "Player")", R"("id": "12a")"),
        Scout(R"({"id": 99999999999})"),
        Scout(R"({"reinforcements": {"players": {"details": "Ann"}}})"),
    };
    for (const std::string& entry : broken)
        EXPECT_THROW(ReportScout{Json(entry)}, ReportFormatError) << entry;
    // An id in quotes is read as a number when it is digits throughout, in contrast to the refused
    // "12a".
    EXPECT_EQ(ReportScout(Json(Scout("{}", R"("targetType": "Player")", R"("id": "2002")"))).ScouterUserId,
              2002u);
}

}  // namespace
}  // namespace bluegray
