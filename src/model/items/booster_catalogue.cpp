/*
 * Builds the boost tables and answers lookups over them by booster name, server kind, bonus type
 * or daily-task subject. Each table is a function-local static, so it appears at the first call
 * and later calls return the same object. FindByKind takes a boost reported by the server to its
 * entry; the entry's Name is the text the name lists hold and IndexOfName turns into a position.
 * The entry list and the two pack maps are handed out by mutable reference, so what a caller
 * changes there is seen by whoever reads them next.
 */
#include "model/items/booster_catalogue.hpp"

namespace bluegray {
namespace {

using BoosterRowType = BoosterItemData::BoosterType;

// Turns the rows into shared entries in the same order. It runs once, to initialise the static in
// BoosterItemsData, so entries appended there later are not overwritten by a rebuild.
BoosterCatalogue::Entries MakeBoosters() {
    struct Row {
        const char* kind;
        const char* name;
        BoosterRowType type;
    };
    // The monument rows use one text as both kind and name; from kingdomPass on the two mostly
    // differ, as in foodProduction and foodProductionBooster, so the columns cannot be swapped. A
    // row inserted in the middle shifts the index of those after it: peaceShield has index 18, and
    // one more row above it would make that 19.
    static constexpr Row kRows[] = {
        {"monumentTroopAttack", "monumentTroopAttack", BoosterRowType::Troops},
        {"monumentTroopHealth", "monumentTroopHealth", BoosterRowType::Troops},
        {"monumentTroopDefense", "monumentTroopDefense", BoosterRowType::Troops},
        {"monumentInfantryHealth", "monumentInfantryHealth", BoosterRowType::Troops},
        {"monumentCavalryHealth", "monumentCavalryHealth", BoosterRowType::Troops},
        {"monumentRangedHealth", "monumentRangedHealth", BoosterRowType::Troops},
        {"monumentMarchSize", "monumentMarchSize", BoosterRowType::Troops},
        {"monumentSuppliesActiveTime", "monumentSuppliesActiveTime", BoosterRowType::Troops},
        {"monumentCavalryHealthDebuff", "monumentCavalryHealthDebuff", BoosterRowType::Troops},
        {"monumentInfantryHealthDebuff", "monumentInfantryHealthDebuff", BoosterRowType::Troops},
        {"monumentRangedHealthDebuff", "monumentRangedHealthDebuff", BoosterRowType::Troops},
        {"monumentTroopLoad", "monumentTroopLoad", BoosterRowType::Troops},
        {"monumentGatheringSpeed", "monumentGatheringSpeed", BoosterRowType::Troops},
        {"monumentMonsterMarchSpeed", "monumentMonsterMarchSpeed", BoosterRowType::Troops},
        {"monumentRallyMarchSpeed", "monumentRallyMarchSpeed", BoosterRowType::Troops},
        {"monumentResourceProduction", "monumentResourceProduction", BoosterRowType::Town},
        {"kingdomPass", "kingdomPassBooster", BoosterRowType::Town},
        {"warFrenzy", "warFrenzyBooster", BoosterRowType::Town},
        {"peaceShield", "peaceShield", BoosterRowType::Town},
        {"foodProduction", "foodProductionBooster", BoosterRowType::Town},
        {"woodProduction", "woodProductionBooster", BoosterRowType::Town},
        {"stoneProduction", "stoneProductionBooster", BoosterRowType::Town},
        {"ironProduction", "ironProductionBooster", BoosterRowType::Town},
        {"silverProduction", "silverProductionBooster", BoosterRowType::Town},
        {"upkeepReduction", "upkeepReductionBooster", BoosterRowType::Town},
        {"constructionSpeed", "constructionSpeedBooster", BoosterRowType::Town},
        {"researchSpeed", "researchSpeedBooster", BoosterRowType::Town},
        {"trainingSpeed", "trainingSpeedBooster", BoosterRowType::Town},
        {"gatheringSpeed", "gatheringSpeedBooster", BoosterRowType::Troops},
        {"marchSize", "marchSizeBooster", BoosterRowType::Troops},
        {"troopAttack", "troopAttackBooster", BoosterRowType::Troops},
        {"troopDefense", "troopDefenseBooster", BoosterRowType::Troops},
        {"troopHealth", "troopHealthBooster", BoosterRowType::Troops},
        {"troopAttackDebuff", "troopAttackDebuffBooster", BoosterRowType::Troops},
        {"troopDefenseDebuff", "troopDefenseDebuffBooster", BoosterRowType::Troops},
        {"troopHealthDebuff", "troopHealthDebuffBooster", BoosterRowType::Troops},
        {"antiScout", "antiscoutBooster", BoosterRowType::Troops},
        {"troopLoad", "troopLoadBooster", BoosterRowType::Troops},
        {"marchSpeed", "marchSpeedBooster", BoosterRowType::Troops},
        {"monsterMarchSpeed", "monsterMarchSpeedBooster", BoosterRowType::Troops},
        {"moreLordXp", "lordXpBooster", BoosterRowType::Troops},
        // The server's kind is spelled so.
        {"castelSkin", "castleSkin", BoosterRowType::Troops},
        {"trainingCapacity", "trainingCapacityBooster", BoosterRowType::Town},
        {"troopHealingSpeed", "troopHealingSpeedBooster", BoosterRowType::Town},
        {"staminaRecoverySpeed", "staminaRecoverySpeedBooster", BoosterRowType::Troops},
        {"allianceDonationsCapacity", "allianceDonationsCapacity", BoosterRowType::Town},
    };
    BoosterCatalogue::Entries entries;
    entries.reserve(std::size(kRows));
    for (const Row& row : kRows)
        entries.push_back(std::make_shared<BoosterItemData>(row.kind, row.name, row.type));
    return entries;
}

}  // namespace

// Hands out the live list, not a copy. Appending or erasing can invalidate iterators, so the list
// must not change while a loop over it runs.
BoosterCatalogue::Entries& BoosterCatalogue::BoosterItemsData() {
    static Entries entries = MakeBoosters();
    return entries;
}

// These entries live apart from BoosterItemsData, the only list IndexOfName and FindByKind scan.
// Each uses its name as its kind too and carries the id of its row: expertise_unit_defense has
// ExpertiseId 48.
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
            list.push_back(
                std::make_shared<ExpertiseBoosterItemData>(name, name, BoosterRowType::Expertise, id));
        }
        return list;
    }();
    return entries;
}

// The names must stay equal to those of the monument rows in MakeBoosters, or a bonus type no
// longer leads to its entry. Type 77 gives monumentMarchSize, which IndexOfName then finds at
// index 6.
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

// These are entry names, not kinds: IndexOfName finds trainingCapacityBooster, while FindByKind
// knows that boost as trainingCapacity. allianceDonationsCapacity suits both, since its row holds
// the same text twice.
const std::vector<std::string>& BoosterCatalogue::BoostsInVipShop() {
    static const std::vector<std::string> names = {"trainingCapacityBooster", "troopHealingSpeedBooster",
                                                   "staminaRecoverySpeedBooster",
                                                   "allianceDonationsCapacity"};
    return names;
}

// Some subjects are themselves booster names and map to a sprite of the same name. The map has no
// defined order, so a display order cannot be taken from iterating it.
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

const std::vector<std::string>& BoosterCatalogue::TemporaryBoosts() {
    static const std::vector<std::string> names = {
        "troopHealthBooster",   "troopHealthDebuffBooster", "marchSpeedBooster",
        "trainingSpeedBooster", "constructionSpeedBooster", "researchSpeedBooster",
        "troopLoadBooster",     "monsterMarchSpeedBooster",
    };
    return names;
}

// Starts empty. Look ids up with find: operator[] on this mutable map would insert an empty name
// for an unknown id.
std::unordered_map<std::string, std::string>& BoosterCatalogue::BoostsInActiveStorePacks() {
    static std::unordered_map<std::string, std::string> table;
    return table;
}

std::unordered_map<std::string, std::string>& BoosterCatalogue::PromoPacksWithTempBoosts() {
    static std::unordered_map<std::string, std::string> table;
    return table;
}

// Compares exactly, case included, and scans the live list, so entries added at run time are found
// too. An index holds only while nothing before it is inserted or removed. Test for -1 before
// using the result as a subscript, because as an unsigned size it becomes a huge number.
std::int32_t BoosterCatalogue::IndexOfName(std::string_view name) {
    const Entries& entries = BoosterItemsData();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->Name == name) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The pointer is borrowed from the list's shared pointer: it survives growth of the vector, but
// not removal of the entry unless another owner holds it. The server's spelling is needed, so
// castelSkin finds the entry named castleSkin, while castleSkin as a kind finds none.
const BoosterItemData* BoosterCatalogue::FindByKind(std::string_view kind) {
    for (const auto& entry : BoosterItemsData()) {
        if (entry->Kind == kind) return entry.get();
    }
    return nullptr;
}

// Returns a copy of the name. A type outside the table's 71 to 86, such as 70, matches no row and
// gives nullopt.
std::optional<std::string> BoosterCatalogue::MonumentBoosterOf(std::int32_t bonusType) {
    for (const auto& [name, type] : MonumentBoosters()) {
        if (type == bonusType) return name;
    }
    return std::nullopt;
}

std::string BoosterCatalogue::DailyTaskSprite(std::string_view subject) {
    const auto& table = AvailableDailyTasks();
    // The map's default hash takes only std::string keys, hence the temporary string made from the
    // view.
    const auto found = table.find(std::string(subject));
    return found == table.end() ? std::string() : found->second;
}

}  // namespace bluegray
