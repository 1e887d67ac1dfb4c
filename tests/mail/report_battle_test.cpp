// The battle report read from its entry: the side the player sees it from and the result, the rows
// of each side (the defender's lost are killed plus wounded, imprisoned shown to the own side
// only), the combat bonuses listed, the title and subtitle, and the format errors that make no
// report; the thread factory skips such an entry and keeps the rest.
#include "mail/reports/report_battle.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/text/rich_text.hpp"
#include "mail/game_mail.hpp"
#include "mail/mail_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"

namespace bluegray {
namespace {

using testing::Json;

// An attack entry: the player (1001) among the `own` side's members, the other side's player 2002.
std::string Attack(const char* winner, const char* ownSide, const std::string& extraAttacker = "",
                   const std::string& extraDefender = "") {
    // The player's member entry goes into the list of the side named by ownSide and the
    // neighbour's into the other. The side names stay fixed, so the attacker is "Commander" even
    // when the player defends.
    const bool attacks = std::string(ownSide) == "attacker";
    const std::string me = R"({"player": {"id": 1001, "name": "Commander"}})";
    const std::string them = R"({"player": {"id": 2002, "name": "Neighbour"}})";
    // The extra texts are pasted straight after each side's members list, so a non-empty one must
    // begin with a comma. The numbers are chosen to tell the sources apart: the attacker's 30 lost
    // equal its 20 killed plus 10 injured, while the defender reports 999 lost against 15 plus 25.
    return std::string(R"({"threadId": 9, "itemType": "Report", "type": "attack", "details": {"winner": ")") +
           winner + R"(", "targetType": "Player", "battleAt": {"x": 10, "y": 20},)" +
           R"("attacker": {"name": "Commander", "initialTroopsAmount": 100, "troopsLostAmount": 30,)" +
           R"("troopsKilledAmount": 20, "troopsInjuredAmount": 10, "troopsImprisonedAmount": 5, "powerLost": 70,)" +
           R"("members": [)" + (attacks ? me : them) + "]" + extraAttacker + "}," +
           R"("defender": {"name": "Neighbour", "allianceAcronym": "<b>", "initialTroopsAmount": 80,)" +
           R"("troopsLostAmount": 999, "troopsKilledAmount": 15, "troopsInjuredAmount": 25,)" +
           R"("troopsImprisonedAmount": 4, "powerLost": 0, "members": [)" + (attacks ? them : me) + "]" +
           extraDefender + "}}}";
}

// Turns the ordered rows into a lookup by label. The order is lost and a repeated label would keep
// its first row, so a check on order has to use the original list.
std::map<std::string, std::string> RowsOf(const ReportBattle::Rows& rows) {
    return {rows.begin(), rows.end()};
}

TEST(ReportBattleTest, TheSideAndTheWinnerGiveTheResult) {
    // The terms are bare words, so the exclamation mark and the colour tag expected below have to
    // come from the report itself.
    testing::MailTerms terms({{"Victory", "Victory"}, {"Defeat", "Defeat"}, {"Draw", "Draw"}});
    testing::MailPlayer player;
    struct Case {
        const char* winner;
        const char* side;
        ReportBattleResult result;
        const char* dark;
    };
    // The winner is a side, not a player, so the same "attacker" is a win or a defeat depending on
    // where the player stands. Only "none" gives a draw here; an empty winner counts as a win for
    // a defending player.
    const std::vector<Case> cases = {
        {"attacker", "attacker", ReportBattleResult::Win, "<color=#008C00>Victory!</color>"},
        {"attacker", "defender", ReportBattleResult::Lose, "<color=#CC0000>Defeat!</color>"},
        {"defender", "defender", ReportBattleResult::Win, "<color=#008C00>Victory!</color>"},
        {"defender", "attacker", ReportBattleResult::Lose, "<color=#CC0000>Defeat!</color>"},
        {"none", "defender", ReportBattleResult::Draw, "<color=#FF8800>Draw!</color>"},
        {"", "defender", ReportBattleResult::Win, "<color=#008C00>Victory!</color>"},  // no winner
    };
    for (const Case& c : cases) {
        const ReportBattle battle(Json(Attack(c.winner, c.side)));
        EXPECT_EQ(battle.IsWinner, c.result) << c.winner << " " << c.side;
        EXPECT_EQ(battle.GetDarkBattleStatus(), c.dark) << c.winner << " " << c.side;
        // Comparing two booleans checks both directions in one line: in an attacker case both must
        // be false.
        EXPECT_EQ(battle.BattlePlayerSide == ReportBattleSide::Defender, std::string(c.side) == "defender");
    }
}

TEST(ReportBattleTest, EachSidesRowsCountItsLossesAndShowImprisonedOnlyToItsOwnPlayer) {
    // The row labels come from these terms, so "TroopsLost" is looked up below as "Lost". The
    // bullet before the indented labels is added by the report.
    testing::MailTerms terms({{"Power", "Power"},
                              {"Troops", "Troops"},
                              {"TroopsLost", "Lost"},
                              {"Killed", "Killed"},
                              {"BattleReportImprisoned", "Imprisoned"},
                              {"Wounded", "Wounded"},
                              {"Survived", "Survived"}});
    testing::MailPlayer player;
    // The player attacks here, so the attacker's rows are the own side's and the defender's are
    // the other side's.
    const ReportBattle battle(Json(Attack("attacker", "attacker")));
    const std::map<std::string, std::string> attacker = RowsOf(battle.AttackerBattleData);
    // A power loss is shown with a minus, unlike the troop rows, which show plain counts.
    EXPECT_EQ(attacker.at("Power"), "<color=#CC0000>-70</color>");
    EXPECT_EQ(attacker.at("Lost"), "<color=#CC0000>30</color>");
    EXPECT_EQ(attacker.at("\u2022 Killed"), "<color=#CC0000>15</color>");  // 20 killed, 5 of them imprisoned
    EXPECT_EQ(attacker.at("\u2022 Imprisoned"), "<color=#CC0000>5</color>");
    // Survivors are the initial troops less the lost: 100 - 30 = 70.
    EXPECT_EQ(attacker.at("Survived"), "<color=#008C00>70</color>");
    const std::map<std::string, std::string> defender = RowsOf(battle.DefenderBattleData);
    // The defender's lost are its killed and wounded, whatever it reports; the other side's
    // imprisoned are not shown apart.
    EXPECT_EQ(battle.DefenderTroopsLostAmount, 40);
    EXPECT_EQ(defender.at("Lost"), "<color=#CC0000>40</color>");
    EXPECT_EQ(defender.at("Power"), "<color=#CC0000>0</color>");  // no minus for nothing lost
    // Nothing is taken off the killed for the other side: its 4 imprisoned stay inside the 15,
    // where the own side's rule would have shown 11. The imprisoned row is still there, but with
    // 0.
    EXPECT_EQ(defender.at("\u2022 Killed"), "<color=#CC0000>15</color>");
    EXPECT_EQ(defender.at("\u2022 Imprisoned"), "<color=#CC0000>0</color>");
    // The survivors use the recomputed loss, 80 - 40 = 40. The reported 999 would have taken the
    // count below zero.
    EXPECT_EQ(defender.at("Survived"), "<color=#008C00>40</color>");
    // Checked on the row list itself, since the map sorts its rows by label.
    EXPECT_EQ(battle.AttackerBattleData.back().first, "Survived");
}

// The other side's place: the defender's for the player's attack, the attacker's for a defence;
// the hero's level and experience are read in place of a commander.
TEST(ReportBattleTest, TheOtherSidesPlaceAndEachSidesHeroAreRead) {
    testing::MailPlayer player;
    // The x of 700.6 must come out as 700: the fraction is cut off, where rounding would give 701.
    const std::string attacker =
        R"(, "location": {"x": 700.6, "y": 20}, "hero": {"level": 7, "xpEarned": 300, "xpBonus": 12.5})";
    const std::string defender = R"(, "location": {"x": 5, "y": 6})";
    // Each case pairs the player's side with the place of the opposite side. Both places are in
    // the entry each time, so picking the player's own would fail.
    const struct {
        const char* side;
        GridVector other;
    } cases[] = {{"attacker", {5, 6}}, {"defender", {700, 20}}};
    for (const auto& c : cases) {
        const ReportBattle battle(Json(Attack("attacker", c.side, attacker, defender)));
        ASSERT_TRUE(battle.BattleReport3DCoords.has_value()) << c.side;
        // The expected value goes through the same conversion as the report, so this checks which
        // place is chosen and that it is converted, not the numbers of the conversion.
        const GridVector3 expected = KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(c.other);
        EXPECT_EQ(battle.BattleReport3DCoords->x, expected.x) << c.side;
        EXPECT_EQ(battle.BattleReport3DCoords->y, expected.y) << c.side;
        EXPECT_EQ(battle.BattleReport3DCoords->z, expected.z) << c.side;
        // The hero belongs to the attacker in both cases, so it must be read whether the player is
        // on that side or facing it.
        EXPECT_TRUE(battle.AttackerHero.HasHero);
        EXPECT_EQ(battle.AttackerHero.Level, 7);
        EXPECT_EQ(battle.AttackerHero.XpEarned, 300);
        EXPECT_FLOAT_EQ(battle.AttackerHero.XpBonus, 12.5f);
        EXPECT_EQ(battle.AttackerCommander, nullptr) << "a side with a hero reads no commander";
        // The defender's entry has no hero, which leaves the flag false and the experience at zero
        // instead of failing the report.
        EXPECT_FALSE(battle.DefenderHero.HasHero);
        EXPECT_EQ(battle.DefenderHero.XpEarned, 0);
    }
    // A side that names no place leaves none.
    EXPECT_FALSE(ReportBattle(Json(Attack("attacker", "attacker"))).BattleReport3DCoords.has_value());
}

TEST(ReportBattleTest, TheBonusesListedAreTheGroupsThenTheRallysOwn) {
    testing::MailPlayer player;
    // Comparing vectors checks the order as well as the ids. The entry carries no bonuses at all,
    // so the list does not depend on what either side has.
    const std::vector<std::int32_t> general = {13, 14, 15, 34, 32, 33, 19, 25, 37, 45, 16,
                                               22, 39, 46, 18, 24, 38, 44, 17, 23, 58, 59};
    EXPECT_EQ(ReportBattle(Json(Attack("attacker", "attacker"))).AppliedBonuses, general);
    std::string rally = Attack("attacker", "attacker");
    // The search text includes both quotes, which is where the 8 characters come from; the closing
    // quote keeps it from matching "attacker". Only the entry's type changes, so the two extra ids
    // below come from the rally alone.
    rally.replace(rally.find("\"attack\""), 8, "\"rally\"");
    std::vector<std::int32_t> withRally = general;
    withRally.push_back(40);
    withRally.push_back(41);
    const ReportBattle battle(Json(rally));
    EXPECT_TRUE(battle.IsRallyReport);
    EXPECT_EQ(battle.AppliedBonuses, withRally);
    // A bonus whose key is not a number, such as "x", is left out without failing the report. The
    // key "13" becomes the integer 13.
    const ReportBattle bonuses(Json(Attack("attacker", "attacker", R"(, "bonuses": {"13": 0.15, "x": 2})")));
    EXPECT_EQ(bonuses.AttackerBonuses, (std::map<std::int32_t, float>{{13, 0.15f}}));
}

TEST(ReportBattleTest, TheSubtitleNamesTheOtherSideEscaped) {
    // The key with HaveBeenAttacked serves the player's own attack and the one with HaveAttacked
    // serves a defence, so the keys read from the other side's point of view.
    testing::MailTerms terms({{"HaveBeenAttackedReportSubTitle", "You attacked {PLAYER_NAME}"},
                              {"HaveAttackedReportSubTitle", "{PLAYER_NAME} attacked you"}});
    testing::MailPlayer player;
    // The acronym is put in angle brackets before the name, and then the whole is escaped. The
    // acronym here is itself "<b>", so without escaping it would act as a bold tag.
    EXPECT_EQ(ReportBattle(Json(Attack("attacker", "attacker"))).GetSubtitle(),
              "You attacked " + Utils::EscapeRichText("<<b>>Neighbour"));
    // In this case the attacker's only member is "Neighbour", so "Commander" shows that the name
    // is taken from the side and not from its members.
    EXPECT_EQ(ReportBattle(Json(Attack("attacker", "defender"))).GetSubtitle(), "Commander attacked you");
}

TEST(ReportBattleTest, AnEntryThatDoesNotReadMakesNoReportAndTheRestIsListed) {
    testing::MailPlayer player;
    // In order: no details, an empty attacker with no defender, an item id that is not a number, a
    // power loss beyond the 32-bit limit of 2147483647, and a members list naming player 7 twice.
    const std::vector<std::string> broken = {
        R"({"threadId": 9, "itemType": "Report", "type": "attack"})",
        R"({"threadId": 9, "itemType": "Report", "type": "attack", "details": {"attacker": {}}})",
        Attack("attacker", "attacker", R"(, "itemsGained": {"a": 1})"),
        Attack("attacker", "attacker", R"(, "powerLost": 99999999999)"),
        Attack("attacker", "attacker", "", R"(, "members": [{"player": {"id": 7}}, {"player": {"id": 7}}])"),
    };
    for (const std::string& entry : broken)
        EXPECT_THROW(ReportBattle{Json(entry)}, ReportFormatError) << entry;

    Game game;
    // The broken entry comes first and has thread id 9, the readable one has 10. This shows that a
    // failure does not stop the reading of later entries, and the id tells which one was kept.
    const JsonNode page =
        Json("[" + broken[0] + R"(, {"threadId": 10, "itemType": "Report", "type": "scout",)" +
             R"("details": {"attacker": {"id": 5}, "defender": {}}}])");
    mail::GameMail::SetMailThreads(game, &page, false);
    EXPECT_EQ(game.MailThreads.size(), 1u);
    EXPECT_TRUE(game.MailThreads.Contains(10));
}

}  // namespace
}  // namespace bluegray
