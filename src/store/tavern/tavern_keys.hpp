// The tavern windows' look-ups of keys and chests: the key kind that opens a chest kind, a key
// item's kind, the store's key of a kind with its gold price, and the game's record of a chest;
// and their picture buttons with the tooltips that name a key or a chest.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/items/base_item.hpp"
#include "model/state/tavern_state.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {
class Button;
class Item;
class SceneObject;
class Text;
class TooltipTrigger;
}  // namespace bluegray

namespace bluegray::tavern {

// The green of a chest that opens for free now.
inline constexpr Color kFreeGreen{0, 1, 0, 1};

// A silver key opens the secret chest, a gold key the mystery chest.
ItemLootCrateKeyType KeyTypeOf(TavernState::ChestKind kind);
// The key's definition; none for an item that is no tavern key.
const BaseItemLootCrateKey* KeyData(const std::shared_ptr<Item>& item);
// The player's keys: the first owned item of each kind (none without one) and its amount.
struct OwnedKeys {
    std::shared_ptr<Item> silver, gold;
    std::int32_t silverCount = 0, goldCount = 0;
};
OwnedKeys FindOwnedKeys();
// The chest kind a key opens: the mystery chest for a gold key, the secret chest otherwise.
TavernState::ChestKind ChestKindOf(const std::shared_ptr<Item>& key);
// The store's key of the chest kind, its gold price in GoldCost; none when the store sells none.
std::shared_ptr<Item> StoreKey(TavernState::ChestKind kind);
// The game's record of the chest; none before one arrived.
const TavernChestState* ChestOf(TavernState::ChestKind kind);
// A button that is a picture (a key, a chest): no caption.
Button* PictureButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                      const std::string& sprite);
// The top of both tavern windows: the title "TavernBuildingName", and under it the row "Keys" with
// each key's picture and the count beside it.
struct KeysRow {
    Button* silver = nullptr;
    Text* silverCount = nullptr;
    Button* gold = nullptr;
    Text* goldCount = nullptr;
};
KeysRow BuildTitleAndKeys(SceneObject& root);

// A key's or a chest's tooltip on its picture: the trigger (added on first use, with a tap on the
// picture opening it) with the style "CleanSimpleTitle", "TitleText" and "BodyText", at the
// picture's top-right corner, not blocking, at most 300 wide, staying open and opened by code.
TooltipTrigger& SetTooltip(Button& picture, const std::string& title, const std::string& description);
// The key pictures' tooltips: the title and description of the store's key of the chest kind (the
// key's own terms when the store sells none).
TooltipTrigger& SetKeyTooltip(Button& picture, TavernState::ChestKind kind);
// The chest pictures' tooltips: the chest's title term and its description term.
TooltipTrigger& SetChestTooltip(Button& picture, TavernState::ChestKind kind);

}  // namespace bluegray::tavern
