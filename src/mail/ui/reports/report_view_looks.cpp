/*
 * Turns mail threads and battle reports into the plain values and marked-up strings that the
 * report views display, without touching the scene or keeping state between calls. HeaderLookOf
 * tells the kinds of thread apart by dynamic_cast, and GradientColour gives the colour for the
 * type it chose. SideColours is where the battle sides' names and headings both get their colours,
 * so the two agree. For the troop details, TroopDetailsRows settles which members are listed and
 * whether the imprisoned are told apart; that flag is meant for TroopDetailsLine, which works out
 * the counts of one tier and type.
 */
#include "mail/ui/reports/report_view_looks.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/model/mail_thread.hpp"
#include "mail/model/mail_thread_group.hpp"
#include "mail/model/report_group.hpp"
#include "mail/model/system_message.hpp"
#include "mail/reports/report_battle.hpp"
#include "mail/reports/report_fort.hpp"
#include "mail/reports/report_looks.hpp"
#include "mail/reports/report_notices.hpp"
#include "mail/reports/report_store_pack.hpp"
#include "model/ports/commander_names_port.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"
#include "platform/assets/assets.hpp"

namespace bluegray::mail::report_views {
namespace {

using ReportType = MailThreadReport::ReportType;

// Puts `text` between the tags as it stands. Server text must be escaped before it comes here:
// escaping the result would turn these tags into visible text as well.
std::string Coloured(const std::string& colour, const std::string& text) {
    return "<color=#" + colour + ">" + text + "</color>";
}

// The types whose header gradient follows the outcome; HeaderLookOf gives every other type the
// default gradient.
bool IsFight(ReportType type) {
    return type == ReportType::RallyPlayer || type == ReportType::RallyFort || type == ReportType::Attack ||
           type == ReportType::MonsterAttack;
}

}  // namespace

// Tries the system message first, then the group, then the report. `image` and `gradient` stay
// unset unless a branch sets them, and an unset one leaves what the previous thread showed, so a
// new branch must decide about both.
std::optional<HeaderLook> HeaderLookOf(const MailThreadData& thread) {
    HeaderLook look;
    if (const auto* message = dynamic_cast<const MailThreadSystemMessage*>(&thread)) {
        look.title = message->IsWelcomeBack ? texts::Term("WelcomeBackLetterMessageTitle")
                                            : Utils::EscapeRichText(message->Subject);
        look.showSubtitle = false;
        look.date = message->TimestampString;
        // The empty text is deliberate: it clears a banner left by the thread shown before, where
        // an unset image would keep it.
        look.image = message->IsWelcomeBack ? "welcome_back_report" : "";
        return look;
    }
    if (const auto* group = dynamic_cast<const MailThreadGroup*>(&thread)) {
        look.title = group->GetTitle();
        look.subtitle = group->GetSubtitle();
        // Both the first report and its timestamp may be missing; the date is then empty.
        if (group->FirstReport && group->FirstReport->TimestampString)
            look.date = *group->FirstReport->TimestampString;
        return look;
    }
    const auto* report = dynamic_cast<const MailThreadReport*>(&thread);
    if (report == nullptr) return std::nullopt;
    look.title = report->GetTitle();
    look.subtitle = report->GetSubtitle();
    // These branches refine the title and subtitle set just above, which stand for any report that
    // matches none of them.
    if (const auto* battle = dynamic_cast<const ReportBattle*>(report)) {
        look.title = battle->GetLightBattleStatus() + " " + battle->GetTitle();
        look.image = battle->IsWinner == ReportBattleResult::Lose ? "attackDefeat" : "attackWon";
    } else if (const auto* fort = dynamic_cast<const ReportFort*>(report)) {
        look.title = ReportLightStatus(*fort) + " " + fort->GetTitle();
        look.image = fort->IsWinner ? "attackWon" : "attackDefeat";
    } else if (const auto* monster = dynamic_cast<const ReportMonsterAttack*>(report)) {
        look.title = ReportLightStatus(*monster) + " " + monster->GetTitle();
        look.image = monster->HasWon ? "attackWon" : "attackDefeat";
    } else if (const auto* pack = dynamic_cast<const ReportStorePack*>(report)) {
        look.title = pack->ListingTitle();
        look.subtitle = pack->HeaderSubtitle();
        // The pack's art as it stands (a bundle's arrives with its asset).
        const SpritePtr& art = pack->PackSpriteValue();
        // A pack without art gives the empty text, so the banner is cleared and does not keep the
        // last report's picture.
        look.image = art ? art->name : std::string();
    } else if (dynamic_cast<const ReportShieldExpiration*>(report) != nullptr) {
        look.showSubtitle = false;
    }
    // The fight titles above contain at least the joining space, so this fallback serves only the
    // other kinds: the escaped server type, or "Report" when there is none.
    if (look.title.empty())
        look.title = Utils::EscapeRichText(report->ServerType ? *report->ServerType : std::string("Report"));
    // The type decides whether the outcome counts, the class then says where to read it. A fight
    // type whose object is none of the three classes leaves the gradient unset.
    if (IsFight(report->ClientType)) {
        if (const auto* battle = dynamic_cast<const ReportBattle*>(report))
            look.gradient = battle->IsWinner == ReportBattleResult::Win    ? GradientType::Victory
                            : battle->IsWinner == ReportBattleResult::Lose ? GradientType::Defeated
                                                                           : GradientType::Default;
        else if (const auto* fort = dynamic_cast<const ReportFort*>(report))
            look.gradient = fort->IsWinner ? GradientType::Victory : GradientType::Defeated;
        else if (const auto* monster = dynamic_cast<const ReportMonsterAttack*>(report))
            look.gradient = monster->HasWon ? GradientType::Victory : GradientType::Defeated;
    } else {
        // Set outright, not left unset, so that green or red from a fight opened earlier does not
        // stay behind this report.
        look.gradient = GradientType::Default;
    }
    look.date = report->UpdatedAtString;
    return look;
}

// Default and any value outside the enum leave the switch and get the neutral brown at the end.
Color GradientColour(GradientType type) {
    switch (type) {
        case GradientType::Victory:
            return Color{0.16f, 0.42f, 0.14f, 1};
        case GradientType::Defeated:
            return Color{0.52f, 0.12f, 0.1f, 1};
        case GradientType::Default:
            break;
    }
    return Color{0.22f, 0.2f, 0.17f, 1};
}

// Attacker first, defender second. The winner is green and the loser red; any text other than the
// two exact words, the empty one included, makes both sides orange.
std::pair<std::string, std::string> SideColours(std::string_view winner) {
    if (winner == "attacker") return {"008C00", "CC0000"};
    if (winner == "defender") return {"CC0000", "008C00"};
    return {"FF8800", "FF8800"};
}

// The acronym and the name are joined before escaping, so markup split between the two cannot form
// a tag.
std::string BattleSideName(const ReportBattle& report, bool asAttacker) {
    const auto [attackerColour, defenderColour] = SideColours(report.Winner);
    if (asAttacker)
        return Coloured(attackerColour,
                        Utils::EscapeRichText(report.AttackerAllianceAcronym + report.AttackerName));
    // A wonder that nobody held has no defending player, so its own name is shown, without a side
    // colour.
    if (report.DefenderName.empty() && report.IsWonder)
        return Utils::EscapeRichText(report.BattleDefenderName);
    return Coloured(defenderColour,
                    Utils::EscapeRichText(report.DefenderAllianceAcronym + report.DefenderName));
}

std::string BattleSideHeading(const ReportBattle& report, bool asAttacker) {
    const auto [attackerColour, defenderColour] = SideColours(report.Winner);
    return asAttacker ? Coloured(attackerColour, texts::Term("Attacker"))
                      : Coloured(defenderColour, texts::Term("Defender"));
}

// `side` is cast to PlayerSide for the name lookup. A rank of 0 means unranked and ends the line
// after the level: level 12 with rank 3 gives "<name> <b>Lvl. 12</b>, Rank: 3", with rank 0 only
// the part before the comma.
std::string CommanderLine(const ScoutReportCommander* commander, std::int32_t side, bool boldRank) {
    if (commander == nullptr) return texts::Term("NoLord");
    const std::string name =
        Ports::Get<CommanderNamesPort>().CommanderName(commander->Id, static_cast<PlayerSide>(side));
    std::string line = Utils::EscapeRichText(name) + " <b>Lvl. " + std::to_string(commander->Level) + "</b>";
    if (commander->Rank == 0) return line;
    const std::string rank = texts::Term("Rank") + ": " + std::to_string(commander->Rank);
    return line + ", " + (boldRank ? "<b>" + rank + "</b>" : rank);
}

// Walks the fixed display order, not the table's id order. An id missing from the table gets no
// cell, while one present with amount 0 still does; ids outside these five are ignored.
std::vector<ResourceCell> ResourceCells(const std::map<std::int32_t, std::int64_t>& table, bool lost) {
    // Food 4, wood 2, iron 3, stone 1, silver 5.
    static const std::pair<std::int32_t, const char*> order[] = {
        {4, "food"}, {2, "wood"}, {3, "iron"}, {1, "stone"}, {5, "silver"}};
    std::vector<ResourceCell> cells;
    for (const auto& [id, sprite] : order) {
        const auto found = table.find(id);
        if (found == table.end()) continue;
        cells.push_back(
            {id, std::string("icon_") + sprite,
             (lost ? "-" : "") + Utils::FormatNumberKilo(static_cast<std::int64_t>(found->second))});
    }
    return cells;
}

// The pointer returned belongs to the report and is valid only while the report keeps that node.
const JsonNode* BattleLoot(const ReportBattle& report, std::uint64_t ownId) {
    if (report.AttackerItemsGained && report.BattlePlayerSide == ReportBattleSide::Attacker)
        return report.AttackerItemsGained.get();
    // Member ids are 32-bit keys. Without the range check a larger `ownId` would be cut by the
    // cast and could match another member.
    if (report.DefenderItemsGained && ownId <= std::numeric_limits<std::uint32_t>::max() &&
        report.DefenderMembers.contains(static_cast<std::uint32_t>(ownId)))
        return report.DefenderItemsGained.get();
    return nullptr;
}

AttackDefenderBuffs::AttackDefenderBuffs(double attackerFraction, double defenderFraction, std::string suffix)
    : Suffix(std::move(suffix)) {
    const auto percent = [](double fraction) {
        const double value = std::trunc(fraction * 100);
        // Written as a negated comparison so that NaN, for which every comparison is false, also
        // ends as 0 together with negatives and fractions under one percent.
        if (!(value > 0)) return std::uint32_t{0};
        // Converting a double too large for the integer type is undefined behaviour, so large
        // values stop at the maximum before the cast.
        if (value >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
            return std::numeric_limits<std::uint32_t>::max();
        return static_cast<std::uint32_t>(value);
    };
    AttackerValue = percent(attackerFraction);
    DefenderValue = percent(defenderFraction);
}

// Uses find because the map is const and a missing bonus has to read as 0 without being inserted.
float BonusShare(const std::map<std::int32_t, float>& bonuses, std::int32_t bonusId) {
    const auto found = bonuses.find(bonusId);
    return found == bonuses.end() ? 0.0f : found->second;
}

AttackDefenderBuffs GetBonusValue(const ReportBattle& report, std::int32_t bonusId) {
    return AttackDefenderBuffs(static_cast<double>(BonusShare(report.AttackerBonuses, bonusId)),
                               static_cast<double>(BonusShare(report.DefenderBonuses, bonusId)), "%");
}

// Call it once per side with the values swapped: 15 against 10 gives a green "+15%" for one and a
// red "+10%" for the other, while 0 against 0 gives an orange "0%" without a plus.
std::string BuffValueText(std::uint32_t value, std::uint32_t other, const std::string& suffix) {
    const char* colour = value > other ? "008C00" : value == other ? "FF8800" : "CC0000";
    return Coloured(
        colour, (value != 0 ? "+" : "") + Utils::FormatNumber(static_cast<std::uint64_t>(value)) + suffix);
}

// Picks the side's members, commander and leader, sorts the members, then builds the rows.
// `attackerSide` has no effect on a fort rally, where only the attackers are listed.
std::vector<TroopDetailsRow> TroopDetailsRows(const MailThreadReport& report, bool attackerSide,
                                              std::uint64_t ownId) {
    // Points into the report's own table, and stays null for a report that is neither a fort rally
    // nor a battle; the result is then empty.
    const ReportBattle::Members* members = nullptr;
    std::shared_ptr<ScoutReportCommander> commander;
    std::int64_t leader = -1;
    if (const auto* fort = dynamic_cast<const ReportFort*>(&report)) {
        members = &fort->AttackerMembers;
        commander = fort->AttackerCommander;
        leader = fort->AttackerId;
    } else if (const auto* battle = dynamic_cast<const ReportBattle*>(&report)) {
        members = attackerSide ? &battle->AttackerMembers : &battle->DefenderMembers;
        commander = attackerSide ? battle->AttackerCommander : battle->DefenderCommander;
        leader = attackerSide ? battle->AttackerId : battle->DefenderId;
    }
    std::vector<TroopDetailsRow> rows;
    if (members == nullptr) return rows;
    // The members in the report's order, which each keeps in `Order`.
    std::vector<std::shared_ptr<RallyMemberReport>> ordered;
    for (const auto& [id, member] : *members) ordered.push_back(member);
    // Members with the same `Order` keep the sequence they had in the table. Null entries sort as
    // 0 and are dropped in the loop below.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return (a ? a->Order : 0) < (b ? b->Order : 0); });
    for (const auto& member : ordered) {
        if (!member) continue;
        TroopDetailsRow row;
        row.member = member;
        row.own = member->ID == ownId;
        if (static_cast<std::int64_t>(member->ID) == leader) row.commander = commander;
        // Inserting the player's row in front shifts the others without changing their order among
        // themselves: A, B, own, C becomes own, A, B, C.
        if (row.own)
            rows.insert(rows.begin(), std::move(row));
        else
            rows.push_back(std::move(row));
    }
    // Must wait until all rows are placed, since the player's row may have moved to the front
    // last. If the player is not on this side, the first member in report order opens.
    if (!rows.empty()) rows.front().expanded = true;
    // The player's own side tells the imprisoned apart; a fort rally's attackers always do.
    const ReportBattle::Members* ownSide = nullptr;
    if (const auto* battle = dynamic_cast<const ReportBattle*>(&report);
        battle != nullptr && dynamic_cast<const ReportFort*>(&report) == nullptr)
        ownSide = battle->UserIsAttacker ? &battle->AttackerMembers : &battle->DefenderMembers;
    // A null `ownSide` stands for the fort rally, where each row gets the flag. In a battle the
    // rows are checked against the player's side, whichever side is being listed.
    for (TroopDetailsRow& row : rows)
        row.showImprisoned = ownSide == nullptr || ownSide->count(row.member->ID) > 0;
    return rows;
}

// Looks up the tier and type in each of the member's troop sets and colours the counts.
TroopLine TroopDetailsLine(const RallyMemberReport& member, std::uint32_t tier, std::uint32_t type,
                           bool showImprisoned) {
    // Returns none both when the set is absent and when it lacks this tier and type, so that the
    // caller can tell "not listed" from a count of 0.
    const auto countOf = [tier, type](const std::shared_ptr<TroopsData>& set) -> std::optional<std::int64_t> {
        if (!set) return std::nullopt;
        for (const auto& troop : set->troops)
            if (troop && troop->tier == tier && troop->type == type) return troop->count;
        return std::nullopt;
    };
    const std::optional<std::int64_t> killed = countOf(member.TroopsKilled);
    const std::int64_t wounded = countOf(member.TroopsInjured).value_or(0);
    const std::int64_t survived = countOf(member.TroopsRemaining).value_or(0);
    std::int64_t dead = killed.value_or(0), imprisoned = 0;
    if (showImprisoned) {
        imprisoned = countOf(member.TroopsImprisoned).value_or(0);
        // The killed count includes the imprisoned, so 120 killed with 30 imprisoned shows 90
        // dead. Without a killed entry the dead are 0, not minus the imprisoned.
        dead = killed ? *killed - imprisoned : 0;
    }
    constexpr const char* kDefault = "3A3A3A";
    TroopLine line;
    // Anything under 1 is written as a plain "0", so a difference that came out negative does not
    // reach the label.
    line.dead = dead < 1 ? Coloured(kDefault, "0") : Coloured("CC0000", Utils::FormatNumber(dead));
    line.wounded = Coloured(kDefault, Utils::FormatNumber(wounded));
    line.imprisoned = Coloured(kDefault, Utils::FormatNumber(imprisoned));
    line.survived =
        survived < 1 ? Coloured(kDefault, "0") : Coloured("008C00", Utils::FormatNumber(survived));
    return line;
}

// The acronym's angle brackets are part of the visible name. Escaping comes after they are added,
// otherwise the label would read "<ABC>" as a tag.
std::string TroopDetailsName(const RallyMemberReport& member, bool own) {
    const std::string label =
        member.AllianceAcronym.empty() ? member.Name : "<" + member.AllianceAcronym + ">" + member.Name;
    return Coloured(own ? "008C00" : "3A3A3A", Utils::EscapeRichText(label));
}

std::string TroopDetailsTroops(const RallyMemberReport& member) {
    return texts::Term("Troops") + ": " + Utils::FormatNumber(static_cast<std::uint64_t>(member.TroopsCount));
}

namespace {

// Shared by the kills and wounds lines. The player's own term takes no name; the other term has
// its {PLAYER_NAME} replaced by the escaped name, while the term's own markup is left intact.
std::string CountLine(const RallyMemberReport& member, bool own, std::uint32_t count, const char* ownKey,
                      const char* otherKey) {
    if (count == 0) return {};
    const std::string label =
        member.AllianceAcronym.empty() ? member.Name : "<" + member.AllianceAcronym + ">" + member.Name;
    std::string line =
        own ? texts::Term(ownKey)
            : Utils::ReplaceAll(texts::Term(otherKey), "{PLAYER_NAME}", Utils::EscapeRichText(label));
    return line + ": <b>" + Utils::FormatNumber(static_cast<std::uint64_t>(count)) + "</b>";
}

}  // namespace

std::string TroopDetailsKills(const RallyMemberReport& member, bool own) {
    return CountLine(member, own, member.TroopsKilledBy, "TroopsKilledYourArmy", "TroopsKilled");
}

std::string TroopDetailsWounds(const RallyMemberReport& member, bool own) {
    return CountLine(member, own, member.TroopsInjuredBy, "TroopsInjuredYourArmy", "TroopsInjured");
}

}  // namespace bluegray::mail::report_views
