/*
 * Builds cosmetic and identity items from catalogue JSON. Each JSON constructor first creates its
 * typed record, then fills it through TypedData, and the kinds that need their id during
 * construction read it before deriving anything from it. Chat bubbles also compare themselves with
 * the active bubble in Game, a snapshot taken at construction that does not follow later changes.
 * The default skin and default bubble go through the record constructor instead, so no JSON is
 * read for them.
 */
#include "items/kinds/vanity_item_kinds.hpp"

#include <string>

#include "items/model/item_json.hpp"
#include "model/state/game.hpp"

namespace bluegray {

using namespace item_json;

namespace {

// The item's id from its own "id" key (the catalogue later sets the member name as the id).
void ReadOwnId(Item& item, const JsonNode& itemObject) {
    // Without an "id" key the id is left untouched, and the comparisons that follow in the
    // constructors then match no listed id.
    if (Has(itemObject, "id")) item.SetId(Text(itemObject, "id"));
}

}  // namespace

ItemCastleSkin::ItemCastleSkin(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemCastleSkin>()) {
    BaseItemCastleSkin& data = *TypedData();
    data.SkinType = Text(itemObject, "type");
    data.BonusValue = UInt(itemObject, "bonusValue");
    data.BonusType = Int(itemObject, "bonusType");
    data.CounterBonusType = Int(itemObject, "counterBonusType");
    // The presence of "seconds" decides, not its value: 86400 gives a timed skin with Quantity
    // 86400 in the Special tab, and 0 still gives a timed one. Without the key the skin is
    // permanent with Quantity 0.
    data.IsPermanent = !Has(itemObject, "seconds");
    data.Quantity = data.IsPermanent ? 0 : UInt(itemObject, "seconds");
    data.IsDefaultSkin = false;
    // A permanent skin has no inventory tab.
    data.ItemCategory = data.IsPermanent ? bluegray::ItemCategory::None : bluegray::ItemCategory::Special;
    data.OrderIndex = 1;
}

std::shared_ptr<ItemCastleSkin> ItemCastleSkin::DefaultSkin() {
    auto data = std::make_shared<BaseItemCastleSkin>();
    data->IsDefaultSkin = true;
    data->IsPermanent = true;
    return std::make_shared<ItemCastleSkin>(std::move(data));
}

ItemChatBubble::ItemChatBubble(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemChatBubble>()) {
    BaseItemChatBubble& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::VanityChat;
    ReadOwnId(*this, itemObject);
    // The id must already be read here, as both the theme and the selection depend on it. The
    // selection compares text, so an active id of 623 matches exactly "623".
    data.VanityType = Id() == "623" ? Vanity::StPatrick : Vanity::Default;
    data.IsSelected = Id() == std::to_string(Game::Instance().ActiveChatBubbleId);
}

std::shared_ptr<ItemChatBubble> ItemChatBubble::DefaultBubble() {
    auto data = std::make_shared<BaseItemChatBubble>();
    data->ItemCategory = bluegray::ItemCategory::VanityChat;
    // An active bubble id of 0 stands for no chosen bubble, which makes this item the selected
    // one.
    data->IsSelected = Game::Instance().ActiveChatBubbleId == 0;
    return std::make_shared<ItemChatBubble>(std::move(data));
}

ItemVanityAvatar::ItemVanityAvatar(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemVanityAvatar>()) {
    BaseItemVanityAvatar& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::VanityAvatar;
    ReadOwnId(*this, itemObject);
    data.Side = Int(itemObject, "side");
    struct Row {
        const char* id;
        Vanity vanity;
        std::int32_t no;
        std::int32_t avatarId;
        bool doubleSided;
    };
    // Maps item id to theme, number, avatar id and whether one picture serves both sides. An id
    // that is not listed keeps the record's initial values and the side from the JSON.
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
        // Overrides the side read above, so this must come after that read. Item "2182" ends with
        // Side 3 whatever its JSON says, while "625" gets number 2 and avatar 9 and keeps its JSON
        // side.
        if (row.doubleSided) data.Side = 3;  // one picture for both sides
        break;
    }
}

ItemVanityFrame::ItemVanityFrame(const JsonNode& itemObject) : ItemKindOf(std::make_shared<BaseItemVanityFrame>()) {
    BaseItemVanityFrame& data = *TypedData();
    data.ItemCategory = bluegray::ItemCategory::VanityFrame;
    ReadOwnId(*this, itemObject);
    data.Side = Int(itemObject, "side");
    data.FrameId = Int(itemObject, "frameId");
}

ItemChangeName::ItemChangeName(const JsonNode& /*itemObject*/) {
    // The catalogue node is ignored: category and quantity are fixed, written through the
    // references these accessors return.
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
}

ItemChangePlayerSide::ItemChangePlayerSide(const JsonNode& /*itemObject*/) {
    ItemCategory() = bluegray::ItemCategory::Special;
    Quantity() = 1;
}

}  // namespace bluegray
