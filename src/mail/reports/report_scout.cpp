/*
 * Turns one scouting entry from the server into a complete report record at construction. The
 * constructor copies out the target's fields, sends its own troops through Breakdown and the other
 * troop groups through FurtherGroup, then derives the flags that say who reads the report and what
 * was scouted. SetTitleAndSubtitle runs last because it composes its texts from those fields.
 * Absent optional parts stay null, empty or at their defaults, while a broken required part throws
 * and leaves no record.
 */
#include "mail/reports/report_scout.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/reports/report_reads.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/state/game.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"

namespace bluegray {
namespace {

using report_reads::Int;
using report_reads::Int64;
using report_reads::Member;
using report_reads::Object;
using report_reads::OwnId;
using report_reads::OwnSide;
using report_reads::RequireObject;

// An absent key becomes an empty optional, which keeps "not seen by the scouts" apart from a value
// of zero.
std::optional<JsonNode> Copy(const JsonNode* node) {
    return node != nullptr ? std::optional<JsonNode>(*node) : std::nullopt;
}

// The scouter's id: a whole number, or a text of one; anything else is a format error.
std::uint64_t ScouterId(const JsonNode* attacker) {
    // Numbers are taken directly when they are not negative; the rest goes through text. A text
    // "42" gives 42, while "42x", "-1" and an absent id all end in the throw below.
    const JsonNode* id = Member(attacker, "id");
    if (id != nullptr && id->is_uint64()) return id->get_uint64();
    if (id != nullptr && id->is_int64() && id->get_int64() >= 0)
        return static_cast<std::uint64_t>(id->get_int64());
    std::string text = id == nullptr     ? std::string()
                       : id->is_string() ? std::string(id->get_string())
                                         : serialize(*id);
    std::uint64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The end check makes the whole text count: from_chars alone would accept "42x" as 42 and stop
    // at the x.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        throw ReportFormatError("Cannot parse " + text + " to ulong");
    return parsed;
}

// Reads a group other than the target's own troops. A null result means the entry has no such
// group; a group without counts still gives an object, with HasTroops false.
std::shared_ptr<ReportScout::AditionalTroops> FurtherGroup(const JsonNode* group) {
    if (group == nullptr) return nullptr;
    auto troops = std::make_shared<ReportScout::AditionalTroops>();
    const JsonNode* count = Member(group, "count");
    // Each count is kept twice: the node as sent, whose presence tells that this kind of count
    // came, and the number that decides HasTroops.
    if (const JsonNode* estimated = Member(count, "estimated")) {
        troops->Number.firstNode = *estimated;
        troops->EstimatedTroops = Int64(count, "estimated");
    }
    if (const JsonNode* total = Member(count, "total")) {
        troops->Number.secondNode = *total;
        troops->TotalTroops = Int64(count, "total");
    }
    const JsonNode* details = Member(group, "details");
    troops->Details.estimated = Copy(Member(details, "estimated"));
    troops->Details.total = Copy(Member(details, "total"));
    troops->HasTroops = troops->EstimatedTroops >= 1 || troops->TotalTroops > 0;
    return troops;
}

// One breakdown ("estimated" or "total") of the own troops; sets the kind it holds.
std::shared_ptr<DoubleNodes> Breakdown(const JsonNode* node, ReportScout::TroopsTypeDefinition byTypes,
                                       ReportScout::TroopsTypeDefinition byTiers,
                                       ReportScout::TroopsTypeDefinition& kind) {
    // Tiers are read after types, so they set the kind when both came, though both nodes are kept.
    // With neither, the kind passed in stays as it was.
    auto nodes = std::make_shared<DoubleNodes>();
    if (const JsonNode* types = Member(node, "types")) {
        kind = byTypes;
        nodes->firstNode = *types;
    }
    if (const JsonNode* tiers = Member(node, "tiers")) {
        kind = byTiers;
        nodes->secondNode = *tiers;
        nodes->TiersTroopsData = TroopsData::Create(tiers);
    }
    return nodes;
}

// The angle brackets around the tag are escaped together with the name, so "<ABC>Bob" shows as
// written instead of being taken for markup.
std::string Tagged(const std::string& acronym, const std::string& name) {
    return acronym.empty() ? Utils::EscapeRichText(name) : Utils::EscapeRichText("<" + acronym + ">" + name);
}

}  // namespace

// A building without a type or level keeps 0 for it and is still listed.
ScoutReportScoutedBuilding::ScoutReportScoutedBuilding(const JsonNode& node) {
    if (Member(&node, "type") != nullptr) Type = Int(&node, "type");
    if (Member(&node, "level") != nullptr) Level = Int(&node, "level");
}

std::string ScoutReportScoutedBuilding::GetName() const {
    return Ports::Get<BuildingsPort>().BuildingName(Type);
}

// An object {"2": 150, "7": 30} gives only 2 to 150, since 7 is no troop type. Null or a node that
// is no object gives an empty map.
std::map<std::int32_t, std::int64_t> ReportScout::GetTroopsNames(const JsonNode* troops) {
    std::map<std::int32_t, std::int64_t> names;
    if (troops == nullptr || !troops->is_object()) return names;
    for (const auto& member : troops->get_object()) {
        std::int32_t type = 0;
        if (!report_reads::KeyNumber(member.key(), type) || type < 1 || type > 4) continue;
        names[type] = static_cast<std::int64_t>(report_reads::Number(&member.value()));
    }
    return names;
}

ReportScout::ReportScout(const JsonNode& report) : MailThreadReport(report) {
    const JsonNode& details = RequireObject(&report, "details");
    const JsonNode* attacker = Member(&details, "attacker");
    // The defender is required here; a missing attacker passes this point but still throws in
    // ScouterId, which finds no id.
    const JsonNode& defender = RequireObject(&details, "defender");

    const JsonNode* battleAt = Member(&details, "battleAt");
    // Without a position the coordinates stay 0, 0 and IsDefinedKingdom stays true.
    if (battleAt != nullptr) {
        ScoutCoordinates[0] = static_cast<float>(Int(battleAt, "x"));
        ScoutCoordinates[1] = static_cast<float>(Int(battleAt, "y"));
        IsDefinedKingdom =
            KingdomsHandler::IsKingdomDefined(GridVector{ScoutCoordinates[0], ScoutCoordinates[1]});
    }

    IsAntiscout = report_reads::Bool(&details, "antiscout");
    // A target type other than these two, or none, keeps the default Gathering, which later makes
    // the report a tile scout.
    const std::string target = report_reads::Text(&details, "targetType");
    if (target == "Player") TargetType = ReportTargetType::Player;
    if (target == "Wonder") TargetType = ReportTargetType::Wonder;
    ScouterUserId = ScouterId(attacker);
    ScouterUserName = report_reads::Text(attacker, "name");
    ScouterAllianceAcronym = report_reads::Text(attacker, "allianceAcronym");
    ScoutedUserId = Int(&defender, "id");
    ScoutedUserName = report_reads::Text(&defender, "name");
    ScoutedAllianceAcronym = report_reads::Text(&defender, "allianceAcronym");
    // Keys that are no numbers are skipped; unlike GetTroopsNames, no range of kinds is enforced
    // here.
    if (const JsonNode* resources = Object(&defender, "resources")) {
        for (const auto& member : resources->get_object()) {
            std::int32_t kind = 0;
            if (report_reads::KeyNumber(member.key(), kind))
                ScoutedResources[kind] = static_cast<std::int64_t>(report_reads::Number(&member.value()));
        }
    }
    ScoutedWonderId = Int(&defender, "type");

    if (const JsonNode* troops = Object(&defender, "troops")) {
        ScoutedTroops = std::make_shared<Troops>();
        const JsonNode* count = Member(troops, "count");
        ScoutedTroops->Number.firstNode = Copy(Member(count, "estimated"));
        ScoutedTroops->Number.secondNode = Copy(Member(count, "total"));
        // The order of these three steps ranks the breakdowns, as each overwrites TroopsTypes.
        // Estimated types with total types and tiers moves it from EstimatedTypes to TotalTypes
        // and ends at TotalTiers; names, read last, override them all.
        if (const JsonNode* breakdown = Object(troops, "details")) {
            if (const JsonNode* estimated = Member(breakdown, "estimated"))
                ScoutedTroops->Details.estimated =
                    Breakdown(estimated, TroopsTypeDefinition::EstimatedTypes,
                              TroopsTypeDefinition::EstimatedTiers, TroopsTypes);
            if (const JsonNode* total = Member(breakdown, "total"))
                ScoutedTroops->Details.total = Breakdown(total, TroopsTypeDefinition::TotalTypes,
                                                         TroopsTypeDefinition::TotalTiers, TroopsTypes);
            if (const JsonNode* names = Member(breakdown, "names")) {
                TroopsTypes = TroopsTypeDefinition::TypeNames;
                ScoutedTroops->Details.names = *names;
            }
        }
    }
    const JsonNode* reinforcements = Object(&defender, "reinforcements");
    ScoutedReinforcedTroops = FurtherGroup(reinforcements);
    if (reinforcements != nullptr) {
        if (const JsonNode* players = Member(reinforcements, "players")) {
            // The count is read on its own and not checked against the length of the name list.
            ScoutedReinforcingPlayersCount = Int(players, "count");
            if (const JsonNode* names = Member(players, "details")) {
                if (!names->is_array())
                    throw ReportFormatError("reinforcing players' \"details\" is no array");
                // An entry that is no text is kept as its JSON text, so the number 42 is listed as
                // "42".
                for (const JsonNode& name : names->get_array())
                    ScoutedReinforcingPlayers.push_back(name.is_string() ? std::string(name.get_string())
                                                                         : serialize(name));
            }
        }
    }
    ScoutedRalliedTroops = FurtherGroup(Object(&defender, "rally"));
    ScoutedPrisonersTroops = FurtherGroup(Object(&defender, "imprisoned"));
    ScoutedInjuredTroops = FurtherGroup(Object(&defender, "injured"));
    ScoutedLiberatingTroops = FurtherGroup(Object(&defender, "liberating"));
    ScoutedHealingTroops = FurtherGroup(Object(&defender, "healing"));

    // Unlike the reinforcing players' list, buildings that are no array are ignored without an
    // error.
    if (const JsonNode* buildings = Member(&defender, "buildings");
        buildings != nullptr && buildings->is_array())
        for (const JsonNode& building : buildings->get_array()) Buildings.emplace_back(building);
    // The sort has to be a stable one: std::sort could reorder buildings of the same level.
    std::stable_sort(Buildings.begin(), Buildings.end(),
                     [](const auto& a, const auto& b) { return a.Level > b.Level; });

    HeroLevel = Copy(Member(&defender, "heroLevel"));
    DefenderAvatarId = Copy(Member(&defender, "avatarId"));
    // A missing side falls back to the reader's own. It must be settled before the commander below
    // takes it over.
    DefenderPlayerSide = Member(&defender, "side") != nullptr ? Int(&defender, "side") : OwnSide();
    if (const JsonNode* commander = Member(&defender, "commander")) {
        if (!commander->is_object()) throw ReportFormatError("\"commander\" is no object");
        DefenderCommander = std::make_shared<mail::ScoutReportCommander>(*commander);
        DefenderCommander->Side = DefenderPlayerSide;
    }

    // These flags need the scouter's id and TargetType from above, and the texts below depend on
    // them.
    IScouted = ScouterUserId == OwnId();
    IsOnTileScout = TargetType == ReportTargetType::Gathering;
    IsWonder = TargetType == ReportTargetType::Wonder;
    SetTitleAndSubtitle();
}

// Composes the title, target name and subtitle. The title and target name need a known kingdom;
// the subtitle is built in either case.
void ReportScout::SetTitleAndSubtitle() {
    const GridVector at{ScoutCoordinates[0], ScoutCoordinates[1]};
    if (KingdomsHandler::IsKingdomDefined(at)) {
        const std::string wonderName = texts::Term("WonderName" + std::to_string(ScoutedWonderId));
        const std::string place =
            IsWonder ? wonderName : KingdomsHandler::GetDisplayCoordinatesWithKingdomString(at);
        _reportTitle = texts::Term(IsAntiscout ? "AntiScoutScoutAt" : "ScoutAt") + " " + place;
        // A wonder with no defender name goes by the wonder's own name, so the subtitle still has
        // something to show.
        ScoutTargetName = IsWonder && ScoutedUserName.empty() ? wonderName : ScoutedUserName;
    }
    // The scouter's wording differs only by antiscout; the scouted side's also tells a tile from
    // other targets. Every branch sets the term, so it is never null below.
    const char* term = nullptr;
    if (IScouted)
        term = IsAntiscout ? "AntiScoutHaveScouted" : "HaveScouted";
    else if (IsAntiscout)
        term =
            IsOnTileScout ? "AntiScoutTileHaveBeenScoutedReportTitle" : "AntiScoutHaveBeenScoutedReportTitle";
    else
        term = IsOnTileScout ? "TileHaveBeenScoutedReportTitle" : "HaveBeenScoutedReportTitle";
    const auto& user = Game::Instance().m_User;
    // The subtitle names the other party. When the target bears the reader's name it shows the
    // scouter, otherwise the target. The match goes by name, not by id.
    const bool targetIsMe = user && ScoutTargetName == user->Name;
    const std::string name = targetIsMe ? Tagged(ScouterAllianceAcronym, ScouterUserName)
                                        : Tagged(ScoutedAllianceAcronym, ScoutTargetName);
    // The name is already escaped by Tagged, so any markup in the localised term itself stays in
    // effect.
    _reportSubtitle = Utils::ReplaceAll(texts::Term(term), "{PLAYER_NAME}", name);
}

}  // namespace bluegray
