// What the report views show, apart from the scene: the header's banner and gradient per result and
// kind, the sides' colours by the winner with escaped names, the defender's lost resources, whose
// loot the player sees, the combat buffs' whole percents and colours, and the troop details' rows
// (the player's own first and expanded, the commander on the leader's row only).
#include "mail/ui/reports/report_view_looks.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/player_side.hpp"
#include "mail/mail_fixture.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_fort.hpp"
#include "mail/reports/report_scout.hpp"
#include "mail/ui/reports/ui_mail_group_view.hpp"
#include "model/ports/commander_names_port.hpp"
#include "model/state/rally_member_report.hpp"
#include "support/scoped_port.hpp"

namespace bluegray::mail::report_views {
namespace {

using testing::Json;

// A battle seen by player 1001 from `ownSide`; `extra` adds members to the details.
std::shared_ptr<ReportBattle> Battle(const std::string& winner, bool ownAttacks,
                                     const std::string& attackerExtra = "",
                                     const std::string& defenderExtra = "") {
    const std::string me = R"({"player": {"id": 1001, "name": "Commander"}, "troopsCount": 50})";
    const std::string them = R"({"player": {"id": 2002, "name": "Neighbour"}, "troopsCount": 40})";
    return std::make_shared<ReportBattle>(Json(
        R"({"threadId": 9, "itemType": "Report", "type": "attack", "details": {"winner": ")" + winner +
        R"(", "targetType": "Player", "battleAt": {"x": 10, "y": 20},)" + R"("attacker": {"id": )" +
        (ownAttacks ? "1001" : "2002") + R"(, "name": "Commander", "allianceAcronym": "A&B",)" +
        R"("initialTroopsAmount": 100, "troopsLostAmount": 30, "members": [)" + (ownAttacks ? me : them) +
        attackerExtra +
        R"(], "bonuses": {"13": 0.157, "14": 0.2}, "resourcesGained": {"1": 1500, "4": 800},)" +
        R"("itemsGained": [{"id": 7, "amount": 1}]},)" + R"("defender": {"id": )" +
        (ownAttacks ? "2002" : "1001") + R"(, "name": "<b>Neighbour",)" +
        R"("initialTroopsAmount": 80, "troopsKilledAmount": 15, "troopsInjuredAmount": 25, "members": [)" +
        (ownAttacks ? them : me) + defenderExtra +
        R"(], "bonuses": {"14": 0.2}, "itemsGained": [{"id": 8, "amount": 2}], "resourcesLost": {"2": 900}}}})"));
}

TEST(ReportViewLooksTest, TheHeaderTakesItsBannerAndGradientFromTheResultAndTheKind) {
    testing::MailTerms terms({{"Victory", "Victory"}, {"Defeat", "Defeat"}, {"Draw", "Draw"}});
    testing::MailPlayer player;
    struct Case {
        std::shared_ptr<MailThreadData> thread;
        std::optional<std::string> image;
        std::optional<GradientType> gradient;
        bool subtitle;
    };
    const std::vector<Case> cases = {
        {Battle("attacker", true), "attackWon", GradientType::Victory, true},
        {Battle("attacker", false), "attackDefeat", GradientType::Defeated, true},
        // A draw shows the won banner on the plain gradient.
        {Battle("none", true), "attackWon", GradientType::Default, true},
        {std::make_shared<ReportFort>(Json(R"({"threadId": 3, "itemType": "Report", "type": "rally",
             "details": {"winner": "defender", "targetType": "Fort", "attacker": {"id": 1001}, "defender": {}}})")),
         "attackDefeat", GradientType::Defeated, true},
        // A scout has no banner of its own and the plain gradient.
        {std::make_shared<ReportScout>(Json(R"({"threadId": 4, "itemType": "Report", "type": "scout",
             "details": {"targetType": "Player", "attacker": {"id": 1001}, "defender": {"id": 2002}}})")),
         std::nullopt, GradientType::Default, true},
        {std::make_shared<MailThreadSystemMessage>(
             Json(R"({"id": 5, "subject": "Hello", "type": "welcomeBackLetter"})")),
         std::nullopt, std::nullopt, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto look = HeaderLookOf(*cases[i].thread);
        ASSERT_TRUE(look.has_value());
        if (cases[i].image) {
            EXPECT_EQ(look->image, cases[i].image);
        }
        if (i < 5) {
            EXPECT_EQ(look->gradient, cases[i].gradient);
        }
        EXPECT_EQ(look->showSubtitle, cases[i].subtitle);
    }
    // The battle's title leads with its result.
    EXPECT_EQ(HeaderLookOf(*cases[1].thread)->title.rfind("<color=#FFA8A8>Defeat!</color> ", 0), 0u);
    // The gradient's colours tell the three apart.
    EXPECT_NE(GradientColour(GradientType::Victory), GradientColour(GradientType::Defeated));
    EXPECT_NE(GradientColour(GradientType::Victory), GradientColour(GradientType::Default));
}

TEST(ReportViewLooksTest, TheSidesTakeTheWinnersColoursAndTheirNamesAreEscaped) {
    testing::MailTerms terms({{"Attacker", "Attacker"}, {"Defender", "Defender"}});
    testing::MailPlayer player;
    struct Case {
        const char* winner;
        const char* attacker;
        const char* defender;
    };
    for (const Case& c : {Case{"attacker", "008C00", "CC0000"}, Case{"defender", "CC0000", "008C00"},
                          Case{"none", "FF8800", "FF8800"}, Case{"", "FF8800", "FF8800"}}) {
        SCOPED_TRACE(c.winner);
        const auto report = Battle(c.winner, true);
        EXPECT_EQ(BattleSideName(*report, true),
                  std::string("<color=#") + c.attacker + "><noparse><</noparse>A&B>Commander</color>");
        EXPECT_EQ(BattleSideName(*report, false),
                  std::string("<color=#") + c.defender + "><noparse><</noparse>b>Neighbour</color>");
        EXPECT_EQ(BattleSideHeading(*report, false),
                  std::string("<color=#") + c.defender + ">Defender</color>");
    }
}

// A commander's name as the player's commanders tell it, for the side asked.
class NamedCommanders final : public CommanderNamesPort {
  public:
    std::string CommanderName(std::uint32_t id, PlayerSide side) const override {
        return "<" + std::to_string(id) + (side == PlayerSide::South ? " South" : " North");
    }
};

TEST(ReportViewLooksTest, ACommanderLineNamesTheCommanderItsLevelAndItsRank) {
    testing::MailTerms terms({{"NoLord", "No commander"}, {"Rank", "Rank"}});
    NamedCommanders names;
    testing::ScopedPort<CommanderNamesPort> port(names);
    const ScoutReportCommander ranked(Json(R"({"id": 7, "level": 12, "rank": 2})"));
    const ScoutReportCommander unranked(Json(R"({"id": 3, "level": 1})"));
    struct Case {
        const ScoutReportCommander* commander;
        std::int32_t side;
        bool boldRank;
        const char* line;
    };
    const Case cases[] = {
        {nullptr, 1, false, "No commander"},
        {&ranked, 1, false, "<noparse><</noparse>7 North <b>Lvl. 12</b>, Rank: 2"},
        // The troop details' member row sets the rank in bold.
        {&ranked, 2, true, "<noparse><</noparse>7 South <b>Lvl. 12</b>, <b>Rank: 2</b>"},
        {&unranked, 1, true, "<noparse><</noparse>3 North <b>Lvl. 1</b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(CommanderLine(c.commander, c.side, c.boldRank), c.line) << c.line;
}

TEST(ReportViewLooksTest, ADefenderReadsTheResourcesAsLostAndSeesItsLootOnlyAsAMember) {
    testing::MailPlayer player;
    const std::vector<ResourceCell> gained = ResourceCells(Battle("attacker", true)->ResourcesList, false);
    ASSERT_EQ(gained.size(), 2u);
    // Food before stone, whatever the table's order.
    EXPECT_EQ(gained[0].id, 4);
    EXPECT_EQ(gained[0].text, "800");
    EXPECT_EQ(gained[1].text, "1,500");
    const auto defended = Battle("attacker", false);
    for (const ResourceCell& cell : ResourceCells(defended->ResourcesList, true))
        EXPECT_EQ(cell.text[0], '-');

    // The attacker's gains for the attacker, the defender's for a defender among its members.
    const auto attacked = Battle("attacker", true);
    const JsonNode* attackerLoot = BattleLoot(*attacked, 1001);
    ASSERT_NE(attackerLoot, nullptr);
    EXPECT_EQ(attackerLoot->at(0).at("id").to_number<int>(), 7);
    const JsonNode* defenderLoot = BattleLoot(*defended, 1001);
    ASSERT_NE(defenderLoot, nullptr);
    EXPECT_EQ(defenderLoot->at(0).at("id").to_number<int>(), 8);
    // An ally's copy of the defence: not among the members, no loot.
    EXPECT_EQ(BattleLoot(*defended, 3003), nullptr);
}

TEST(ReportViewLooksTest, TheBuffsShowWholePercentsTheHigherGreenTheLowerRedEqualOrange) {
    testing::MailPlayer player;
    const auto report = Battle("attacker", true);
    const AttackDefenderBuffs attack = GetBonusValue(*report, 13);
    EXPECT_EQ(attack.AttackerValue, 15u);  // 0.157 cut toward zero
    EXPECT_EQ(attack.DefenderValue, 0u);
    EXPECT_EQ(BuffValueText(attack.AttackerValue, attack.DefenderValue, attack.Suffix),
              "<color=#008C00>+15%</color>");
    EXPECT_EQ(BuffValueText(attack.DefenderValue, attack.AttackerValue, attack.Suffix),
              "<color=#CC0000>0%</color>");
    const AttackDefenderBuffs equal = GetBonusValue(*report, 14);
    EXPECT_EQ(BuffValueText(equal.AttackerValue, equal.DefenderValue, equal.Suffix),
              "<color=#FF8800>+20%</color>");
    const AttackDefenderBuffs none = GetBonusValue(*report, 50);
    EXPECT_EQ(BuffValueText(none.AttackerValue, none.DefenderValue, none.Suffix),
              "<color=#FF8800>0%</color>");
    EXPECT_EQ(AttackDefenderBuffs(-0.5, 1e12, "%").AttackerValue, 0u);
}

TEST(ReportViewLooksTest, TheTroopDetailsListThePlayerFirstAndTheCommanderOnTheLeadersRow) {
    testing::MailTerms terms(
        {{"TroopsKilledYourArmy", "You killed"}, {"TroopsKilled", "{PLAYER_NAME} killed"}});
    testing::MailPlayer player;
    // The player joined a rally led by 2002, listed after another member.
    const auto report = Battle("attacker", false,
                               R"(, {"player": {"id": 4004, "name": "<i>Other"}, "troopsKilledBy": 12},
                                   {"player": {"id": 1001, "name": "Commander"}, "troopsKilledBy": 3})");
    report->AttackerCommander = std::make_shared<ScoutReportCommander>(Json(R"({"id": 1, "level": 5})"));
    const std::vector<TroopDetailsRow> rows = TroopDetailsRows(*report, true, 1001);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].member->ID, 1001u);
    EXPECT_TRUE(rows[0].own);
    EXPECT_TRUE(rows[0].expanded);
    EXPECT_EQ(rows[1].member->ID, 2002u);
    EXPECT_EQ(rows[2].member->ID, 4004u);
    EXPECT_FALSE(rows[1].expanded);
    EXPECT_EQ(rows[0].commander, nullptr);
    EXPECT_NE(rows[1].commander, nullptr);  // 2002 leads the side
    EXPECT_EQ(rows[2].commander, nullptr);
    EXPECT_EQ(TroopDetailsName(*rows[0].member, true), "<color=#008C00>Commander</color>");
    EXPECT_EQ(TroopDetailsKills(*rows[0].member, true), "You killed: <b>3</b>");
    EXPECT_EQ(TroopDetailsKills(*rows[2].member, false), "<noparse><</noparse>i>Other killed: <b>12</b>");
    EXPECT_EQ(TroopDetailsWounds(*rows[2].member, false), "");  // wounded none

    // The other tab lists the defender's one member; a report of another kind lists none.
    EXPECT_EQ(TroopDetailsRows(*report, false, 1001).size(), 1u);
    const auto scout = ReportScout(Json(R"({"threadId": 4, "itemType": "Report", "type": "scout",
        "details": {"attacker": {"id": 1001}, "defender": {"id": 2002}}})"));
    EXPECT_TRUE(TroopDetailsRows(scout, true, 1001).empty());
}

TEST(ReportViewLooksTest, ATroopLineTellsTheImprisonedApartOnlyWhereThePlayerMaySeeThem) {
    // Tier 2 infantry: 10 killed, 4 of them taken, 3 wounded, 50 left; tier 1 ranged only wounded.
    const RallyMemberReport member(Json(R"({"player": {"id": 1001, "name": "Commander"},
        "troops": {"2": {"1": 63}, "1": {"2": 5}}, "troopsKilled": {"2": {"1": 10}},
        "troopsImprisoned": {"2": {"1": 4}, "1": {"2": 2}}, "troopsInjured": {"2": {"1": 3}, "1": {"2": 5}},
        "troopsRemaining": {"2": {"1": 50}}})"),
                                   "");
    struct Case {
        std::uint32_t tier, type;
        bool showImprisoned;
        TroopLine line;
    };
    const auto grey = [](const char* n) { return std::string("<color=#3A3A3A>") + n + "</color>"; };
    const Case cases[] = {
        {2, 1, true, {"<color=#CC0000>6</color>", grey("3"), grey("4"), "<color=#008C00>50</color>"}},
        // The enemy's side: every killed troop counts dead.
        {2, 1, false, {"<color=#CC0000>10</color>", grey("3"), grey("0"), "<color=#008C00>50</color>"}},
        // No killed entry: none dead, whatever was taken; none left shows a grey 0.
        {1, 2, true, {grey("0"), grey("5"), grey("2"), grey("0")}},
    };
    for (const Case& c : cases) {
        const TroopLine line = TroopDetailsLine(member, c.tier, c.type, c.showImprisoned);
        EXPECT_EQ(line.dead, c.line.dead) << c.tier << c.showImprisoned;
        EXPECT_EQ(line.wounded, c.line.wounded) << c.tier << c.showImprisoned;
        EXPECT_EQ(line.imprisoned, c.line.imprisoned) << c.tier << c.showImprisoned;
        EXPECT_EQ(line.survived, c.line.survived) << c.tier << c.showImprisoned;
    }
}

TEST(ReportViewLooksTest, ATradedResourceShowsTheIconOfItsTilesKind) {
    // Type 6 takes its kind's own name here (a gathering row has a gold picture of its own).
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "stone_l"},  {4, "food_l"},      {5, "silver_l"}, {6, "goldkvk_l"},
        {27, "wagon_l"}, {15, "monument_l"}, {8, "empty_l"},  {99, "empty_l"},
    };
    for (const auto& [type, sprite] : cases) EXPECT_EQ(ResourceIconSprite(type), sprite) << type;
}

}  // namespace
}  // namespace bluegray::mail::report_views
