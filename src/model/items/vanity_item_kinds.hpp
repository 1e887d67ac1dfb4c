// The item kinds that change how the player or the city looks, or the player's name and side:
// castle skins, chat bubbles, avatars, frames, the name change and the side change, with their
// texts and icons. The default castle look and the default chat bubble are items of their kinds made
// without catalogue data. None has the inventory's generic use button or an effect after a use: the
// castle window, the chat settings and the profile apply them with requests of their own, and the
// inventory's bottom panel leads the name and side changes to the profile. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/items/item.hpp"

namespace bluegray {

// "castleSkin": timed (with "seconds") or permanent; a permanent skin has no inventory tab.
class ItemCastleSkin final : public ItemKindOf<ItemCastleSkin, BaseItemCastleSkin> {
  public:
    explicit ItemCastleSkin(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemCastleSkin(const JsonNode& itemObject);
    // The default look: permanent, no id, quantity 0.
    static std::shared_ptr<ItemCastleSkin> DefaultSkin();
    std::string SkinType() const;
    bool IsPermanent() const;
    bool IsDefaultSkin() const;
    // Both the default look; never when only one is; otherwise the same string id.
    bool IsAsItem(const ItemCastleSkin& other) const;
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "castleSkin_" + SkinType(); }
    // Permanent: "CastleSkin" + type + "Name". Timed: "CastleSkin" + type + "ItemTitle" with the
    // whole days of Quantity in place of "{DAYS}".
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

// "vanityChat": a chat bubble style, selected when its id is the game's active bubble.
class ItemChatBubble final : public ItemKindOf<ItemChatBubble, BaseItemChatBubble> {
  public:
    using Vanity = ItemChatBubbleVanity;
    explicit ItemChatBubble(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemChatBubble(const JsonNode& itemObject);
    // The default bubble, selected while no other bubble is active.
    static std::shared_ptr<ItemChatBubble> DefaultBubble();
    Vanity VanityType() const;
    // The member name of a theme ("Default", "StPatrick").
    static std::string_view VanityName(Vanity vanity);
    // The frame of the player's messages in chat: "chat-frame-" and the theme in lower case.
    std::string GetBubbleFrame() const;
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

// "vanityAvatar": a profile picture; its theme, number and avatar id follow from its item id.
class ItemVanityAvatar final : public ItemKindOf<ItemVanityAvatar, BaseItemVanityAvatar> {
  public:
    using Vanity = ItemVanityAvatarVanity;
    explicit ItemVanityAvatar(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemVanityAvatar(const JsonNode& itemObject);
    // The avatar ids with one picture for both sides: 15, 16, 18 and 19.
    static bool IsDoubleSided(std::int32_t avatarId);
    static Vanity GetVanityFromAvatarId(std::int32_t avatarId);
    // The member name of a theme ("Default", "StPatrick", "Wof", "Easter", "FathersDay").
    static std::string_view VanityName(Vanity vanity);
    bool CanUseGeneric() const override { return false; }
    // A double-sided avatar is named by side 3 and its avatar id, any other by its side and number.
    std::string GetIconSpriteName() const override;
    std::string GetTitle() const override;
    std::string GetDescription() const override;

  private:
    // The theme, "Side" and the side, "Avatar" and the number (the avatar id when double-sided).
    std::string TermBase() const;
};

// "vanityFrame": a frame around the profile picture.
class ItemVanityFrame final : public ItemKindOf<ItemVanityFrame, BaseItemVanityFrame> {
  public:
    explicit ItemVanityFrame(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemVanityFrame(const JsonNode& itemObject);
    std::int32_t FrameId() const;
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "vanity_frame_" + std::to_string(FrameId()); }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

// "changeName".
class ItemChangeName final : public ItemKindOf<ItemChangeName> {
  public:
    explicit ItemChangeName(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemChangeName(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "playerRenameItem"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

// "changeSide".
class ItemChangePlayerSide final : public ItemKindOf<ItemChangePlayerSide> {
  public:
    explicit ItemChangePlayerSide(std::shared_ptr<BaseItem> data) : ItemKindOf(std::move(data)) {}
    explicit ItemChangePlayerSide(const JsonNode& itemObject);
    bool CanUseMultiple() const override { return false; }
    bool CanUseGeneric() const override { return false; }
    std::string GetIconSpriteName() const override { return "change_player_side"; }
    std::string GetTitle() const override;
    std::string GetDescription() const override;
};

}  // namespace bluegray
