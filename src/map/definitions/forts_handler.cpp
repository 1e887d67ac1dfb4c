#include "map/definitions/forts_handler.hpp"

#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

}  // namespace

void FortLevelDetails::Update(const JsonNode& node) {
    RecommendedTroops = {};
    AllianceGiftLevel = 0;
    Rewards.clear();
    if (const JsonNode* troops = tj::Member(node, "recommendedTroops")) {
        RecommendedTroops.Tier = tj::Int(tj::Member(troops, "tier"), "fort recommended tier");
        RecommendedTroops.Amount = tj::Int(tj::Member(troops, "amount"), "fort recommended amount");
    }
    if (const JsonNode* gift = tj::Member(node, "allianceGift"))
        AllianceGiftLevel = tj::Int(gift, "fort allianceGift");
    if (const JsonNode* cost = tj::Member(node, "staminaCost"))
        StaminaCost = tj::Int(cost, "fort staminaCost");
    if (const JsonNode* rewards = tj::Member(node, "rewards"); rewards != nullptr && rewards->is_array()) {
        for (const JsonNode& id : rewards->get_array()) Rewards.push_back(tj::Int(&id, "fort reward"));
    }
    if (const JsonNode* monument = tj::Member(node, "monument"); monument != nullptr && monument->is_object())
        MonumentId = tj::Int(tj::Member(monument, "type"), "fort monument");
}

FortLevelDetails& FortDetails::GetLevelDetails(std::int32_t level) {
    return Details[level];
}

void FortDetails::UpdateDetails(const JsonNode& node) {
    Details.clear();
    StaminaCost = 0;
    if (const JsonNode* cost = tj::Member(node, "staminaCost"))
        StaminaCost = tj::Int(cost, "fort staminaCost");
    const JsonNode* levels = tj::Member(node, "levels");
    if (levels == nullptr) return;
    if (!levels->is_object()) {
        log::Warn("[map] a fort type's \"levels\" is not an object; the type has no levels");
        return;
    }
    for (const auto& [key, value] : levels->get_object()) Details[tj::KeyInt(key)].Update(value);
}

FortsHandler::FortsHandler(const JsonNode& node) {
    const JsonObject* types = node.if_object();
    if (types == nullptr) {
        log::Warn("[map] \"newForts\" is not an object; no fort is defined");
        return;
    }
    for (const auto& [key, value] : *types) GetDetails(tj::KeyInt(key)).UpdateDetails(value);
}

FortDetails& FortsHandler::GetDetails(std::int32_t type) {
    return forts[type];
}

FortLevelDetails& FortsHandler::GetFortLevelDetails(std::int32_t type, std::int32_t level) {
    return GetDetails(type).GetLevelDetails(level);
}

}  // namespace bluegray
