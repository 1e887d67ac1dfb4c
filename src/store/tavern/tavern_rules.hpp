// The tavern's rules that need no scene: the loot lines a reply's "loot" gives, the height of the
// reveal's reward container, the state line under a chest, the names of the chest clips and key
// sprites, and what an open button's tap does. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/items/item.hpp"
#include "model/state/item_model.hpp"
#include "model/state/tavern_state.hpp"
#include "platform/json/json.hpp"

namespace bluegray::tavern {

// The reveal shows at most this many tiles; later lines are kept aside.
inline constexpr std::size_t kShownRewards = 25;
inline constexpr float kRewardRowHeight = 165;

// One line per element whose "id" reads as a non-zero integer: `Id` that integer as decimal text,
// `Amount` the element's "amount" and `Quantity` its "quantity" (0 when absent); other elements (and
// a node that is no array) give nothing.
std::vector<ItemModel> LootLines(const JsonNode& loot);

// The number a reward tile shows for `line` of catalogue item `item` (none when unknown): the gold
// of a gold line (its quantity), the troops of a troop item, else the line's amount.
std::uint64_t RewardTileAmount(const ItemModel& line, const Item* item);

// The container's height for `lines` rewards: the initial height, plus, from 6 lines on,
// min(lines / 5, 4) rows.
float RewardContainerHeight(std::size_t lines, float initialHeight);

// The state line under a chest: the term to show (with "{TIME}" already replaced) and whether it
// is the green "free" line.
struct ChestLine {
    std::string Text;
    bool Free = false;
};
ChestLine ChestStateLine(const TavernChestState& chest);
// The state line's terms, looked up once (a window's every-second line then allocates nothing).
struct ChestLineTerms {
    std::string ClaimFree;
    std::string Timer;
    std::string MaxFree;
    static ChestLineTerms Current();
};
// ChestStateLine written into `text` in place (its buffer reused); returns whether it is the green
// "free" line.
bool WriteChestStateLine(const TavernChestState& chest, const ChestLineTerms& terms, std::string& text);
// The older window's line: while free, the term "TavernFreeChestsAmount" over the free openings left
// of the daily count ("<term> \n <left> / <daily>"); otherwise as ChestStateLine.
ChestLine OlderChestStateLine(const TavernChestState& chest);

// "Silver" for the secret chest, "Gold" otherwise.
std::string ChestKeyName(TavernState::ChestKind kind);
// The reveal's chest clip: "<Silver|Gold>_Chest_Open", with "_More" for several chests.
std::string ChestClipName(TavernState::ChestKind kind, bool more);
// The tavern window's animations: the switch that brings the reveal panel up (the panel's close
// button waits for its end), the reveal's exit, and a chest's opening (the older window shows the
// loot at its end).
inline constexpr const char* kSwitchScreenState = "Tavern Switch Screen";
inline constexpr float kSwitchScreenSeconds = 0.5f;
inline constexpr const char* kChestExitState = "Chest Exit Screen";
inline constexpr float kChestExitSeconds = 0.4f;
inline constexpr float kChestOpenSeconds = 1.0f;
// "key-silver" / "key-gold", with "x2" for the open-several icon.
std::string KeySprite(TavernState::ChestKind kind, bool several);

// What a tap on a chest's open button does, in both tavern windows: the open-several button with two
// keys or more asks how many to use; otherwise a chest available free opens free, a player without a
// key is offered one to buy, and one owned key is used.
enum class ChestOpening { PickKeyCount, Free, BuyKey, UseKey };
ChestOpening ChestOpeningOf(bool availableFree, std::int32_t keys, bool isMultiple);

}  // namespace bluegray::tavern
