/*
 * Shows one piece of a set and lets a tap put it into the selected commander's draft preset. Set
 * stores the piece, wires the button, then works out the status from the owned item and the draft;
 * the tap later runs DoEquipAction on the owned item found by that status pass. The draft is not
 * cached: each query fetches it again from the selected commander, so answers follow the draft as
 * it is at that moment. DoEquipAction changes the draft but does not redraw this row itself.
 */
#include "commanders/ui/ui_commander_item_set_preset_listing.hpp"

#include <algorithm>

#include "commanders/equipment/equipment_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/ui_commander_item_avatar.hpp"
#include "commanders/ui/ui_commander_item_rarity_helper.hpp"
#include "commanders/ui/ui_modal_commander_item_set_details.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace commander_set_preset {

// Replacing an editable accessory comes before filling a free slot, and slot 1 comes before slot
// 2. With first = 501 kept and second = 0 editable, both replace branches fail and the result is
// slot 2 with nothing removed. With first = 501 editable, 501 is removed and slot 1 is reused,
// even if slot 2 is empty. Only when both places are kept is the piece refused.
AccessoryTarget AccessoryTargetFor(std::int32_t first, std::int32_t second, bool firstSaved,
                                   bool secondSaved) {
    AccessoryTarget target;
    if (firstSaved && secondSaved) {
        target.refused = true;
        return target;
    }
    if (first != 0 && !firstSaved) {
        target.removed = first;
        target.slot = 1;
    } else if (second != 0 && !secondSaved) {
        target.removed = second;
        target.slot = 2;
    } else {
        target.slot = first != 0 ? 2 : 1;
    }
    return target;
}

}  // namespace commander_set_preset

namespace {

// Accessories are numbered in two ways: places 6 and 7 are looked up in the draft's editable list,
// while slots 1 and 2 are the values stored beside the item ids in Equipments. Passing one where
// the other is expected finds the wrong entry.
constexpr std::int32_t kFirstAccessoryPlace = 6;
constexpr std::int32_t kSecondAccessoryPlace = 7;

// Null both without a selected commander and when that commander has no draft; callers treat the
// two alike.
std::shared_ptr<CommanderPreset> SetPresetDraft() {
    const auto& commander = CommandersHandler::Instance().SelectedCommander;
    return commander ? commander->GetDraftPreset() : nullptr;
}

// An item without a state gives an empty key, which cannot match "accessory".
std::string SetPresetTypeOf(std::int32_t itemId) {
    const auto piece = equipment_state::GetEquipmentItemState(itemId);
    return piece ? piece->ItemTypeKey : std::string();
}

}  // namespace

void UICommanderItemSetPresetListing::Set(std::shared_ptr<const EquipmentItem> equipmentItem) {
    _equipmentItem = std::move(equipmentItem);
    // A null piece is stored, but the widgets keep what they showed before.
    if (!_equipmentItem) return;
    // Escaped so that characters in the name are not read as rich text markup.
    views::SetText(_titleLabel, Utils::EscapeRichText(_equipmentItem->GetName()));
    SetButtonActions();
    SetEquipmentStatus();
    if (UICommanderItemRarityHelper* rarity = _rarityHelper.Get())
        rarity->Set(_equipmentItem->Rarity, _equipmentItem->Set, false);
}

void UICommanderItemSetPresetListing::SetButtonActions() {
    ScaleButton* equip = _equipButton.Get();
    if (equip == nullptr) return;
    // The button keeps the callback, so it holds the row weakly and a tap after the row is gone
    // does nothing.
    Weak<UICommanderItemSetPresetListing> self(this);
    equip->SetButtonActions(
        [self] {
            if (auto* row = self.Get()) row->DoEquipAction();
        },
        &UICommanderItemSetPresetListing::ShowNotificationAction);
}

void UICommanderItemSetPresetListing::ShowNotificationAction() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("EquipmentPresetMustResetErrorTitle"),
                     texts::Term("EquipmentPresetMustResetsErrorText"), "error_icon");
}

// Turns the owned piece's type into its preset place number; 0 when the piece is not owned.
std::int32_t UICommanderItemSetPresetListing::ItemIndex() const {
    return _commanderEquipmentItem
               ? CommanderPresetItemSlot::GetPresetSlotId(_commanderEquipmentItem->ItemTypeKey)
               : 0;
}

void UICommanderItemSetPresetListing::SetEquipmentStatus() {
    // Looked up first, because HasItemAlreadyEquipped and ItemIndex below both read this member.
    _commanderEquipmentItem =
        _equipmentItem ? equipment_state::GetEquipmentItemState(_equipmentItem->ItemId) : nullptr;
    UICommanderItemAvatar* tile = _commanderItemAvatar.Get();
    views::Show(_commanderPopupButton, false);
    if (!_commanderEquipmentItem) {
        if (tile != nullptr && _equipmentItem) tile->SetNotFound(*_equipmentItem);
        views::Show(_tickImage, false);
        views::Show(_equipButton, false);
        views::Show(_equippedStatusLabel, true);
        views::SetText(_equippedStatusLabel, texts::Term("EquipmentNotFound"));
        return;
    }
    if (tile != nullptr) tile->SetImageAndLevel(*_equipmentItem, *_commanderEquipmentItem, false);
    if (!HasItemAlreadyEquipped()) {
        views::Show(_equipButton, true);
        // Without a draft the tap starts one; with a draft only an editable place takes the piece.
        const bool enabled = SetPresetDraft() == nullptr || !IsItemSlotSaved(ItemIndex());
        if (ScaleButton* equip = _equipButton.Get()) equip->SetState(enabled, false);
        views::Show(_tickImage, false);
        views::Show(_equippedStatusLabel, false);
        return;
    }
    views::Show(_equipButton, false);
    views::Show(_equippedStatusLabel, true);
    views::SetText(_equippedStatusLabel, texts::Term("EquipmentEquipped"));
    views::Show(_tickImage, true);
    // The counter is shared by the rows and grows by one on each pass that finds the piece
    // equipped, so a total is right for one pass only if the counter was cleared before it.
    ++UIModalCommanderItemSetDetails::EquippedItemsCount;
}

bool UICommanderItemSetPresetListing::HasItemAlreadyEquipped() const {
    const auto draft = SetPresetDraft();
    return draft && _commanderEquipmentItem && draft->Equipments.contains(_commanderEquipmentItem->ItemId);
}

// Finds the draft's piece of the same type as this row's, which is the one a new piece replaces; 0
// if there is none. DoEquipAction uses it for types other than accessories, since two accessories
// can be held at once.
std::int32_t UICommanderItemSetPresetListing::EquippedItemId() const {
    const auto draft = SetPresetDraft();
    if (!draft || !_commanderEquipmentItem) return 0;
    for (const auto& [itemId, slot] : draft->Equipments)
        if (SetPresetTypeOf(itemId) == _commanderEquipmentItem->ItemTypeKey) return itemId;
    return 0;
}

// A saved place is one the draft keeps from the saved preset; without a draft every place counts
// as saved.
bool UICommanderItemSetPresetListing::IsItemSlotSaved(std::int32_t presetItemIndex) const {
    const auto draft = SetPresetDraft();
    // A draft without an editable list also counts every place as saved.
    if (!draft || !draft->EditableItemSlots) return true;
    const auto& editable = *draft->EditableItemSlots;
    // With an editable list of 2 and 7, place 7 gives false and place 6 gives true.
    return std::find(editable.begin(), editable.end(), presetItemIndex) == editable.end();
}

std::int32_t UICommanderItemSetPresetListing::AccessoryInSlot(std::int32_t slot) const {
    const auto draft = SetPresetDraft();
    if (!draft) return 0;
    // The slot number alone is not enough: DoEquipAction adds pieces of other types with slot 1
    // too, so the type must match as well.
    for (const auto& [itemId, placed] : draft->Equipments)
        if (placed == slot && SetPresetTypeOf(itemId) == "accessory") return itemId;
    return 0;
}

// The result is the item id of the accessory in slot 1, not a yes or no; 0 means the slot holds
// none. AccessoryTargetFor relies on that zero.
std::int32_t UICommanderItemSetPresetListing::IsFirstAccessoryAvailable() const {
    return AccessoryInSlot(1);
}

std::int32_t UICommanderItemSetPresetListing::IsSecondAccessoryAvailable() const {
    return AccessoryInSlot(2);
}

void UICommanderItemSetPresetListing::EquipEquipment() {
    DoEquipAction();
}

void UICommanderItemSetPresetListing::DoEquipAction() {
    // An own reference keeps the piece alive to the last line, whatever the event's listeners do
    // to the member meanwhile.
    const std::shared_ptr<CommanderEquipmentItem> piece = _commanderEquipmentItem;
    if (!piece) return;
    std::shared_ptr<CommanderPreset> draft = SetPresetDraft();
    std::int32_t slot = 1;
    if (!draft) {
        // A draft started here skips the replacement rules below, and the piece goes in with slot
        // 1. If no draft can be made, nothing changes.
        draft = CommanderPreset::NewDraft(CommanderPreset::SelectedPresetSlot);
        if (!draft) return;
    } else if (piece->ItemTypeKey != "accessory") {
        // The old piece leaves before the new one is added, and listeners hear the replaced id at
        // a point where the draft holds neither of the two.
        if (const std::int32_t replaced = EquippedItemId(); replaced != 0) {
            draft->RemoveEquipment(replaced);
            GameManagerEvents::OnUpdateCommanderSetPresetItem.Invoke(replaced);
        }
    } else {
        const commander_set_preset::AccessoryTarget target = commander_set_preset::AccessoryTargetFor(
            IsFirstAccessoryAvailable(), IsSecondAccessoryAvailable(), IsItemSlotSaved(kFirstAccessoryPlace),
            IsItemSlotSaved(kSecondAccessoryPlace));
        // The kept places are checked here again, so a refusal leaves the draft untouched even if
        // the button was enabled.
        if (target.refused) {
            ShowNotificationAction();
            return;
        }
        if (target.removed != 0) draft->RemoveEquipment(target.removed);
        slot = target.slot;
    }
    // The slot is 1 for all types but an accessory that was given the second slot.
    draft->AddEquipment(piece->ItemId, slot);
}

// The row comes back without a piece, so Set must follow before it shows one or reacts to a tap.
UICommanderItemSetPresetListing* UICommanderItemSetPresetListing::Build(SceneObject& container) {
    using namespace views;
    SceneObject* root = commander_set_details::Line(container, "Set Preset Piece", kHeight);
    auto* row = root->AddComponent<UICommanderItemSetPresetListing>();
    commander_set_details::BindPieceRow(*row, *root);
    auto* equip = MakeButton<ScaleButton>("Equip", root, {200, 80}, {340, 0}, TermKey{"Equip"}, 28);
    equip->Label = Weak<Text>(Caption(equip));
    row->_equipButton = Weak<ScaleButton>(equip);
    return row;
}

}  // namespace bluegray
