// The item kinds that change how the player or the city looks, or the player's name and side:
// castle skins, chat bubbles, avatars, frames, the name change and the side change. The default
// castle look and the default chat bubble are items of their kinds made without catalogue data.
// Main thread only.
#pragma once

#include <memory>

#include "items/model/item.hpp"

namespace bluegray {

// "castleSkin": timed (with "seconds") or permanent; a permanent skin has no inventory tab.
class ItemCastleSkin final : public ItemKindOf<ItemCastleSkin, BaseItemCastleSkin> {
  public:
    explicit ItemCastleSkin(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCastleSkin(const JsonNode& itemObject);
    // The default look: permanent, no id, quantity 0.
    static std::shared_ptr<ItemCastleSkin> DefaultSkin();
};

// "vanityChat": a chat bubble style, selected when its id is the game's active bubble.
class ItemChatBubble final : public ItemKindOf<ItemChatBubble, BaseItemChatBubble> {
  public:
    using Vanity = ItemChatBubbleVanity;
    explicit ItemChatBubble(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemChatBubble(const JsonNode& itemObject);
    // The default bubble, selected while no other bubble is active.
    static std::shared_ptr<ItemChatBubble> DefaultBubble();
};

// "vanityAvatar": a profile picture; its theme, number and avatar id follow from its item id.
class ItemVanityAvatar final : public ItemKindOf<ItemVanityAvatar, BaseItemVanityAvatar> {
  public:
    using Vanity = ItemVanityAvatarVanity;
    explicit ItemVanityAvatar(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemVanityAvatar(const JsonNode& itemObject);
};

// "vanityFrame": a frame around the profile picture.
class ItemVanityFrame final : public ItemKindOf<ItemVanityFrame, BaseItemVanityFrame> {
  public:
    explicit ItemVanityFrame(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemVanityFrame(const JsonNode& itemObject);
};

// "changeName".
class ItemChangeName final : public ItemKindOf<ItemChangeName> {
  public:
    explicit ItemChangeName(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemChangeName(const JsonNode& itemObject);
};

// "changeSide".
class ItemChangePlayerSide final : public ItemKindOf<ItemChangePlayerSide> {
  public:
    explicit ItemChangePlayerSide(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemChangePlayerSide(const JsonNode& itemObject);
};

}  // namespace bluegray
