/*
 * Holds the supply windows: a one-line requirement widget shared with the upgrade modal, a
 * confirmation for putting a supply into a slot, and a chooser listing the craftable supply types.
 * The confirmation's Set works out what goes in and what is in the slot, and OnConfirm sends just
 * that pair. The chooser keeps its slot so that it can rebuild its list after a supply upgrade.
 * Both modals are filled by Set, and their listeners hold weak handles.
 */
#include "commanders/ui/ui_modal_supply.hpp"

#include <fmt/format.h>

#include "commanders/equipment/equip_supply_texts.hpp"
#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/equipment/equipment_state.hpp"
#include "commanders/equipment/supply_state.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/ui_commander_item_listing.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The lines lie on the modals' dark panels.
constexpr Color kSupplyText{0.95f, 0.95f, 0.95f, 1};

// Accepts null because the listeners pass the result of a weak handle, which is empty once the
// modal is destroyed.
void SupplyModalHide(BaseScreen* screen) {
    ScreenManager* screens = ScreenManager::Find();
    if (screens != nullptr && screen != nullptr) screens->Hide(screen);
}

}  // namespace

// ---- the requirement line ----

void UISupplyUpgradeRequirement::Set(std::int32_t itemId, std::int32_t level, std::int32_t quantityRequired,
                                     bool hasEnough) {
    const auto stack = supply_state::GetSupplyItemByLevel(itemId, level);
    // The colour tag opened by the third argument is closed by the fixed text, so just the owned
    // count is tinted. With 5 owned and 4 required the line ends in 5 / 4. The colour follows
    // hasEnough as passed in; the two numbers are not compared here.
    views::SetText(_label, fmt::format("{0} {1}: {2}{3}</color> / {4}", texts::Term("Level"), level,
                                       hasEnough ? "<color=#378300>" : "<color=#E5001A>",
                                       stack ? stack->ItemsOwned : 0, quantityRequired));
}

void UISupplyUpgradeRequirement::SetNotEnough(std::int32_t level, std::int32_t quantityRequired,
                                              std::int32_t totalItems) {
    // Shows what is there out of the total, always in red: quantityRequired is subtracted from
    // totalItems, so 3 and 10 read 7 / 10.
    views::SetText(_label, fmt::format("{0} {1}: <color=#E5001A>{2}</color> / {3}", texts::Term("Level"),
                                       level, totalItems - quantityRequired, totalItems));
}

void UISupplyUpgradeRequirement::Set(const std::string& text, const std::string& icon, bool buttonEnabled,
                                     std::function<void()> callback) {
    views::SetText(_label, text);
    if (Image* image = _icon.Get()) {
        image->spriteName = icon;
        // An empty name hides the icon's object, which is how lines of plain text are made.
        image->Object().SetActive(!icon.empty());
    }
    // A line built without the button flag has no Button, so the callback passed for it is dropped
    // here.
    Button* button = Object().GetComponent<Button>();
    if (button == nullptr) return;
    button->interactable = buttonEnabled;
    if (callback && buttonEnabled) {
        // Old listeners go first; otherwise setting the same line twice would run both callbacks
        // on one press.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(callback));
    }
}

UISupplyUpgradeRequirement* UISupplyUpgradeRequirement::Build(SceneObject& container, bool button) {
    // The number of children gives the slot, so lines stack downwards in the order they are built.
    // Callers must empty the container before a refill, or the new lines continue below the old
    // ones.
    const auto index = static_cast<float>(container.Children().size());
    SceneObject* object = views::MakeRect("Requirement", &container, {700, kHeight});
    views::AnchorToTop(*object, -kHeight / 2 - index * kHeight);
    if (button) {
        // A shade darker than the panel, so that the red of a requirement not met stays readable.
        auto* image = object->AddComponent<Image>();
        image->color = Color{0, 0, 0, 0.25f};
        object->AddComponent<Button>()->targetGraphic = Weak<Graphic>(image);
    }
    auto* line = object->AddComponent<UISupplyUpgradeRequirement>();
    Image* icon = views::Picture("Icon", object, {50, 50}, {-320, 0});
    line->_icon = Weak<Image>(icon);
    Text* label = views::Label("Text", object, {600, kHeight}, {30, 0}, 26, kSupplyText);
    label->alignment = Text::Alignment::Left;
    line->_label = Weak<Text>(label);
    return line;
}

// ---- the equip confirmation ----

void UIModalEquipSupply::Set(const std::shared_ptr<CommanderSupplyItem>& stack, std::int32_t slotId) {
    // A null stack leaves the previous contents and the pair to be equipped untouched.
    if (!stack) return;
    const auto bonuses = Bonuses::Current();
    const equip_supply_texts::Confirmation confirmation =
        equip_supply_texts::Describe(*stack, slotId, CommandersHandler::Instance().SelectedCommanderID(),
                                     bonuses ? bonuses->GetSuppliesActiveTimeBonus() : 0);
    // Kept for OnConfirm, so that the supplies sent are the ones the texts describe, even if the
    // slot has changed since.
    _newCommanderSupplyItem = confirmation.ToPut;
    _existingCommanderSupplyItem = confirmation.InSlot;
    _slotId = slotId;
    views::SetText(_titleLabel, Utils::EscapeRichText(confirmation.Title));
    views::SetText(_firstDescriptionLabel, confirmation.FirstText);
    views::SetText(_secondDescriptionLabel, confirmation.SecondText);
    const auto definition = equipment_state::GetSupplyItemDefinition(stack->ItemId);
    if (definition) {
        if (UICommanderItemRarityHelper* rarity = _rarityHelper.Get())
            rarity->Set(definition->Rarity, 0, false);
        if (UICommanderItemAvatar* tile = _commanderItemAvatar.Get()) tile->Set(*definition, *stack);
    }
}

void UIModalEquipSupply::OnConfirm() {
    // The modal closes first, whether or not there is something to equip. The fields are read
    // after that, so hiding must leave this object alive. The commander is looked up at this
    // moment, not remembered from Set.
    SupplyModalHide(this);
    if (!_newCommanderSupplyItem) return;
    equipment_operations::EquipSupply(_existingCommanderSupplyItem, _newCommanderSupplyItem, _slotId,
                                      CommandersHandler::Instance().SelectedCommanderID());
}

SceneObject* UIModalEquipSupply::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    auto* modal = root->AddComponent<UIModalEquipSupply>();
    modal->hideCurrent = false;  // shown over the items window, which stays
    // Captured by the listeners in place of the raw pointer, so a press that arrives after the
    // modal is destroyed finds an empty handle.
    Weak<UIModalEquipSupply> self(modal);
    Image* panel = Picture("Panel", root, {1000, 1000}, {});
    panel->color = Color{0.14f, 0.15f, 0.19f, 1};
    panel->raycastTarget = true;
    SceneObject* body = &panel->Object();
    Text* title = Label("Title", body, {900, 70}, {0, 430}, 40);
    title->alignment = Text::Alignment::Center;
    modal->_titleLabel = Weak<Text>(title);
    UICommanderItemAvatar* tile = UICommanderItemAvatar::Build(*body, 200, false);
    tile->Object().GetComponent<RectTransform>()->anchoredPosition = {0, 250};
    modal->_commanderItemAvatar = Weak<UICommanderItemAvatar>(tile);
    modal->_rarityHelper =
        Weak<UICommanderItemRarityHelper>(UICommanderItemRarityHelper::Build(*body, {0, 110}));
    Text* first = Label("First Text", body, {900, 130}, {0, 0}, 28);
    first->alignment = Text::Alignment::Center;
    modal->_firstDescriptionLabel = Weak<Text>(first);
    Text* second = Label("Second Text", body, {900, 130}, {0, -150}, 28);
    second->alignment = Text::Alignment::Center;
    modal->_secondDescriptionLabel = Weak<Text>(second);
    Button* confirm = MakeButton("Confirm", body, {300, 100}, {180, -400}, TermKey{"Confirm"});
    confirm->onClick.AddListener([self] {
        if (UIModalEquipSupply* owner = self.Get()) owner->OnConfirm();
    });
    modal->_confirmButton = Weak<Button>(confirm);
    Button* cancel = MakeButton("Cancel", body, {300, 100}, {-180, -400}, TermKey{"Cancel"});
    cancel->onClick.AddListener([self] { SupplyModalHide(self.Get()); });
    modal->_cancelButton = Weak<Button>(cancel);
    return root;
}

// ---- the supply-type chooser ----

void UIModalSelectSupplyType::Set(std::int32_t slot) {
    // Stored before the early return, because the subscription made in OnShow calls Set again with
    // this value.
    _slot = slot;
    ScrollRect* scroll = _scroller.Get();
    RectTransform* contentRect = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (contentRect == nullptr) return;
    SceneObject& content = contentRect->Object();
    for (SceneObject* child : content.Children()) Destroy(child);
    // The height goes back to zero together with the children, here and in OnHide, so each fill
    // starts from empty content.
    contentRect->sizeDelta.y = 0;
    for (const auto& stack : supply_state::CraftableSupplyTypes())
        UICommanderItemListing::Build(content)->SetCraftSupply(stack, slot);
}

void UIModalSelectSupplyType::OnShow() {
    BaseScreen::OnShow();
    Weak<UIModalSelectSupplyType> self(this);
    // A supply upgrade can change which types are craftable and how many are owned, so the whole
    // list is built anew for the same slot.
    supplies_.held = GameManagerEvents::OnUpgradeCommanderSupply.Subscribe([self] {
        if (UIModalSelectSupplyType* chooser = self.Get()) chooser->Set(chooser->_slot);
    });
}

void UIModalSelectSupplyType::OnHide() {
    // Unsubscribing comes first, so an upgrade event cannot refill the hidden list. OnShow does
    // not fill it either, so Set has to be called for each new showing.
    supplies_.held.Dispose();
    ScrollRect* scroll = _scroller.Get();
    if (RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr) {
        for (SceneObject* child : content->Object().Children()) Destroy(child);
        content->sizeDelta.y = 0;
    }
}

SceneObject* UIModalSelectSupplyType::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    auto* chooser = root->AddComponent<UIModalSelectSupplyType>();
    chooser->hideCurrent = false;  // shown over the items window, which stays
    Weak<UIModalSelectSupplyType> self(chooser);
    Image* panel = Picture("Panel", root, {1040, 1500}, {});
    panel->color = Color{0.14f, 0.15f, 0.19f, 1};
    panel->raycastTarget = true;
    SceneObject* body = &panel->Object();
    Text* title = Label("Title", body, {760, 70}, {0, 680}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "SelectSupplyTypeTitle");
    Button* close = MakeButton("Close", body, {90, 90}, {460, 680}, "X");
    close->onClick.AddListener([self] { SupplyModalHide(self.Get()); });
    // Set puts its listings into this scroll's content and does nothing beyond storing the slot
    // while the scroll or its content is absent.
    chooser->_scroller =
        Weak<ScrollRect>(MakeVerticalScroll("Supplies", body, {1000, 1260}, {-0.0f, -40}, 1000));
    return root;
}

}  // namespace bluegray
