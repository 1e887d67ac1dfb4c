/*
 * Builds the two reports of fights against the map's enemies, forts and single monsters, from
 * their JSON entries. Each constructor reads and checks the numbers, prepares the rows through the
 * shared FightRows, and settles the event theme and kingdom flags. The getters then combine those
 * fields with translated texts, asking the map's ports for monster names and sprites. The player's
 * side is the attacking one in both, so a result is either a victory or a defeat.
 */
#include "mail/reports/report_fort.hpp"

#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "mail/reports/report_reads.hpp"
#include "map/ports/map_event_terms_port.hpp"
#include "map/ports/map_monsters_port.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/event_themes.hpp"
#include "model/state/grid_vector.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "model/state/rally_member_report.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

using report_reads::Bool;
using report_reads::Colored;
using report_reads::Int;
using report_reads::IntOrZero;
using report_reads::Member;
using report_reads::Number;
using report_reads::Object;
using report_reads::OwnSide;
using report_reads::RequireObject;

// Writes the number through FormatNumber, where the battle report's rows use the shortened kilo
// form.
std::string Full(std::int32_t value) {
    return Utils::FormatNumber(static_cast<std::int64_t>(value));
}

std::string Red(std::int32_t value) {
    return Colored("#CC0000", Full(value));
}

// The seven rows of a fight against the map's enemies, in their order; a label met twice keeps its
// first place with the later value.
ReportFort::Rows FightRows(std::int32_t powerLost, std::int32_t troops, std::int32_t killed,
                           std::int32_t imprisoned, std::int32_t wounded, std::int32_t remaining) {
    ReportFort::Rows rows;
    const auto put = [&rows](std::string label, std::string value) {
        report_reads::PutRow(rows, std::move(label), std::move(value));
    };
    const std::string bullet = "\u2022 ";
    put(texts::Term("Power"), Colored("#CC0000", ReportFort::ShouldUseMinus(powerLost) + Full(powerLost)));
    put(texts::Term("Troops"), Full(troops));
    // The loss shown is the killed alone, with the wounded in a row of their own. For 500 troops,
    // 60 killed, 10 of them imprisoned, 40 wounded and 400 remaining, the rows read 500, 60, 50,
    // 10, 40 and 400 after the power.
    put(texts::Term("TroopsLost"), Red(killed));
    put(bullet + texts::Term("Killed"), Red(killed - imprisoned));
    put(bullet + texts::Term("BattleReportImprisoned"), Red(imprisoned));
    put(bullet + texts::Term("Wounded"), Red(wounded));
    put(texts::Term("Survived"), Colored("#008C00", Full(remaining)));
    return rows;
}

std::string DarkStatus(bool won) {
    return won ? Colored("#008C00", texts::Term("Victory") + "!")
               : Colored("#CC0000", texts::Term("Defeat") + "!");
}

std::string LightStatus(bool won) {
    return won ? Colored("#CDEB8B", texts::Term("Victory") + "!")
               : Colored("#FFA8A8", texts::Term("Defeat") + "!");
}

// These names are lookup keys for MonsterTermTranslation and must not be translated here. None
// yields an empty key.
std::string MonsterTypeName(MapMonstersPort::MonsterType type) {
    switch (type) {
        case MapMonstersPort::MonsterType::Wraith:
            return "Wraith";
        case MapMonstersPort::MonsterType::Ogre:
            return "Ogre";
        case MapMonstersPort::MonsterType::Dragon:
            return "Dragon";
        case MapMonstersPort::MonsterType::None:
            break;
    }
    return {};
}

// Changes only the ASCII letters A to Z and leaves other bytes alone, so sprite names do not vary
// with the locale.
std::string LowerText(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

// Accepts the theme as a name or as a number. A missing value gives Generic, and a known name is
// taken at once; otherwise the value is read as a number.
EventTheme mail::ReportEventTheme(const JsonNode& details) {
    const JsonNode* value = Member(&details, "specialEvent");
    if (value == nullptr) return EventTheme::Generic;
    if (value->is_string()) {
        if (const auto named = EventThemeFromName(value->get_string())) return *named;
    }
    const auto theme = static_cast<EventTheme>(IntOrZero(&details, "specialEvent"));
    // The cast accepts any number, so having a name is the test for a real theme; a number without
    // one becomes Generic.
    return EventThemeName(theme).empty() ? EventTheme::Generic : theme;
}

// ---- fort

FortDetailsType ReportFort::GetFortType(std::int32_t typeId) {
    // Only the listed ids are cast straight to the enum, whose values must therefore equal the
    // server's ids: 20 stays 20, while 7 becomes Guardian.
    switch (typeId) {
        case 1:
        case 2:
        case 3:
        case 20:
            return static_cast<FortDetailsType>(typeId);
        default:
            return FortDetailsType::Guardian;
    }
}

ReportFort::ReportFort(const JsonNode& report) : MailThreadReport(report) {
    const JsonNode& details = RequireObject(&report, "details");
    const JsonNode& attacker = RequireObject(&details, "attacker");
    const JsonNode& defender = RequireObject(&details, "defender");
    // Fetched early but read only after the alliance tag, since each member record is built with
    // that tag.
    const JsonNode* members = Member(&attacker, "members");

    // Without "battleAt" the position and the kingdom flag keep their initial values.
    if (const JsonNode* battleAt = Member(&details, "battleAt")) {
        const GridVector at{static_cast<float>(Int(battleAt, "x")), static_cast<float>(Int(battleAt, "y"))};
        const GridVector shown = KingdomsHandler::GetDisplayGridPosition(at);
        Location[0] = shown.x;
        Location[1] = shown.y;
        // Asks about the raw map position, not the converted one stored in Location.
        IsDefinedKingdom = KingdomsHandler::IsKingdomDefined(at);
    }
    Winner = report_reads::Text(&details, "winner");
    AttackerId = Int(&attacker, "id");
    PowerLost = Int(&attacker, "powerLost");
    FortLevel = Int(&defender, "level");
    if (Member(&defender, "type") != nullptr) {
        FortTypeId = Int(&defender, "type");
        // Both forms are kept: the type steers the texts, while the raw id still tells apart forts
        // that fall under Guardian when the name is looked up.
        FortType = GetFortType(FortTypeId);
    }
    IsInSuperWonder = FortType == FortDetailsType::SuperWonder;

    InitialTroopsAmount = Int(&attacker, "initialTroopsAmount");
    TroopsInjuredAmount = Int(&attacker, "troopsInjuredAmount");
    AttackerTroopsLostAmount = Int(&attacker, "troopsLostAmount");
    AttackerTroopsImprisonedAmount = Int(&attacker, "troopsImprisonedAmount");
    AttackerTroopsKilledAmount = Int(&attacker, "troopsKilledAmount");
    // Killed already include the imprisoned, so only killed and wounded are taken off: 500 - 60 -
    // 40 leaves 400. It must be computed before the rows, which show it.
    TroopsRemaining = InitialTroopsAmount - AttackerTroopsKilledAmount - TroopsInjuredAmount;
    AttackData = FightRows(PowerLost, InitialTroopsAmount, AttackerTroopsKilledAmount,
                           AttackerTroopsImprisonedAmount, TroopsInjuredAmount, TroopsRemaining);

    if (Member(&attacker, "allianceAcronym") != nullptr)
        m_AttackerAllianceAcronym = report_reads::Text(&attacker, "allianceAcronym");
    // A "members" that is no array just leaves the list empty, whereas a "commander" of the wrong
    // type further down ends the construction.
    if (members != nullptr && members->is_array()) {
        for (const JsonNode& element : members->get_array()) {
            auto member = std::make_shared<RallyMemberReport>(element, m_AttackerAllianceAcronym);
            // Numbers the members from 0 in the server's order, which the map, sorted by id, does
            // not keep.
            member->Order = static_cast<std::uint32_t>(AttackerMembers.size());
            if (!AttackerMembers.emplace(member->ID, member).second)
                throw ReportFormatError("fort member " + std::to_string(member->ID) + " listed twice");
        }
    }
    // Any winner other than "attacker" counts as a defeat, since this report knows no draw.
    IsWinner = Winner == "attacker";
    EventTheme = mail::ReportEventTheme(details);
    // Needs the type, level and theme set above. The name is fetched once and stored, while the
    // getters read the sentences around it at each call.
    FortName = Ports::Get<MapMonstersPort>().FortName(static_cast<std::int32_t>(FortType), FortLevel,
                                                      EventTheme, FortTypeId);

    if (const JsonNode* commander = Member(&attacker, "commander")) {
        if (!commander->is_object()) throw ReportFormatError("\"commander\" is no object");
        AttackerCommander = std::make_shared<mail::ScoutReportCommander>(*commander);
        // Replaces whatever side the snapshot took from the JSON, falling back to the player's own
        // when none is named.
        AttackerCommander->Side = Member(commander, "side") != nullptr ? Int(commander, "side") : OwnSide();
    }
}

// A guardian's title carries only its name; the other forts also show their level.
std::string ReportFort::GetTitle() const {
    if (FortType == FortDetailsType::Guardian)
        return Utils::ReplaceAll(texts::Term("GuardianReportTitle"), "{GUARDIAN_NAME}", FortName);
    return Utils::ReplaceAll(
        Utils::ReplaceAll(texts::Term("MonsterRallyReportTitleDynamic"), "{MONSTER_FORT}", FortName),
        "{LEVEL}", std::to_string(FortLevel));
}

std::string ReportFort::GetSubtitle() const {
    return Utils::ReplaceAll(texts::Term("MonsterRallyReportSubtitleDynamic"), "{MONSTER_FORT}", FortName);
}

std::string ReportFort::GetBody() const {
    if (FortType == FortDetailsType::Guardian)
        return texts::Term(IsWinner ? "GuardianReportVictoryMessage" : "GuardianReportDefeatMessage");
    return Utils::ReplaceAll(texts::Term(IsWinner ? "MonsterRallyReportVictoryMessageDynamic"
                                                  : "MonsterRallyReportDefeatMessageDynamic"),
                             "{MONSTER_FORT}", FortName);
}

std::string ReportFort::GetDarkBattleStatus() const {
    return DarkStatus(IsWinner);
}

std::string ReportFort::GetLightBattleStatus() const {
    return LightStatus(IsWinner);
}

// Asks by type, level and theme; unlike the name lookup, it does not pass the raw type id.
std::string ReportFort::GetMonsterSprite() const {
    return Ports::Get<MapMonstersPort>().FortUISpriteName(static_cast<std::int32_t>(FortType), FortLevel,
                                                          EventTheme);
}

// ---- monster attack

ReportMonsterAttack::ReportMonsterAttack(const JsonNode& report) : MailThreadReport(report) {
    const JsonNode& details = RequireObject(&report, "details");
    const JsonNode& monster = RequireObject(&details, "monster");
    IsFirstKill = Bool(&details, "isFirstKill");
    // The coordinates are stored as received, without the display conversion ReportFort applies.
    if (const JsonNode* location = Member(&details, "location")) {
        Location[0] = static_cast<float>(Number(Member(location, "x")));
        Location[1] = static_cast<float>(Number(Member(location, "y")));
    }
    // LootItems stays null when "loot" or its "items" is missing, but an "items" that is no array
    // is a format error. The array is copied, so it does not depend on the report's JSON.
    if (const JsonNode* loot = Member(&details, "loot")) {
        if (const JsonNode* items = Member(loot, "items")) {
            if (!items->is_array()) throw ReportFormatError("loot \"items\" is no array");
            LootItems = std::make_shared<JsonNode>(*items);
        }
    }
    MonsterLevel = Int(&monster, "level");
    if (Member(&monster, "type") != nullptr) MonsterKingdomType = Int(&monster, "type");
    // Only the exact text "victory" is a win.
    HasWon = report_reads::Text(&details, "result") == "victory";
    const std::int32_t powerLost = Int(&details, "powerLost");
    const std::int32_t troopSent = Int(&details, "troopSent");
    Int(&details, "troopsLost");  // read for its range only: no row shows it
    // The survivors come from the server here, not from a subtraction as in ReportFort, so the
    // rows show its count even if the other numbers do not add up to it.
    const std::int32_t remaining = Int(&details, "troopsRemaining");
    const std::int32_t injured = Int(&details, "troopsInjuredAmount");
    const std::int32_t imprisoned = Int(&details, "troopsImprisonedAmount");
    const std::int32_t killed = Int(&details, "troopsKilledAmount");
    AttackData = FightRows(powerLost, troopSent, killed, imprisoned, injured, remaining);
    EventTheme = mail::ReportEventTheme(details);
    // The commander's experience is optional; each field keeps its initial value when absent.
    if (const JsonNode* commander = Object(&details, "commander")) {
        if (Member(commander, "xpBonus") != nullptr) XpBonus = Int(commander, "xpBonus");
        if (Member(commander, "xpEarned") != nullptr) XpEarned = Int(commander, "xpEarned");
    }
    // Depends on the kingdom type read above, and later decides which monster type a level stands
    // for.
    IsInSuperWonder =
        MonsterKingdomType == static_cast<std::int32_t>(KingdomsHandler::MonsterKingdomType::Super);
}

// Goes from level to type to translated name, and is worked out anew at each call. The super
// kingdom flag matters twice: for the type and for the wording.
std::string ReportMonsterAttack::MonsterName() const {
    const auto type = Ports::Get<MapMonstersPort>().MonsterTypeOfLevel(MonsterLevel, IsInSuperWonder);
    return Ports::Get<MapEventTermsPort>().MonsterTermTranslation(
        MonsterTypeName(type), static_cast<std::int32_t>(EventTheme), IsInSuperWonder);
}

// A first kill has a fixed title that names no monster.
std::string ReportMonsterAttack::GetTitle() const {
    if (IsFirstKill) return texts::Term("FirstKillMessageTitle");
    return Utils::ReplaceAll(texts::Term("MonsterReportTitleDynamic"), "{MONSTER}", MonsterName());
}

std::string ReportMonsterAttack::GetSubtitle() const {
    return MonsterName() + " " + texts::Term("Level") + " " + std::to_string(MonsterLevel);
}

std::string ReportMonsterAttack::GetBody() const {
    // The condition groups as (IsFirstKill || HasWon), so any victory shares the first kill's text
    // and only a defeat that is no first kill gets the other.
    const std::string term =
        texts::Term(IsFirstKill || HasWon ? "FirstKillMessageDynamic" : "MonsterReportDefeatMessageDynamic");
    // Uses the general "Monster" key, so the body speaks of a monster of the theme and level, not
    // of its type as the subtitle does.
    const std::string monster = Ports::Get<MapEventTermsPort>().MonsterTermTranslation(
        "Monster", static_cast<std::int32_t>(EventTheme), IsInSuperWonder);
    return Utils::ReplaceAll(Utils::ReplaceAll(term, "{MONSTER}", monster), "{LEVEL}",
                             std::to_string(MonsterLevel));
}

std::string ReportMonsterAttack::GetDarkBattleStatus() const {
    return DarkStatus(HasWon);
}

std::string ReportMonsterAttack::GetLightBattleStatus() const {
    return LightStatus(HasWon);
}

std::string ReportMonsterAttack::GetMonsterSprite() const {
    // The event theme dresses the normal kingdoms' monsters only, and not in every product.
    const auto type = Ports::Get<MapMonstersPort>().MonsterTypeOfLevel(MonsterLevel, IsInSuperWonder);
    // Every kingdom type other than Normal takes the second set of sprites, not just the super
    // kingdom.
    const bool normal =
        MonsterKingdomType == static_cast<std::int32_t>(KingdomsHandler::MonsterKingdomType::Normal);
    const bool themed = !ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv() &&
                        EventTheme != bluegray::EventTheme::Generic && normal;
    // The theme's name in lower case plus an underscore goes in front of the sprite name; without
    // a theme the prefix is empty and the plain sprite is used.
    const std::string prefix = themed ? LowerText(EventThemeName(EventTheme)) + "_" : std::string();
    switch (type) {
        case MapMonstersPort::MonsterType::Wraith:
            return prefix + (normal ? "wraith_monster" : "heavy_coast_monster");
        case MapMonstersPort::MonsterType::Ogre:
            // An unthemed ogre gives "ogre_monster" in a normal kingdom and "parrot_monster"
            // elsewhere. The dragon has one name for both.
            return prefix + (normal ? "ogre_monster" : "parrot_monster");
        case MapMonstersPort::MonsterType::Dragon:
            return prefix + "dragon_monster";
        case MapMonstersPort::MonsterType::None:
            break;
    }
    // Reached for a level without a monster type: the result is the bare prefix, which is empty
    // when no theme applies.
    return prefix;
}

}  // namespace bluegray
