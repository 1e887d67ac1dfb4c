// The rankings: board names and rank keys, the rows a board reply becomes (the viewer's own row, the
// tag, the flag's default, rows that do not read), the alliances by power, the leader, rank and
// header texts, and the requests' announcements, failed ones included.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "foundation/text/rich_text.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "profile/profile_fixture.hpp"
#include "profile/rankings/rankings_data.hpp"
#include "profile/rankings/ui_rankings.hpp"

namespace bluegray {
namespace {

using namespace rankings;

// boost::json::parse throws on malformed text, so a typo in a fixture ends the test with an
// exception rather than as an empty reply.
JsonNode RankingsParse(const char* text) {
    return boost::json::parse(text);
}

// The scope and the measure together make the board name, while the rank key comes from the
// measure alone: ByPower gives "byPower" and, for players, "playersByPower".
TEST(RankingsNamesTest, EachScopeAndMeasureNamesItsBoardAndItsRankKey) {
    const struct {
        RankingsScopeType scope;
        RankingsFilterType filter;
        const char* board;
        const char* key;
    } kCases[] = {
        {kPlayers, RankingsFilterType::ByPower, "playersByPower", "byPower"},
        {kPlayers, RankingsFilterType::ByResourcesGathered, "playersByResourcesGathered",
         "byResourcesGathered"},
        {kAlliances, RankingsFilterType::ByTroopsKilled, "alliancesByTroopsKilled", "byTroopsKilled"},
        {kAlliances, RankingsFilterType::ByMonstersKilled, "alliancesByMonstersKilled", "byMonstersKilled"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(BoardName(c.scope, c.filter), c.board);
        EXPECT_EQ(RankKey(c.filter), c.key);
    }
}

TEST(RankingsRowsTest, BoardRowsKeepTheServersOrderAndFindTheViewersRowById) {
    // One reply carries the cases that matter to a reader: a full row, a row without tag or flag,
    // an id that is text but no number, and a name with markup in it.
    const JsonNode reply = RankingsParse(R"({"rows":[
        {"rank":1,"id":7,"name":"Commander","value":900,"allianceAcronym":"BGR","allianceId":77,"countryCode":"DE"},
        {"rank":2,"id":1001,"name":"commander","value":800,"avatarId":3,"side":2},
        {"rank":3,"id":"not a number","name":"Broken","value":700},
        {"rank":4,"id":9,"name":"<b>Bold</b>","value":600,"allianceId":77}]})");
    // The first number is compared with a row's id on a players board, the second with its
    // allianceId on an alliances board. The name "commander" plays no part in the match.
    const Viewer viewer{1001, 77};
    const Rows players = BoardRows(reply, "playersByPower", viewer);
    // This has to be an ASSERT, because the lines below index up to players[2] and would read past
    // the end of a shorter list.
    ASSERT_EQ(players.size(), 3u);  // the row whose id does not read is left out
    EXPECT_EQ(players[0]->Name, "Commander");
    EXPECT_EQ(players[0]->AllianceAcronym, "BGR");
    // Tag and name are joined first and escaped as one text, so the angle brackets around BGR show
    // as characters and are not taken for markup.
    EXPECT_EQ(DisplayName(*players[0]), Utils::EscapeRichText("<BGR>Commander"));
    EXPECT_EQ(players[0]->CountryCode, "DE");
    EXPECT_FALSE(players[0]->IsHighlighted);  // the same name, another player
    EXPECT_TRUE(players[1]->IsHighlighted);   // the own id, whatever the name
    // The reply gives this row no countryCode, and "XX" stands in for it.
    EXPECT_EQ(players[1]->CountryCode, "XX");
    EXPECT_EQ(players[1]->AvatarId, 3);
    EXPECT_EQ(players[1]->Side, 2);
    EXPECT_EQ(DisplayName(*players[1]), "commander");
    EXPECT_EQ(DisplayName(*players[2]), Utils::EscapeRichText("<b>Bold</b>"));
    // The comparison above would also hold if the escaper returned its input unchanged; looking
    // for the raw tag rules that out.
    EXPECT_EQ(DisplayName(*players[2]).find("<b>"), std::string::npos);
    EXPECT_FALSE(players[0]->IsAllianceData);

    // The same reply under an alliances board name is matched by allianceId 77. That lights up the
    // first and the last row, so more than one row can be highlighted, while the viewer's own id
    // 1001 no longer counts.
    const Rows alliances = BoardRows(reply, "alliancesByPower", viewer);
    ASSERT_EQ(alliances.size(), 3u);
    EXPECT_TRUE(alliances[0]->IsAllianceData);
    EXPECT_TRUE(alliances[0]->IsHighlighted);
    EXPECT_FALSE(alliances[1]->IsHighlighted);
    EXPECT_TRUE(alliances[2]->IsHighlighted);

    // A reply without rows, with rows that are no array, or that is null gives an empty list and
    // no exception.
    for (const char* empty : {"{}", R"({"rows":{}})", "null"})
        EXPECT_TRUE(BoardRows(RankingsParse(empty), "playersByPower", viewer).empty()) << empty;
}

// The last argument of BoardRows names the key the value is read from, here "power".
// AlliancesByPowerRows does not keep the reply's order: powers 10, 300 and 200 come out as 300,
// 200, 10.
TEST(RankingsRowsTest, ThePowerBoardsReadTheirOwnKeysAndTheAlliancesComeLargestFirst) {
    const Rows players = BoardRows(RankingsParse(R"({"rows":[{"id":1001,"name":"Commander","power":5000}]})"),
                                   "playersByPower", Viewer{1001, 0}, "power");
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->Value, 5000u);
    EXPECT_TRUE(players[0]->IsHighlighted);
    const Rows alliances = AlliancesByPowerRows(RankingsParse(R"({"rows":[
        {"name":"Oak","power":10,"acronym":"OAK"},{"name":"Iron","power":300,"acronym":""},
        {"name":"Blue","power":200,"acronym":"BGR"}]})"));
    std::vector<std::string> names;
    for (const auto& row : alliances) names.push_back(DisplayName(*row));
    // Iron's acronym is empty, so its name stands alone with no empty pair of brackets before it.
    EXPECT_EQ(names, (std::vector<std::string>{"Iron", Utils::EscapeRichText("<BGR>Blue"),
                                               Utils::EscapeRichText("<OAK>Oak")}));
}

// The term lookup is state shared by the whole process. The fixture swaps in one that returns the
// key itself, so the expected texts below can name terms without depending on a language.
class RankingsTextsTest : public ::testing::Test {
  protected:
    RankingsTextsTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // An empty lookup is put back here, otherwise tests that run later would still get keys echoed
    // as texts.
    ~RankingsTextsTest() override { texts::SetTermLookup({}); }
};

// Values are grouped by thousands and follow the name after three spaces; a value of 0 is left out
// together with those spaces. Rank 100 is the last one shown as a number and 101 turns into the
// not-ranked term. An absent rank reads as 0 and shows as #0, not as not ranked.
TEST_F(RankingsTextsTest, LeaderAndRankTexts) {
    const struct {
        const char* node;
        bool rank;
        const char* text;
    } kCases[] = {
        {R"({"allianceAcronym":"BGR","name":"Marshal","value":1234567})", false,
         "<noparse><</noparse>BGR>Marshal   <b>1,234,567</b>"},
        {R"({"name":"Marshal","value":0})", false, "Marshal"},
        {R"({"value":5})", false, "   <b>5</b>"},
        {R"({"rank":100})", true, "<b>#100</b>"},
        {R"({"rank":101})", true, "EventLeaderboardPlayerNotRanked"},
        {R"({"rank":0})", true, "<b>#0</b>"},
        {R"({})", true, "<b>#0</b>"},
    };
    for (const auto& c : kCases) {
        const JsonNode node = RankingsParse(c.node);
        EXPECT_EQ(c.rank ? RankText(node) : LeaderText(node), c.text) << c.node;
    }
}

// The first highlighted row in list order wins, not the best rank: with own rows at 1207 and 9 the
// header says 1,207. The scope picks the term before the number, and an empty list reads like one
// without an own row.
TEST_F(RankingsTextsTest, TheHeaderNamesTheFirstOwnRowOrSaysNotRanked) {
    auto row = [](std::uint32_t rank, bool own) {
        auto member = std::make_shared<AllianceMember>();
        member->Rank = rank;
        member->IsHighlighted = own;
        return member;
    };
    EXPECT_EQ(HeaderText(kPlayers, {row(1, false), row(1207, true), row(9, true)}),
              "MyRankLeaderboard: 1,207");
    EXPECT_EQ(HeaderText(kAlliances, {row(3, true)}), "MyAllianceRankLeaderboard: 3");
    EXPECT_EQ(HeaderText(kPlayers, {row(1, false)}), "EventLeaderboardPlayerNotRanked");
    EXPECT_EQ(HeaderText(kPlayers, {}), "EventLeaderboardPlayerNotRanked");
}

// The empty class adds nothing to the shared fixture; it gives these tests a suite name of their
// own.
class RankingsRequestsTest : public testing::ProfileSceneTest {};

// Every reply reaches the listeners: a failed leaders or ranks request as an empty object, a failed
// board as an empty list.
TEST_F(RankingsRequestsTest, FailedRequestsStillAnnounceAnEmptyResult) {
    std::vector<std::string> leaders;
    std::vector<std::size_t> boards;
    // The handlers write into the two vectors by reference. The subscriptions are declared after
    // the vectors and so are destroyed before them.
    const Subscription a = GameManagerEvents::UpdateLeaderboardsLeaders.Subscribe(
        [&](const JsonNode& node) { leaders.push_back(boost::json::serialize(node)); });
    const Subscription b = GameManagerEvents::UpdateLeaderboardDetails.Subscribe(
        [&](const Rows& rows) { boards.push_back(rows.size()); });

    // The failing answer carries a board in its msg on purpose: code 500 alone decides, and the
    // listeners get {} instead of that content.
    GetLeaderboardsLeaders();
    Steps(2);
    EXPECT_EQ(Body("city.leaderboardHandler.getLeaderboards"), "{}");
    Answer("city.leaderboardHandler.getLeaderboards",
           R"({"code":500,"msg":{"playersByPower":{"name":"X"}}})");
    // A player's ranks are announced through the same event as the leaders, so this reply becomes
    // the second entry of the leaders vector.
    GetPlayerRankings(2);
    Steps(2);
    EXPECT_EQ(Body("city.profileHandler.getPlayerRankings"), R"({"userId":2})");
    Answer("city.profileHandler.getPlayerRankings", R"({"code":200,"msg":{"byPower":{"rank":4}}})");
    EXPECT_EQ(leaders, (std::vector<std::string>{"{}", R"({"byPower":{"rank":4}})"}));

    GetLeaderboard("alliancesByPower");
    Steps(2);
    EXPECT_EQ(Body("city.leaderboardHandler.getLeaderboard"), R"({"type":"alliancesByPower"})");
    Answer("city.leaderboardHandler.getLeaderboard", R"({"code":500})");
    // This is the second request on the same route, which is why the answer below goes to index 1.
    // The boards vector then holds 0 for the refused board and 1 for the single row of this one.
    GetLeaderboard("playersByPower");
    Steps(2);
    AnswerNth("city.leaderboardHandler.getLeaderboard", 1,
              R"({"code":200,"msg":{"rows":[{"id":1,"name":"A"}]}})");
    EXPECT_EQ(boards, (std::vector<std::size_t>{0, 1}));
}

// The requests of the boards by resources gathered and by troops killed: each sends its route with
// an empty body, and its reply fills the caller's response.
TEST_F(RankingsRequestsTest, TheBoardsByGatheringAndKillsAreRequestedWithAnEmptyBody) {
    const struct {
        Routine (*request)(Response&);
        const char* route;
    } cases[] = {
        {&RequestPlayersByResourcesGathered, "city.leaderboardHandler.getPlayersByResourcesGathered"},
        {&RequestAlliancesByResourcesGathered, "city.leaderboardHandler.getAlliancesByResourcesGathered"},
        {&RequestPlayersByTroopsKilled, "city.leaderboardHandler.getPlayersByTroopsKilled"},
        {&RequestAlliancesByTroopsKilled, "city.leaderboardHandler.getAlliancesByTroopsKilled"},
    };
    for (const auto& row : cases) {
        // The routine writes into this object, which lives for one pass of the loop, so the reply
        // is given and the step is run before the pass ends.
        Response response;
        profileController.host->StartRoutine(row.request(response));
        Steps(2);
        EXPECT_EQ(Body(row.route), "{}") << row.route;
        Answer(row.route, R"({"code":200,"msg":{"rows":[]}})");
        Steps(1);
        EXPECT_EQ(response.Code(), Response::OK) << row.route;
    }
}

// A category button shows the leader of the announced scope on its measure, the not-ranked text
// for a board the reply lacks, nothing for a null leader, and follows the scope for its board name;
// a player's ranks reach the rank tiles only, and the leaders only the leader buttons.
TEST_F(RankingsRequestsTest, ACategoryButtonRendersEachAnnouncementForItsScope) {
    SceneObject* parent = SceneObject::Create("Buttons");
    UIRankingsTypeButton* monsters = UIRankingsTypeButton::Build(
        *parent, "Monsters Killed", RankingsFilterType::ByMonstersKilled, {300, 200}, {});
    UIRankingsTypeButton* power =
        UIRankingsTypeButton::Build(*parent, "Power", RankingsFilterType::ByPower, {300, 200}, {});
    UIRankingsTypeButton* powerRank =
        UIRankingsTypeButton::Build(*parent, "Power Rank", RankingsFilterType::ByPower, {300, 200}, {});
    // With this flag set the tile listens to the ranks and ignores the leaders, although it was
    // built for the same measure as the power button.
    powerRank->_showsPlayerRank = true;
    Steps(1);
    // The reply covers three situations: a leader with a value, a board that is present but null,
    // and a leader whose value 0 leaves just the name. The board alliancesByMonstersKilled is left
    // out.
    const JsonNode leaders = RankingsParse(R"({"playersByMonstersKilled":{"name":"Hunter","value":12},
        "alliancesByPower":null, "playersByPower":{"name":"Marshal","value":0}})");
    const auto shown = [](UIRankingsTypeButton* button) { return button->_description->text; };
    FireOnUpdateRankingsLeaders(leaders, kPlayers, false);
    EXPECT_EQ(shown(monsters), "Hunter   <b>12</b>");
    EXPECT_EQ(shown(power), "Marshal");
    EXPECT_EQ(power->_requestName, "playersByPower");
    // The same node is announced again with the other scope, so each change of text below comes
    // from the scope alone.
    FireOnUpdateRankingsLeaders(leaders, kAlliances, false);
    EXPECT_EQ(shown(monsters), "EventLeaderboardPlayerNotRanked");
    EXPECT_EQ(shown(power), "");
    EXPECT_EQ(power->_requestName, "alliancesByPower");
    EXPECT_EQ(shown(powerRank), "") << "a rank tile takes no leader";
    // The last argument marks the node as a player's ranks. Both leader buttons keep the texts of
    // the announcement before, even though the scope has changed back to players.
    FireOnUpdateRankingsLeaders(RankingsParse(R"({"byPower":{"rank":7}})"), kPlayers, true);
    EXPECT_EQ(shown(powerRank), "<b>#7</b>");
    EXPECT_EQ(shown(power), "") << "a leader button takes no player's rank";
    EXPECT_EQ(shown(monsters), "EventLeaderboardPlayerNotRanked");
}

// The one event carries both replies: each kind is known by its keys, and an empty node (a failed
// request) is neither.
TEST(RankingsRepliesTest, ALeadersReplyAndAPlayersRanksAreToldApartByTheirKeys) {
    struct Case {
        const char* node;
        bool leaders;
        bool ranks;
    };
    // The key decides, not its value: a null board still marks a leaders reply. An array has no
    // keys and is therefore neither kind.
    const Case cases[] = {
        {R"({"playersByPower":{"name":"Marshal","value":9200000}})", true, false},
        {R"({"alliancesByMonstersKilled":null})", true, false},
        {R"({"byPower":{"rank":7},"byTroopsKilled":{"rank":7}})", false, true},
        {R"({})", false, false},
        {R"([])", false, false},
    };
    for (const Case& c : cases) {
        const JsonNode node = RankingsParse(c.node);
        EXPECT_EQ(IsLeadersReply(node), c.leaders) << c.node;
        EXPECT_EQ(IsPlayerRanksReply(node), c.ranks) << c.node;
    }
}

}  // namespace
}  // namespace bluegray
