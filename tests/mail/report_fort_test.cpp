// The fort and monster-attack reports read from their entries: the fort kind of the defender's
// type id and the title and body it picks, the seven rows (full numbers, imprisoned apart, the
// lost row showing the killed), the members carrying the attacker's tag, the monster's first kill
// and kingdom, and the format errors that make no report.
#include "mail/reports/report_fort.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "mail/game_mail.hpp"
#include "mail/mail_fixture.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/state/game.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using testing::Json;

// The map as far as the reports ask it: forts named by kind and id, ogres below level 10 and
// dragons from it, icons named by kind and level.
class FakeMonsters : public MapMonstersPort {
  public:
    // The boundary lies at 10: level 9 is still an ogre and level 10 already a dragon. The flag
    // has no influence.
    MonsterType MonsterTypeOfLevel(std::int32_t level, bool) const override {
        return level < 10 ? MonsterType::Ogre : MonsterType::Dragon;
    }
    // Writes the arguments into the name, so a test can see what the report asked for. "Fort4/7/0"
    // means kind 4, type id 7 and theme 0; the level is left out of the name.
    std::string FortName(std::int32_t type, std::int32_t, EventTheme theme,
                         std::int32_t typeId) const override {
        return "Fort" + std::to_string(type) + "/" + std::to_string(typeId) + "/" +
               std::to_string(static_cast<int>(theme));
    }
    // Kind 1 at level 4 gives "icon1_4"; the theme is ignored.
    std::string FortUISpriteName(std::int32_t type, std::int32_t level, EventTheme) const override {
        return "icon" + std::to_string(type) + "_" + std::to_string(level);
    }
};

// Each text is short and distinct enough to show which key was picked, for instance "won" against
// "lost" or "Parrot" against "Ogre". Changing a text here means changing the expected strings in
// the tests below.
const std::map<std::string, std::string> kFortTerms = {
    {"Victory", "Victory"},
    {"Defeat", "Defeat"},
    {"GuardianReportTitle", "Guardian {GUARDIAN_NAME}"},
    {"MonsterRallyReportTitleDynamic", "{MONSTER_FORT} level {LEVEL}"},
    {"MonsterRallyReportSubtitleDynamic", "Rally on {MONSTER_FORT}"},
    {"GuardianReportVictoryMessage", "guardian won"},
    {"GuardianReportDefeatMessage", "guardian lost"},
    {"MonsterRallyReportVictoryMessageDynamic", "{MONSTER_FORT} won"},
    {"MonsterRallyReportDefeatMessageDynamic", "{MONSTER_FORT} lost"},
    {"Power", "Power"},
    {"Troops", "Troops"},
    {"TroopsLost", "Lost"},
    {"Killed", "Killed"},
    {"BattleReportImprisoned", "Imprisoned"},
    {"Wounded", "Wounded"},
    {"Survived", "Survived"},
    {"FirstKillMessageTitle", "First kill!"},
    {"MonsterReportTitleDynamic", "Attack on {MONSTER}"},
    {"FirstKillMessageDynamic", "{MONSTER} {LEVEL} down"},
    {"MonsterReportDefeatMessageDynamic", "{MONSTER} {LEVEL} stood"},
    {"Level", "Level"},
    {"Ogre", "Ogre"},
    {"Dragon", "Dragon"},
    {"SuperWonderOgre", "Parrot"},
    {"Monster", "Monster"},
    {"SuperWonderMonster", "Sea monster"},
};

// The order of the members matters: monstersCalls refers to monsters, so it must be declared after
// it and is destroyed first.
class ReportFortTest : public ::testing::Test {
  protected:
    testing::MailTerms terms{kFortTerms};
    testing::MailPlayer player;
    FakeMonsters monsters;
    testing::ScopedPort<MapMonstersPort> monstersCalls{monsters};
};

// Builds a rally entry by joining raw JSON. The defender must be a complete object, and
// attackerExtra must begin with a comma because it follows the attacker's last number. The thread
// id is always 5, which the last test uses to look the report up.
std::string Fort(const std::string& defender, const std::string& winner = "attacker",
                 const std::string& attackerExtra = "") {
    return R"({"threadId": 5, "itemType": "Report", "type": "rally", "details": {"targetType": "Fort", "winner": ")" +
           winner + R"(", "attacker": {"id": 1001, "allianceAcronym": "AB", "powerLost": 0,)" +
           R"("initialTroopsAmount": 12000, "troopsInjuredAmount": 1500, "troopsLostAmount": 77,)" +
           R"("troopsKilledAmount": 3000, "troopsImprisonedAmount": 1000)" + attackerExtra + "}, " +
           R"("defender": )" + defender + "}}";
}

// Type id 7 becomes the guardian kind, asked for as kind 4, and has its own title and bodies; the
// other kinds here share the dynamic texts. A defender without a type reads as None with type id 0
// instead of failing, and of these ids only 2 sets the super wonder flag.
TEST_F(ReportFortTest, TheDefendersTypeIdGivesTheKindAndItsTexts) {
    struct Case {
        std::string defender;
        FortDetailsType type;
        bool super;
        const char* title;
        const char* wonBody;
    };
    const std::vector<Case> cases = {
        {R"({"level": 3, "type": 1})", FortDetailsType::Normal, false, "Fort1/1/0 level 3", "Fort1/1/0 won"},
        {R"({"level": 3, "type": 2})", FortDetailsType::SuperWonder, true, "Fort2/2/0 level 3",
         "Fort2/2/0 won"},
        {R"({"level": 3, "type": 20})", FortDetailsType::FortsAssaultGeneric, false, "Fort20/20/0 level 3",
         "Fort20/20/0 won"},
        {R"({"level": 3, "type": 7})", FortDetailsType::Guardian, false, "Guardian Fort4/7/0",
         "guardian won"},
        {R"({"level": 3})", FortDetailsType::None, false, "Fort0/0/0 level 3", "Fort0/0/0 won"},
    };
    for (const Case& c : cases) {
        const ReportFort fort(Json(Fort(c.defender)));
        EXPECT_EQ(fort.ClientType, MailThreadReport::ReportType::RallyFort) << c.defender;
        EXPECT_EQ(fort.FortType, c.type) << c.defender;
        EXPECT_EQ(fort.IsInSuperWonder, c.super) << c.defender;
        EXPECT_EQ(fort.GetTitle(), c.title) << c.defender;
        EXPECT_EQ(fort.GetBody(), c.wonBody) << c.defender;
    }
    // The winner field alone turns the body and the status to defeat. The two statuses share their
    // word but use different reds, one for dark and one for light backgrounds.
    const ReportFort lost(Json(Fort(R"({"level": 3, "type": 7})", "defender")));
    EXPECT_EQ(lost.GetBody(), "guardian lost");
    EXPECT_EQ(lost.GetDarkBattleStatus(), "<color=#CC0000>Defeat!</color>");
    EXPECT_EQ(lost.GetLightBattleStatus(), "<color=#FFA8A8>Defeat!</color>");
    EXPECT_EQ(ReportFort(Json(Fort(R"({"level": 3, "type": 1})", "defender"))).GetBody(), "Fort1/1/0 lost");
    // The unknown member "x" is ignored, and the sprite follows the defender's kind and level.
    EXPECT_EQ(ReportFort(Json(Fort(R"({"level": 4, "type": 1, "x": 1})"))).GetMonsterSprite(), "icon1_4");
    // The special event number 1 becomes the theme and reaches the fort's name as its last part.
    // The empty attacker and the missing winner and level do not stop the report from being read.
    const ReportFort themed(
        Json(R"({"type": "rally", "details": {"targetType": "Fort", "specialEvent": 1, "attacker": {},)"
             R"( "defender": {"type": 1}}})"));
    EXPECT_EQ(themed.EventTheme, EventTheme::Halloween);
    EXPECT_EQ(themed.FortName, "Fort1/1/1");
}

// The killed count of 3,000 includes the imprisoned, so the rows split it into 2,000 killed and
// 1,000 imprisoned. The lost row shows the 3,000, not the entry's troopsLostAmount of 77. A power
// loss of zero is written without a minus sign.
TEST_F(ReportFortTest, TheRowsShowFullNumbersWithTheImprisonedApart) {
    const ReportFort fort(Json(Fort(R"({"level": 3, "type": 1})")));
    const ReportFort::Rows expected = {
        {"Power", "<color=#CC0000>0</color>"},
        {"Troops", "12,000"},
        {"Lost", "<color=#CC0000>3,000</color>"},
        {"\u2022 Killed", "<color=#CC0000>2,000</color>"},
        {"\u2022 Imprisoned", "<color=#CC0000>1,000</color>"},
        {"\u2022 Wounded", "<color=#CC0000>1,500</color>"},
        {"Survived", "<color=#008C00>7,500</color>"},
    };
    EXPECT_EQ(fort.AttackData, expected);
    // Derived, since the entry carries no remaining count: 12000 sent, less 3000 killed and 1500
    // injured, leaves 7500. The imprisoned are already in the killed and are not subtracted again.
    EXPECT_EQ(fort.TroopsRemaining, 7500);
    EXPECT_TRUE(fort.IsDefinedKingdom);  // no "battleAt"
    EXPECT_EQ(fort.Location[0], 0.0f);
}

// Neither member has an alliance tag in the entry; "AB" is copied down from the attacker. The
// commander's side is not in the entry either and is filled in by the report.
TEST_F(ReportFortTest, MembersCarryTheAttackersTagAndTheLeadersCommanderItsSide) {
    const ReportFort fort(
        Json(Fort(R"({"level": 3, "type": 1})", "attacker",
                  R"(, "members": [{"player": {"id": 1001, "name": "Me"}},)"
                  R"( {"player": {"id": 2002, "name": "Ally"}}], "commander": {"id": 4, "level": 9})")));
    ASSERT_EQ(fort.AttackerMembers.size(), 2u);
    EXPECT_EQ(fort.AttackerMembers.at(2002)->AllianceAcronym, "AB");
    EXPECT_EQ(fort.AttackerMembers.at(2002)->Name, "Ally");
    // A failed check must end the test here, because the next lines dereference the commander.
    ASSERT_TRUE(fort.AttackerCommander);
    EXPECT_EQ(fort.AttackerCommander->Level, 9);
    EXPECT_EQ(fort.AttackerCommander->Side, static_cast<std::int32_t>(PlayerSide::North));
    EXPECT_EQ(fort.AttackerId, 1001);
}

TEST_F(ReportFortTest, AMonsterAttackReadsItsFirstKillKingdomAndExperience) {
    // Wraps raw JSON members in a monster attack entry; the fields go directly inside the details,
    // so they need no leading comma.
    const auto monster = [](const std::string& fields) {
        return R"({"threadId": 6, "itemType": "Report", "type": "monsterAttack", "details": {)" + fields +
               "}}";
    };
    // Sets a first kill against a defeat to show which text follows which field: the title and
    // body follow the first kill, while the status still follows the result.
    const ReportMonsterAttack first(Json(monster(
        R"("isFirstKill": true, "result": "defeat", "monster": {"level": 4, "type": 1}, "commander": {"xpEarned": 30},)"
        R"("troopSent": 500, "troopsKilledAmount": 40, "troopsImprisonedAmount": 10, "troopsRemaining": 450,)"
        R"("powerLost": 1234, "loot": {"items": [{"id": 1, "amount": 2}]})")));
    EXPECT_EQ(first.ClientType, MailThreadReport::ReportType::MonsterAttack);
    EXPECT_EQ(first.GetTitle(), "First kill!");
    // The subtitle names the kind by level, here an ogre at 4, while the body below uses the
    // general word "Monster".
    EXPECT_EQ(first.GetSubtitle(), "Ogre Level 4");
    EXPECT_EQ(first.GetBody(), "Monster 4 down");  // a first kill reads as won whatever the result
    EXPECT_EQ(first.GetDarkBattleStatus(), "<color=#CC0000>Defeat!</color>");
    EXPECT_EQ(first.GetMonsterSprite(), "ogre_monster");
    EXPECT_EQ(first.XpEarned, 30);
    ASSERT_TRUE(first.LootItems);
    EXPECT_EQ(first.LootItems->as_array().size(), 1u);
    // A power loss above zero gets a minus sign, unlike the plain 0 in the fort's rows.
    EXPECT_EQ(first.AttackData.front().second, "<color=#CC0000>-1,234</color>");
    // The killed row leaves out the imprisoned here too: 40 less 10 gives 30.
    EXPECT_EQ(first.AttackData[3].second, "<color=#CC0000>30</color>");

    // Monster type 2 switches both names to their super wonder terms. A null commander gives no
    // experience and missing loot stays unset. A plain victory uses the same "down" text as a
    // first kill.
    const ReportMonsterAttack super(
        Json(monster(R"("result": "victory", "monster": {"level": 4, "type": 2}, "commander": null)")));
    EXPECT_TRUE(super.IsInSuperWonder);
    EXPECT_EQ(super.XpEarned, 0);
    EXPECT_FALSE(super.LootItems);
    EXPECT_EQ(super.GetTitle(), "Attack on Parrot");
    EXPECT_EQ(super.GetBody(), "Sea monster 4 down");
    EXPECT_EQ(super.GetLightBattleStatus(), "<color=#CDEB8B>Victory!</color>");
    EXPECT_EQ(super.GetMonsterSprite(), "parrot_monster");

    // Without a first kill, a defeat picks the "stood" text. Level 12 is past the boundary of 10,
    // so the sprite is the dragon's.
    const ReportMonsterAttack lost(
        Json(monster(R"("result": "defeat", "monster": {"level": 12, "type": 1})")));
    EXPECT_EQ(lost.GetBody(), "Monster 12 stood");
    EXPECT_EQ(lost.GetMonsterSprite(), "dragon_monster");
}

TEST_F(ReportFortTest, AnEntryThatDoesNotReadMakesNoReportAndTheRestIsListed) {
    // In order: no defender at all, a level beyond the 32-bit maximum of 2147483647, and two
    // members with the same id 7. A repeated member is an error, not an overwrite.
    const std::vector<std::string> brokenForts = {
        R"({"type": "rally", "details": {"targetType": "Fort", "attacker": {}}})",
        Fort(R"({"level": 99999999999})"),
        Fort(R"({"type": 1})", "attacker", R"(, "members": [{"player": {"id": 7}}, {"player": {"id": 7}}])"),
    };
    for (const std::string& entry : brokenForts)
        EXPECT_THROW(ReportFort{Json(entry)}, ReportFormatError) << entry;
    // In order: no details, no monster, and loot items given as an object where a list is
    // expected.
    const std::vector<std::string> brokenMonsters = {
        R"({"type": "monsterAttack"})",
        R"({"type": "monsterAttack", "details": {"result": "victory"}})",
        R"({"type": "monsterAttack", "details": {"monster": {}, "loot": {"items": {"1": 2}}}})",
    };
    for (const std::string& entry : brokenMonsters)
        EXPECT_THROW(ReportMonsterAttack{Json(entry)}, ReportFormatError) << entry;

    // The first two entries fail, one by a numeric target type and one by a missing monster. The
    // page must go on past them and list the third, so one bad entry does not cost the player the
    // rest.
    Game game;
    const JsonNode page =
        Json(R"([{"threadId": 1, "itemType": "Report", "type": "rally", "details": {"targetType": 3}},)"
             R"( {"threadId": 2, "itemType": "Report", "type": "monsterAttack", "details": {}},)" +
             Fort(R"({"level": 2, "type": 1})") + "]");
    mail::GameMail::SetMailThreads(game, &page, false);
    ASSERT_EQ(game.MailThreads.size(), 1u);
    // Casting to the fort class shows that the factory built the specific report and not just a
    // general thread.
    EXPECT_NE(dynamic_cast<const ReportFort*>(game.MailThreads.Get(5).get()), nullptr);
}

}  // namespace
}  // namespace bluegray
