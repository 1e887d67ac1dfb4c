#include "military/research/research_requirements_data.hpp"

#include "military/military_json.hpp"
#include "military/research/research_types.hpp"
#include "platform/log/log.hpp"

namespace bluegray::military {
namespace {

const JsonObject* AsObject(const JsonNode* node, std::string_view what) {
    if (node == nullptr) return nullptr;
    if (!node->is_object()) {
        log::Warn("[research] {} is not an object; skipped", what);
        return nullptr;
    }
    return &node->as_object();
}

void ReadIntMap(const JsonNode* node, ResearchRequirementLevel::IntMap& into, std::string_view what) {
    const JsonObject* object = AsObject(node, what);
    if (object == nullptr) return;
    for (const auto& [key, value] : *object)
        into.insert_or_assign(json::KeyInt(key), json::Int(&value, what));
}

}  // namespace

ResearchRequirementLevel::ResearchRequirementLevel(const JsonNode& node) {
    TimeToComplete = json::Int(json::Member(node, "timeToComplete"), "timeToComplete");
    Bonus = json::Int(json::Member(node, "bonus"), "bonus");
    TotalBonus = json::Int(json::Member(node, "totalBonus"), "totalBonus");
    TotalPower = json::Int(json::Member(node, "totalPower"), "totalPower");
    Benefits = json::Int(json::Member(node, "benefits"), "benefits");
    TotalBenefits = json::Int(json::Member(node, "totalBenefits"), "totalBenefits");
    if (const JsonObject* rewards = AsObject(json::Member(node, "rewards"), "\"rewards\"")) {
        for (const auto& [key, value] : *rewards) {
            if (key == "items") {
                if (!value.is_array()) continue;
                for (const JsonNode& element : value.as_array())
                    ReadIntMap(&element, RewardItems, "reward items");
            } else if (key == "power") {
                RewardPower = json::UInt(&value, "reward power");
            } else if (key == "commanders") {
                if (!value.is_array()) continue;
                for (const JsonNode& id : value.as_array())
                    Commanders.push_back(json::UInt(&id, "reward commander"));
            } else {
                Rewards.insert_or_assign(std::string(key), json::Float(&value, key));
            }
        }
    }
    if (const JsonObject* requirements = AsObject(json::Member(node, "requirements"), "\"requirements\"")) {
        ReadIntMap(requirements->if_contains("buildings"), BuildingsRequired, "required buildings");
        ReadIntMap(requirements->if_contains("resources"), ResourcesRequired, "required resources");
        ReadIntMap(requirements->if_contains("researches"), ResearchesRequired, "required researches");
    }
}

ResearchRequirement::ResearchRequirement(const JsonNode& node) {
    const JsonObject* levels = AsObject(&node, "a research type's levels");
    if (levels == nullptr) return;
    for (const auto& [key, value] : *levels) {
        if (!value.is_object()) {
            log::Warn("[research] level {} is not an object; skipped", std::string_view(key));
            continue;
        }
        Levels.insert_or_assign(json::KeyInt(key), ResearchRequirementLevel(value));
    }
}

ResearchRequirementsData::ResearchRequirementsData(const JsonNode& node) {
    const JsonObject* types = AsObject(&node, "\"researches\"");
    if (types == nullptr) return;
    for (const auto& [key, value] : *types)
        Researches.insert_or_assign(json::KeyInt(key), ResearchRequirement(value));
}

bool ResearchRequirementsData::HasResearchOfType(std::int32_t researchType) const {
    return researchType != 0 && Researches.contains(researchType);
}

bool ResearchRequirementsData::HasResearchOfLevel(std::int32_t researchType, std::int32_t level) const {
    return Level(researchType, level) != nullptr;
}

const ResearchRequirementLevel* ResearchRequirementsData::Level(std::int32_t researchType,
                                                                std::int32_t level) const {
    if (level == 0) return nullptr;
    const auto type = Researches.find(researchType);
    if (type == Researches.end()) return nullptr;
    const auto found = type->second.Levels.find(level);
    return found == type->second.Levels.end() ? nullptr : &found->second;
}

const ResearchRequirementsData::IntMap* ResearchRequirementsData::GetResourcesNeeded(std::int32_t t,
                                                                                     std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? &level->ResourcesRequired : nullptr;
}
const ResearchRequirementsData::IntMap* ResearchRequirementsData::GetBuildingsNeeded(std::int32_t t,
                                                                                     std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? &level->BuildingsRequired : nullptr;
}
const ResearchRequirementsData::IntMap* ResearchRequirementsData::GetResearchesNeeded(std::int32_t t,
                                                                                      std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? &level->ResearchesRequired : nullptr;
}
const std::map<std::string, float>* ResearchRequirementsData::GetRewards(std::int32_t t,
                                                                         std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? &level->Rewards : nullptr;
}
const ResearchRequirementsData::IntMap* ResearchRequirementsData::GetRewardItems(std::int32_t t,
                                                                                 std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? &level->RewardItems : nullptr;
}
const std::vector<std::uint32_t>* ResearchRequirementsData::GetCommanders(std::int32_t t,
                                                                          std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? &level->Commanders : nullptr;
}
std::uint32_t ResearchRequirementsData::GetRewardPower(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->RewardPower : 0;
}
std::int32_t ResearchRequirementsData::GetTimeNeeded(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->TimeToComplete : 0;
}
std::int32_t ResearchRequirementsData::GetBonus(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->Bonus : 0;
}
std::int32_t ResearchRequirementsData::GetTotalBonus(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->TotalBonus : 0;
}
std::int32_t ResearchRequirementsData::GetBenefits(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->Benefits : 0;
}
std::int32_t ResearchRequirementsData::GetTotalBenefits(std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    return level ? level->TotalBenefits : 0;
}

std::optional<std::map<std::string, std::int32_t>> ResearchRequirementsData::GetBonuses(
    std::int32_t t, std::int32_t l) const {
    const auto* level = Level(t, l);
    if (level == nullptr || level->Bonus < 1) return std::nullopt;
    return std::map<std::string, std::int32_t>{{ResearchTypes::details(t), level->Bonus}};
}

}  // namespace bluegray::military
