/*
 * Builds and drives one row of the item list, which stands for an equipment piece or a supply
 * stack and can unfold to show its bonuses. A `Set...` call binds the item and its definition,
 * paints the header and may unfold the row; later taps, events and timer ticks work on that bound
 * item. Whether a piece counts as worn depends on the window's view: in the preset view the
 * preset's contents decide, otherwise the commander id on the piece. Equipping runs from `OnEquip`
 * through an optional confirmation to a short routine that changes the state and then hides the
 * screen. Each change of height ends in `Resize`, which also moves the other rows of the list.
 */
#include "commanders/ui/ui_commander_item_listing.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "commanders/equipment/equipment_operations.hpp"
#include "commanders/equipment/equipment_state.hpp"
#include "commanders/equipment/supply_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/ui_window_commander_items.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/bonuses.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr Color kListingDark{0.12f, 0.12f, 0.12f, 1};
constexpr float kListingValueRowHeight = 50;

// Shown directly where a check finds the commander away from home, and also handed to the equip
// button as its second action.
void ListingNotInCityToast() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("Error"), texts::Term("CommanderEquipNotInCityError"), "");
}

// Without current bonuses the extra time counts as 0, so the real time is worked out with no
// bonus.
float ListingActiveTimeBonus() {
    const auto bonuses = Bonuses::Current();
    return bonuses ? bonuses->GetSuppliesActiveTimeBonus() : 0;
}

std::shared_ptr<Commander> ListingSelected() {
    return CommandersHandler::Instance().SelectedCommander;
}

// The selected commander's preset in the selected preset slot.
std::shared_ptr<CommanderPreset> ListingSelectedPreset() {
    // Returns null without a selected commander and also when no preset is stored in that slot;
    // callers read both as a piece that is not in the preset.
    const std::shared_ptr<Commander> commander = ListingSelected();
    if (!commander) return nullptr;
    for (const auto& preset : commander->Presets)
        if (preset && preset->Slot == CommanderPreset::SelectedPresetSlot) return preset;
    return nullptr;
}

// Has to come before rows are added again, because `ListingValueRow` places a row by the number of
// children already in the container.
void ListingClear(const Weak<SceneObject>& container) {
    if (SceneObject* object = container.Get()) {
        for (SceneObject* child : object->Children()) Destroy(child);
    }
}

// A name-and-value row appended under the container's earlier rows.
UIComponentDynamicValuesRow* ListingValueRow(SceneObject& container, float width) {
    // The child count is the new row's index. With a height of 50 the row centres lie at -25, -75
    // and -125 below the container's top.
    const auto index = static_cast<float>(container.Children().size());
    SceneObject* object = views::MakeRect("Value Row", &container, {width, kListingValueRowHeight});
    views::AnchorToTop(*object, -kListingValueRowHeight / 2 - index * kListingValueRowHeight);
    auto* row = object->AddComponent<UIComponentDynamicValuesRow>();
    row->_itemName = Weak<Text>(views::Label("Name", object, {width * 0.55f, kListingValueRowHeight},
                                             {-width * 0.2f, 0}, 24, kListingDark));
    row->_normalText = Weak<Text>(views::Label("Value", object, {width * 0.15f, kListingValueRowHeight},
                                               {width * 0.17f, 0}, 24, kListingDark));
    SceneObject* arrow = views::MakeRect("Arrow", object, {30, 30}, {width * 0.28f, 0});
    views::Picture("Icon", arrow, {30, 30}, {}, "arrow_right_green");
    row->_arrowIcon = Weak<SceneObject>(arrow);
    arrow->SetActive(false);
    Text* green = views::Label("Green", object, {width * 0.15f, kListingValueRowHeight}, {width * 0.4f, 0},
                               24, Color{0.1f, 0.45f, 0.05f, 1});
    row->_greenText = Weak<Text>(green);
    row->_normalText.Get()->Object().SetActive(false);
    return row;
}

// The rows of a list stacked from the top of their content, each at its own height.
void ListingRestack(SceneObject& content) {
    // Runs down the children and gives each the sum of the heights before it: rows of 200, 500 and
    // 200 land at 0, -200 and -700, and the content becomes 900 high. Hidden rows are skipped and
    // leave no gap.
    float y = 0;
    for (SceneObject* child : content.Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        // With anchors and pivot at the top centre, the position is that of the row's upper edge,
        // so a row that grows extends downwards only.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, -y};
        y += rect->sizeDelta.y;
    }
    if (auto* rect = content.GetComponent<RectTransform>()) rect->sizeDelta.y = y;
}

}  // namespace

// ---- the row ----

bool UICommanderItemListing::InPresetView() const {
    // The view type is static and belongs to the window, so the rows change their meaning of worn
    // together.
    return UIWindowCommanderItems::ViewType == commander_item_rules::ItemsView::Preset;
}

// In the preset view the piece is looked up by item id among the preset's pieces, whoever wears it
// now. Otherwise its commander id must equal the selected one. Without a piece or a preset the
// answer is no.
bool UICommanderItemListing::WornHere() const {
    if (!_commanderEquipmentItem) return false;
    if (InPresetView()) {
        const std::shared_ptr<CommanderPreset> preset = ListingSelectedPreset();
        return preset && preset->Equipments.contains(_commanderEquipmentItem->ItemId);
    }
    return _commanderEquipmentItem->CommanderId == CommandersHandler::Instance().SelectedCommanderID();
}

// Binds the row to a piece and paints it. `slotId` is the place the piece would go into, kept for
// the later equip and unequip. A row with `toBeUnEquipped` set does not unfold, and its equip,
// unequip, upgrade and set actions do nothing.
void UICommanderItemListing::SetEquipment(std::shared_ptr<CommanderEquipmentItem> item, std::int32_t slotId,
                                          bool toBeUnEquipped) {
    _commanderItemType = CommanderItemType::Equipment;
    Weak<UICommanderItemListing> self(this);
    if (ScaleButton* equip = _equipButton.Get()) {
        // Set on each fill, because `SetSupply` gives the same button a different action and a row
        // can be filled as either kind.
        equip->SetButtonActions(
            [self] {
                if (UICommanderItemListing* row = self.Get()) row->OnEquip();
            },
            &ListingNotInCityToast);
    }
    _toBeUnEquipped = toBeUnEquipped;
    _commanderEquipmentItem = std::move(item);
    _slotId = slotId;
    _equipmentItem = _commanderEquipmentItem
                         ? equipment_state::GetEquipmentItemDefinition(_commanderEquipmentItem->ItemId)
                         : nullptr;
    // Folded before anything else, since the last step toggles: `OnExpandPressed` would close a
    // row that was still open from an earlier fill.
    views::Show(_expandedContainer, false);
    // A missing piece or definition leaves the row folded at its small height, and the fill
    // methods below can rely on both pointers.
    if (!_commanderEquipmentItem || !_equipmentItem) {
        Resize();
        return;
    }
    if (InPresetView()) {
        PresetFill();
    } else {
        ItemFill();
    }
    SetButtons();
    views::SetText(_titleLabel, Utils::EscapeRichText(_equipmentItem->GetName()));
    views::Show(_setInfoContainer, _equipmentItem->Set != 0);
    if (UICommanderItemRarityHelper* rarity = _rarityHelper.Get())
        rarity->Set(_equipmentItem->Rarity, _equipmentItem->Set, _toBeUnEquipped);
    Resize();
    // The piece the selected commander wears unfolds by itself, which also asks the window to
    // centre on it.
    if (!_toBeUnEquipped &&
        _commanderEquipmentItem->CommanderId == CommandersHandler::Instance().SelectedCommanderID())
        OnExpandPressed();
}

// The look outside the preset view, which `Refresh` also applies. The upgrade bar is filled only
// when it is shown.
void UICommanderItemListing::ItemFill() {
    if (UICommanderItemAvatar* tile = _commanderItemAvatar.Get())
        tile->Set(*_equipmentItem, *_commanderEquipmentItem, _toBeUnEquipped);
    if (UICommanderItemUpgradeHelper* bar = _upgradeHelper.Get()) {
        bar->Object().SetActive(!_toBeUnEquipped);
        if (!_toBeUnEquipped) bar->Set(_commanderEquipmentItem->ItemId);
    }
    SetEquippedStatus();
}

// A preset only lists pieces, so the controls for ownership and upgrades are hidden; the `true`
// passed to the tile hides the owned count as well.
void UICommanderItemListing::PresetFill() {
    if (UICommanderItemAvatar* tile = _commanderItemAvatar.Get())
        tile->SetImageAndLevel(*_equipmentItem, *_commanderEquipmentItem, true);
    views::Show(_commanderPopupButton, false);
    if (UICommanderItemUpgradeHelper* bar = _upgradeHelper.Get()) bar->Object().SetActive(false);
    views::Show(_upgradeButton, false);
    if (UICommanderItemRarityHelper* rarity = _rarityHelper.Get())
        rarity->Set(_equipmentItem->Rarity, _equipmentItem->Set, _toBeUnEquipped);
    SetEquippedStatus();
}

// Hosted by the engine, not by the row: the row's object may be inactive until its window shows.
void ListingStartRoutine(SceneObject& owner, Routine routine) {
    Engine::RoutineOptions options;
    options.owner = &owner;
    Engine::Current().StartRoutine(std::move(routine), options);
}

// Does not touch the buttons at once: they change when the routine finds the row active, which may
// be some frames later.
void UICommanderItemListing::SetButtons() {
    ListingStartRoutine(Object(), ButtonsRoutine(Weak<UICommanderItemListing>(this)));
}

// Takes the weak handle by value so that it lives in the coroutine's frame; the lambda's reference
// to it stays valid while the routine is suspended.
Routine UICommanderItemListing::ButtonsRoutine(Weak<UICommanderItemListing> self) {
    // A row that no longer exists counts as ready. Otherwise the wait for a destroyed row would
    // never end.
    const auto active = [&self] {
        const UICommanderItemListing* row = self.Get();
        return row == nullptr || row->Object().ActiveInHierarchy();
    };
    co_await WaitUntil{active};
    if (UICommanderItemListing* row = self.Get()) row->ApplyButtons();
}

void UICommanderItemListing::ApplyButtons() {
    // Checked again here because the row may have been bound to a supply or to nothing while the
    // routine was waiting.
    if (_commanderItemType != CommanderItemType::Equipment || !_commanderEquipmentItem) return;
    const bool worn = WornHere();
    views::Show(_equipButton, !worn);
    views::Show(_unEquipButton, worn);
    if (ScaleButton* equip = _equipButton.Get()) {
        const std::shared_ptr<Commander> selected = ListingSelected();
        // Outside the preset view the button needs a piece not worn here and a commander at home,
        // or none selected. The preset view leaves it enabled, since filling a draft moves no
        // piece and so does not depend on where the commander is.
        const bool enabled = InPresetView() || (!worn && (!selected || selected->IsHome()));
        equip->SetState(enabled, false);
    }
}

// Paints the row's colour and status text as one of three cases: worn here, worn by another
// commander, or free. It reads the current state, so it has to be called again after an equip or
// unequip.
void UICommanderItemListing::SetEquippedStatus() {
    const auto paint = [this](const char* hex, const char* term) {
        if (Image* background = _background.Get()) background->color = Utils::HexToColor(hex);
        views::SetText(_equippedStatusLabel, texts::Term(term));
    };
    if (_commanderItemType == CommanderItemType::Supply) {
        views::Show(_commanderPopupButton, false);
        // A supply must match both the commander and the slot: one running in the commander's
        // other slot is shown as not equipped in this list.
        const bool here =
            _commanderSupplyItem &&
            _commanderSupplyItem->CommanderId == CommandersHandler::Instance().SelectedCommanderID() &&
            _commanderSupplyItem->SlotId == _slotId;
        paint(here ? "CFECA8" : "EDE2AC", here ? "EquipmentEquipped" : "EquipmentNotEquipped");
        return;
    }
    if (!_commanderEquipmentItem) return;
    const std::uint32_t selected = CommandersHandler::Instance().SelectedCommanderID();
    const std::uint32_t wearer = _commanderEquipmentItem->CommanderId;
    const bool wornHere = InPresetView() ? WornHere() : wearer == selected;
    if (wornHere) {
        views::Show(_commanderPopupButton, false);
        paint("CFECA8", "EquipmentEquipped");
        views::Show(_tickImage, true);
        return;
    }
    views::Show(_tickImage, false);
    // A commander id of 0 means nobody wears the piece. In the preset view another wearer is left
    // out, because only membership in the preset counts there.
    if (!InPresetView() && wearer != 0) {
        const std::shared_ptr<Commander> other = CommandersHandler::Instance().GetCommander(wearer);
        views::Show(_commanderPopupButton, true);
        if (CommanderPopupButton* avatar = _commanderPopupButton.Get(); avatar != nullptr && other) {
            avatar->SetupCommanderAvatar(other);
            avatar->SetNameTooltip();
        }
        paint("EDE2AC", "EquipmentEquippedBy");
        return;
    }
    views::Show(_commanderPopupButton, false);
    paint("EDE2AC", "EquipmentNotEquipped");
}

// Toggles the row by passing on its current state. Supply rows can be unfolded whatever
// `_toBeUnEquipped` says.
void UICommanderItemListing::OnExpandPressed() {
    const bool expandable = _commanderItemType == CommanderItemType::Supply || !_toBeUnEquipped;
    if (!expandable) return;
    SetExpandedState(GetExpandedState());
    // Asked for after the new height is set, so that the window centres on the row at its final
    // size. A row outside such a window skips this.
    if (UIWindowCommanderItems* window = Object().GetComponentInParent<UIWindowCommanderItems>())
        window->CenterOnItemLater(*this);
}

// A row without its expanded container counts as folded.
bool UICommanderItemListing::GetExpandedState() const {
    const SceneObject* expanded = _expandedContainer.Get();
    return expanded != nullptr && expanded->ActiveSelf();
}

// The argument is the state before the change, not the one wanted: `false` unfolds the row and
// `true` folds it. The rows inside are rebuilt only when unfolding, which is enough because they
// are out of sight otherwise.
void UICommanderItemListing::SetExpandedState(bool currentState) {
    if (!currentState) {
        if (_commanderItemType == CommanderItemType::Supply) {
            RebuildBonuses();
            AddTimeRows();
        } else if (!_toBeUnEquipped) {
            RebuildBonuses();
        }
    }
    views::Show(_expandedContainer, !currentState);
    if (_commanderItemType == CommanderItemType::Equipment && _commanderEquipmentItem && _equipmentItem) {
        // The upgrade button goes away for a piece that is being upgraded or is at its top level:
        // at level 10 of 10 it is hidden, at 9 of 10 it is shown. A timer running for another
        // piece does not hide it.
        const auto& timer = Game::Instance().UpgradeEquipmentTimer;
        const bool upgrading = timer && timer->EquipmentId == _commanderEquipmentItem->ItemId;
        const bool shown = !InPresetView() && !upgrading &&
                           _commanderEquipmentItem->CurrentLevel != _equipmentItem->MaxLevel;
        views::Show(_upgradeButton, shown);
    }
    Resize();
}

void UICommanderItemListing::RebuildBonuses() {
    // Cleared before the checks, so an item without a definition or without bonuses at its level
    // leaves the group empty instead of showing the last item's values.
    ListingClear(_bonusesGroup);
    SceneObject* group = _bonusesGroup.Get();
    if (group == nullptr) return;
    // Both branches are cast to the common base because the conditional operator needs one type;
    // the same code then serves equipment and supplies.
    const CommanderItem* definition = _commanderItemType == CommanderItemType::Supply
                                          ? static_cast<const CommanderItem*>(_supplyItem.get())
                                          : static_cast<const CommanderItem*>(_equipmentItem.get());
    const CommanderOwnedItem* owned =
        _commanderItemType == CommanderItemType::Supply
            ? static_cast<const CommanderOwnedItem*>(_commanderSupplyItem.get())
            : static_cast<const CommanderOwnedItem*>(_commanderEquipmentItem.get());
    if (definition == nullptr || owned == nullptr) return;
    const CommanderItemLevel* level = definition->LevelEntry(owned->CurrentLevel);
    if (level == nullptr || !level->BonusesList) return;
    for (const auto& [bonus, value] : *level->BonusesList)
        ListingValueRow(*group, 600)->SetForBonus(bonus, value, false);
}

// Adds the running time under the bonuses, so it must follow `RebuildBonuses`, which clears the
// group. A supply on the selected commander or one already started gets no such rows; a started
// one has its countdown.
void UICommanderItemListing::AddTimeRows() {
    if (!_commanderSupplyItem || !_supplyItem) return;
    if (_commanderSupplyItem->CommanderId == CommandersHandler::Instance().SelectedCommanderID() ||
        _commanderSupplyItem->FinishAt > 0)
        return;
    SceneObject* group = _bonusesGroup.Get();
    if (group == nullptr) return;
    // The time lookups count levels from 0, so a level 1 supply asks for index 0.
    const std::int32_t index = _commanderSupplyItem->CurrentLevel - 1;
    ListingValueRow(*group, 600)
        ->SetForTime(texts::Term("OriginalTime"), _supplyItem->GetOriginalTimeForLevel(index));
    ListingValueRow(*group, 600)
        ->SetForTime(texts::Term("RealTime"),
                     _supplyItem->GetRealTimeForLevel(index, ListingActiveTimeBonus()));
}

// Reads the container's visibility to choose the height, so it has to be called after the
// container is shown or hidden. Restacking the parent then moves the rows below up or down.
void UICommanderItemListing::Resize() {
    auto* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    rect->sizeDelta.y = GetExpandedState() ? kExpandedHeight : kCollapsedHeight;
    if (SceneObject* content = Object().Parent()) ListingRestack(*content);
}

// The event goes to each listening row, and this one reacts only to its own item id. The
// definition is checked as well, because `ItemFill` uses it without a test.
void UICommanderItemListing::Refresh(std::int32_t itemId) {
    if (_commanderItemType != CommanderItemType::Equipment || !_commanderEquipmentItem ||
        _commanderEquipmentItem->ItemId != itemId || !_equipmentItem)
        return;
    ListingClear(_bonusesGroup);
    RebuildBonuses();
    ItemFill();
    SetButtons();
}

// Supply rows do not listen to these events. For equipment, both subscriptions lead to the same
// `Refresh` with the id of the changed piece.
void UICommanderItemListing::OnEnable() {
    if (_commanderItemType != CommanderItemType::Equipment) return;
    Weak<UICommanderItemListing> self(this);
    const auto refresh = [self](std::int32_t id) {
        if (UICommanderItemListing* row = self.Get()) row->Refresh(id);
    };
    itemChanged_.held = GameManagerEvents::OnUpdateCommanderItem.Subscribe(refresh);
    // The event is chosen by the view at the moment the row is enabled; a change of view while it
    // stays enabled does not switch the subscription.
    setChanged_.held = InPresetView() ? GameManagerEvents::OnUpdateCommanderSetPresetItem.Subscribe(refresh)
                                      : GameManagerEvents::OnUpdateCommanderSetItem.Subscribe(refresh);
}

// Ends the countdown along with the subscriptions. `OnEnable` does not start it again; that takes
// a new `SetSupplyState`.
void UICommanderItemListing::OnDisable() {
    itemChanged_.held.Dispose();
    setChanged_.held.Dispose();
    _activeSupplyDisposable.held.Dispose();
}

// ---- equip and unequip ----

void UICommanderItemListing::OnEquip() {
    // Decides whether the piece can be equipped and whether to ask first. In the preset view both
    // questions are skipped, as the piece stays with its wearer.
    if (_toBeUnEquipped || !_commanderEquipmentItem) return;
    if (!InPresetView()) {
        const std::shared_ptr<Commander> selected = ListingSelected();
        // The button's state may be older than the tap, so the commander is checked again here.
        if (selected && !selected->IsHome()) {
            ListingNotInCityToast();
            return;
        }
        const std::uint32_t wearer = _commanderEquipmentItem->CommanderId;
        // Taking a piece from another commander needs a confirmation; a free piece, with commander
        // id 0, goes straight to `EquipStep`.
        if (wearer != 0 && (!selected || wearer != selected->CommanderID)) {
            const std::shared_ptr<Commander> other = CommandersHandler::Instance().GetCommander(wearer);
            // The name is put into a text that reads markup, so its special characters are
            // escaped. It is empty if the commander cannot be found.
            const std::string name = other ? Utils::EscapeRichText(other->Name()) : std::string();
            Weak<UICommanderItemListing> self(this);
            UIWindowGeneralPopup::ShowGeneral(
                [self, wearer] {
                    // The wearer is looked up again by id when the player confirms, since it may
                    // have left home while the popup was open.
                    const std::shared_ptr<Commander> owner =
                        CommandersHandler::Instance().GetCommander(wearer);
                    if (owner && !owner->IsHome()) {
                        ListingNotInCityToast();
                        return;
                    }
                    // The popup closes itself once this has run.
                    if (UICommanderItemListing* row = self.Get()) {
                        Weak<UICommanderItemListing> again(row);
                        // The pause lets the popup close first. `EquipStep` ends by hiding a
                        // screen, and without the delay that call could meet the popup instead of
                        // the item list.
                        After(0.1, [again] {
                            if (UICommanderItemListing* late = again.Get()) late->EquipStep();
                        }).AddTo(row->Object());
                    }
                },
                [] {}, texts::Term("Warning"),
                Utils::ReplaceAll(texts::Term("CommanderItemAlreadyEquippedConfirmation"), "{NAME}", name));
            return;
        }
    }
    EquipStep();
}

void UICommanderItemListing::EquipStep() {
    ListingStartRoutine(Object(), EquipStepRoutine(Weak<UICommanderItemListing>(this)));
}

// Changes the state one frame after the tap and hides the screen one frame later. The hide does
// not depend on the row: it happens even if the row has gone in the meantime.
Routine UICommanderItemListing::EquipStepRoutine(Weak<UICommanderItemListing> self) {
    co_await NextFrame{};
    if (UICommanderItemListing* row = self.Get()) row->ApplyEquip();
    co_await NextFrame{};
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

// Does the actual change. In the preset view only the draft is altered; otherwise the piece goes
// to the selected commander, and the events let the rows and the applied presets follow.
void UICommanderItemListing::ApplyEquip() {
    // A local copy keeps the piece alive through the events below, whose handlers may bind the row
    // to something else.
    const std::shared_ptr<CommanderEquipmentItem> piece = _commanderEquipmentItem;
    if (!piece) return;
    const std::shared_ptr<Commander> selected = ListingSelected();
    Game& game = Game::Instance();
    if (InPresetView()) {
        if (!selected) return;
        std::shared_ptr<CommanderPreset> draft = selected->GetDraftPreset();
        if (draft) {
            const bool accessory = piece->ItemTypeKey == "accessory";
            for (const auto& [itemId, slot] : draft->Equipments) {
                const std::shared_ptr<CommanderEquipmentItem> held =
                    equipment_state::GetEquipmentItemState(itemId);
                if (!held) continue;
                // A draft holds one piece of each type, but several accessories. A new weapon
                // pushes out the old one whatever its slot; a new accessory pushes out only the
                // accessory in its own slot, so one for slot 7 leaves that of slot 6 in place.
                const bool replaces = accessory ? slot == _slotId && held->ItemTypeKey == "accessory"
                                                : held->ItemTypeKey == piece->ItemTypeKey;
                if (replaces) {
                    // The loop must end right after the erase, because its iterator refers to the
                    // entry just removed.
                    draft->Equipments.erase(itemId);
                    break;
                }
            }
        } else {
            // The first piece chosen for a preset starts the draft, in the preset slot the tile
            // stored before opening the window.
            draft = CommanderPreset::NewDraft(CommanderPreset::SelectedPresetSlot);
        }
        if (draft) draft->AddEquipment(piece->ItemId, _slotId);
        return;
    }
    if (!selected) return;
    // Read before the equip call, which can change the piece's commander; afterwards the former
    // wearer could no longer be told.
    const std::uint32_t previous = piece->CommanderId;
    for (const auto& worn : game.CommanderEquipmentItems) {
        if (worn && worn->ItemTypeKey == piece->ItemTypeKey && worn->CommanderId == selected->CommanderID &&
            worn->SlotId == piece->SlotId)
            GameManagerEvents::OnUpdateCommanderItem.Invoke(worn->ItemId);
    }
    equipment_state::EquipEquipmentItem(piece, _slotId);
    GameManagerEvents::OnUpdateCommanderItem.Invoke(piece->ItemId);
    GameManagerEvents::OnRemoveAppliedPreset.Invoke(0);
    // Sent with the former wearer's id only if the piece was really taken from someone else; a
    // free piece, or one moved on the same commander, does not cause it.
    if (previous != 0 && previous != selected->CommanderID)
        GameManagerEvents::OnRemoveAppliedPreset.Invoke(previous);
}

// Three separate paths: a supply leaves its slot, a preset piece leaves the draft, and a worn
// piece leaves the commander. The first two have no check for being at home. Each repaints the row
// afterwards, because the status is read from the changed state.
void UICommanderItemListing::OnUnequip() {
    if (_commanderItemType == CommanderItemType::Supply) {
        if (!_commanderSupplyItem) return;
        equipment_operations::UnEquipSupply(_commanderSupplyItem, _slotId, true);
        SetEquippedStatus();
        SetSupplyState();
        return;
    }
    if (_toBeUnEquipped || !_commanderEquipmentItem) return;
    const std::shared_ptr<Commander> selected = ListingSelected();
    if (InPresetView()) {
        if (selected) {
            // Without a draft nothing is removed, and the repaint shows the piece as it was.
            if (const std::shared_ptr<CommanderPreset> draft = selected->GetDraftPreset())
                draft->RemoveEquipment(_commanderEquipmentItem->ItemId);
        }
        SetButtons();
        SetEquippedStatus();
        return;
    }
    if (selected && !selected->IsHome()) {
        ListingNotInCityToast();
        return;
    }
    if (selected) {
        CommandersHandler& handler = CommandersHandler::Instance();
        const std::shared_ptr<CommanderPreset> preset = ListingSelectedPreset();
        // If the commander has a stored preset index (-1 means none) and the selected preset
        // contains this piece, the stored choice is dropped: the commander is about to wear less
        // than that preset.
        if (handler.GetCommanderPresetIndex(selected->CommanderID) != -1 && preset &&
            preset->Equipments.contains(_commanderEquipmentItem->ItemId)) {
            handler.DeleteCommanderPresetPrefs(selected->CommanderID);
            GameManagerEvents::CommanderRefreshed.Invoke(0);
        }
    }
    equipment_state::UnEquipEquipmentItem(_commanderEquipmentItem, _slotId);
    SetButtons();
    SetEquippedStatus();
}

void UICommanderItemListing::OnUpgrade() {
    if (_toBeUnEquipped || !_commanderEquipmentItem || !_equipmentItem) return;
    Weak<UICommanderItemListing> self(this);
    // The callback passes `false`, which means the row was folded, so it unfolds again and
    // rebuilds the bonuses for the piece's new level.
    commander_items_windows::OpenEquipmentUpgrade(_commanderEquipmentItem, _equipmentItem, [self] {
        if (UICommanderItemListing* row = self.Get()) row->SetExpandedState(false);
    });
}

void UICommanderItemListing::OnSetInfo() {
    if (_toBeUnEquipped || !_equipmentItem) return;
    commander_items_windows::OpenSetDetails(_equipmentItem->Set);
}

// ---- supplies ----

bool UICommanderItemListing::BindSupply(std::shared_ptr<CommanderSupplyItem> item, std::int32_t slotId) {
    // The common start of both supply fills. It returns false when the stack or its definition is
    // missing, and the callers then stop, so the code after them can use both without a test.
    _commanderItemType = CommanderItemType::Supply;
    // The row may have subscribed as an equipment row when it was enabled; as a supply it must no
    // longer react to those events.
    itemChanged_.held.Dispose();
    setChanged_.held.Dispose();
    _commanderSupplyItem = std::move(item);
    _slotId = slotId;
    _supplyItem = _commanderSupplyItem
                      ? equipment_state::GetSupplyItemDefinition(_commanderSupplyItem->ItemId)
                      : nullptr;
    if (!_commanderSupplyItem || !_supplyItem) return false;
    views::SetText(_titleLabel, Utils::EscapeRichText(_supplyItem->GetName()));
    return true;
}

// Paints the row for a supply stack. The last argument is not used: the end time is read from the
// stack itself, so it follows later changes.
void UICommanderItemListing::SetSupply(std::shared_ptr<CommanderSupplyItem> item, std::int32_t slotId,
                                       std::int32_t /*finishAt*/) {
    Weak<UICommanderItemListing> self(this);
    if (ScaleButton* equip = _equipButton.Get()) {
        equip->SetButtonActions(
            [self] {
                if (UICommanderItemListing* row = self.Get()) row->OnSupplyEquip();
            },
            &ListingNotInCityToast);
    }
    if (!BindSupply(std::move(item), slotId)) return;
    if (UICommanderItemAvatar* tile = _commanderItemAvatar.Get())
        tile->Set(*_supplyItem, *_commanderSupplyItem);
    if (UICommanderItemUpgradeHelper* bar = _upgradeHelper.Get()) bar->Object().SetActive(false);
    views::Show(_setInfoContainer, false);
    // Folded first, for the same reason as with equipment: the closing `OnExpandPressed` toggles
    // and has to find the row closed.
    views::Show(_expandedContainer, false);
    views::Show(_upgradeButton, false);
    if (UICommanderItemRarityHelper* rarity = _rarityHelper.Get()) rarity->Set(_supplyItem->Rarity, 0, false);
    SetSupplyState();
    SetEquippedStatus();
    Resize();
    if (_commanderSupplyItem->CommanderId == CommandersHandler::Instance().SelectedCommanderID())
        OnExpandPressed();
}

// Chooses the buttons and the countdown from the stack's commander. A stack taken off its
// commander while still running keeps its countdown; one that was not started has its timer
// dropped and its badge hidden.
void UICommanderItemListing::SetSupplyState() {
    if (!_commanderSupplyItem) return;
    const bool mine =
        _commanderSupplyItem->CommanderId == CommandersHandler::Instance().SelectedCommanderID();
    if (mine) {
        StartCountdown();
    } else {
        if (ScaleButton* equip = _equipButton.Get()) equip->SetState(true, false);
        if (_commanderSupplyItem->FinishAt > 0) {
            StartCountdown();
        } else {
            _activeSupplyDisposable.held.Dispose();
            if (Text* label = _activeSupplyLabel.Get()) {
                if (SceneObject* badge = label->Object().Parent()) badge->SetActive(false);
            }
        }
    }
    // `Build` puts both buttons at the same place, so exactly one of them may be visible.
    views::Show(_equipButton, !mine);
    views::Show(_unEquipButton, mine);
    views::Show(_upgradeButton, false);
}

// Shows the badge and starts a one-second timer that reads `FinishAt` anew on each tick, so an end
// time that changes while it runs is picked up.
void UICommanderItemListing::StartCountdown() {
    if (Text* label = _activeSupplyLabel.Get()) {
        if (SceneObject* badge = label->Object().Parent()) badge->SetActive(true);
    }
    Weak<UICommanderItemListing> self(this);
    _activeSupplyDisposable.held = Interval(
        1,
        [self](std::int64_t) {
            UICommanderItemListing* row = self.Get();
            if (row == nullptr || !row->_commanderSupplyItem) return;
            const std::int64_t finishAt = row->_commanderSupplyItem->FinishAt;
            const std::int64_t left = supply_state::RemainingTime(finishAt);
            // One second left is still shown; at 0, or when the stack has lost its end time, the
            // countdown ends.
            if (left >= 1 && finishAt >= 1) {
                views::SetText(row->_activeSupplyLabel, Utils::FormatTime(static_cast<double>(left)));
                return;
            }
            GameManagerEvents::OnUpgradeCommanderSupply.Invoke();
            // The handlers of the event just sent may have destroyed this row, so the handle is
            // resolved again instead of using `row`.
            if (UICommanderItemListing* still = self.Get()) {
                still->_activeSupplyDisposable.held.Dispose();
                if (Text* label = still->_activeSupplyLabel.Get()) {
                    if (SceneObject* badge = label->Object().Parent()) badge->SetActive(false);
                }
            }
        },
        TimerOptions{TimeMode::Unscaled, true, &Object(), true});
}

// Looks through the owned stacks for two things in one pass: a started stack of this supply that
// can simply be put back, and the stack now in the target slot. With a started one it is equipped
// at once; otherwise a window opens to start a new one.
void UICommanderItemListing::OnSupplyEquip() {
    if (!_commanderSupplyItem) return;
    const std::uint32_t selected = CommandersHandler::Instance().SelectedCommanderID();
    std::shared_ptr<CommanderSupplyItem> started;
    std::shared_ptr<CommanderSupplyItem> old;
    for (const auto& stack : Game::Instance().CommanderSupplyItems) {
        if (!stack) continue;
        // Started but not in use means the same item and level, slot id 0 and an end time. A stack
        // in a slot belongs to some commander and is not taken.
        if (!started && stack->ItemId == _commanderSupplyItem->ItemId &&
            stack->CurrentLevel == _commanderSupplyItem->CurrentLevel && stack->SlotId == 0 &&
            stack->FinishAt > 0)
            started = stack;
        // May stay null when the slot is empty; the equip call receives it as it is.
        if (!old && stack->SlotId == _slotId && stack->CommanderId == selected) old = stack;
    }
    if (started) {
        // Blocks a second tap, which would send the same request again.
        if (ScaleButton* equip = _equipButton.Get()) equip->interactable = false;
        equipment_operations::EquipSupply(old, started, _slotId, selected);
        return;
    }
    commander_items_windows::OpenEquipSupply(_commanderSupplyItem, _slotId);
}

// Here the row is only an entry that leads to the supply's upgrade window: no status, no equip
// buttons and no unfolding.
void UICommanderItemListing::SetCraftSupply(std::shared_ptr<CommanderSupplyItem> item, std::int32_t slotId) {
    if (!BindSupply(std::move(item), slotId)) return;
    if (UICommanderItemAvatar* tile = _commanderItemAvatar.Get())
        tile->SetCraftSupply(*_supplyItem, *_commanderSupplyItem);
    views::Show(_equippedStatusLabel, false);
    if (UICommanderItemUpgradeHelper* bar = _upgradeHelper.Get()) bar->Object().SetActive(false);
    views::Show(_setInfoContainer, false);
    views::Show(_expandedContainer, false);
    views::Show(_upgradeButton, false);
    views::Show(_equipButton, false);
    views::Show(_unEquipButton, false);
    views::Show(_commanderPopupButton, false);
    if (UICommanderItemRarityHelper* rarity = _rarityHelper.Get()) rarity->Set(_supplyItem->Rarity, 0, false);
    if (Button* expand = _expandButton.Get()) {
        // Removes the listener from `Build`, or the same tap would unfold the row and open the
        // window.
        expand->onClick.RemoveAllListeners();
        // The listener holds its own shared pointers, so it opens this stack's window without
        // going through the row.
        const std::shared_ptr<CommanderSupplyItem> stack = _commanderSupplyItem;
        const std::shared_ptr<const SupplyItem> definition = _supplyItem;
        expand->onClick.AddListener(
            [stack, definition] { commander_items_windows::OpenSupplyUpgrade(stack, definition); });
    }
    Resize();
}

// Creates the row folded, with the parts a fill may not need hidden. Header parts are placed from
// the header's centre, and the fills later choose what to show.
UICommanderItemListing* UICommanderItemListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Item Row", &parent, {1000, kCollapsedHeight});
    auto* row = root->AddComponent<UICommanderItemListing>();
    Image* background = Picture("Background", root, {1000, kCollapsedHeight - 10}, {}, "");
    background->color = Utils::HexToColor("EDE2AC");
    // The background is 10 lower than the folded row and fixed to its top, which leaves a gap
    // before the next row.
    AnchorToTop(background->Object(), -(kCollapsedHeight - 10) / 2);
    row->_background = Weak<Image>(background);
    SceneObject* header = MakeRect("Header", root, {1000, kCollapsedHeight});
    // Fixed to the top as well, so the header stays in place when the root grows on unfolding.
    AnchorToTop(*header, -kCollapsedHeight / 2);
    Button* expand = MakeButton("Expand", header, {90, 80}, {215, -55}, "v");
    row->_expandButton = Weak<Button>(expand);
    // The button listeners hold the row weakly; a tap that arrives after the row is destroyed does
    // nothing.
    Weak<UICommanderItemListing> self(row);
    expand->onClick.AddListener([self] {
        if (UICommanderItemListing* listing = self.Get()) listing->OnExpandPressed();
    });
    UICommanderItemAvatar* tile = UICommanderItemAvatar::Build(*header, 170, false);
    tile->Object().GetComponent<RectTransform>()->anchoredPosition = {-395, 0};
    row->_commanderItemAvatar = Weak<UICommanderItemAvatar>(tile);
    Text* title = Label("Title", header, {440, 50}, {-50, 60}, 30, kListingDark);
    title->alignment = Text::Alignment::Left;
    row->_titleLabel = Weak<Text>(title);
    row->_rarityHelper =
        Weak<UICommanderItemRarityHelper>(UICommanderItemRarityHelper::Build(*header, {330, 60}));
    Text* status = Label("Status", header, {300, 44}, {-120, 0}, 24, kListingDark);
    status->alignment = Text::Alignment::Left;
    row->_equippedStatusLabel = Weak<Text>(status);
    SceneObject* tick = MakeRect("Tick", header, {40, 40}, {50, 0});
    Picture("Icon", tick, {40, 40}, {}, "icon_tick");
    row->_tickImage = Weak<SceneObject>(tick);
    tick->SetActive(false);
    CommanderPopupButton* wearer = CommanderPopupButton::Build(*header, 80);
    wearer->Object().GetComponent<RectTransform>()->anchoredPosition = {110, 0};
    row->_commanderPopupButton = Weak<CommanderPopupButton>(wearer);
    wearer->Object().SetActive(false);
    SceneObject* setInfo = MakeRect("Set Info", header, {80, 80}, {-210, -60});
    Button* setButton = MakeButton("Button", setInfo, {80, 80}, {}, "i");
    row->_setInfoButton = Weak<Button>(setButton);
    setButton->onClick.AddListener([self] {
        if (UICommanderItemListing* listing = self.Get()) listing->OnSetInfo();
    });
    row->_setInfoContainer = Weak<SceneObject>(setInfo);
    setInfo->SetActive(false);
    SceneObject* countdown = MakeRect("Countdown", header, {200, 44}, {-50, -60});
    Picture("Badge", countdown, {200, 44}, {}, "commander_item_badge")->color = Color{0, 0, 0, 0.8f};
    Text* countdownText = Label("Text", countdown, {190, 44}, {}, 24, Color::White());
    countdownText->alignment = Text::Alignment::Center;
    row->_activeSupplyLabel = Weak<Text>(countdownText);
    countdown->SetActive(false);
    auto* equip = MakeButton<ScaleButton>("Equip", header, {220, 80}, {360, -55}, TermKey{"Equip"}, 28);
    equip->Label = Weak<Text>(Caption(equip));
    row->_equipButton = Weak<ScaleButton>(equip);
    auto* unequip = MakeButton<ScaleButton>("Unequip", header, {220, 80}, {360, -55}, TermKey{"Unequip"}, 28);
    unequip->Label = Weak<Text>(Caption(unequip));
    // No second action is given, because `OnUnequip` makes its own checks and shows the message
    // itself.
    unequip->SetButtonActions(
        [self] {
            if (UICommanderItemListing* listing = self.Get()) listing->OnUnequip();
        },
        {});
    row->_unEquipButton = Weak<ScaleButton>(unequip);
    unequip->Object().SetActive(false);

    // The expanded part: the bonuses, the upgrade bar and the upgrade button.
    SceneObject* expanded = MakeRect("Expanded", root, {1000, kExpandedHeight - kCollapsedHeight});
    // Half the part's own height is added so that its top edge meets the header's lower edge. If
    // the heights were 200 and 500, its centre would be at -350 and it would reach from -200 to
    // -500.
    AnchorToTop(*expanded, -kCollapsedHeight - (kExpandedHeight - kCollapsedHeight) / 2);
    Picture("Background", expanded, {1000, kExpandedHeight - kCollapsedHeight - 10}, {}, "")->color =
        Utils::HexToColor("F5EFD0");
    SceneObject* bonuses = MakeRect("Bonuses", expanded, {600, 200}, {-170, 30});
    row->_bonusesGroup = Weak<SceneObject>(bonuses);
    auto* upgrade =
        MakeButton<ScaleButton>("Upgrade", expanded, {240, 80}, {350, 60}, TermKey{"Upgrade"}, 28);
    upgrade->Label = Weak<Text>(Caption(upgrade));
    upgrade->SetButtonActions(
        [self] {
            if (UICommanderItemListing* listing = self.Get()) listing->OnUpgrade();
        },
        {});
    row->_upgradeButton = Weak<ScaleButton>(upgrade);
    // The bar is a child of the expanded part, so even when a fill switches it on it stays out of
    // sight until the row is unfolded.
    row->_upgradeHelper =
        Weak<UICommanderItemUpgradeHelper>(UICommanderItemUpgradeHelper::Build(*expanded, {0, -90}));
    expanded->SetActive(false);
    row->_expandedContainer = Weak<SceneObject>(expanded);
    return row;
}

}  // namespace bluegray
