/*
 * Turns loot and chest records into the lines, amounts, names and choices the tavern windows show.
 * The functions touch no widget and keep no state; they work from their arguments and, for the
 * state lines, from localized terms. ChestLineTerms::Current fetches those terms, so a caller that
 * refreshes often can hold them and call WriteChestStateLine directly.
 */
#include "store/tavern/tavern_rules.hpp"

#include <algorithm>
#include <string_view>

#include "foundation/format/duration_format.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/base_item.hpp"
#include "model/state/texts.hpp"

namespace bluegray::tavern {
namespace {

namespace tj = tolerant_json;

}  // namespace

std::vector<ItemModel> LootLines(const JsonNode& loot) {
    std::vector<ItemModel> lines;
    const JsonArray* entries = loot.if_array();
    if (entries == nullptr) return lines;
    for (const JsonNode& entry : *entries) {
        const JsonNode* id = tj::Member(entry, "id");
        if (id == nullptr) continue;
        const std::int64_t value = tj::Int64(id, "loot id");
        // An entry with no id or with id 0 gives no line, so the result can be shorter than the
        // array.
        if (value == 0) continue;
        ItemModel line;
        line.Id = std::to_string(value);
        // Negative values are raised to 0 before the cast; -1 would otherwise become
        // 18446744073709551615.
        line.Amount = static_cast<std::uint64_t>(
            std::max<std::int64_t>(0, tj::Int64(tj::Member(entry, "amount"), "loot amount")));
        if (const JsonNode* quantity = tj::Member(entry, "quantity"))
            line.Quantity =
                static_cast<std::uint64_t>(std::max<std::int64_t>(0, tj::Int64(quantity, "loot quantity")));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::uint64_t RewardTileAmount(const ItemModel& line, const Item* item) {
    if (item == nullptr || !item->itemData) return line.Amount;
    // Gold shows its quantity when there is one: amount 1 with quantity 500 shows 500, and with
    // quantity 0 it shows 1.
    if (item->itemData->ServerCategory == std::string_view("gold"))
        return line.Quantity > 0 ? line.Quantity : line.Amount;
    // A troop tile takes the number from the item's definition and ignores the line's amount.
    if (const auto* troop = dynamic_cast<const BaseItemTroop*>(item->itemData.get()))
        return troop->TroopAmount;
    return line.Amount;
}

float RewardContainerHeight(std::size_t lines, float initialHeight) {
    if (lines < 6) return initialHeight;
    // Whole division, capped at four rows: 6 to 9 lines add one row, 10 to 14 add two, and 20 or
    // more add four.
    const std::size_t rows = std::min<std::size_t>(lines / 5, 4);
    return initialHeight + static_cast<float>(rows) * kRewardRowHeight;
}

ChestLineTerms ChestLineTerms::Current() {
    return {texts::Term("ClaimFree"), texts::Term("TavernFreeChestsTimer"),
            texts::Term("TavernMaxFreeChests")};
}

bool WriteChestStateLine(const TavernChestState& chest, const ChestLineTerms& terms, std::string& text) {
    if (chest.IsAvailableFree()) {
        text.assign(terms.ClaimFree);
        return true;
    }
    const std::int32_t left = chest.SecondsLeft();
    const bool usedUp = chest.OpenedCount >= chest.DailyCount;
    // A used-up secret chest skips the countdown even while its time runs. With 5 of 5 opened and
    // 600 seconds left, Secret gets the MaxFree term but Mystery still gets the timer.
    if (left > 0 && !(chest.Kind == TavernState::ChestKind::Secret && usedUp)) {
        // The countdown in the timer term's first "{TIME}"; a short time text needs no heap.
        static constexpr std::string_view kMark = "{TIME}";
        const std::string_view timer = terms.Timer;
        const std::size_t at = timer.find(kMark);
        const std::string time = Utils::FormatTime(static_cast<double>(left));
        // A term without the mark is shown unchanged, without the time.
        if (at == std::string_view::npos) {
            text.assign(timer);
        } else {
            // "Next in {TIME}." becomes "Next in ", the time and ".". The pieces are views into
            // the terms, so text must not be the Timer string itself.
            text.assign(timer.substr(0, at));
            text.append(time);
            text.append(timer.substr(at + kMark.size()));
        }
        return false;
    }
    text.assign(terms.MaxFree);
    return false;
}

ChestLine ChestStateLine(const TavernChestState& chest) {
    ChestLine line;
    line.Free = WriteChestStateLine(chest, ChestLineTerms::Current(), line.Text);
    return line;
}

ChestLine OlderChestStateLine(const TavernChestState& chest) {
    if (!chest.IsAvailableFree()) return ChestStateLine(chest);
    // The first number is what remains: DailyCount 5 with OpenedCount 2 gives "3 / 5" on the
    // second line.
    return {texts::Term("TavernFreeChestsAmount") + " \n " +
                std::to_string(chest.DailyCount - chest.OpenedCount) + " / " +
                std::to_string(chest.DailyCount),
            true};
}

std::string ChestKeyName(TavernState::ChestKind kind) {
    return kind == TavernState::ChestKind::Secret ? "Silver" : "Gold";
}

std::string ChestClipName(TavernState::ChestKind kind, bool more) {
    // Secret with more gives "Silver_Chest_Open_More"; the parts must match the clips' names
    // exactly.
    return ChestKeyName(kind) + "_Chest_Open" + (more ? "_More" : "");
}

std::string KeySprite(TavernState::ChestKind kind, bool several) {
    return std::string(kind == TavernState::ChestKind::Secret ? "key-silver" : "key-gold") +
           (several ? "x2" : "");
}

ChestOpening ChestOpeningOf(bool availableFree, std::int32_t keys, bool isMultiple) {
    // The order decides. With isMultiple, 3 keys lead to PickKeyCount even when a free opening is
    // available, while 1 key leads to Free. Without a free opening, 0 keys give BuyKey and 1 key
    // gives UseKey.
    if (isMultiple && keys >= 2) return ChestOpening::PickKeyCount;
    if (availableFree) return ChestOpening::Free;
    return keys == 0 ? ChestOpening::BuyKey : ChestOpening::UseKey;
}

}  // namespace bluegray::tavern
