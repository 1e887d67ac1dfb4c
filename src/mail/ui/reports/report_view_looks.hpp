// What the report views show, worked out apart from the scene: the header's texts, banner and
// gradient for a report, a system message or a report group; the battle sides' names, colours,
// coordinates, resources and loot; the combat buffs' percentages and their colours; and the troop
// details' member rows, their order and texts. The views put these into their labels.
//
// Points of attention:
// - Names and acronyms from the server are escaped here, before they meet the colour markup.
// - The defender's resources of a battle are lost resources: each amount leads with "-".
// - A buff percentage is the fraction times 100 cut toward zero (0.157 gives 15).
// Main thread only (the texts read the current language and the signed-in player).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class MailThreadData;
class MailThreadGroup;
class MailThreadReport;
class MailThreadSystemMessage;
class RallyMemberReport;
class ReportBattle;

namespace mail {

class ScoutReportCommander;

namespace report_views {

enum class GradientType : std::int32_t { Default = 0, Victory = 1, Defeated = 2 };

struct HeaderLook {
    std::string title;
    std::string subtitle;
    bool showSubtitle = true;
    std::string date;
    // The banner picture: none keeps the banner as it was, the empty text clears it.
    std::optional<std::string> image;
    // None keeps the gradient as it was.
    std::optional<GradientType> gradient;
};

// The header of a thread of the report view: a report, a system message or a group; none for
// anything else.
std::optional<HeaderLook> HeaderLookOf(const MailThreadData& thread);
// The gradient's light colour of each type.
Color GradientColour(GradientType type);

// The colours ("008C00", "CC0000" or "FF8800") of the attacker and the defender by the winner.
std::pair<std::string, std::string> SideColours(std::string_view winner);
// A side's name in its colour, its acronym first (a wonder without a defender: its name alone).
std::string BattleSideName(const ReportBattle& report, bool asAttacker);
// "Attacker" or "Defender" in the side's colour.
std::string BattleSideHeading(const ReportBattle& report, bool asAttacker);
// The commander line of a side: "<name> <b>Lvl. <level></b>", ", Rank: <rank>" when ranked (the
// troop details' member row sets the rank in bold: ", <b>Rank: <rank></b>"); the term "NoLord"
// without a commander.
std::string CommanderLine(const ScoutReportCommander* commander, std::int32_t side, bool boldRank = false);

// One resource of a report in the order food, wood, iron, stone, silver: its id and its text.
struct ResourceCell {
    std::int32_t id = 0;
    std::string sprite;
    std::string text;
};
// The cells of the resources in the table; each text leads with "-" when `lost`.
std::vector<ResourceCell> ResourceCells(const std::map<std::int32_t, std::int64_t>& table, bool lost);

// The items the player took from a battle: the attacker's gains when the player attacked, the
// defender's when the player is one of the defender's members; none otherwise.
const JsonNode* BattleLoot(const ReportBattle& report, std::uint64_t ownId);

// One bonus type of both sides, in whole percents.
struct AttackDefenderBuffs {
    AttackDefenderBuffs(double attackerFraction, double defenderFraction, std::string suffix);
    std::uint32_t AttackerValue = 0;
    std::uint32_t DefenderValue = 0;
    std::string Suffix;
};
AttackDefenderBuffs GetBonusValue(const ReportBattle& report, std::int32_t bonusId);
// One side's share of a bonus type (0 when the side has none).
float BonusShare(const std::map<std::int32_t, float>& bonuses, std::int32_t bonusId);
// A side's value of a bonus row: green when higher than the other side's, orange when equal, red
// when lower; "+" before a value that is not 0.
std::string BuffValueText(std::uint32_t value, std::uint32_t other, const std::string& suffix);

// A member row of the troop details: the member, the commander it shows (the side's leader only),
// and whether it opens expanded (the first row).
struct TroopDetailsRow {
    std::shared_ptr<RallyMemberReport> member;
    std::shared_ptr<ScoutReportCommander> commander;
    bool expanded = false;
    bool own = false;
    // Whether its troop table tells the imprisoned apart: a member of the player's side in a battle,
    // every member of a fort rally.
    bool showImprisoned = false;
};
// The rows of one side of a battle report or of a fort rally's attackers, the player's own row
// first, the others in the report's order; none for any other report.
std::vector<TroopDetailsRow> TroopDetailsRows(const MailThreadReport& report, bool attackerSide,
                                              std::uint64_t ownId);
// The texts of a member row.
std::string TroopDetailsName(const RallyMemberReport& member, bool own);
std::string TroopDetailsTroops(const RallyMemberReport& member);
// The kills and wounds lines; empty when the member killed or wounded none.
std::string TroopDetailsKills(const RallyMemberReport& member, bool own);
std::string TroopDetailsWounds(const RallyMemberReport& member, bool own);
// One line of a member's troop table: the tier and type's dead (red above 0), wounded, imprisoned
// and survived (green above 0) counts. Without `showImprisoned` the killed are all dead and none
// imprisoned; with it the imprisoned are told apart from the dead.
struct TroopLine {
    std::string dead, wounded, imprisoned, survived;
};
TroopLine TroopDetailsLine(const RallyMemberReport& member, std::uint32_t tier, std::uint32_t type,
                           bool showImprisoned);

}  // namespace report_views
}  // namespace mail
}  // namespace bluegray
