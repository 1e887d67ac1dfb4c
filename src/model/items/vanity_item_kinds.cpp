/*
 * Builds the cosmetic and identity-change items from catalogue JSON and derives their text keys
 * and icon names. Each constructor fills its kind's data once, and the getters only read it, with
 * fallbacks where the data may be missing. Chat bubbles and avatars take their theme from the
 * item's own id, so that id has to be read before anything is compared with it. Chat bubbles also
 * consult the Game instance to learn which one is active. The default skin and bubble are built
 * without JSON.
 */
#include "model/items/vanity_item_kinds.hpp"
#include "foundation/text/string_helpers.hpp"

#include <cctype>
#include <string>

#include "model/items/item_json.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

namespace {

// The item's id from its own "id" key (the catalogue later sets the member name as the id).
void ReadOwnId(Item& item, const JsonNode& itemObject) {
    // Without the key the id is left as it was.
    if (item_json::Has(itemObject, "id")) item.SetId(item_json::String(itemObject, "id"));
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative char values, hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

constexpr std::uint32_t kSecondsPerDay = 86400;

}  // namespace

ItemCastleSkin::ItemCastleSkin(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemCastleSkin>()) {
    BaseItemCastleSkin& data = *TypedData();
    data.SkinType = item_json::String(itemObject, "type");
    data.BonusValue = item_json::UInt(itemObject, "bonusValue");
    data.BonusType = item_json::Int(itemObject, "bonusType");
    data.CounterBonusType = item_json::Int(itemObject, "counterBonusType");
    // The "seconds" key alone tells a timed skin from a permanent one. Set this first: Quantity, a
    // duration in seconds, and the category below both depend on it.
    data.IsPermanent = !item_json::Has(itemObject, "seconds");
    data.Quantity = data.IsPermanent ? 0 : item_json::UInt(itemObject, "seconds");
    data.IsDefaultSkin = false;
    // A permanent skin has no inventory tab.
    data.ItemCategory = data.IsPermanent ? bluegray::ItemCategory::None : bluegray::ItemCategory::Special;
    data.OrderIndex = 1;
}

std::shared_ptr<ItemCastleSkin> ItemCastleSkin::DefaultSkin() {
    // The category and skin type keep their defaults; the two flags are what IsAsItem and GetTitle
    // go by.
    auto data = std::make_shared<BaseItemCastleSkin>();
    data->IsDefaultSkin = true;
    data->IsPermanent = true;
    return std::make_shared<ItemCastleSkin>(std::move(data));
}

ItemChatBubble::ItemChatBubble(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemChatBubble>()) {
    BaseItemChatBubble& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::VanityChat;
    // Has to come before the two lines below, which compare Id().
    ReadOwnId(*this, itemObject);
    data.VanityType = Id() == "623" ? Vanity::StPatrick : Vanity::Default;
    // The active id is a number, so it is compared as decimal text. The result is fixed at
    // construction; a later change of the active bubble doesn't reach this flag by itself.
    data.IsSelected = Id() == std::to_string(Game::Instance().ActiveChatBubbleId);
}

std::shared_ptr<ItemChatBubble> ItemChatBubble::DefaultBubble() {
    auto data = std::make_shared<BaseItemChatBubble>();
    data->ItemCategory = bluegray::ItemCategory::VanityChat;
    // An active id of 0 stands for no special bubble.
    data->IsSelected = Game::Instance().ActiveChatBubbleId == 0;
    return std::make_shared<ItemChatBubble>(std::move(data));
}

ItemVanityAvatar::ItemVanityAvatar(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemVanityAvatar>()) {
    BaseItemVanityAvatar& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::VanityAvatar;
    ReadOwnId(*this, itemObject);
    // Kept for one-sided avatars; the table below overwrites it for double-sided ones.
    data.Side = item_json::Int(itemObject, "side");
    struct Row {
        const char* id;
        Vanity vanity;
        std::int32_t no;
        std::int32_t avatarId;
        bool doubleSided;
    };
    // Keyed by item id. 624 and 626 share a theme, number and avatar id, as do 625 and 627, so
    // only the side from the JSON tells their icons apart. Rows marked true must agree with
    // IsDoubleSided, and the themes with GetVanityFromAvatarId. An id not listed keeps the data's
    // defaults.
    static constexpr Row kAvatars[] = {
        {"624", Vanity::StPatrick, 1, 8, false},   {"626", Vanity::StPatrick, 1, 8, false},
        {"625", Vanity::StPatrick, 2, 9, false},   {"627", Vanity::StPatrick, 2, 9, false},
        {"2176", Vanity::Wof, 0, 15, true},        {"2182", Vanity::Easter, 0, 16, true},
        {"2200", Vanity::FathersDay, 0, 18, true}, {"2202", Vanity::Default, 0, 19, true},
    };
    for (const Row& row : kAvatars) {
        if (Id() != row.id) continue;
        data.VanityType = row.vanity;
        data.No = row.no;
        data.AvatarId = row.avatarId;
        data.DoubleSided = row.doubleSided;
        if (row.doubleSided) data.Side = 3;  // one picture for both sides
        break;
    }
}

ItemVanityFrame::ItemVanityFrame(const JsonNode& itemObject)
    : ItemKindOf(std::make_shared<BaseItemVanityFrame>()) {
    BaseItemVanityFrame& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::VanityFrame;
    ReadOwnId(*this, itemObject);
    data.Side = item_json::Int(itemObject, "side");
    data.FrameId = item_json::Int(itemObject, "frameId");
}

// The JSON is ignored: this item is the same whatever the catalogue says. Category and quantity
// are written through the references the accessors return.
ItemChangeName::ItemChangeName(const JsonNode& /*itemObject*/) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
}

ItemChangePlayerSide::ItemChangePlayerSide(const JsonNode& /*itemObject*/) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
}

// ---- Texts and icons

std::string ItemCastleSkin::SkinType() const {
    const BaseItemCastleSkin* data = TypedData();
    return data == nullptr ? std::string() : data->SkinType;
}

bool ItemCastleSkin::IsPermanent() const {
    const BaseItemCastleSkin* data = TypedData();
    return data != nullptr && data->IsPermanent;
}

bool ItemCastleSkin::IsDefaultSkin() const {
    const BaseItemCastleSkin* data = TypedData();
    return data != nullptr && data->IsDefaultSkin;
}

bool ItemCastleSkin::IsAsItem(const ItemCastleSkin& other) const {
    // The default look is matched by its flag, as it has no id to compare. One default and one
    // ordinary skin are never equal, whatever their ids.
    if (IsDefaultSkin() || other.IsDefaultSkin()) return IsDefaultSkin() && other.IsDefaultSkin();
    return Id() == other.Id();
}

std::string ItemCastleSkin::GetTitle() const {
    if (IsPermanent()) return texts::Term("CastleSkin" + SkinType() + "Name");
    // Integer division drops part days: 604800 seconds show 7, 100000 show 1 and anything under
    // 86400 shows 0.
    return Utils::ReplaceAll(texts::Term("CastleSkin" + SkinType() + "ItemTitle"), "{DAYS}",
                             std::to_string(Quantity() / kSecondsPerDay));
}

std::string ItemCastleSkin::GetDescription() const {
    return texts::Term("CastleSkinItemDescription");
}

ItemChatBubble::Vanity ItemChatBubble::VanityType() const {
    const BaseItemChatBubble* data = TypedData();
    return data == nullptr ? Vanity::Default : data->VanityType;
}

std::string_view ItemChatBubble::VanityName(Vanity vanity) {
    return vanity == Vanity::StPatrick ? "StPatrick" : "Default";
}

std::string ItemChatBubble::GetBubbleFrame() const {
    return "chat-frame-" + Lower(VanityName(VanityType()));
}
std::string ItemChatBubble::GetIconSpriteName() const {
    return "chat-bubble-" + Lower(VanityName(VanityType()));
}
std::string ItemChatBubble::GetTitle() const {
    return texts::Term(std::string(VanityName(VanityType())) + "ChatBubbleTitle");
}
std::string ItemChatBubble::GetDescription() const {
    return texts::Term("StPatrickChatBubbleDescription");
}

bool ItemVanityAvatar::IsDoubleSided(std::int32_t avatarId) {
    return avatarId == 15 || avatarId == 16 || avatarId == 18 || avatarId == 19;
}

ItemVanityAvatar::Vanity ItemVanityAvatar::GetVanityFromAvatarId(std::int32_t avatarId) {
    switch (avatarId) {
        case 8:
        case 9:
            return Vanity::StPatrick;
        case 15:
            return Vanity::Wof;
        case 16:
            return Vanity::Easter;
        case 18:
            return Vanity::FathersDay;
        // Includes 19, whose table row carries the Default theme too.
        default:
            return Vanity::Default;
    }
}

std::string_view ItemVanityAvatar::VanityName(Vanity vanity) {
    switch (vanity) {
        case Vanity::StPatrick:
            return "StPatrick";
        case Vanity::Wof:
            return "Wof";
        case Vanity::Easter:
            return "Easter";
        case Vanity::FathersDay:
            return "FathersDay";
        default:
            return "Default";
    }
}

// Item 2176 gives "WofSide3Avatar15", from its avatar id; item 625 with side 1 gives
// "StPatrickSide1Avatar2", from its number.
std::string ItemVanityAvatar::TermBase() const {
    const BaseItemVanityAvatar* data = TypedData();
    if (data == nullptr) return std::string(VanityName(Vanity::Default)) + "Side0Avatar0";
    return std::string(VanityName(data->VanityType)) + "Side" + std::to_string(data->Side) + "Avatar" +
           std::to_string(data->DoubleSided ? data->AvatarId : data->No);
}

std::string ItemVanityAvatar::GetIconSpriteName() const {
    const BaseItemVanityAvatar* data = TypedData();
    if (data == nullptr) return "chat-avatar-default-side0-avatar0";
    // Data passed in ready-made skips the constructor's table, so side 3 is applied here again.
    // Item 2182 gives "chat-avatar-easter-side3-avatar16".
    const std::int32_t side = data->DoubleSided ? 3 : data->Side;
    const std::int32_t number = data->DoubleSided ? data->AvatarId : data->No;
    return "chat-avatar-" + Lower(VanityName(data->VanityType)) + "-side" + std::to_string(side) + "-avatar" +
           std::to_string(number);
}

std::string ItemVanityAvatar::GetTitle() const {
    return texts::Term(TermBase() + "Title");
}

std::string ItemVanityAvatar::GetDescription() const {
    const BaseItemVanityAvatar* data = TypedData();
    // One-sided avatars share one description; only double-sided ones have a term of their own.
    if (data == nullptr || !data->DoubleSided) return texts::Term("SeasonalAvatarDescription");
    return texts::Term(TermBase() + "Description");
}

std::int32_t ItemVanityFrame::FrameId() const {
    const BaseItemVanityFrame* data = TypedData();
    // Without data the texts use frame 0, as in "VanityFrame0Title".
    return data == nullptr ? 0 : data->FrameId;
}

std::string ItemVanityFrame::GetTitle() const {
    return texts::Term("VanityFrame" + std::to_string(FrameId()) + "Title");
}
std::string ItemVanityFrame::GetDescription() const {
    return texts::Term("VanityFrame" + std::to_string(FrameId()) + "Description");
}

// The name and side changes use fixed terms, so no data is read and no null check is needed.
std::string ItemChangeName::GetTitle() const {
    return texts::Term("playerRenameItemName");
}
std::string ItemChangeName::GetDescription() const {
    return texts::Term("playerRenameItemDescription");
}

std::string ItemChangePlayerSide::GetTitle() const {
    return texts::Term("ChangePlayerSideItemName");
}
std::string ItemChangePlayerSide::GetDescription() const {
    return texts::Term("ChangePlayerSideItemDescription");
}

}  // namespace bluegray
