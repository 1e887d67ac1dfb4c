/*
 * Fills one square item tile and keeps it up to date while it stands for an owned item, a
 * commander's slot or a place in a preset. `Build` creates the child objects and stores weak
 * handles to them; the fill methods write through those handles and skip a part whose handle is
 * empty. The slot fill also keeps the commander, the slot and the supply stack, and the later
 * ticks and taps work from these. The one-second timer, the expiry event and `OnDisable` meet in
 * `StopCountdown`, which turns a running supply into the look of an empty slot. A fill paints over
 * what the one before it left, so the order of calls inside a fill matters.
 */
#include "commanders/ui/ui_commander_item_avatar.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "commanders/equipment/supply_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_extra_item_slot.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_items_windows.hpp"
#include "commanders/ui/commander_slot_tap.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr const char* kAvatarEquipmentAtlas = "HeroEquipment";

// Puts the localised short word for level before the number: if the term reads "Lv", level 7
// becomes "Lv 7".
std::string AvatarLevelText(std::int32_t level) {
    return fmt::format("{} {}", texts::Term("LevelShort"), level);
}

// Takes the text by value, so the caller's string stays as it is. The lambda's parameter is
// `unsigned char` because `std::tolower` is undefined for negative values other than EOF, which a
// plain `char` above 127 can become.
std::string AvatarLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// `Build` puts the level, count and countdown texts each inside an object that also holds a dark
// badge picture. Switching that parent hides text and badge together; switching the label alone
// would leave an empty badge on the tile.
void AvatarShowParent(const Weak<Text>& label, bool shown) {
    if (Text* text = label.Get()) {
        if (SceneObject* parent = text->Object().Parent()) parent->SetActive(shown);
    }
}

void AvatarToast(const char* title, const char* text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), icon);
}

// The position in the table is the mapping: 3 gives "gauntlet", 5 gives "accessory", and a value
// outside 0 to 5 falls back to "helmet". The name goes into the empty place's sprite name and also
// to the items window, so reordering the table changes both.
const char* PresetTypeName(std::int32_t type) {
    static constexpr const char* kNames[] = {"helmet",   "bodyarmor", "weapon",
                                             "gauntlet", "boots",     "accessory"};
    return type >= 0 && type < 6 ? kNames[type] : "helmet";
}

}  // namespace

// -1 means not yet known. The first call stores the sibling position, so moving the tile
// afterwards does not change its slot, and a value assigned before that call is kept.
std::int32_t UICommanderItemAvatar::SlotIndex() {
    if (_slotIndex == -1) _slotIndex = static_cast<std::int32_t>(Object().SiblingIndex());
    return _slotIndex;
}

void UICommanderItemAvatar::ShowStyle(const CommanderAvatarStyleDefinition& style) {
    if (Image* background = _itemBackgroundImage.Get()) background->color = style.Background;
    if (Image* gradient = _itemGradientImage.Get()) gradient->color = style.Gradient;
}

// A null item and a rarity without an entry in `_avatarDisplay` both end in the neutral colours,
// so a tile reused for another item does not keep the tint of the last one.
void UICommanderItemAvatar::SetBackgroundStyle(const CommanderItem* item) {
    if (item != nullptr) {
        const auto found = _avatarDisplay.find(item->Rarity);
        if (found != _avatarDisplay.end()) {
            ShowStyle(found->second);
            return;
        }
    }
    ShowStyle({kNeutralBackground, kNeutralGradient});
}

// The owned-item, craft and preset fills end with this, since the red dot, set marker and supply
// frame belong to a slot and would otherwise remain from an earlier slot fill.
void UICommanderItemAvatar::HideMarkers() {
    if (UIComponentRedDot* dot = _redDot.Get()) dot->Hide();
    views::Show(_setIndicator, false);
    views::Show(_border, false);
}

// The shared part of the owned-item fills. It switches the count text itself, while its callers
// switch the badge around it: a text hidden for a preset has to be shown again here, or a later
// fill would bring up a badge with no number.
void UICommanderItemAvatar::SetImageAndLevel(const CommanderItem& item, const CommanderOwnedItem& owned,
                                             bool isPreset) {
    if (Image* icon = _itemImage.Get()) {
        // Removes the material that `SetNotFound` puts on the icon; without this a reused tile
        // would keep it.
        icon->material.clear();
        icon->atlasName = kAvatarEquipmentAtlas;
        icon->spriteName = item.GetIconSpriteName();
    }
    SetBackgroundStyle(&item);
    views::SetText(_levelLabel, AvatarLevelText(owned.CurrentLevel));
    views::Show(_itemsCountLabel, !isPreset);
    views::Show(_upgradeArrow, false);
}

// `SetImageAndLevel` has to run first: it hides the upgrade arrow and shows the count text again,
// and the lines after it then decide both from the count.
void UICommanderItemAvatar::Set(const EquipmentItem& definition, const CommanderEquipmentItem& owned,
                                bool toBeUnEquipped) {
    SetImageAndLevel(definition, owned, false);
    AvatarShowParent(_levelLabel, true);
    // One rule gives the badge's visibility, its text and the arrow together, so the three cannot
    // disagree for the same piece.
    const commander_item_rules::EquipmentCount count =
        commander_item_rules::EquipmentTileCount(definition, owned, toBeUnEquipped);
    AvatarShowParent(_itemsCountLabel, count.badgeShown);
    views::SetText(_itemsCountLabel, count.text);
    views::Show(_upgradeArrow, count.arrowShown);
    HideMarkers();
}

// The same order as for equipment: the arrow is hidden by the shared part and then set from
// `CanUpgrade`. Whether the count badge appears depends on `ItemsOwned` alone.
void UICommanderItemAvatar::Set(const SupplyItem& definition, const CommanderSupplyItem& owned) {
    SetImageAndLevel(definition, owned, false);
    AvatarShowParent(_levelLabel, true);
    AvatarShowParent(_itemsCountLabel, commander_item_rules::SupplyCountShown(owned.ItemsOwned));
    views::SetText(_itemsCountLabel, commander_item_rules::SupplyCountText(owned.ItemsOwned));
    views::Show(_upgradeArrow, owned.CanUpgrade());
    HideMarkers();
}

// Sets the icon itself instead of calling `SetImageAndLevel`, because this view shows neither
// level nor count. The owned stack is therefore not read.
void UICommanderItemAvatar::SetCraftSupply(const SupplyItem& definition,
                                           const CommanderSupplyItem& /*owned*/) {
    if (Image* icon = _itemImage.Get()) {
        icon->material.clear();
        icon->atlasName = kAvatarEquipmentAtlas;
        icon->spriteName = definition.GetIconSpriteName();
    }
    SetBackgroundStyle(&definition);
    AvatarShowParent(_levelLabel, false);
    AvatarShowParent(_itemsCountLabel, false);
    views::Show(_upgradeArrow, false);
    HideMarkers();
}

// Shows the piece's own icon with `_disabledMaterial` on it and without its rarity: the null
// passed for the background picks the neutral colours although the definition is known.
void UICommanderItemAvatar::SetNotFound(const EquipmentItem& definition) {
    if (Image* icon = _itemImage.Get()) {
        icon->atlasName = kAvatarEquipmentAtlas;
        icon->spriteName = definition.GetIconSpriteName();
        icon->material = _disabledMaterial;
    }
    SetBackgroundStyle(nullptr);
    AvatarShowParent(_levelLabel, false);
}

// Ties the tile to the commander's slot at `SlotIndex`. The shared pointer keeps the commander
// alive while the raw slot pointer obtained from it is in use. With no commander or no slot the
// fill stops after hiding the countdown, and a tap then finds nothing to open.
void UICommanderItemAvatar::SetAsEquipmentSlot(std::shared_ptr<Commander> cmd) {
    _attachedCommander = std::move(cmd);
    _attachedSlot = _attachedCommander ? _attachedCommander->GetItemSlot(SlotIndex()) : nullptr;
    // Hidden before the early return and before the supply branch, so the badge shows up only when
    // that branch finds a running supply.
    AvatarShowParent(_timerLabel, false);
    if (!_attachedCommander || _attachedSlot == nullptr) return;
    CommanderExtraItemSlot& slot = *_attachedSlot;
    // The slot's dynamic type decides three things below: where the level comes from, whether a
    // countdown can run and which definition table is searched.
    const bool supply = dynamic_cast<CommanderSupplySlot*>(&slot) != nullptr;
    Game& game = Game::Instance();
    if (!supply) {
        views::SetText(_levelLabel, AvatarLevelText(slot.GetLevel()));
    } else {
        // The event and timer callbacks hold the tile weakly and look it up on each call, so one
        // that fires after the tile is gone does nothing.
        Weak<UICommanderItemAvatar> self(this);
        // The event reaches every subscribed tile, so its id is compared with the slot's `ItemID`
        // at that moment, not with the one at the time of the fill.
        supplyExpired_.held = GameManagerEvents::OnSupplyExpired.Subscribe([self](std::uint32_t id) {
            UICommanderItemAvatar* tile = self.Get();
            if (tile != nullptr && tile->_attachedSlot != nullptr &&
                static_cast<std::uint32_t>(tile->_attachedSlot->ItemID) == id)
                tile->StopCountdown();
        });
        const std::uint32_t selected = CommandersHandler::Instance().SelectedCommanderID();
        // Drops the stack of an earlier fill before the search. The first stack with this slot's
        // id and the selected commander's id is taken; if there is none, the level comes from the
        // slot and no countdown starts.
        _commanderSupplyItem.reset();
        for (const auto& stack : game.CommanderSupplyItems) {
            if (stack && stack->SlotId == slot.SlotID && stack->CommanderId == selected) {
                _commanderSupplyItem = stack;
                break;
            }
        }
        views::SetText(_levelLabel, AvatarLevelText(_commanderSupplyItem ? _commanderSupplyItem->CurrentLevel
                                                                         : slot.GetLevel()));
        // A `FinishAt` of 0 means the supply has no end time, so there is nothing to count down.
        if (_commanderSupplyItem && _commanderSupplyItem->FinishAt > 0) {
            AvatarShowParent(_timerLabel, true);
            _activeSupplyDisposable.held = Interval(
                1,
                [self](std::int64_t) {
                    if (UICommanderItemAvatar* tile = self.Get()) tile->CountdownStep();
                },
                TimerOptions{TimeMode::Unscaled, true, &Object(), true});
        }
    }
    AvatarShowParent(_itemsCountLabel, false);
    if (Image* icon = _itemImage.Get()) {
        icon->material.clear();
        icon->spriteName = slot.GetIconName();
    }
    views::Show(_locked, !slot.IsUnlocked());
    AvatarShowParent(_levelLabel, !slot.IsEmpty());
    views::Show(_upgradeArrow, slot.CanBeUpgraded());
    // The dot invites the player to fill the slot: the commander must be unlocked, and the slot
    // empty with something that fits. Its number is the count of items of the slot's type.
    if (UIComponentRedDot* dot = _redDot.Get()) {
        if (_attachedCommander->IsUnlocked() && slot.EmptyButCanBeFilled()) {
            dot->Show(Utils::FormatNumber(slot.GetItemsOfTypeCount()), true);
        } else {
            dot->Hide();
        }
    }
    const CommanderItem* definition = nullptr;
    if (!supply) {
        definition = FindEquipmentItemDefinition(slot.ItemID).get();
    } else {
        definition = FindSupplyItemDefinition(slot.ItemID).get();
    }
    // The definition is still null when none was found for the slot's item, and the tile then
    // takes the neutral colours.
    SetBackgroundStyle(definition);
    // A tile built without a button ends here: it gets no tap, and its set marker and supply frame
    // stay as they were.
    if (Object().GetComponent<Button>() == nullptr) return;
    Weak<UICommanderItemAvatar> self(this);
    BindClick([self] {
        if (UICommanderItemAvatar* tile = self.Get()) tile->OnSlotClicked();
    });
    // The set marker: the commander wears more than one piece of the slot piece's set.
    bool marked = false;
    const std::uint32_t commanderId = _attachedCommander->CommanderID;
    // `ItemTypeKey` is compared in lower case, so a slot type "Weapon" has to become "weapon" to
    // match.
    const std::string type = AvatarLower(slot.SlotType);
    for (const auto& piece : game.CommanderEquipmentItems) {
        if (!piece || piece->CommanderId != commanderId || piece->ItemTypeKey != type ||
            piece->SlotId != slot.SlotID)
            continue;
        const EquipmentItem* worn = piece->GetItemDefinition();
        // 0 stands for no set. Without this test, pieces that belong to no set would count as
        // sharing one.
        if (worn != nullptr && worn->Set != 0) {
            // The count includes the worn piece itself, hence the test for more than 1: a helmet
            // and boots of set 4 give 2 and show the marker, the helmet alone gives 1 and does
            // not.
            const auto sameSet = std::count_if(
                game.CommanderEquipmentItems.begin(), game.CommanderEquipmentItems.end(),
                [&](const auto& other) {
                    const EquipmentItem* its = other ? other->GetItemDefinition() : nullptr;
                    return its != nullptr && other->CommanderId == commanderId && its->Set == worn->Set;
                });
            marked = sameSet > 1;
        }
        break;
    }
    views::Show(_setIndicator, marked);
    views::Show(_border, slot.SlotType == "Supply");
}

// Works out the time left from `FinishAt` on each tick instead of subtracting seconds, so a late
// tick causes no drift. A `FinishAt` that has gone back to 0 ends the countdown too.
void UICommanderItemAvatar::CountdownStep() {
    if (!_commanderSupplyItem) return;
    const std::int64_t left = supply_state::RemainingTime(_commanderSupplyItem->FinishAt);
    if (left > 0 && _commanderSupplyItem->FinishAt > 0) {
        // A supply that runs for days shows its days and hours, which fit the badge at a size
        // that reads; the clock's minutes and seconds come with its last day.
        constexpr std::int64_t kDay = 86400;
        // 183600 seconds give 183600 / 86400 = 2 days and a rest of 10800, which is 3 hours: "2d
        // 3h". Exactly 86400 reads "1d 0h", and 86399 already goes to the clock format.
        views::SetText(_timerLabel, left >= kDay ? fmt::format("{}d {}h", left / kDay, left % kDay / 3600)
                                                 : Utils::FormatTime(static_cast<double>(left)));
    } else {
        StopCountdown();
    }
}

// Does nothing unless a countdown is running. That guard lets `OnDisable` and the expiry event
// call it freely: a tile showing equipment or an idle supply keeps its look, and a second call has
// no effect.
void UICommanderItemAvatar::StopCountdown() {
    if (!_activeSupplyDisposable.held.IsActive()) return;
    _activeSupplyDisposable.held.Dispose();
    AvatarShowParent(_itemsCountLabel, false);
    if (Image* icon = _itemImage.Get()) {
        icon->atlasName = kAvatarEquipmentAtlas;
        icon->spriteName = "commander_supplies_supply";
    }
    views::Show(_locked, false);
    AvatarShowParent(_timerLabel, false);
    AvatarShowParent(_levelLabel, false);
    views::Show(_upgradeArrow, false);
    SetBackgroundStyle(nullptr);
    // The commander and slot stay attached, so a tap on the emptied tile still acts on the same
    // slot.
    Weak<UICommanderItemAvatar> self(this);
    if (Object().GetComponent<Button>() != nullptr) {
        BindClick([self] {
            if (UICommanderItemAvatar* tile = self.Get()) tile->OnSlotClicked();
        });
    }
    views::Show(_border, false);
}

// Disabling a tile in mid-countdown also gives it the empty look. To show the running supply after
// it is enabled again, it needs a new `SetAsEquipmentSlot`.
void UICommanderItemAvatar::OnDisable() {
    StopCountdown();
    supplyExpired_.held.Dispose();
}

// Replaces the listeners instead of adding one; otherwise each refill would add another and a
// single tap would run the action several times.
void UICommanderItemAvatar::BindClick(std::function<void()> action) {
    Button* button = Object().GetComponent<Button>();
    if (button == nullptr) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void UICommanderItemAvatar::OnSlotClicked() {
    Utils::ScaleTarget(Object());
    if (!_attachedCommander || _attachedSlot == nullptr) return;
    commander_slot_tap::OnSlotTapped(*_attachedCommander, *_attachedSlot);
}

// The last argument is the preset's slot, while `slot` is the place inside that preset. A piece
// whose definition is missing still counts as filled: it shows its level with an empty sprite name
// and neutral colours.
void UICommanderItemAvatar::Set(const CommanderEquipmentItem* equippedItem,
                                const CommanderPresetItemSlot& slot, std::int32_t presetSlot) {
    const bool filled = equippedItem != nullptr;
    const EquipmentItem* definition = filled ? equippedItem->GetItemDefinition() : nullptr;
    if (!filled) {
        if (Image* icon = _itemImage.Get()) {
            icon->material.clear();
            icon->atlasName = kAvatarEquipmentAtlas;
            icon->spriteName =
                fmt::format("commander_equipment_{}", PresetTypeName(static_cast<std::int32_t>(slot.Type)));
        }
        AvatarShowParent(_levelLabel, false);
        // An empty place takes the fully opaque white gradient, unlike the neutral one, whose
        // alpha is 67 / 255, about 0.26.
        ShowStyle({kNeutralBackground, kEmptyPresetGradient});
    } else {
        if (Image* icon = _itemImage.Get()) {
            icon->material.clear();
            icon->atlasName = kAvatarEquipmentAtlas;
            icon->spriteName = definition != nullptr ? definition->GetIconSpriteName() : std::string();
        }
        SetBackgroundStyle(definition);
        AvatarShowParent(_levelLabel, true);
        views::SetText(_levelLabel, AvatarLevelText(equippedItem->CurrentLevel));
    }
    AvatarShowParent(_itemsCountLabel, false);
    views::Show(_upgradeArrow, false);
    HideMarkers();
    Button* button = Object().GetComponent<Button>();
    if (button == nullptr) return;
    // Cleared before the action is chosen, so the `None` case leaves the tile without a tap
    // instead of with the one from an earlier fill.
    button->onClick.RemoveAllListeners();
    const std::shared_ptr<Commander> commander = CommandersHandler::Instance().SelectedCommander;
    // Collects what the click rule needs to know about the selected commander. Without a commander
    // only the preset slot is set and the rest keeps its defaults.
    commander_item_rules::PresetSlotContext context;
    context.presetSlot = presetSlot;
    if (commander) {
        const std::shared_ptr<CommanderPreset> draft = commander->GetDraftPreset();
        context.draftInProgress = draft != nullptr;
        if (draft) {
            context.draftSlot = draft->Slot;
            // The draft lists the places that may be edited by `ItemIndex`; a draft without such a
            // list makes no place editable.
            context.placeEditable =
                draft->EditableItemSlots &&
                std::find(draft->EditableItemSlots->begin(), draft->EditableItemSlots->end(),
                          slot.ItemIndex) != draft->EditableItemSlots->end();
        }
        context.commanderHasPreset =
            std::any_of(commander->Presets.begin(), commander->Presets.end(),
                        [presetSlot](const auto& p) { return p && p->Slot == presetSlot; });
    }
    using commander_item_rules::PresetSlotAction;
    // The listener runs long after this call, when the caller's `slot` may be gone, so it captures
    // a copy.
    const CommanderPresetItemSlot place = slot;
    switch (commander_item_rules::PresetSlotClick(filled, context)) {
        case PresetSlotAction::OpenList: {
            Weak<UICommanderItemAvatar> self(this);
            button->onClick.AddListener([self, place, presetSlot] {
                if (UICommanderItemAvatar* tile = self.Get()) tile->OpenPresetList(place, presetSlot);
            });
            break;
        }
        case PresetSlotAction::InProgressToast:
            button->onClick.AddListener([] {
                AvatarToast("EquipmentPresetInProgressErrorTitle", "EquipmentPresetInProgressErrorText",
                            "error_icon");
            });
            break;
        case PresetSlotAction::MustResetToast:
            button->onClick.AddListener([] {
                AvatarToast("EquipmentPresetMustResetErrorTitle", "EquipmentPresetMustResetsErrorText",
                            "error_icon");
            });
            break;
        case PresetSlotAction::None:
            break;
    }
}

void UICommanderItemAvatar::OpenPresetList(const CommanderPresetItemSlot& slot, std::int32_t presetSlot) {
    // Must be set before the window opens: the rows of the item list read this static value to
    // find the preset they show and to create a new draft.
    CommanderPreset::SelectedPresetSlot = presetSlot;
    commander_items_windows::OpenItemsForEquipment(PresetTypeName(static_cast<std::int32_t>(slot.Type)),
                                                   slot.Slot, commander_item_rules::ItemsView::Preset);
}

// The parts are placed as fractions of `size`, from the tile's centre. At 170 a badge is 51 high,
// the level badge is 102 wide at (-34, -59.5) and the count badge sits at y 59.5. Level and count
// start visible, while the other markers start hidden until a fill needs them.
UICommanderItemAvatar* UICommanderItemAvatar::Build(SceneObject& parent, float size, bool clickable) {
    using namespace views;
    SceneObject* root = MakeRect("Item Tile", &parent, {size, size});
    Image* background = root->AddComponent<Image>();
    background->spriteName = "commander_item_background";
    background->raycastTarget = clickable;
    if (clickable) root->AddComponent<Button>()->targetGraphic = Weak<Graphic>(background);
    auto* tile = root->AddComponent<UICommanderItemAvatar>();
    tile->_itemBackgroundImage = Weak<Image>(background);
    tile->_itemGradientImage =
        Weak<Image>(Picture("Gradient", root, {size, size}, {}, "commander_item_gradient"));
    tile->_itemImage = Weak<Image>(Picture("Icon", root, {size * 0.8f, size * 0.8f}, {}));
    // The supply frame lies under the badges.
    SceneObject* border = MakeRect("Border", root, {size, size});
    Picture("Frame", border, {size, size}, {}, "commander_supply_border");
    tile->_border = Weak<SceneObject>(border);
    border->SetActive(false);
    const float badge = size * 0.3f;
    SceneObject* level = MakeRect("Level", root, {size * 0.6f, badge}, {-size * 0.2f, -size * 0.35f});
    Picture("Badge", level, {size * 0.6f, badge}, {}, "commander_item_badge")->color = Color{0, 0, 0, 0.8f};
    Text* levelText = Label("Text", level, {size * 0.6f, badge}, {}, badge * 0.7f);
    levelText->alignment = Text::Alignment::Center;
    tile->_levelLabel = Weak<Text>(levelText);
    SceneObject* count = MakeRect("Count", root, {size, badge}, {0, size * 0.35f});
    Picture("Badge", count, {size, badge}, {}, "commander_item_badge")->color = Color{0, 0, 0, 0.8f};
    Text* countText = Label("Text", count, {size, badge}, {}, badge * 0.7f);
    countText->alignment = Text::Alignment::Center;
    tile->_itemsCountLabel = Weak<Text>(countText);
    // The countdown of a running supply takes the count badge's place at the top (a slot shows no
    // count), clear of the level badge below.
    SceneObject* timer = MakeRect("Countdown", root, {size, badge}, {0, size * 0.35f});
    Picture("Badge", timer, {size, badge}, {}, "commander_item_badge")->color = Color{0, 0, 0, 0.8f};
    Text* timerText = Label("Text", timer, {size, badge}, {}, badge * 0.6f);
    timerText->alignment = Text::Alignment::Center;
    // A supply that runs for days shows them on the one line, at a smaller size that still reads.
    timerText->enableWordWrapping = false;
    timerText->enableAutoSizing = true;
    // Keeps the lower bound from passing the upper one on small tiles: at size 170 the text is
    // 30.6 and may shrink to 16, at size 80 it is 14.4 and stays there.
    timerText->fontSizeMin = std::min(16.0f, timerText->fontSize);
    timerText->fontSizeMax = timerText->fontSize;
    tile->_timerLabel = Weak<Text>(timerText);
    timer->SetActive(false);
    SceneObject* arrow = MakeRect("Upgrade Arrow", root, {badge, badge}, {size * 0.35f, -size * 0.1f});
    Picture("Arrow", arrow, {badge, badge}, {}, "arrow_up_green");
    tile->_upgradeArrow = Weak<SceneObject>(arrow);
    arrow->SetActive(false);
    SceneObject* locked = MakeRect("Locked", root, {badge, badge}, {});
    Picture("Lock", locked, {badge, badge}, {}, "icon_lock");
    tile->_locked = Weak<SceneObject>(locked);
    locked->SetActive(false);
    SceneObject* set = MakeRect("Set", root, {badge, badge}, {-size * 0.35f, size * 0.1f});
    Picture("Marker", set, {badge, badge}, {}, "commander_set_marker");
    tile->_setIndicator = Weak<SceneObject>(set);
    set->SetActive(false);
    SceneObject* dotObject = MakeRect("Red Dot", root, {badge, badge}, {size * 0.4f, size * 0.4f});
    dotObject->AddComponent<Canvas>();
    dotObject->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = dotObject->AddComponent<UIComponentRedDot>();
    dot->_rectTransform = Weak<RectTransform>(dotObject->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(dotObject->GetComponent<Canvas>());
    dot->_label = Weak<Text>(Label("Count", dotObject, {badge, badge}, {}, badge * 0.6f));
    tile->_redDot = Weak<UIComponentRedDot>(dot);
    dotObject->SetActive(false);
    // The rarity tints of the layout.
    tile->_avatarDisplay = {
        {static_cast<ItemRarity>(1), {{0.45f, 0.45f, 0.45f, 1}, {1, 1, 1, 67.0f / 255.0f}}},
        {static_cast<ItemRarity>(2), {{0.16f, 0.42f, 0.75f, 1}, {0.7f, 0.85f, 1, 0.4f}}},
        {static_cast<ItemRarity>(3), {{0.5f, 0.22f, 0.7f, 1}, {0.9f, 0.7f, 1, 0.4f}}},
        {static_cast<ItemRarity>(4), {{0.8f, 0.55f, 0.1f, 1}, {1, 0.9f, 0.6f, 0.4f}}},
    };
    return root->GetComponent<UICommanderItemAvatar>();
}

}  // namespace bluegray
