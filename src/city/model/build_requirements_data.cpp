#include "city/model/build_requirements_data.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "city/model/buildings_types.hpp"
#include "city/model/city_bonuses.hpp"
#include "city/model/city_json.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

using city_json::KeyInt;
using city_json::Member;

std::int32_t Int(const JsonNode* node) {
    return city_json::Int(node, "\"buildings\" value");
}

// Members of an object node; nothing for another node.
template <typename F>
void EachMember(const JsonNode* node, F&& f) {
    if (node == nullptr || !node->is_object()) return;
    for (const auto& [key, value] : node->as_object()) f(std::string_view(key), value);
}

void ReadIntMap(const JsonNode* node, std::map<std::int32_t, std::int32_t>& into) {
    EachMember(node, [&](std::string_view key, const JsonNode& value) {
        into.insert_or_assign(KeyInt(key), Int(&value));
    });
}

void ReadBonusMap(const JsonNode* node, std::map<std::string, std::int32_t>& into) {
    EachMember(node, [&](std::string_view key, const JsonNode& value) {
        const std::int32_t amount = Int(&value);
        if (amount >= 1) into.insert_or_assign(std::string(key), amount);
    });
}

std::uint32_t Unsigned(std::int32_t value) {
    return value > 0 ? static_cast<std::uint32_t>(value) : 0u;
}

// (bonus / 100 + 1) x value in single precision, truncated toward zero; 0 below 0.
std::uint32_t WithBonus(std::int32_t value, std::int32_t bonusType) {
    const float bonus = bonusType != 0 ? city_bonuses::Value(bonusType) : 0.0f;
    const float result = std::trunc((bonus / 100.0f + 1.0f) * static_cast<float>(value));
    if (!(result > 0.0f)) return 0;
    if (result >= 4294967295.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(result);
}

}  // namespace

BuildRequirementLevel::BuildRequirementLevel(const JsonNode& level) {
    const JsonNode* l = &level;
    const auto number = [&](const char* key, std::int32_t& field) {
        if (const JsonNode* v = Member(l, key)) field = Int(v);
    };
    number("time", Time);
    number("marchCapacity", MarchCapacity);
    number("activeMarchesCapacity", ActiveMarchesCapacity);
    number("activeScoutMarchesCapacity", ActiveScoutsCapacity);
    number("maxAllianceHelp", MaxAllianceHelp);
    number("totalPower", TotalPower);
    number("trapCapacity", TrapCapacity);
    number("production", Production);
    if (const JsonNode* capacity = Member(l, "capacity")) {
        // A number is the single capacity; an object the storehouse's capacity per resource (and
        // then the number reads as 0).
        Capacity = Int(capacity);
        ReadIntMap(capacity, StoreCapacity);
    }
    number("totalScout", TotalScout);
    number("totalTax", TotalTax);
    if (const JsonNode* v = Member(l, "kingTax")) KingTax = city_json::Float(v, "\"buildings\" kingTax");
    number("totalResourceHelpCapacity", TotalResourceHelpCapacity);
    number("totalCollectionLimit", TotalCollectionLimit);
    number("totalReinforceCapacity", TotalReinforceCapacity);
    number("totalRallyCapacity", TotalRallyCapacity);
    ReadIntMap(Member(l, "buildings"), Buildings);
    ReadIntMap(Member(l, "resources"), Resources);
    EachMember(Member(l, "rewards"), [&](std::string_view key, const JsonNode& value) {
        if (key == "resources") {
            ReadIntMap(&value, RewardResources);
        } else if (key == "items") {
            if (!value.is_array()) return;
            for (const JsonNode& element : value.as_array()) ReadIntMap(&element, RewardItems);
        } else if (key == "power") {
            RewardPower = city_json::UInt(&value, "\"buildings\" power reward");
        } else {
            Rewards.insert_or_assign(std::string(key), city_json::Float(&value, "\"buildings\" reward"));
        }
    });
    ReadBonusMap(Member(l, "bonuses"), Bonuses);
    ReadBonusMap(Member(l, "totalBonuses"), TotalBonuses);
    if (const JsonNode* items = Member(Member(l, "requirements"), "items");
        items != nullptr && items->is_array()) {
        for (const JsonNode& element : items->as_array()) {
            ItemsRequired.insert_or_assign(Int(Member(&element, "id")), Int(Member(&element, "amount")));
        }
    }
    if (const JsonNode* v = Member(l, "imprisonedKilledPercentage"))
        ImprisonedKilledPercentage = city_json::UInt(v);
    if (const JsonNode* v = Member(l, "resurrectCapacity")) LiberateCapacity = city_json::UInt(v);
    if (const JsonNode* v = Member(l, "reviveTime")) LiberateTime = city_json::UInt(v);
}

BuildRequirement::BuildRequirement(const JsonNode& type) {
    if (const JsonNode* v = Member(&type, "canBuildMoreThanOne")) CanBuildMoreThanOne = city_json::Bool(v);
    if (const JsonNode* v = Member(&type, "canDemolish")) CanDemolish = city_json::Bool(v);
    if (const JsonNode* levels = Member(&type, "levels")) {
        auto& table = Levels.Level.emplace();
        EachMember(levels, [&](std::string_view key, const JsonNode& value) {
            table.insert_or_assign(KeyInt(key), BuildRequirementLevel(value));
        });
    }
}

BuildRequirementsData::BuildRequirementsData()
    : buildings_(std::make_shared<std::map<std::int32_t, BuildRequirement>>()) {}

BuildRequirementsData::BuildRequirementsData(const JsonNode& buildings) {
    auto table = std::make_shared<std::map<std::int32_t, BuildRequirement>>();
    if (!buildings.is_object()) {
        log::Error("the configuration's \"buildings\" is not an object: no building levels");
    }
    // Two keys of one number ("1" and "01") leave the later one.
    EachMember(&buildings, [&](std::string_view key, const JsonNode& value) {
        table->insert_or_assign(KeyInt(key), BuildRequirement(value));
    });
    buildings_ = std::move(table);
}

bool BuildRequirementsData::HasBuildingOfType(std::int32_t type) const {
    return buildings_->contains(type);
}

const BuildRequirementLevel* BuildRequirementsData::Level(std::int32_t type, std::int32_t level) const {
    const auto found = buildings_->find(type);
    if (found == buildings_->end() || !found->second.Levels.Level) return nullptr;
    if (static_cast<std::int32_t>(Game::constructionMaxLevel) < level) return nullptr;
    const auto& levels = *found->second.Levels.Level;
    const auto entry = levels.find(level);
    return entry == levels.end() ? nullptr : &entry->second;
}

bool BuildRequirementsData::HasBuildingOfLevel(std::int32_t type, std::int32_t level) const {
    return Level(type, level) != nullptr;
}

std::uint8_t BuildRequirementsData::GetMaxLevel(std::int32_t type) const {
    const auto found = buildings_->find(type);
    if (found == buildings_->end() || !found->second.Levels.Level) return 0;
    return static_cast<std::uint8_t>(std::min<std::size_t>(found->second.Levels.Level->size(), 255));
}

bool BuildRequirementsData::CanDemolish(std::int32_t type) const {
    const auto found = buildings_->find(type);
    return found != buildings_->end() && found->second.CanDemolish;
}

const BuildRequirementsData::IntMap* BuildRequirementsData::GetResourcesNeeded(std::int32_t type,
                                                                               std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? &l->Resources : nullptr;
}
const BuildRequirementsData::IntMap* BuildRequirementsData::GetBuildingsNeeded(std::int32_t type,
                                                                               std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? &l->Buildings : nullptr;
}
const BuildRequirementsData::IntMap* BuildRequirementsData::GetItems(std::int32_t type,
                                                                     std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? &l->ItemsRequired : nullptr;
}
std::int32_t BuildRequirementsData::GetTimeNeeded(std::int32_t type, std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? l->Time : 0;
}
const std::map<std::string, float>* BuildRequirementsData::GetRewards(std::int32_t type,
                                                                      std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? &l->Rewards : nullptr;
}
float BuildRequirementsData::GetReward(std::int32_t type, std::int32_t level, const std::string& key) const {
    const auto* l = Level(type, level);
    if (l == nullptr) return 0;
    const auto found = l->Rewards.find(key);
    return found == l->Rewards.end() ? 0 : found->second;
}
const BuildRequirementsData::IntMap* BuildRequirementsData::GetRewardItems(std::int32_t type,
                                                                           std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? &l->RewardItems : nullptr;
}
const BuildRequirementsData::IntMap* BuildRequirementsData::GetResourcesRewards(std::int32_t type,
                                                                                std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? &l->RewardResources : nullptr;
}
std::uint32_t BuildRequirementsData::GetRewardPower(std::int32_t type, std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? l->RewardPower : 0;
}
const std::map<std::string, std::int32_t>* BuildRequirementsData::GetBonuses(std::int32_t type,
                                                                             std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? &l->Bonuses : nullptr;
}
std::int32_t BuildRequirementsData::GetTotalBonusesValue(std::int32_t type, std::int32_t level,
                                                         const std::string& key) const {
    const auto* l = Level(type, level);
    if (l == nullptr) return 0;
    const auto found = l->TotalBonuses.find(key);
    return found == l->TotalBonuses.end() ? 0 : found->second;
}
bool BuildRequirementsData::DisplayDetailsAsBonus(std::int32_t type, std::int32_t level) const {
    const auto* l = Level(type, level);
    return l != nullptr && !l->Bonuses.empty();
}
std::int32_t BuildRequirementsData::GetProduction(std::int32_t type, std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? l->Production : 0;
}
std::uint32_t BuildRequirementsData::GetCapacity(std::int32_t type, std::int32_t level) const {
    const auto* l = Level(type, level);
    if (l == nullptr) return 0;
    std::int32_t bonus = 0;
    if (type == BuildingsTypes::PRISON_CAMP) bonus = city_bonuses::PrisonCapacity;
    if (type == BuildingsTypes::STOREHOUSE) bonus = city_bonuses::VaultCapacity;
    if (type == BuildingsTypes::HOSPITAL) bonus = city_bonuses::HospitalCapacity;
    return WithBonus(l->Capacity, bonus);
}
std::uint32_t BuildRequirementsData::GetVaultCapacity(std::int32_t resourceType, std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::STOREHOUSE, level);
    if (l == nullptr) return 0;
    const auto found = l->StoreCapacity.find(resourceType);
    return found == l->StoreCapacity.end() ? 0 : WithBonus(found->second, city_bonuses::VaultCapacity);
}
std::uint32_t BuildRequirementsData::GetImprisonedKilledPercentage(std::int32_t type,
                                                                   std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? l->ImprisonedKilledPercentage : 0;
}
std::uint32_t BuildRequirementsData::GetLiberateCapacity(std::int32_t type, std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? l->LiberateCapacity : 0;
}
std::uint32_t BuildRequirementsData::GetLiberateTime(std::int32_t type, std::int32_t level) const {
    const auto* l = Level(type, level);
    return l ? l->LiberateTime : 0;
}
std::int32_t BuildRequirementsData::GetTotalCollectionLimit(std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::GOLD_MINE, level);
    return l ? l->TotalCollectionLimit : 0;
}
std::uint32_t BuildRequirementsData::GetMarchSize(std::int32_t level) const {
    // A level without the figure (-1) has no march size rather than four billion.
    const auto* l = Level(BuildingsTypes::CASTLE, level);
    return l ? Unsigned(l->MarchCapacity) : 0;
}
std::int32_t BuildRequirementsData::GetMaxAllianceHelp(std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::CASTLE, level);
    return l ? l->MaxAllianceHelp : 0;
}
std::int32_t BuildRequirementsData::GetActiveMarchesCapacity(std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::CASTLE, level);
    return l ? l->ActiveMarchesCapacity : 0;
}
std::int32_t BuildRequirementsData::GetResourceHelpCapacity(std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::MARKETPLACE, level);
    return l ? l->TotalResourceHelpCapacity : 0;
}
std::int32_t BuildRequirementsData::GetTradeTax(std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::MARKETPLACE, level);
    return l ? l->TotalTax : 0;
}
float BuildRequirementsData::GetKingTax(std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::MARKETPLACE, level);
    return l ? l->KingTax : 0;
}
std::int32_t BuildRequirementsData::GetEmbassyReinforceCapacity(std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::EMBASSY, level);
    return l ? l->TotalReinforceCapacity : 0;
}
std::int32_t BuildRequirementsData::GetScoutCost(std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::WATCHTOWER, level);
    return l ? l->TotalScout : 0;
}
std::int32_t BuildRequirementsData::GetHallOfWarRallyCapacity(std::int32_t level) const {
    const auto* l = Level(BuildingsTypes::HALL_OF_WAR, level);
    return l ? l->TotalRallyCapacity : 0;
}

}  // namespace bluegray
