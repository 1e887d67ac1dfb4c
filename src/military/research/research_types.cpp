/*
 * Answers questions about a research type from two fixed arrays, the full names and the icon
 * sprites, both indexed by the type's number. Name is the root: NamePart cuts the category off it,
 * NameTerm and DetailsTerm build term keys from the rest, and GetCategory reads the part that was
 * cut. The string ids, icons and localised texts are kept in one set of tables, built on first use
 * and shared by the four lookups, GetResearchType and the two refresh calls. After a language
 * change both refresh calls are needed, since each rewrites just its own texts.
 */
#include "military/research/research_types.hpp"

#include <cctype>

#include "model/state/texts.hpp"

namespace bluegray::military {
namespace {

// The position in the array is the type's number, so the order must follow the Type enum exactly.
// A missing row would still compile: the later names would each move down one type and the last
// would be empty. The text before the underscore also decides the category, and the text after it
// feeds the string ids and the term keys, so renaming an entry changes all of these.
constexpr std::array<std::string_view, ResearchTypes::Count> kNames{
    "None",
    "Economy_Construction",
    "Economy_StoneProduction",
    "Economy_FoodProduction",
    "Economy_IronProduction",
    "Economy_TroopLoad",
    "Economy_WoodProduction",
    "Economy_MarchSpeed",
    "Economy_Gathering",
    "Economy_GoldGathering",
    "Military_Scout",
    "Military_TrainingSpeed",
    "Military_InfantryAttack",
    "Military_RangedAttack",
    "Military_CavalryAttack",
    "Military_InfantryDefense",
    "Military_RangedDefense",
    "Military_CavalryDefense",
    "Military_Pikemen",
    "Military_Longbowmen",
    "Military_HeavyCavalry",
    "Military_Ballista",
    "Military_SiegeAttack",
    "Military_SiegeDefense",
    "Military_ArmoredSwordsmen",
    "Military_Crossbowmen",
    "Military_Templars",
    "Military_Catapult",
    "Military_TroopHealth",
    "Military_TroopDefense",
    "Military_RoyalGuard",
    "Military_Musketeers",
    "Military_WarElephants",
    "Military_Trebuchet",
    "Combat_AdvancedVault",
    "Combat_GatheringMarchSpeed",
    "Combat_MonsterMarchSpeed",
    "Combat_TroopAttack",
    "Combat_MarchSlot",
    "Combat_EquipmentSlot",
    "Combat_EquipmentSkillPreset",
    "Combat_MarchPreset",
    "Combat_TroopDefenseDebuff",
    "Combat_TroopHealthDebuff",
    "Combat_TroopAttackDebuff",
    "Combat_WonderRallyCapacity",
    "Combat_AttackRallyCapacity",
    "Supply_UnlockSupplySlot",
    "Supply_SuppliesActiveTime",
    "Supply_TroopAttack2",
    "Supply_TroopDefense2",
    "Supply_TroopHealth2",
    "Supply_EquipmentSlot2",
    "Supply_GatheringMarchSpeed2",
    "Supply_MonsterMarchSpeed2",
    "Supply_RallyMarchSpeedDebuff2",
    "Supply_TroopAttackDebuff2",
    "Supply_TroopHealthDebuff2",
    "Supply_TroopDefenseDebuff2",
    "Supply_UnlockSupplySlot2",
    "Supply_SuppliesActiveTime2",
    "Military_CavalryHealth",
    "Military_CavalryHealthDebuff",
    "Military_CavalryTier5",
    "Military_InfantryHealth",
    "Military_InfantryHealthDebuff",
    "Military_InfantryTier5",
    "Military_RangedHealth",
    "Military_RangedHealthDebuff",
    "Military_RangedTier5",
    "Military_SiegeTier5",
};

// The icon sprites: "research_" and the name part's words, with the troop-unlock, field-artillery,
// cotton, enemy-debuff and numbered-supply forms written out.
constexpr std::array<std::string_view, ResearchTypes::Count> kIcons{
    "",
    "research_construction_speed",
    "research_cotton_production",
    "research_food_production",
    "research_iron_production",
    "research_troop_load",
    "research_wood_production",
    "research_march_speed",
    "research_gathering_speed",
    "research_gold_gathering_speed",
    "research_military_scouting",
    "research_military_training_speed",
    "research_infantry_attack",
    "research_field_artillery_attack",
    "research_cavalry_attack",
    "research_infantry_defense",
    "research_field_artillery_defense",
    "research_cavalry_defense",
    "research_unlock_infantry_t2",
    "research_unlock_field_artillery_t2",
    "research_unlock_cavalry_t2",
    "research_unlock_siege_t2",
    "research_siege_attack",
    "research_siege_defense",
    "research_unlock_infantry_t3",
    "research_unlock_field_artillery_t3",
    "research_unlock_cavalry_t3",
    "research_unlock_siege_t3",
    "research_troop_health",
    "research_troop_defense",
    "research_unlock_infantry_t4",
    "research_unlock_field_artillery_t4",
    "research_unlock_cavalry_t4",
    "research_unlock_siege_t4",
    "research_advanced_vault",
    "research_gathering_march_speed",
    "research_monster_march_speed",
    "research_troop_attack",
    "research_unlock_march_slot",
    "research_equipment_slot",
    "research_commander_preset",
    "research_march_preset",
    "research_enemy_defense_debuff",
    "research_enemy_health_debuff",
    "research_enemy_attack_debuff",
    "research_wonder_rally_capacity",
    "research_attack_rally_capacity",
    "research_equipment_slot",
    "research_supply_active_time",
    "research_troop_attack",
    "research_troop_defense",
    "research_troop_health",
    "research_equipment_slot",
    "research_gathering_march_speed",
    "research_monster_march_speed",
    "research_rally_march_speed_debuff",
    "research_enemy_attack_debuff",
    "research_enemy_health_debuff",
    "research_enemy_defense_debuff",
    "research_equipment_slot",
    "research_supply_active_time",
    "research_cavalry_health",
    "research_cavalry_health_debuff",
    "research_unlock_cavalry_t5",
    "research_infantry_health",
    "research_infantry_health_debuff",
    "research_unlock_infantry_t5",
    "research_field_artillery_health",
    "research_field_artillery_health_debuff",
    "research_unlock_field_artillery_t5",
    "research_unlock_siege_t5",
};

// Guards every index into the arrays. It has to run before the cast to std::size_t, where a
// negative type would turn into a huge index.
bool InRange(std::int32_t type) {
    return type >= 0 && type < ResearchTypes::Count;
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values, which
// a plain char can hold for bytes above 127.
std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Four arrays indexed by type. Entry 0 is not written in any of them, so None reads as the empty
// text.
struct Tables {
    std::array<std::string, ResearchTypes::Count> stringId;
    std::array<std::string, ResearchTypes::Count> icons;
    std::array<std::string, ResearchTypes::Count> names;
    std::array<std::string, ResearchTypes::Count> details;

    // Makes each string id from the name part with a lower-case first letter, so type 2,
    // "Economy_StoneProduction", becomes "stoneProduction". The functions called from here must
    // not go through TheTables, because entering a function's static again while it is being
    // initialised is undefined.
    Tables() {
        for (std::int32_t type = 1; type < ResearchTypes::Count; ++type) {
            const auto i = static_cast<std::size_t>(type);
            std::string id(ResearchTypes::NamePart(type));
            id[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(id[0])));
            stringId[i] = std::move(id);
            icons[i] = std::string(kIcons[i]);
        }
        // These three ids differ from their name parts ("Construction", "Gathering", "Scout").
        // They are set after the loop, which would otherwise overwrite them.
        stringId[1] = "constructionSpeed";
        stringId[8] = "gatheringSpeed";
        stringId[10] = "scouting";
        FillNames();
        FillDetails();
    }

    void FillNames() {
        for (std::int32_t type = 1; type < ResearchTypes::Count; ++type) {
            names[static_cast<std::size_t>(type)] = texts::Term(ResearchTypes::NameTerm(type));
        }
    }
    void FillDetails() {
        for (std::int32_t type = 1; type < ResearchTypes::Count; ++type) {
            details[static_cast<std::size_t>(type)] = texts::Term(ResearchTypes::DetailsTerm(type));
        }
    }
};

// Built on the first call and not at program start, so the terms are first read when a caller
// needs a table. The object then lives until the program ends, which lets the lookups return
// references into it.
Tables& TheTables() {
    static Tables tables;
    return tables;
}

// The fallback is static because the function returns a reference, and a local string would be
// gone by the time the caller read it. A reference to a name or details entry stays valid across a
// refresh but then shows the new text.
const std::string& Entry(const std::array<std::string, ResearchTypes::Count>& table, std::int32_t type) {
    static const std::string empty;
    return InRange(type) ? table[static_cast<std::size_t>(type)] : empty;
}

}  // namespace

std::string_view ResearchTypes::Name(std::int32_t type) {
    return InRange(type) ? kNames[static_cast<std::size_t>(type)] : std::string_view();
}

// Splits at the first underscore: 63, "Military_CavalryTier5", gives "CavalryTier5". The view
// points into a string literal, so it may be kept.
std::string_view ResearchTypes::NamePart(std::int32_t type) {
    const std::string_view name = Name(type);
    const std::size_t underscore = name.find('_');
    return underscore == std::string_view::npos ? std::string_view() : name.substr(underscore + 1);
}

// Most keys are "Research" plus the name part, such as "ResearchTroopLoad" for 5. The cases listed
// are those whose term has another form. Types 52 and 60 are not among them, so their keys keep
// the final 2.
std::string ResearchTypes::NameTerm(std::int32_t type) {
    if (type <= 0 || type >= Count) return {};
    switch (type) {
        case 10:
            return "ResearchScouting";
        case 47:
            return "ResearchSuppliesSlot1";
        case 59:
            return "ResearchSuppliesSlot2";
        case 55:
            return "HeroSkillRallyMarchSpeedDebuff";
        case 49:
        case 50:
        case 51:
        case 53:
        case 54:
        case 56:
        case 57:
        case 58: {
            // The numbered supply researches read as their unnumbered combat twins.
            const std::string_view part = NamePart(type);
            // Drops the last character, so 49, "TroopAttack2", gives "ResearchTroopAttack", the
            // same key as 37. A type may join this group only if its name ends in a single digit,
            // or a letter would be lost.
            return "Research" + std::string(part.substr(0, part.size() - 1));
        }
        default:
            return "Research" + std::string(NamePart(type));
    }
}

// Follows NameTerm, so the special forms carry over: 10 gives "ResearchScoutingDetails" and 49
// shares its details with 37. Type 55 is handled first because its key ends in "Tooltip" instead
// of "Details".
std::string ResearchTypes::DetailsTerm(std::int32_t type) {
    if (type <= 0 || type >= Count) return {};
    if (type == 55) return "HeroSkillRallyMarchSpeedDebuffTooltip";
    return NameTerm(type) + "Details";
}

const std::string& ResearchTypes::stringId(std::int32_t type) {
    return Entry(TheTables().stringId, type);
}
const std::string& ResearchTypes::Icons(std::int32_t type) {
    return Entry(TheTables().icons, type);
}
const std::string& ResearchTypes::names(std::int32_t type) {
    return Entry(TheTables().names, type);
}
const std::string& ResearchTypes::details(std::int32_t type) {
    return Entry(TheTables().details, type);
}

// The key is compared with the part after the underscore, so "construction" gives 1 but the full
// "Economy_Construction" gives None. Both passes return the lowest matching type.
ResearchTypes::Type ResearchTypes::GetResearchType(std::string_view researchKey) {
    const std::string key = Upper(researchKey);
    for (std::int32_t type = 0; type < Count; ++type) {
        const std::string_view name = Name(type);
        if (name.find('_') == std::string_view::npos) continue;
        if (EqualsIgnoringCase(NamePart(type), key)) return static_cast<Type>(type);
    }
    // The other string ids equal their name parts apart from case, so this pass can add just the
    // three set by hand: "constructionSpeed" (1), "gatheringSpeed" (8) and "scouting" (10). An
    // empty key matches the empty entry 0 and gives None.
    const Tables& tables = TheTables();
    for (std::int32_t type = 0; type < Count; ++type) {
        if (EqualsIgnoringCase(tables.stringId[static_cast<std::size_t>(type)], key))
            return static_cast<Type>(type);
    }
    return Type::None;
}

// Works from the name's prefix and not from number ranges, so 61, "Military_CavalryHealth", is
// Military although it follows the Supply types. A number outside the table has an empty name and
// ends as None.
ResearchTypes::Category ResearchTypes::GetCategory(Type researchType) {
    const std::string_view name = Name(static_cast<std::int32_t>(researchType));
    const std::size_t underscore = name.find('_');
    if (underscore == std::string_view::npos) return Category::None;
    const std::string_view prefix = name.substr(0, underscore);
    static constexpr std::array<std::pair<std::string_view, Category>, 4> kCategories{{
        {"Economy", Category::Economy},
        {"Military", Category::Military},
        {"Combat", Category::Combat},
        {"Supply", Category::Supply},
    }};
    for (const auto& [text, category] : kCategories) {
        if (EqualsIgnoringCase(prefix, text)) return category;
    }
    return Category::None;
}

// If the tables do not exist yet, this call builds them and then fills the names a second time,
// with the same outcome.
void ResearchTypes::RefreshNames() {
    TheTables().FillNames();
}
void ResearchTypes::RefreshDescription() {
    TheTables().FillDetails();
}

}  // namespace bluegray::military
