/*
 * Drives the modal that describes one item and lets the player choose an amount, then use it, buy
 * it or go to the screen it belongs to. Open shows the screen and hands the item to ShowItemInfo,
 * which must set the item, window type and buying limit before the amount and action are worked
 * out from them. The buttons, slider and text field all change the amount through SetAmount, and
 * OnAmountChanged writes the result back to the widgets silently. The item's class and the window
 * type together decide which controls appear and how tall the modal is. Using and buying go
 * through ItemUse, after which the modal closes with a short delay.
 */
#include "items/ui/ui_modal_item_information.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/game/game_manager.hpp"
#include "core/ports/commanders_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/engine/sound_manager.hpp"
#include "foundation/format/number_format.hpp"
#include "items/bonuses/item_boost.hpp"
#include "items/kinds/commander_item_kinds.hpp"
#include "items/kinds/loot_crate_key.hpp"
#include "items/kinds/map_item_kinds.hpp"
#include "items/kinds/process_item_kinds.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/item_city_port.hpp"
#include "items/ui/item_display.hpp"
#include "items/use/item_speed_up.hpp"
#include "items/use/item_use.hpp"
#include "model/items/item.hpp"
#include "model/items/vanity_item_kinds.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::SetText;
using views::Show;
using Action = UIModalItemInformation::ItemAction;

void HideCurrent() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}
void TapSound() {
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayTapSound();
}

// The fold stops at the first class that matches. Classes derived from a listed kind match too,
// and a null item matches none.
template <typename... Kinds>
bool IsAny(const Item* item) {
    return ((dynamic_cast<const Kinds*>(item) != nullptr) || ...);
}

// Accepts a text only if all of it is one integer. "12" gives 12, while "12a" stops early and is
// refused, as are an empty text, "+5" (from_chars takes no plus sign) and numbers too large for 64
// bits. "-3" is read as -3, so the caller has to apply the lower limit.
std::optional<std::int64_t> ReadInteger(const std::string& text) {
    std::int64_t value = 0;
    const auto [at, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || at != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The widget links must be filled by the time this runs: an empty one is passed over and its
// control gets no listener. Binding here and not in ShowItemInfo keeps one listener per control,
// however many items the modal shows.
void UIModalItemInformation::Awake() {
    BaseScreen::Awake();
    Weak<UIModalItemInformation> self(this);
    const auto bind = [self](const Weak<Button>& weak, void (UIModalItemInformation::*action)()) {
        if (Button* button = weak.Get()) {
            button->onClick.AddListener([self, action] {
                if (UIModalItemInformation* modal = self.Get()) (modal->*action)();
            });
        }
    };
    bind(_increaseButton, &UIModalItemInformation::IncreaseAmount);
    bind(_decreaseButton, &UIModalItemInformation::DecreaseAmount);
    bind(_useButton, &UIModalItemInformation::UseItem);
    bind(_goToButton, &UIModalItemInformation::InformationAction);
    bind(_buyButton, &UIModalItemInformation::BuyItem);
    if (Button* close = _closeArea.Get()) close->onClick.AddListener([] { HideCurrent(); });
    if (InputField* field = _amountInput.Get()) {
        field->onValueChanged.AddListener([self](const std::string& text) {
            if (UIModalItemInformation* modal = self.Get()) modal->OnValueChanged(text);
        });
    }
    if (Slider* slider = _slider.Get()) {
        slider->onValueChanged.AddListener([self](float value) {
            // Not forced, so a slider event that rounds to the amount already chosen does nothing.
            if (UIModalItemInformation* modal = self.Get())
                modal->SetAmount(static_cast<std::int32_t>(value), false);
        });
    }
}

// Force repeats the refresh even when the number is the same. That matters when the widgets are
// out of step with it: if the amount is 1 and the player types "abc", the field only returns to
// "1" because the call is forced.
void UIModalItemInformation::SetAmount(std::int32_t amount, bool force) {
    if (!force && amount == _selectedAmount) return;
    _selectedAmount = amount;
    OnAmountChanged(amount);
}

void UIModalItemInformation::SetMaxAmount() {
    SetAmount(_item ? _item->Amount : 1, true);
}

void UIModalItemInformation::ShowItemInfo(std::shared_ptr<Item> item, InventoryWindowType type) {
    ParentWindowType = type;
    _item = std::move(item);
    // The use, buy, increase and go-to handlers test _item themselves and return early when it is
    // null.
    if (!_item) return;
    if (ItemDisplay* cell = _itemCell.Get()) cell->SetData(_item, false, false, false);
    SetText(_title, _item->GetTitle());
    const std::string description = _item->GetDescription();
    // The tooltip text stands in for items that have no description of their own.
    SetText(_description, description.empty() ? _item->GetTooltipDescription() : description);
    std::int64_t maximum = _item->Amount;
    if (type == InventoryWindowType::GoldShop) {
        const std::int64_t price = ItemsHandler::Instance().GetItemCost(_item->IntegerId());
        // The price is written into the shared item itself. OnAmountChanged and BuyItem both read
        // it from there, so it must be set before the first SetAmount below.
        _item->GoldCost = static_cast<std::int32_t>(price);
        // With 1000 gold and a price of 300 the limit is 3. A price of 0 skips the division and
        // gives 0, as does having 200 gold at that price; the clamp then lifts the limit to 1, so
        // the selector always has a valid amount. BuyItem compares the gold with the total again,
        // so a limit of 1 does not mean the player can pay.
        maximum = price > 0 ? static_cast<std::int64_t>(Game::Instance().m_GoldAmount) / price : 0;
        MaxBuyableAmount = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(maximum, 1, std::numeric_limits<std::int32_t>::max()));
        maximum = MaxBuyableAmount;
    }
    if (Slider* slider = _slider.Get()) {
        slider->minValue = 1;
        // Kept at 1 or more, so that the range does not turn upside down when the item's amount is
        // 0.
        slider->maxValue = static_cast<float>(std::max<std::int64_t>(maximum, 1));
    }
    // Common is the starting value, so any rarity without a case below is shown as common.
    const char* rarity = "ItemRarityTextCommon";
    Color colour = commonColor;
    switch (_item->Rarity()) {
        case ItemRarity::Rare:
            rarity = "ItemRarityTextRare", colour = rareColor;
            break;
        case ItemRarity::Epic:
            rarity = "ItemRarityTextEpic", colour = epicColor;
            break;
        case ItemRarity::Legendary:
            rarity = "ItemRarityTextLegendary", colour = legendaryColor;
            break;
        default:
            break;
    }
    if (Image* background = _rarityBackground.Get()) background->color = colour;
    SetText(_rarityLabel, texts::Term(rarity));
    // Forced because the previous item may also have stood at 1, while the buttons, field and cost
    // still have to be redone for this one.
    SetAmount(1, true);
    SetItemAction();
}

void UIModalItemInformation::SetItemAction() {
    // The same modal is filled for one item after another, so everything the switch below may
    // alter is first put back. Without this, the selector dimmed for a single-use item would stay
    // dimmed for the next.
    _itemAction = Action::None;
    Show(_amountSelector, true);
    if (CanvasGroup* group = _amountSelectorGroup.Get()) {
        group->interactable = true;
        group->alpha = 1;
    }
    Show(_useButton, false);
    Show(_goToButton, false);
    Show(_packContents, false);
    const Item* item = _item.get();
    if (ParentWindowType == InventoryWindowType::GoldShop) {
        // In the gold shop the item's class does not matter, since one can buy several of
        // anything. The Use button still stays hidden, because it needs the MyItems window.
        _itemAction = Action::MultipleUse;
    } else if (IsAny<ItemResource, ItemBoost, ItemVipItem, ItemResetHeroSkills, ItemGold, ItemRefreshQuests,
                     ItemBookmark, ItemStamina, ItemLootChest, ItemSummonMapFort>(item)) {
        _itemAction = item->CanUseMultiple() ? Action::MultipleUse : Action::SingleUse;
    } else if (IsAny<ItemCommanderRankPoint, ItemCommanderTalentPart, ItemCommanderUniversalTalentPart,
                     ItemCommanderXp, ItemLordXp, ItemLootCrateKey, ItemChangePlayerSide, ItemCastleSkin>(
                   item)) {
        // These kinds are not used from this modal; their button leads elsewhere.
        // InformationAction has a branch for each of them, and a kind added here needs one there
        // too, or its button will do nothing.
        _itemAction = Action::Information;
    } else if (const auto* pack = dynamic_cast<const ItemResourcePack*>(item)) {
        // Three chest types are opened in a chosen number; other resource packs list their
        // contents instead.
        const ItemResourcePack::Type type = pack->ChestType();
        _itemAction = type == ItemResourcePack::Type::CommanderPartsChest ||
                              type == ItemResourcePack::Type::HeroEquipment ||
                              type == ItemResourcePack::Type::HeroSupplies
                          ? Action::MultipleUse
                          : Action::Pack;
    } else if (const auto* teleport = dynamic_cast<const ItemTeleport*>(item)) {
        // Only the random teleport can be used from here. Other types end up as None, with neither
        // selector nor button.
        _itemAction =
            teleport->TeleportType() == ItemTeleport::Type::Random ? Action::SingleUse : Action::None;
    }
    // Use and Go To are offered only in the player's own inventory; elsewhere the same
    // classification just shapes what is displayed.
    const bool owned = ParentWindowType == InventoryWindowType::MyItems;
    switch (_itemAction) {
        case Action::None:
            Show(_amountSelector, false);
            break;
        case Action::Information:
            Show(_amountSelector, false);
            Show(_goToButton, owned);
            break;
        case Action::MultipleUse:
            Show(_useButton, owned);
            break;
        case Action::SingleUse:
            Show(_useButton, owned);
            // The selector stays visible but dimmed and locked. ShowItemInfo has just set the
            // amount to 1, so that is what UseItem will pass on.
            if (CanvasGroup* group = _amountSelectorGroup.Get()) {
                group->interactable = false;
                group->alpha = 0.5f;
            }
            break;
        case Action::Pack: {
            Show(_useButton, owned);
            Show(_packContents, true);
            SceneObject* parent = _packContentsParent.Get();
            const auto* pack = dynamic_cast<const ItemResourcePack*>(item);
            if (parent != nullptr && pack != nullptr && pack->TypedData() != nullptr) {
                for (SceneObject* child : parent->Children()) {
                    // Switched off before Destroy so that old rows are out of sight at once, even
                    // if their removal comes later.
                    child->SetActive(false);
                    Destroy(child);
                }
                // Moves down only after a row is really added: rows stand at 0, -65, -130, and an
                // entry with null content leaves no gap.
                float y = 0;
                for (const auto& [content, count] : pack->TypedData()->m_Items) {
                    if (!content) continue;
                    IconValueAmount* row = IconValueAmount::Build(*parent, "Content");
                    if (auto* rect = row->Object().GetComponent<RectTransform>())
                        rect->anchoredPosition = {0, y};
                    y -= 65;
                    row->Set(content->GetIconSpriteName(), content->GetTitle(), count);
                }
            }
            break;
        }
    }
    // Only the height changes. It must come after the action is settled, because Height reads
    // _itemAction.
    if (RectTransform* rect = _modalRect.Get()) rect->sizeDelta = {rect->sizeDelta.x, Height()};
    Show(_buyButton, ParentWindowType == InventoryWindowType::GoldShop);
    Show(_ownedAmount, false);
}

// The heights follow the offsets in Build, measured from the body's top edge. None stops at 550,
// above the buttons at 640; Information reaches 700 to include them; Pack needs 1100 for the
// contents at 880. The gold shop always gets 800, as its action is always MultipleUse.
float UIModalItemInformation::Height() const {
    switch (_itemAction) {
        case Action::None:
            return 550;
        case Action::Information:
            return 700;
        case Action::Pack:
            return 1100;
        default:
            return 800;
    }
}

void UIModalItemInformation::OnAmountChanged(std::int32_t amount) {
    // Both buttons are enabled first, then the checks below switch them off where a limit is
    // reached.
    views::SetInteractable(_increaseButton, true);
    views::SetInteractable(_decreaseButton, true);
    // Only the inventory disables the plus button at its limit. In the gold shop it stays active,
    // so that a further tap can lead to the store popup in IncreaseAmount.
    if (_item && ParentWindowType == InventoryWindowType::MyItems && amount >= _item->Amount) {
        views::SetInteractable(_increaseButton, false);
    }
    if (ParentWindowType == InventoryWindowType::GoldShop && amount > MaxBuyableAmount) {
        UIWindowGeneralPopup::ShowGoToStore();
        amount = MaxBuyableAmount;
        // SetAmount has already stored the larger number, so it is corrected here as well;
        // otherwise the field would show the limit while BuyItem worked with the excess.
        _selectedAmount = amount;
    }
    if (amount <= 1) views::SetInteractable(_decreaseButton, false);
    // Written without notification, since the listeners from Awake would otherwise call back into
    // SetAmount. It also keeps large amounts exact: a float turns 16,777,217 into 16,777,216, and
    // a notified slider would hand that back as the chosen amount.
    if (InputField* field = _amountInput.Get()) field->SetTextWithoutNotify(std::to_string(amount));
    if (Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(static_cast<float>(amount));
    if (ParentWindowType == InventoryWindowType::GoldShop && _item) {
        // Multiplied in 64 bits: 50,000 pieces at 50,000 gold make 2,500,000,000, which does not
        // fit in 32.
        SetText(_buyCost, Utils::FormatNumber(static_cast<std::int64_t>(_item->GoldCost) * amount));
    }
}

void UIModalItemInformation::IncreaseAmount() {
    if (!_item) return;
    // Widened before adding, so that the largest 32-bit amount does not overflow. In the shop, a
    // limit of 3 with 3 chosen gives 4, which opens the store popup and leaves the amount at 3;
    // elsewhere the tap is simply ignored.
    const std::int64_t next = static_cast<std::int64_t>(_selectedAmount) + 1;
    if (ParentWindowType == InventoryWindowType::GoldShop) {
        if (next > MaxBuyableAmount) {
            UIWindowGeneralPopup::ShowGoToStore();
            return;
        }
    } else if (next > _item->Amount) {
        return;
    }
    SetAmount(static_cast<std::int32_t>(next), false);
}

void UIModalItemInformation::DecreaseAmount() {
    if (_selectedAmount - 1 >= 1) SetAmount(_selectedAmount - 1, false);
}

// Typed text is cut to between 1 and the limit. With 20 owned, "7" selects 7, "35" selects 20, and
// "0", "-3" or unreadable text selects 1.
void UIModalItemInformation::OnValueChanged(const std::string& text) {
    log::Debug("OnValueChanged {}", text);
    const std::optional<std::int64_t> value = ReadInteger(text);
    if (!value) {
        SetAmount(1, true);
        return;
    }
    const std::int64_t limit =
        ParentWindowType == InventoryWindowType::GoldShop ? MaxBuyableAmount : (_item ? _item->Amount : 1);
    const std::int64_t cut = std::min(*value, limit);
    if (cut < 2) {
        SetAmount(1, true);
    } else {
        // Forced only when the number was cut. If 20 is already chosen and the player types "35",
        // the amount does not change, but the field must still be rewritten to "20".
        SetAmount(static_cast<std::int32_t>(cut), cut != *value);
    }
}

// HideCurrent acts on whichever screen is current when the 0.2 seconds are up, so anything on top
// of the modal must be closed before then.
void UIModalItemInformation::CloseLater() {
    TimerOptions options;
    options.owner = &Object();
    closeLater_ = After(
        0.2, [] { HideCurrent(); }, options);
}

void UIModalItemInformation::UseItem() {
    const InputField* field = _amountInput.Get();
    // A field left empty means no amount was chosen, so nothing is used. A modal without a field
    // falls back on _selectedAmount.
    if (!_item || (field != nullptr && field->text().empty())) return;
    if (SoundManager* sound = SoundManager::Existing()) {
        if (dynamic_cast<const ItemSpeedUp*>(_item.get()) != nullptr) {
            sound->PlaySpeedupSound();
        } else {
            sound->PlayTapSound();
        }
    }
    // Raised to at least 1 before the conversion, because a negative number would become a huge
    // unsigned one.
    ItemUse::Instance().UseItem(_item, static_cast<std::uint32_t>(std::max(_selectedAmount, 1)));
    CloseLater();
}

void UIModalItemInformation::BuyItem() {
    TapSound();
    if (!_item) return;
    const std::int64_t total = static_cast<std::int64_t>(_item->GoldCost) * _selectedAmount;
    const std::int64_t gold = Game::Instance().m_GoldAmount;
    if (gold < total) {
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    // Item and amount are copied because the confirmation is answered later, when the modal may be
    // gone or showing something else.
    const std::shared_ptr<Item> item = _item;
    const auto amount = static_cast<std::uint32_t>(std::max(_selectedAmount, 1));
    // Asks first when the purchase exceeds 4999 gold or takes at least 90 percent of what the
    // player has. With 1000 gold, a total of 900 asks and 899 does not; 5000 asks however rich the
    // player is. The multiplication comes first, as 90 / 100 alone would be 0 in integers.
    if (total > 4999 || total >= gold * 90 / 100) {
        // The question stands on top of the modal: its answer closes it, and the modal goes after.
        Weak<UIModalItemInformation> self(this);
        const auto closeModal = [self] {
            if (UIModalItemInformation* modal = self.Get()) modal->CloseLater();
        };
        UIWindowGeneralPopup::ShowGeneral(
            [item, amount, closeModal] {
                ItemUse::Instance().BuyItem(item, amount);
                HideCurrent();
                closeModal();
            },
            [closeModal] {
                // Declining closes the modal too; the only difference from accepting is that
                // nothing is bought.
                HideCurrent();
                closeModal();
            },
            texts::Term("Notice"), texts::Term("GoldSpendConfirmationPopupText"));
        return;
    }
    ItemUse::Instance().BuyItem(item, amount);
    CloseLater();
}

void UIModalItemInformation::InformationAction() {
    const Item* item = _item.get();
    ScreenManager* screens = ScreenManager::Find();
    if (item == nullptr || screens == nullptr) return;
    if (dynamic_cast<const ItemCommanderRankPoint*>(item) != nullptr) {
        // Rank points open the window by rarity without an item, while the talent parts below pass
        // the item itself and no rarity.
        Ports::Get<CommandersPort>().OpenCommandersWindow(item->Rarity(), nullptr);
    } else if (IsAny<ItemCommanderTalentPart, ItemCommanderUniversalTalentPart>(item)) {
        Ports::Get<CommandersPort>().OpenCommandersWindow(ItemRarity::None, _item);
    } else if (IsAny<ItemCommanderXp, ItemLordXp>(item)) {
        // Only the experience items clear the open screens here before the commanders window
        // opens.
        screens->HideAll();
        Ports::Get<CommandersPort>().OpenCommandersWindow(ItemRarity::None, nullptr);
    } else if (dynamic_cast<const ItemLootCrateKey*>(item) != nullptr) {
        Ports::Get<StorePort>().OpenFlaggedTavernWindow();
    } else if (dynamic_cast<const ItemChangePlayerSide*>(item) != nullptr) {
        // The metric is optional: without a game manager the side choice still opens.
        if (GameManager::HasInstance()) {
            GameManager::Instance()->LogMetric(
                "showChooseSide", JsonObject{{"location", "modalItemInformation"}, {"type", "modal"}});
        }
        screens->Show("Choose Player Side - Modal");
    } else if (dynamic_cast<const ItemCastleSkin*>(item) != nullptr) {
        Ports::Get<ItemCityPort>().OpenCastleSkins();
    }
}

// The item is taken by value because the coroutine pauses while the screen loads, and a reference
// could outlive the caller's pointer. Null means there is no screen manager, the loading threw, or
// it produced no modal.
Task<UIModalItemInformation*> UIModalItemInformation::Open(std::shared_ptr<Item> item,
                                                           InventoryWindowType type) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return nullptr;
    UIModalItemInformation* modal = nullptr;
    try {
        modal = co_await screens->LoadAndShowScreen<UIModalItemInformation>(kScreenName, false);
    } catch (const std::exception& error) {
        log::Warn("[items] the item information did not open: {}", error.what());
        co_return nullptr;
    }
    if (modal) modal->ShowItemInfo(std::move(item), type);
    co_return modal;
}

SceneObject* UIModalItemInformation::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* modal = root->AddComponent<UIModalItemInformation>();
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    SceneObject* shade = Stretched("Close Area", root);
    shade->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    // The shade behind the body doubles as a close button: Awake binds a tap on it to HideCurrent.
    modal->_closeArea = Weak<Button>(shade->AddComponent<Button>());
    SceneObject* body = MakeRect("Body", root, {900, 800});
    body->AddComponent<Image>()->spriteName = "popup_background";
    modal->_modalRect = Weak<RectTransform>(body->GetComponent<RectTransform>());
    // The parts hang from the body's top edge, in the order they are read: the body's height
    // follows the item's action (Height), so what it leaves out lies at its foot.
    const auto fromTop = &views::AnchorToTop;
    Image* rarity = Picture("Rarity", body, {300, 50}, {}, "rarity_background");
    fromTop(rarity->Object(), -45);
    modal->_rarityBackground = Weak<Image>(rarity);
    Text* rarityLabel = Label("Text", &rarity->Object(), {300, 50}, {}, 26);
    rarityLabel->alignment = Text::Alignment::Center;
    modal->_rarityLabel = Weak<Text>(rarityLabel);
    Text* title = Label("Title", body, {800, 60}, {}, 38);
    title->alignment = Text::Alignment::Center;
    fromTop(title->Object(), -110);
    modal->_title = Weak<Text>(title);
    ItemDisplay* cell = item_cells::BuildItemDisplay(*body, "Item");
    cell->HasAnimation = false;
    fromTop(cell->Object(), -235);
    modal->_itemCell = Weak<ItemDisplay>(cell);
    // The description starts below the cell's name and ends above the amount selector.
    Text* description = Label("Description", body, {800, 90}, {}, 26);
    description->alignment = Text::Alignment::Top;
    fromTop(description->Object(), -427);
    modal->_description = Weak<Text>(description);
    SceneObject* selector = MakeRect("Amount", body, {800, 100});
    fromTop(*selector, -530);
    modal->_amountSelector = Weak<SceneObject>(selector);
    modal->_amountSelectorGroup = Weak<CanvasGroup>(selector->AddComponent<CanvasGroup>());
    modal->_decreaseButton = Weak<Button>(MakeButton("Minus", selector, {90, 90}, {-350, 0}, "-"));
    Slider* slider = MakeSlider("Slider", selector, {420, 60}, {-60, 0});
    // Awake's listener cuts the slider value to an integer, so with fractions allowed 2.9 would
    // select 2.
    slider->wholeNumbers = true;
    modal->_slider = Weak<Slider>(slider);
    modal->_increaseButton = Weak<Button>(MakeButton("Plus", selector, {90, 90}, {210, 0}, "+"));
    SceneObject* input = MakeRect("Input", selector, {140, 80}, {340, 0});
    input->AddComponent<Image>()->spriteName = "input_background";
    modal->_amountInput = Weak<InputField>(input->AddComponent<InputField>());
    Label("Text", input, {140, 80}, {}, 30);
    // One of the three actions shows, in one place.
    Button* use = MakeButton("Use", body, {300, 100}, {}, views::TermKey{"Use"});
    fromTop(use->Object(), -640);
    modal->_useButton = Weak<Button>(use);
    Button* goTo = MakeButton("Go To", body, {300, 100}, {}, views::TermKey{"GoTo"});
    fromTop(goTo->Object(), -640);
    modal->_goToButton = Weak<Button>(goTo);
    Button* buy = MakeButton("Buy", body, {300, 100}, {}, views::TermKey{"Purchase"});
    fromTop(buy->Object(), -640);
    modal->_buyButton = Weak<Button>(buy);
    modal->_buyCost = Weak<Text>(Label("Cost", &buy->Object(), {200, 40}, {0, -30}, 24));
    Text* owned = Label("Owned", body, {400, 40}, {}, 24);
    owned->alignment = Text::Alignment::Center;
    fromTop(owned->Object(), -730);
    modal->_ownedAmount = Weak<Text>(owned);
    SceneObject* contents = MakeRect("Pack Contents", body, {800, 300});
    fromTop(*contents, -880);
    modal->_packContents = Weak<SceneObject>(contents);
    // The rows get a parent of their own because SetItemAction destroys all its children before
    // listing a pack; a fixed part of the panel belongs directly under Pack Contents.
    modal->_packContentsParent = Weak<SceneObject>(MakeRect("Rows", contents, {800, 300}));
    contents->SetActive(false);
    return root;
}

}  // namespace bluegray
