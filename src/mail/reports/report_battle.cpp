/*
 * Turns the JSON entry of one fight into a ReportBattle with its fields ready for display. The
 * constructor does nearly all the work in one pass: it finds which side lists the player, reads
 * both sides through the helpers in the unnamed namespace, then derives the result, the resources,
 * the bonus order and the title. Later steps read fields that earlier ones set, so the order of
 * its blocks matters. The body and status getters afterwards only combine those fields with
 * translated words.
 */
#include "mail/reports/report_battle.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/reports/report_reads.hpp"
#include "model/state/game.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"

namespace bluegray {
namespace {

using report_reads::Colored;
using report_reads::OwnId;
using report_reads::OwnSide;
using report_reads::RequireObject;
constexpr auto BattleNumber = report_reads::Number;
constexpr auto BattleMember = report_reads::Member;
constexpr auto BattleInt = report_reads::Int;
constexpr auto BattleUInt = report_reads::UInt;
constexpr auto BattleIntOrZero = report_reads::IntOrZero;
constexpr auto BattleText = report_reads::Text;

// The side's hero, or the experience of its commander when it has none.
ReportBattle::SideHero BattleSideHeroOf(const JsonNode* side) {
    ReportBattle::SideHero hero;
    const JsonNode* found = BattleMember(side, "hero");
    // Presence alone decides this: a "hero" that is no object still counts as a hero, with level
    // and experience left at 0, and the commander is not tried in its place.
    hero.HasHero = found != nullptr;
    const JsonNode* source = found != nullptr ? found : BattleMember(side, "commander");
    if (source == nullptr || !source->is_object()) return hero;
    // A commander's level is not taken over, so Level stays 0 for a side without a hero.
    if (hero.HasHero) hero.Level = BattleIntOrZero(source, "level");
    hero.XpEarned = BattleIntOrZero(source, "xpEarned");
    const JsonNode* bonus = BattleMember(source, "xpBonus");
    hero.XpBonus =
        bonus != nullptr && bonus->is_number() ? static_cast<float>(bonus->to_number<double>()) : 0.0f;
    return hero;
}

// Reads the "bonuses" object, whose keys are bonus types written as text, into a map by type. A
// missing or wrongly typed object gives an empty map rather than an error.
std::map<std::int32_t, float> BonusesOf(const JsonNode* side) {
    std::map<std::int32_t, float> bonuses;
    const JsonNode* node = BattleMember(side, "bonuses");
    if (node == nullptr || !node->is_object()) return bonuses;
    for (const auto& member : node->get_object()) {
        std::int32_t type = 0;
        const std::string_view key = member.key();
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
        // The whole key must be a number that fits 32 bits: "13" becomes type 13, while "13a",
        // "+13" and an empty key are skipped. Checking the end pointer is what rejects "13a",
        // since from_chars would stop after the digits without an error.
        if (error != std::errc{} || end != key.data() + key.size()) continue;
        const JsonNode& value = member.value();
        // A value that is no number still makes an entry, with 0. Two spellings of one type, such
        // as "13" and "013", share an entry and the later one counts.
        bonuses[type] = value.is_number() ? static_cast<float>(value.to_number<double>()) : 0.0f;
    }
    return bonuses;
}

ReportBattle::Members MembersOf(const JsonNode* side) {
    ReportBattle::Members members;
    const JsonNode* list = BattleMember(side, "members");
    if (list == nullptr || !list->is_array()) return members;
    for (const JsonNode& element : list->get_array()) {
        // Members get no alliance tag here: the side's tags are read after them.
        auto member = std::make_shared<RallyMemberReport>(element, std::string());
        // The map sorts by id, so the server's order would be lost without this. The size is taken
        // before the insertion, which numbers the members 0, 1, 2 and so on.
        member->Order = static_cast<std::uint32_t>(members.size());
        // emplace leaves an existing entry alone and reports false, so a repeated id is noticed
        // here instead of silently dropping a member.
        if (!members.emplace(member->ID, member).second)
            throw ReportFormatError("member " + std::to_string(member->ID) + " listed twice");
    }
    return members;
}

// A side's "itemsGained" array, kept for the loot list; none without one.
std::shared_ptr<JsonNode> ItemsGainedOf(const JsonNode* side) {
    const JsonNode* items = BattleMember(side, "itemsGained");
    // The array is copied into its own node, so the list does not hang on the report passed to the
    // constructor.
    return items != nullptr && items->is_array() ? std::make_shared<JsonNode>(*items) : nullptr;
}

std::string Kilo(std::int32_t value) {
    return Utils::FormatNumberKilo(static_cast<std::int64_t>(value));
}

// Builds the commander's snapshot and settles its side: the commander's own "side" if given,
// otherwise the player's. Without a commander it returns null and leaves *sideValue untouched, so
// the caller must have set it beforehand.
std::shared_ptr<mail::ScoutReportCommander> CommanderOf(const JsonNode* side, std::int32_t* sideValue) {
    const JsonNode* commander = BattleMember(side, "commander");
    if (commander == nullptr) return nullptr;
    if (!commander->is_object()) throw ReportFormatError("\"commander\" is no object");
    const JsonNode* ownSide = BattleMember(commander, "side");
    *sideValue = ownSide != nullptr ? BattleInt(commander, "side") : OwnSide();
    auto snapshot = std::make_shared<mail::ScoutReportCommander>(*commander);
    // Set after the snapshot is built, so that the fallback side also reaches a commander whose
    // JSON names none.
    snapshot->Side = *sideValue;
    return snapshot;
}

// ItemsGainedOf answers null both for a missing list and for one of the wrong type. This check
// keeps the second case from passing as "no items".
void CheckItemsGained(const JsonNode* side) {
    const JsonNode* items = BattleMember(side, "itemsGained");
    if (items != nullptr && !items->is_array()) throw ReportFormatError("\"itemsGained\" is no array");
}

}  // namespace

// The groups and the types within them are in display order, not sorted (34 stands before 32). The
// table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::vector<std::int32_t>>& ReportBattle::GeneralBonuses() {
    static const std::vector<std::vector<std::int32_t>> groups = {
        {13, 14, 15}, {34, 32, 33}, {19, 25, 37, 45}, {16, 22, 39, 46}, {18, 24, 38, 44}, {17, 23, 58, 59},
    };
    return groups;
}

// Reads the sides first and derives the rest afterwards. An exception from any step leaves no
// object behind, so a half-read report is never seen.
ReportBattle::ReportBattle(const JsonNode& report) : MailThreadReport(report) {
    IsRallyReport = ClientType == ReportType::RallyPlayer;
    const JsonNode& details = RequireObject(&report, "details");
    const JsonNode& attacker = RequireObject(&details, "attacker");
    const JsonNode& defender = RequireObject(&details, "defender");
    const std::uint64_t own = OwnId();

    AttackerMembers = MembersOf(&attacker);
    // Being listed among a side's members is what makes the player part of that side; the side's
    // own "id" is not consulted. A player found in neither list keeps the initial Attacker for
    // both BattlePlayerSide and RallySide.
    UserIsAttacker = AttackerMembers.contains(static_cast<std::uint32_t>(own));
    if (UserIsAttacker) BattlePlayerSide = ReportBattleSide::Attacker;
    DefenderMembers = MembersOf(&defender);
    UserIsDefender = DefenderMembers.contains(static_cast<std::uint32_t>(own));
    if (UserIsDefender) BattlePlayerSide = RallySide = ReportBattleSide::Defender;

    const JsonNode* battleAt = BattleMember(&details, "battleAt");
    BattleX = static_cast<float>(BattleNumber(BattleMember(battleAt, "x")));
    BattleY = static_cast<float>(BattleNumber(BattleMember(battleAt, "y")));
    IsDefinedKingdom = KingdomsHandler::IsKingdomDefined(GridVector{BattleX, BattleY});
    Winner = BattleText(&details, "winner");
    // Whole numbers of each side's position, as the map takes them.
    const auto locationOf = [](const JsonNode* side) -> std::optional<SideLocation> {
        const JsonNode* location = BattleMember(side, "location");
        if (location == nullptr || !location->is_object()) return std::nullopt;
        return SideLocation{static_cast<float>(std::trunc(BattleNumber(BattleMember(location, "x")))),
                            static_cast<float>(std::trunc(BattleNumber(BattleMember(location, "y"))))};
    };
    AttackerCoordinates2D = locationOf(&attacker);
    DefenderCoordinates2D = locationOf(&defender);

    AttackerId = BattleInt(&attacker, "id");
    AttackerName = BattleText(&attacker, "name");
    // The angle brackets become part of the stored tag, for example "<ABC>". They look like
    // markup, which is why the labels are escaped before they enter a title or subtitle.
    if (BattleMember(&attacker, "allianceAcronym") != nullptr)
        AttackerAllianceAcronym = "<" + BattleText(&attacker, "allianceAcronym") + ">";
    AttackerPowerLost = BattleInt(&attacker, "powerLost");
    AttackerInitialTroopsAmount = BattleInt(&attacker, "initialTroopsAmount");
    AttackerTroopsLostAmount = BattleInt(&attacker, "troopsLostAmount");
    AttackerTroopsImprisonedAmount = BattleInt(&attacker, "troopsImprisonedAmount");
    AttackerTroopsWoundedAmount = BattleInt(&attacker, "troopsInjuredAmount");
    AttackerTroopsKilledAmount = BattleInt(&attacker, "troopsKilledAmount");
    std::int32_t attackerSide = OwnSide();
    // With a hero present the commander stays null, and SideRows then leaves out the experience
    // row.
    if (BattleMember(&attacker, "hero") == nullptr) AttackerCommander = CommanderOf(&attacker, &attackerSide);
    // SideRows receives plain values, so the side's numbers and its commander must be read before
    // this call.
    AttackerBattleData =
        SideRows(UserIsAttacker, AttackerCommander.get(), AttackerPowerLost, AttackerInitialTroopsAmount,
                 AttackerTroopsLostAmount, AttackerTroopsKilledAmount, AttackerTroopsImprisonedAmount,
                 AttackerTroopsWoundedAmount);
    // Only remembered here: whether gains or losses are listed depends on RallySide, which is
    // settled further down. The pointer refers into the report's JSON and is not kept beyond the
    // constructor.
    const JsonNode* gained = BattleMember(&attacker, "resourcesGained");
    CheckItemsGained(&attacker);
    AttackerItemsGained = ItemsGainedOf(&attacker);
    AttackerBonuses = BonusesOf(&attacker);

    // A defender may come without an id, and 0 stands for that; the attacker's id is read without
    // such a fallback.
    DefenderId = BattleMember(&defender, "id") != nullptr ? BattleInt(&defender, "id") : 0;
    DefenderName = BattleText(&defender, "name");
    if (BattleMember(&defender, "allianceAcronym") != nullptr)
        DefenderAllianceAcronym = "<" + BattleText(&defender, "allianceAcronym") + ">";
    DefenderPowerLost = BattleInt(&defender, "powerLost");
    DefenderInitialTroopsAmount = BattleIntOrZero(&defender, "initialTroopsAmount");
    DefenderTroopsWoundedAmount = BattleInt(&defender, "troopsInjuredAmount");
    DefenderTroopsKilledAmount = BattleInt(&defender, "troopsKilledAmount");
    DefenderTroopsImprisonedAmount = BattleInt(&defender, "troopsImprisonedAmount");
    // Must follow the two reads above and precede the rows and LostAllTroops, which use it. With
    // 30 wounded and 70 killed the loss is 100.
    DefenderTroopsLostAmount = DefenderTroopsWoundedAmount + DefenderTroopsKilledAmount;
    // Besides being stored, this number picks the wonder's name: type 3 looks up the term
    // "WonderName3".
    DefenderWonderId = BattleInt(&defender, "type");
    std::int32_t defenderSide = OwnSide();
    if (BattleMember(&defender, "hero") == nullptr) DefenderCommander = CommanderOf(&defender, &defenderSide);
    DefenderBattleData =
        SideRows(UserIsDefender, DefenderCommander.get(), DefenderPowerLost, DefenderInitialTroopsAmount,
                 DefenderTroopsLostAmount, DefenderTroopsKilledAmount, DefenderTroopsImprisonedAmount,
                 DefenderTroopsWoundedAmount);
    CheckItemsGained(&defender);
    DefenderItemsGained = ItemsGainedOf(&defender);
    const JsonNode* lost = BattleMember(&defender, "resourcesLost");
    DefenderBonuses = BonusesOf(&defender);

    AttackerHero = BattleSideHeroOf(&attacker);
    DefenderHero = BattleSideHeroOf(&defender);
    if (const auto& other = UserIsAttacker ? DefenderCoordinates2D : AttackerCoordinates2D)
        BattleReport3DCoords =
            KingdomsHandler::GetDisplayCoordinatesWithKingdomVector(GridVector{other->x, other->y});

    // RallySide could so far only have been moved to Defender. This has the last word before the
    // resources are chosen.
    if (UserIsAttacker) RallySide = ReportBattleSide::Attacker;

    const std::string target = BattleText(&details, "targetType");
    // A target that is neither of these two texts leaves the initial Gathering, and so counts as
    // an attack on a tile below.
    if (target == "Player") TargetType = ReportTargetType::Player;
    if (target == "Wonder") TargetType = ReportTargetType::Wonder;
    IsWonder = TargetType == ReportTargetType::Wonder;
    TranslatedWonderName = texts::Term("WonderName" + std::to_string(DefenderWonderId));
    // A wonder without a named defender is called by the wonder's own name; otherwise the tag and
    // name are joined, as in "<ABC>Rook".
    BattleDefenderName =
        DefenderName.empty() && IsWonder ? TranslatedWonderName : DefenderAllianceAcronym + DefenderName;

    // The result is seen from the player's side: winner "attacker" is a Win for an attacking
    // player and a Lose for a defending one. A text outside the three known ones leaves IsWinner
    // at its initial value.
    const bool playerAttacks = BattlePlayerSide == ReportBattleSide::Attacker;
    if (Winner == "attacker")
        IsWinner = playerAttacks ? ReportBattleResult::Win : ReportBattleResult::Lose;
    else if (Winner == "defender")
        IsWinner = playerAttacks ? ReportBattleResult::Lose : ReportBattleResult::Win;
    else if (Winner == "none")
        IsWinner = ReportBattleResult::Draw;

    // The attacker's view lists what was gained, the defender's what was lost.
    const JsonNode* resources = RallySide == ReportBattleSide::Attacker ? gained : lost;
    if (resources != nullptr && resources->is_object()) {
        for (const auto& entry : resources->get_object()) {
            std::int32_t kind = 0;
            const std::string_view key = entry.key();
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), kind);
            // Same key rule as in BonusesOf: a key that is not wholly a number is skipped. The map
            // then lists the resources by ascending kind.
            if (error == std::errc{} && end == key.data() + key.size())
                ResourcesList[kind] = static_cast<std::int64_t>(BattleNumber(&entry.value()));
        }
    }

    IsAttackOnTile = TargetType == ReportTargetType::Gathering;
    // A defender on a tile needs every troop lost and none wounded: 500 of 500 killed qualifies,
    // 450 killed and 50 wounded does not, although the loss is also 500. For an attacker the equal
    // totals are enough, whatever the number of wounded.
    LostAllTroops =
        (IsAttackOnTile && BattlePlayerSide == ReportBattleSide::Defender &&
         DefenderTroopsWoundedAmount == 0 && DefenderInitialTroopsAmount == DefenderTroopsLostAmount) ||
        (playerAttacks && AttackerInitialTroopsAmount == AttackerTroopsLostAmount);

    // Flattens the groups in order, keeping the first place of a type met twice. The present table
    // gives 22 types, and a rally adds its two at the end for 24.
    for (const auto& group : GeneralBonuses())
        for (std::int32_t type : group)
            if (std::find(AppliedBonuses.begin(), AppliedBonuses.end(), type) == AppliedBonuses.end())
                AppliedBonuses.push_back(type);
    if (IsRallyReport)
        for (std::int32_t type : RallyBonuses)
            if (std::find(AppliedBonuses.begin(), AppliedBonuses.end(), type) == AppliedBonuses.end())
                AppliedBonuses.push_back(type);

    // Comes last because it reads the names, the target flags and the player's side.
    SetTitleAndSubtitle();
}

// Builds one side's rows from the values passed in. Take 1000 troops, 100 killed, 20 of them
// imprisoned, and 50 wounded. The player's own side shows 80 killed, 20 imprisoned and 850
// survived; the other side shows 100 killed, 0 imprisoned and 850 survived.
ReportBattle::Rows ReportBattle::SideRows(bool playersSide, const mail::ScoutReportCommander* commander,
                                          std::int32_t powerLost, std::int32_t initial, std::int32_t lost,
                                          std::int32_t killed, std::int32_t imprisoned,
                                          std::int32_t wounded) const {
    // Zeroing the number here, before both rows use it, folds the imprisoned back into the killed,
    // so the two rows still add up to the same total.
    const std::int32_t shownImprisoned = playersSide ? imprisoned : 0;
    Rows rows;
    const auto put = [&rows](std::string label, std::string value) {
        report_reads::PutRow(rows, std::move(label), std::move(value));
    };
    const std::string bullet = "\u2022 ";
    if (commander != nullptr) put(texts::Term("LordXP"), Kilo(commander->XpEarned));
    // The minus is added as text in front of a positive loss; a loss of 0 gets none, which avoids
    // "-0".
    put(texts::Term("Power"), Colored("#CC0000", ShouldUseMinus(powerLost) + Kilo(powerLost)));
    put(texts::Term("Troops"), Kilo(initial));
    put(texts::Term("TroopsLost"), Colored("#CC0000", Kilo(lost)));
    put(bullet + texts::Term("Killed"), Colored("#CC0000", Kilo(killed - shownImprisoned)));
    put(bullet + texts::Term("BattleReportImprisoned"), Colored("#CC0000", Kilo(shownImprisoned)));
    put(bullet + texts::Term("Wounded"), Colored("#CC0000", Kilo(wounded)));
    // Imprisoned troops are not subtracted again, as the killed already include them.
    put(texts::Term("Survived"), Colored("#008C00", Kilo(initial - killed - wounded)));
    return rows;
}

// The two texts rank the cases differently. A rally decides the title before a wonder does, but
// the subtitle ignores rallies, so a rally on a wonder has coordinates in its title and the
// wonder's name in its subtitle.
void ReportBattle::SetTitleAndSubtitle() {
    const std::string coordinates = KingdomsHandler::GetDisplayCoordinatesWithKingdomString(BattleX, BattleY);
    // Escaped before being put into the translated text: escaping the finished sentence would also
    // disable the markup of the translation itself.
    const std::string attackerLabel = Utils::EscapeRichText(AttackerAllianceAcronym + AttackerName);
    const std::string defenderLabel = Utils::EscapeRichText(BattleDefenderName);
    if (IsRallyReport)
        _reportTitle = texts::Term("RallyMessageTitle") + " " + coordinates;
    else if (IsWonder)
        _reportTitle = Utils::ReplaceAll(texts::Term("WonderBattleReportHeader"), "{BUILDING_NAME}",
                                         Utils::EscapeRichText(TranslatedWonderName));
    else
        _reportTitle = texts::Term("BattleAt") + " " + coordinates;

    // The placeholder takes the opponent's label: a defending player reads the attacker's name,
    // and anyone else the defender's.
    const bool defends = BattlePlayerSide == ReportBattleSide::Defender;
    if (IsWonder)
        _reportSubtitle =
            attackerLabel + " " + texts::Term("Attacked") + " " + Utils::EscapeRichText(TranslatedWonderName);
    else if (IsAttackOnTile)
        _reportSubtitle = defends ? Utils::ReplaceAll(texts::Term("HaveAttackedGatheringReportSubTitle"),
                                                      "{PLAYER_NAME}", attackerLabel)
                                  : Utils::ReplaceAll(texts::Term("HaveBeenAttackedGatheringReportSubTitle"),
                                                      "{PLAYER_NAME}", defenderLabel);
    else
        _reportSubtitle = defends ? Utils::ReplaceAll(texts::Term("HaveAttackedReportSubTitle"),
                                                      "{PLAYER_NAME}", attackerLabel)
                                  : Utils::ReplaceAll(texts::Term("HaveBeenAttackedReportSubTitle"),
                                                      "{PLAYER_NAME}", defenderLabel);
}

// Empty unless the player's whole army was lost. The imprisoned count is written in full here, not
// shortened as in the rows.
std::string ReportBattle::GetBody() const {
    if (!LostAllTroops) return {};
    const std::int32_t imprisoned =
        UserIsAttacker ? AttackerTroopsImprisonedAmount : DefenderTroopsImprisonedAmount;
    return texts::Term("BattleReportArmyWipedOut") + "\n\n" +
           Utils::ReplaceAll(texts::Term("BattleReportArmyWipedOutImprisoned"), "{AMOUNT}",
                             Utils::FormatNumber(static_cast<std::int64_t>(imprisoned)));
}

std::string ReportBattle::GetDarkBattleStatus() const {
    // Win leaves the switch for the return below it, so the function has a result on every path.
    switch (IsWinner) {
        case ReportBattleResult::Lose:
            return Colored("#CC0000", texts::Term("Defeat") + "!");
        case ReportBattleResult::Draw:
            return Colored("#FF8800", texts::Term("Draw") + "!");
        case ReportBattleResult::Win:
            break;
    }
    return Colored("#008C00", texts::Term("Victory") + "!");
}

// Same words as the dark variant, with lighter colours for defeat and victory; a draw has one
// colour in both.
std::string ReportBattle::GetLightBattleStatus() const {
    switch (IsWinner) {
        case ReportBattleResult::Lose:
            return Colored("#FFA8A8", texts::Term("Defeat") + "!");
        case ReportBattleResult::Draw:
            return Colored("#FF8800", texts::Term("Draw") + "!");
        case ReportBattleResult::Win:
            break;
    }
    return Colored("#CDEB8B", texts::Term("Victory") + "!");
}

}  // namespace bluegray
