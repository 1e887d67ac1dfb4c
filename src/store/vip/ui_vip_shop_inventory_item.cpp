/*
 * Fills one offer row from an item and answers taps on its button. SetData copies the item's shop
 * details into the row, and the tag, the colours and the prompts then read that copy, so it has to
 * run before them. What can be bought and how the count reads comes from the vip rules, fed with
 * the player's VIP level from the game state; currency is looked up anew whenever it is needed. A
 * tap goes to the level prompt, the window's buy panel or a toast.
 */
#include "store/vip/ui_vip_shop_inventory_item.hpp"

#include <string>

#include "foundation/engine/resources_helper.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/ports/items_windows.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/vip/ui_window_vip_shop_inventory.hpp"
#include "store/vip/vip_shop_rules.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// With no VIP state yet the player counts as level 0.
std::int64_t PlayerVipLevel() {
    const auto& state = Game::Instance().VipState;
    return state != nullptr ? state->Level : 0;
}

// Gold is kept in its own counter; for the other currencies the enum's number is the resource type
// to look up. A resource the player has no entry for counts as 0.
std::int64_t CurrencyHeld(BlackMarketDetail::CurrencyType currency) {
    const Game& game = Game::Instance();
    if (currency == BlackMarketDetail::CurrencyType::Gold) return game.m_GoldAmount;
    const auto resource = game.getResource(static_cast<std::int32_t>(currency));
    return resource ? static_cast<std::int64_t>(resource->Amount()) : 0;
}

UIWindowVipShopInventory* Window() {
    return UIWindowVipShopInventory::Find();
}

void HideCurrent() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

}  // namespace

// Sets both tags each time, so exactly one is on whatever the row showed before. The text goes
// only to that one; the hidden tag keeps its old text.
void VipShopInventoryTag::SetTag(std::uint32_t discount) {
    const vip::VipShopTagChoice tag = vip::TagFor(discount);
    views::Show(_purpleTag, !tag.orange);
    views::Show(_orangeTag, tag.orange);
    views::SetText(tag.orange ? _orangeTagText : _purpleTagText, tag.text);
}

// The listener holds the row weakly, so a tap that arrives after the row is gone does nothing.
void UIVipShopInventoryItem::Start() {
    const Weak<UIVipShopInventoryItem> self(this);
    if (Button* button = _actionButton.Get())
        button->onClick.AddListener([self] {
            if (UIVipShopInventoryItem* row = self.Get()) row->OnActionButtonClicked();
        });
}

// Reaching the level is enough: an offer for level 5 opens at 5 and stays locked at 4. Without a
// VIP state only offers for level 0 are unlocked.
bool UIVipShopInventoryItem::IsUnlocked() const {
    return PlayerVipLevel() >= static_cast<std::int64_t>(_vipShopDetails.VipLevel);
}

// A null item empties the row: default details, no icon name and no title. The details are
// replaced first because the currency, the count, the tag, the price and the colours below are all
// worked out from them.
void UIVipShopInventoryItem::SetData(const std::shared_ptr<Item>& item) {
    _item = item;
    _vipShopDetails = item ? item->VipShopDetails() : VipShopDetails{};
    if (Image* icon = _itemDisplay.Get()) icon->spriteName = item ? item->GetIconSpriteName() : std::string();
    if (Image* currency = _currency.Get()) {
        const std::string name = vip::CurrencySprite(_vipShopDetails.Currency);
        const ResourcesHelper* resources = ResourcesHelper::Instance();
        // The atlas is named only when it really holds a sprite of this name; otherwise the name
        // is set without an atlas.
        const bool inAtlas = resources != nullptr && ResourcesHelper::CreateSpriteFromWidgetSpriteData(
                                                         resources->GameItems, name) != nullptr;
        currency->spriteName = name;
        currency->atlasName = inAtlas ? resources->GameItems.name : std::string();
    }
    // The item's title is the game's term for it.
    views::SetText(_itemName, item ? item->GetTitle() : std::string());
    const vip::VipShopRowFacts facts = vip::RowFacts(_vipShopDetails, PlayerVipLevel());
    if (Text* owned = _itemsOwned.Get())
        owned->color = facts.countRed ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1};
    views::SetText(_itemsOwned, facts.countText);
    _vipShopInventoryTag.SetTag(_vipShopDetails.Discount);
    views::SetText(_actionButtonText, Utils::FormatNumber(static_cast<std::uint64_t>(_vipShopDetails.Price)));
    SetButtonColors();
}

// The two colours answer separate questions: the background whether the offer takes a purchase,
// the text whether the player can pay for one. An available offer at 500 with 300 held has the
// Available background under TextUnavailable. Both are worked out afresh, so this can be called
// alone after the player's level or currency changed.
void UIVipShopInventoryItem::SetButtonColors() {
    const bool available = vip::RowFacts(_vipShopDetails, PlayerVipLevel()).available;
    if (Button* button = _actionButton.Get()) {
        const Color color = available ? _buttonColors.Available : _buttonColors.UnAvailable;
        // The four button states share one colour, so hovering or pressing does not alter what the
        // colour tells.
        button->colors.normalColor = button->colors.highlightedColor = color;
        button->colors.pressedColor = button->colors.selectedColor = color;
    }
    if (Text* text = _actionButtonText.Get())
        text->color = HasEnoughResources() ? _buttonColors.TextAvailable : _buttonColors.TextUnavailable;
}

// The lock is tested before the stock, so an offer that is both locked and sold out leads to the
// level prompt. Whether the player can pay is not tested here; the buy panel opens with an amount
// of 1 either way.
void UIVipShopInventoryItem::OnActionButtonClicked() {
    if (!IsUnlocked()) {
        OpenVipLevelModal();
        return;
    }
    if (_vipShopDetails.AvailableAmount() > 0) {
        if (UIWindowVipShopInventory* window = Window())
            window->SetMenuBottom(_item, InventoryWindowType::GoldShop, _vipShopDetails, 1);
        return;
    }
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("VipShopItemsLimitErrorTitle"), texts::Term("VipShopItemsLimitErrorText"),
                     "_empty");
}

void UIVipShopInventoryItem::OpenVipLevelModal() {
    UIWindowGeneralPopup::ShowGeneral(
        [] { items_windows::OpenSpecificInventoryVipItems("vipPoints"); }, [] { HideCurrent(); },
        texts::Term("VipShopLevelTooSmallErrorTitle"),
        Utils::ReplaceAll(texts::Term("VipShopLevelTooSmallErrorText"), "{LEVEL}",
                          Utils::FormatNumber(static_cast<std::uint64_t>(_vipShopDetails.VipLevel))));
}

// The shortfall is taken when the prompt opens and travels in the callback by value, with no
// reference to the row. A price of 1200 with 500 held asks the resources window for 700; holding
// more than the price gives a negative difference, which is passed as 0.
void UIVipShopInventoryItem::OpenResourcesModal() {
    const auto type = static_cast<std::int32_t>(_vipShopDetails.Currency);
    const std::int64_t missing =
        static_cast<std::int64_t>(_vipShopDetails.Price) - CurrencyHeld(_vipShopDetails.Currency);
    // A negative type turns into a huge index here, so the single bound check below covers both
    // ends of the name table.
    const auto index = static_cast<std::size_t>(type);
    const std::string name =
        index < ResourcesTypes::names().size() ? ResourcesTypes::names()[index] : std::string();
    UIWindowGeneralPopup::ShowGeneral(
        [type, missing] {
            items_windows::OpenResourcesWindow(type, static_cast<std::uint32_t>(missing > 0 ? missing : 0));
        },
        [] { HideCurrent(); }, texts::Term("NotEnoughResources"),
        Utils::ReplaceAll(texts::Term("NotEnoughResourcesGoToPurchase"), "{RESOURCE_TYPE}",
                          texts::Term(name)));
}

void UIVipShopInventoryItem::OpenGoldModal() {
    UIWindowGeneralPopup::ShowGoToStore();
}

bool UIVipShopInventoryItem::HasEnoughResources() const {
    return vip::HasEnoughFor(_vipShopDetails, CurrencyHeld(_vipShopDetails.Currency));
}

UIVipShopInventoryItem* UIVipShopInventoryItem::Build(SceneObject& parent, Vector2 size) {
    using namespace views;
    SceneObject* object = MakeRect("Vip Shop Item", &parent, size);
    object->AddComponent<Image>()->color = Color{0.93f, 0.88f, 0.78f, 1};
    auto* row = object->AddComponent<UIVipShopInventoryItem>();
    SceneObject* cell = MakeRect("Item", object, {150, 150}, {-410, 0});
    cell->AddComponent<Image>()->color = Color{0.3f, 0.25f, 0.2f, 1};
    row->_itemDisplay = Weak<Image>(Picture("Icon", cell, {130, 130}, {}));
    row->_itemName = Weak<Text>(Label("Name", object, {430, 50}, {-85, 40}, 30, Color{0, 0, 0, 1}));
    row->_itemsOwned = Weak<Text>(Label("Left", object, {430, 44}, {-85, -30}, 26, Color{0, 0, 0, 1}));

    // Both tags stand on the same spot, since SetTag shows one at a time; the orange one starts
    // hidden.
    SceneObject* purple = MakeRect("Purple Tag", object, {120, 56}, {220, 55});
    purple->AddComponent<Image>()->color = Color{0.45f, 0.2f, 0.6f, 1};
    row->_vipShopInventoryTag._purpleTag = Weak<SceneObject>(purple);
    row->_vipShopInventoryTag._purpleTagText = Weak<Text>(Label("Text", purple, {110, 50}, {}, 26));
    SceneObject* orange = MakeRect("Orange Tag", object, {120, 56}, {220, 55});
    orange->AddComponent<Image>()->color = Color{0.75f, 0.35f, 0.05f, 1};
    row->_vipShopInventoryTag._orangeTag = Weak<SceneObject>(orange);
    row->_vipShopInventoryTag._orangeTagText = Weak<Text>(Label("Text", orange, {110, 50}, {}, 26));
    orange->SetActive(false);

    // The button reaches under the tags sideways but not in height: its top is at -20 + 45 = 25,
    // their bottom at 55 - 28 = 27.
    Button* buy = MakeButton("Buy", object, {230, 90}, {365, -20}, std::string(), 30);
    row->_actionButton = Weak<Button>(buy);
    Text* price = Caption(buy);
    // The caption is narrowed and moved right to make room for the currency icon: it spans -45 to
    // 105, while the icon spans -103 to -47.
    if (auto* rect = price->Object().GetComponent<RectTransform>()) {
        rect->sizeDelta = {150, 80};
        rect->anchoredPosition = {30, 0};
    }
    row->_actionButtonText = Weak<Text>(price);
    row->_currency = Weak<Image>(Picture("Currency", &buy->Object(), {56, 56}, {-75, 0}));
    // The row is built hidden and without data; the caller fills it with SetData and then
    // activates it.
    object->SetActive(false);
    return row;
}

}  // namespace bluegray
