#include "store/tavern/tavern_rules.hpp"

#include <algorithm>

#include "foundation/format/duration_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/state/texts.hpp"

namespace bluegray::tavern {
namespace {

namespace tj = tolerant_json;

std::string ReplaceFirst(std::string text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::vector<ItemModel> LootLines(const JsonNode& loot) {
    std::vector<ItemModel> lines;
    const JsonArray* entries = loot.if_array();
    if (entries == nullptr) return lines;
    for (const JsonNode& entry : *entries) {
        const JsonNode* id = tj::Member(entry, "id");
        if (id == nullptr) continue;
        const std::int64_t value = tj::Int64(id, "loot id");
        if (value == 0) continue;
        ItemModel line;
        line.Id = std::to_string(value);
        line.Amount = static_cast<std::uint64_t>(
            std::max<std::int64_t>(0, tj::Int64(tj::Member(entry, "amount"), "loot amount")));
        lines.push_back(std::move(line));
    }
    return lines;
}

float RewardContainerHeight(std::size_t lines, float initialHeight) {
    if (lines < 6) return initialHeight;
    const std::size_t rows = std::min<std::size_t>(lines / 5, 4);
    return initialHeight + static_cast<float>(rows) * kRewardRowHeight;
}

ChestLine ChestStateLine(const TavernChestState& chest) {
    if (chest.IsAvailableFree()) return {texts::Term("ClaimFree"), true};
    const std::int32_t left = chest.SecondsLeft();
    const bool usedUp = chest.OpenedCount >= chest.DailyCount;
    if (left > 0 && !(chest.Kind == TavernState::ChestKind::Secret && usedUp))
        return {ReplaceFirst(texts::Term("TavernFreeChestsTimer"), "{TIME}",
                             Utils::FormatTime(static_cast<double>(left))),
                false};
    return {texts::Term("TavernMaxFreeChests"), false};
}

ChestLine OlderChestStateLine(const TavernChestState& chest) {
    if (!chest.IsAvailableFree()) return ChestStateLine(chest);
    return {texts::Term("TavernFreeChestsAmount") + " \n " +
                std::to_string(chest.DailyCount - chest.OpenedCount) + " / " +
                std::to_string(chest.DailyCount),
            true};
}

std::string ChestKeyName(TavernState::ChestKind kind) {
    return kind == TavernState::ChestKind::Secret ? "Silver" : "Gold";
}

std::string ChestClipName(TavernState::ChestKind kind, bool more) {
    return ChestKeyName(kind) + "_Chest_Open" + (more ? "_More" : "");
}

std::string KeySprite(TavernState::ChestKind kind, bool several) {
    return std::string(kind == TavernState::ChestKind::Secret ? "key-silver" : "key-gold") +
           (several ? "x2" : "");
}

}  // namespace bluegray::tavern
