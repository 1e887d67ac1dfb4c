/*
 * Reads the fort definitions from JSON into tables sorted by number: fort type, then level, then
 * the details of that level. The FortsHandler constructor walks the types, UpdateDetails the
 * levels of one type, and Update the fields of one level; the getters go down the same path.
 * Reward ids sit in FortRewards, which holds up to two in place and puts longer lists on the heap.
 * A types or levels node of the wrong shape is logged and leaves its table empty.
 */
#include "map/definitions/forts_handler.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

namespace tj = tolerant_json;

}  // namespace

FortRewards& FortRewards::operator=(const FortRewards& other) {
    if (this != &other) Assign(other.begin(), other.end());
    return *this;
}

FortRewards& FortRewards::operator=(FortRewards&& other) noexcept {
    if (this != &other) {
        inPlace_ = other.inPlace_;
        more_ = std::move(other.more_);
        // The source's size goes to 0 together with its heap block, so it reads as an empty list
        // afterwards.
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

// The new ids are copied aside before any member changes, so the range may point into this
// object's own storage, and a failed allocation leaves the old list whole. Two ids stay in place
// and free any heap block; three go to a block of exactly three.
void FortRewards::Assign(const std::int32_t* first, const std::int32_t* last) {
    const auto count = static_cast<std::size_t>(last - first);
    std::unique_ptr<std::int32_t[]> more;
    if (count > inPlace_.size()) {
        more = std::make_unique<std::int32_t[]>(count);
        std::copy(first, last, more.get());
    } else {
        std::array<std::int32_t, 2> ids{};
        std::copy(first, last, ids.begin());
        inPlace_ = ids;
    }
    more_ = std::move(more);
    size_ = static_cast<std::uint32_t>(count);
}

// Troops, gift level and rewards start afresh, while StaminaCost and MonumentId keep their values
// when the node does not give them. This shows when a level is read twice: a cost of 10 under "1"
// survives a "01" without a cost.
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
        // The ids are gathered first because Assign needs the whole range at once to choose its
        // storage.
        std::vector<std::int32_t> ids;
        ids.reserve(rewards->get_array().size());
        for (const JsonNode& id : rewards->get_array()) ids.push_back(tj::Int(&id, "fort reward"));
        Rewards.Assign(ids.data(), ids.data() + ids.size());
    }
    if (const JsonNode* monument = tj::Member(node, "monument"); monument != nullptr && monument->is_object())
        MonumentId = tj::Int(tj::Member(monument, "type"), "fort monument");
}

FortLevelDetails& FortDetails::GetLevelDetails(std::int32_t level) {
    return Details[level];
}

void FortDetails::UpdateDetails(const JsonNode& node) {
    // Cleared before anything is read, so both early returns below leave the type without levels
    // instead of with old ones.
    Details.clear();
    StaminaCost = 0;
    if (const JsonNode* cost = tj::Member(node, "staminaCost"))
        StaminaCost = tj::Int(cost, "fort staminaCost");
    const JsonNode* levels = tj::Member(node, "levels");
    // Missing levels are accepted silently; only a value of the wrong shape is worth a warning.
    if (levels == nullptr) return;
    if (!levels->is_object()) {
        log::Warn("[map] a fort type's \"levels\" is not an object; the type has no levels");
        return;
    }
    // The levels by number; a number given twice (keys "1" and "01") is read over the one before.
    std::vector<std::pair<std::int32_t, const JsonNode*>> byLevel;
    byLevel.reserve(levels->get_object().size());
    // Only pointers to the level nodes are kept; they stay valid because the JSON is not changed
    // during this call.
    for (const auto& [key, value] : levels->get_object()) byLevel.emplace_back(tj::KeyInt(key), &value);
    // The sort must be stable: equal numbers keep their order in the object, which decides whose
    // values are read last. Keys "2", "1", "01" become 1, 1, 2.
    std::stable_sort(byLevel.begin(), byLevel.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::int32_t, FortLevelDetails>> read;
    read.reserve(byLevel.size());
    for (const auto& [level, value] : byLevel) {
        // After the sort equal levels are neighbours, so comparing with the last entry finds every
        // repeat, and each level ends up in the table once.
        if (!read.empty() && read.back().first == level) {
            read.back().second.Update(*value);
        } else {
            read.emplace_back(level, FortLevelDetails(*value));
        }
    }
    Details = SortedPairs<std::int32_t, FortLevelDetails>::FromEntries(std::move(read));
}

FortsHandler::FortsHandler(const JsonNode& node) {
    const JsonObject* types = node.if_object();
    if (types == nullptr) {
        log::Warn("[map] \"newForts\" is not an object; no fort is defined");
        return;
    }
    std::vector<std::pair<std::int32_t, FortDetails>> read;
    read.reserve(types->size());
    for (const auto& [key, value] : *types) {
        // The entry is added empty and filled in place, which saves moving a filled table.
        read.emplace_back(tj::KeyInt(key), FortDetails());
        read.back().second.UpdateDetails(value);
    }
    forts = SortedPairs<std::int32_t, FortDetails>::FromEntries(std::move(read));
}

FortDetails& FortsHandler::GetDetails(std::int32_t type) {
    return forts[type];
}

FortLevelDetails& FortsHandler::GetFortLevelDetails(std::int32_t type, std::int32_t level) {
    return GetDetails(type).GetLevelDetails(level);
}

}  // namespace bluegray
