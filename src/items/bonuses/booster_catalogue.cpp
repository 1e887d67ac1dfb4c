/*
 * Holds the fixed tables that link server kinds, booster names, monument bonus types and
 * daily-task sprites, with the lookups over them. The tables are function-local statics, built on
 * the first call and shared by later callers. Kind is the server's spelling and Name the one
 * running boosters carry, so a caller must know which of the two it holds. A miss is an ordinary
 * result: -1, null, nullopt or an empty string. The main list and the two pack tables are handed
 * out for writing, the others as const.
 */
#include "items/bonuses/booster_catalogue.hpp"

namespace bluegray {
namespace {

using Type = BoosterItemData::BoosterType;

// Row order matters: IndexOfName returns the position, and ItemBoost keeps it as its OrderIndex. A
// row inserted at the top would move peaceShield from 18 to 19 and shift the boosts after it as
// well.
BoosterCatalogue::Entries MakeBoosters() {
    struct Row {
        const char* kind;
        const char* name;
        Type type;
    };
    // A name can't be derived from its kind, which is why both are written out: "foodProduction"
    // gains "Booster", "peaceShield" stays as it is, "antiScout" changes case and "moreLordXp"
    // becomes "lordXpBooster". Both columns must be unique, since the lookups stop at the first
    // match.
    static constexpr Row kRows[] = {
        {"monumentTroopAttack", "monumentTroopAttack", Type::Troops},
        {"monumentTroopHealth", "monumentTroopHealth", Type::Troops},
        {"monumentTroopDefense", "monumentTroopDefense", Type::Troops},
        {"monumentInfantryHealth", "monumentInfantryHealth", Type::Troops},
        {"monumentCavalryHealth", "monumentCavalryHealth", Type::Troops},
        {"monumentRangedHealth", "monumentRangedHealth", Type::Troops},
        {"monumentMarchSize", "monumentMarchSize", Type::Troops},
        {"monumentSuppliesActiveTime", "monumentSuppliesActiveTime", Type::Troops},
        {"monumentCavalryHealthDebuff", "monumentCavalryHealthDebuff", Type::Troops},
        {"monumentInfantryHealthDebuff", "monumentInfantryHealthDebuff", Type::Troops},
        {"monumentRangedHealthDebuff", "monumentRangedHealthDebuff", Type::Troops},
        {"monumentTroopLoad", "monumentTroopLoad", Type::Troops},
        {"monumentGatheringSpeed", "monumentGatheringSpeed", Type::Troops},
        {"monumentMonsterMarchSpeed", "monumentMonsterMarchSpeed", Type::Troops},
        {"monumentRallyMarchSpeed", "monumentRallyMarchSpeed", Type::Troops},
        {"monumentResourceProduction", "monumentResourceProduction", Type::Town},
        {"kingdomPass", "kingdomPassBooster", Type::Town},
        {"warFrenzy", "warFrenzyBooster", Type::Town},
        {"peaceShield", "peaceShield", Type::Town},
        {"foodProduction", "foodProductionBooster", Type::Town},
        {"woodProduction", "woodProductionBooster", Type::Town},
        {"stoneProduction", "stoneProductionBooster", Type::Town},
        {"ironProduction", "ironProductionBooster", Type::Town},
        {"silverProduction", "silverProductionBooster", Type::Town},
        {"upkeepReduction", "upkeepReductionBooster", Type::Town},
        {"constructionSpeed", "constructionSpeedBooster", Type::Town},
        {"researchSpeed", "researchSpeedBooster", Type::Town},
        {"trainingSpeed", "trainingSpeedBooster", Type::Town},
        {"gatheringSpeed", "gatheringSpeedBooster", Type::Troops},
        {"marchSize", "marchSizeBooster", Type::Troops},
        {"troopAttack", "troopAttackBooster", Type::Troops},
        {"troopDefense", "troopDefenseBooster", Type::Troops},
        {"troopHealth", "troopHealthBooster", Type::Troops},
        {"troopAttackDebuff", "troopAttackDebuffBooster", Type::Troops},
        {"troopDefenseDebuff", "troopDefenseDebuffBooster", Type::Troops},
        {"troopHealthDebuff", "troopHealthDebuffBooster", Type::Troops},
        {"antiScout", "antiscoutBooster", Type::Troops},
        {"troopLoad", "troopLoadBooster", Type::Troops},
        {"marchSpeed", "marchSpeedBooster", Type::Troops},
        {"monsterMarchSpeed", "monsterMarchSpeedBooster", Type::Troops},
        {"moreLordXp", "lordXpBooster", Type::Troops},
        // The server's kind is spelled so.
        {"castelSkin", "castleSkin", Type::Troops},
        {"trainingCapacity", "trainingCapacityBooster", Type::Town},
        {"troopHealingSpeed", "troopHealingSpeedBooster", Type::Town},
        {"staminaRecoverySpeed", "staminaRecoverySpeedBooster", Type::Troops},
        {"allianceDonationsCapacity", "allianceDonationsCapacity", Type::Town},
    };
    BoosterCatalogue::Entries entries;
    entries.reserve(std::size(kRows));
    for (const Row& row : kRows)
        entries.push_back(std::make_shared<BoosterItemData>(row.kind, row.name, row.type));
    return entries;
}

}  // namespace

// Callers share this one list and may change it; a change is seen by later calls of IndexOfName
// and FindByKind.
BoosterCatalogue::Entries& BoosterCatalogue::BoosterItemsData() {
    static Entries entries = MakeBoosters();
    return entries;
}

// Kept apart from BoosterItemsData, so FindByKind and IndexOfName don't find these entries. The
// same text is passed twice, where the main list passes kind and name, and the ids run from 45 to
// 52.
const std::vector<std::shared_ptr<ExpertiseBoosterItemData>>&
BoosterCatalogue::AllianceExpertiseBoosterItemsData() {
    static const std::vector<std::shared_ptr<ExpertiseBoosterItemData>> entries = [] {
        const std::pair<const char*, std::int32_t> rows[] = {
            {"expertise_troop_attack", 45},      {"expertise_tech_monster_march", 46},
            {"expertise_hospital_capacity", 47}, {"expertise_unit_defense", 48},
            {"expertise_commander_xp", 49},      {"expertise_gathering_speed", 50},
            {"expertise_resource_point", 51},    {"expertise_alliance_shield", 52},
        };
        std::vector<std::shared_ptr<ExpertiseBoosterItemData>> list;
        for (const auto& [name, id] : rows) {
            list.push_back(std::make_shared<ExpertiseBoosterItemData>(name, name, Type::Expertise, id));
        }
        return list;
    }();
    return entries;
}

// The types 71 to 86 follow the order of the catalogue's first sixteen rows, but nothing computes
// one from the other: a new monument needs a row in both tables. Its name must contain "monument"
// in lower case, because ActiveBoosts::AddActiveBoostMonument finds the boosters to replace by
// that substring; without it the old bonus would stay beside the next one.
const std::vector<std::pair<std::string, std::int32_t>>& BoosterCatalogue::MonumentBoosters() {
    static const std::vector<std::pair<std::string, std::int32_t>> table = {
        {"monumentTroopAttack", 71},         {"monumentTroopHealth", 72},
        {"monumentTroopDefense", 73},        {"monumentInfantryHealth", 74},
        {"monumentCavalryHealth", 75},       {"monumentRangedHealth", 76},
        {"monumentMarchSize", 77},           {"monumentSuppliesActiveTime", 78},
        {"monumentCavalryHealthDebuff", 79}, {"monumentInfantryHealthDebuff", 80},
        {"monumentRangedHealthDebuff", 81},  {"monumentTroopLoad", 82},
        {"monumentGatheringSpeed", 83},      {"monumentMonsterMarchSpeed", 84},
        {"monumentRallyMarchSpeed", 85},     {"monumentResourceProduction", 86},
    };
    return table;
}

// Spelled as catalogue names, not kinds: "trainingCapacityBooster", where the server's kind is
// "trainingCapacity".
const std::vector<std::string>& BoosterCatalogue::BoostsInVipShop() {
    static const std::vector<std::string> names = {"trainingCapacityBooster", "troopHealingSpeedBooster",
                                                   "staminaRecoverySpeedBooster",
                                                   "allianceDonationsCapacity"};
    return names;
}

// Maps a task's subject to the sprite DailyTaskSprite returns. Subjects that equal their sprite,
// such as "foodProductionBooster", still need a row, as an unlisted subject gives an empty string.
// Keys match exactly, including case.
const std::unordered_map<std::string, std::string>& BoosterCatalogue::AvailableDailyTasks() {
    static const std::unordered_map<std::string, std::string> table = {
        {"monster", "rankings monsters killed"},
        {"food", "food_l"},
        {"wood", "wood_l"},
        {"stone", "stone_l"},
        {"iron", "iron_l"},
        {"silver", "silver_l"},
        {"heal", "heal_icon"},
        {"help", "help_icon"},
        {"upgrade", "construction_icon"},
        {"research", "research_icon"},
        {"secretGift", "chest_closed"},
        {"resources", "resource_pack_l"},
        {"allianceGift", "alliance_gift"},
        {"goldChest", "crateGold_tavern"},
        {"vipPoints", "vipPoints1"},
        {"foodProductionBooster", "foodProductionBooster"},
        {"woodProductionBooster", "woodProductionBooster"},
        {"stoneProductionBooster", "stoneProductionBooster"},
        {"ironProductionBooster", "ironProductionBooster"},
        {"silverProductionBooster", "silverProductionBooster"},
        {"gatheringSpeedBooster", "gatheringSpeedBooster"},
        {"troops", "train_icon"},
        {"lordXp", "lordXpItem"},
        {"blackMarket", "black_market_indicator"},
        {"dailyQuest", "daily_quests"},
        {"allianceQuest", "alliance_quests"},
        {"vipQuest", "vip_quests"},
        {"silverChest", "crateSilver_tavern"},
        {"vipChest", "GenericShopLootChestRareItem"},
    };
    return table;
}

// These too are catalogue names; a kind such as "troopLoad" would not match an entry.
const std::vector<std::string>& BoosterCatalogue::TemporaryBoosts() {
    static const std::vector<std::string> names = {
        "troopHealthBooster",   "troopHealthDebuffBooster", "marchSpeedBooster",
        "trainingSpeedBooster", "constructionSpeedBooster", "researchSpeedBooster",
        "troopLoadBooster",     "monsterMarchSpeedBooster",
    };
    return names;
}

// Starts empty and is filled through the returned reference. The contents live as long as the
// process unless a caller removes them, so one that refreshes the table must clear old entries
// itself.
std::unordered_map<std::string, std::string>& BoosterCatalogue::BoostsInActiveStorePacks() {
    static std::unordered_map<std::string, std::string> table;
    return table;
}

// A separate table with the same life as BoostsInActiveStorePacks; filling or clearing one leaves
// the other as it is.
std::unordered_map<std::string, std::string>& BoosterCatalogue::PromoPacksWithTempBoosts() {
    static std::unordered_map<std::string, std::string> table;
    return table;
}

// Compares with Name, exactly: "peaceShield" gives 18, while "foodProduction" gives -1 because it
// is a kind and the name is "foodProductionBooster".
std::int32_t BoosterCatalogue::IndexOfName(std::string_view name) {
    const Entries& entries = BoosterItemsData();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->Name == name) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The pointer is borrowed from the shared entry in the list. It stays valid when the list grows,
// since the vector moves the shared pointers and not the entries, but must not be kept past the
// removal of its entry.
const BoosterItemData* BoosterCatalogue::FindByKind(std::string_view kind) {
    for (const auto& entry : BoosterItemsData()) {
        if (entry->Kind == kind) return entry.get();
    }
    return nullptr;
}

// Type 77 gives "monumentMarchSize"; 70 and 87 lie just outside the table and give nullopt. The
// name is returned as a copy, so the caller may keep it.
std::optional<std::string> BoosterCatalogue::MonumentBoosterOf(std::int32_t bonusType) {
    for (const auto& [name, type] : MonumentBoosters()) {
        if (type == bonusType) return name;
    }
    return std::nullopt;
}

std::string BoosterCatalogue::DailyTaskSprite(std::string_view subject) {
    const auto& table = AvailableDailyTasks();
    // The map is keyed by std::string without a transparent hash, so the view is copied into a
    // string for the search. "food" gives "food_l".
    const auto found = table.find(std::string(subject));
    return found == table.end() ? std::string() : found->second;
}

}  // namespace bluegray
