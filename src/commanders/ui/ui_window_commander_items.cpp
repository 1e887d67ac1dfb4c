/*
 * Fills a scrolling list with rows for the pieces or supply stacks that suit a slot, and builds
 * the warning that lists equipped pieces ahead of an action. SetEquipment and SetSupplies store
 * the view and slot in statics, ask the rules for the rows and build them; filtering, clearing a
 * filter and a supply upgrade all run back through these two. OnShow and OnHide choose their
 * listeners by the stored view, so it has to be right before the window shows and must not change
 * while it is up. Event closures hold weak handles and do nothing once the window is gone.
 */
#include "commanders/ui/ui_window_commander_items.hpp"

#include <algorithm>

#include "commanders/equipment/equipment_state.hpp"
#include "commanders/equipment/supply_state.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commander_preset.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/ui_commander_item_listing.hpp"
#include "commanders/ui/ui_window_commander_auto_equip.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/config/commander_item_definitions.hpp"
#include "model/state/commander_owned_items.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr float kItemsListHeight = 1380;

// A null content is accepted and ignored. Height and position return to zero together with the
// rows, so a list refilled after scrolling starts at its top instead of at an offset left over
// from a longer one.
void ItemsWindowEmpty(SceneObject* content) {
    if (content == nullptr) return;
    for (SceneObject* child : content->Children()) Destroy(child);
    if (auto* rect = content->GetComponent<RectTransform>()) {
        rect->sizeDelta.y = 0;
        rect->anchoredPosition = {0, 0};
    }
}

}  // namespace

// Walks scroller, then content, and gives null if either is missing, so callers test one pointer
// before building rows.
SceneObject* UIWindowCommanderItems::Content() const {
    ScrollRect* scroll = _scroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    return content != nullptr ? &content->Object() : nullptr;
}

// _commanderItems holds weak handles and does not own the rows; they belong to the scene, so
// emptying the vector alone would leave them on screen.
void UIWindowCommanderItems::ClearRows() {
    _commanderItems.clear();
    ItemsWindowEmpty(Content());
}

// Both captions are derived from the two flags, so a caller has to change the flags first and
// refresh afterwards.
void UIWindowCommanderItems::RefreshLabels() {
    views::SetText(_filterButtonLabel, texts::Term(_isListFiltered ? "ClearFiltersButton" : "FilterButton"));
    views::SetText(_expandAllLabel, texts::Term(_areAllExpanded ? "CommanderItemsCollapseAllButton"
                                                                : "CommanderItemsExpandAllButton"));
}

// Rebuilds the whole list. A null `items` computes the candidates from the owned pieces and the
// ids available for the type; otherwise the given list goes through EquipmentRows, so the
// commander, draft and slot still shape a filtered list.
void UIWindowCommanderItems::SetEquipment(const std::string& itemType, std::int32_t slotId,
                                          CommanderItemType viewType,
                                          const commander_item_rules::Pieces* items) {
    ClearRows();
    SlotId = slotId;
    ViewType = viewType;
    RefreshLabels();
    // The filter paths pass EquipmentItemType itself as itemType, which makes this a
    // self-assignment; std::string keeps its value through that.
    EquipmentItemType = itemType;
    views::SetText(_titleLabel, texts::Term("EquipmentType_" + itemType));
    views::Show(_craftButton, false);
    const CommandersHandler& handler = CommandersHandler::Instance();
    const std::uint32_t selected = handler.SelectedCommanderID();
    std::shared_ptr<CommanderPreset> draft;
    if (handler.SelectedCommander) draft = handler.SelectedCommander->GetDraftPreset();
    // Points into the draft's own map. The local shared_ptr keeps the preset alive while the rules
    // read it; with no selected commander or no draft the rules get null.
    const std::map<std::int32_t, std::int32_t>* draftPieces = draft ? &draft->Equipments : nullptr;
    const commander_item_rules::Pieces rows =
        items != nullptr
            ? commander_item_rules::EquipmentRows(*items, viewType, selected, draftPieces, slotId)
            : commander_item_rules::EquipmentCandidates(Game::Instance().CommanderEquipmentItems,
                                                        equipment_state::AvailableEquipmentIds(itemType),
                                                        viewType, selected, draftPieces, slotId);
    if (SceneObject* content = Content()) {
        for (const auto& piece : rows) {
            UICommanderItemListing* row = UICommanderItemListing::Build(*content);
            _commanderItems.emplace_back(row);
            row->SetEquipment(piece, slotId, false);
        }
    }
    // The buttons and the empty notice follow the computed rows, not the rows built, so they are
    // set even when there is no content object to build into.
    views::Show(_filterButton, !rows.empty());
    views::Show(_noItemsLabel, rows.empty());
    views::Show(_expandAllButton, false);
    // Runs on every rebuild, so also when a filter is applied or cleared, and is paired with
    // CommitModifiedState in OnHide.
    equipment_state::StoreInitialState(itemType, slotId);
}

// Rebuilds the list for a supply slot. A null `items` lists the sorted owned stacks; a filtered
// list is used as handed in.
void UIWindowCommanderItems::SetSupplies(std::int32_t slotId, const commander_item_rules::Stacks* items) {
    SlotId = slotId;
    ViewType = CommanderItemType::Supply;
    views::SetText(_titleLabel, texts::Term("Supplies"));
    Weak<UIWindowCommanderItems> self(this);
    // The callback reads the slot from the static when the event arrives and passes null, so an
    // upgrade computes the list afresh instead of redrawing an earlier filtered one.
    supplyListener_.held = GameManagerEvents::OnUpgradeCommanderSupply.Subscribe([self] {
        if (UIWindowCommanderItems* window = self.Get()) window->SetSupplies(SlotId, nullptr);
    });
    RefreshLabels();
    ItemsWindowEmpty(Content());
    // Has to come before GetSortedSupplyItems, so that expired stacks are gone before the list is
    // taken.
    supply_state::ClearExpiredSupplies();
    const commander_item_rules::Stacks listed =
        items != nullptr ? *items : supply_state::GetSortedSupplyItems();
    const std::uint32_t selected = CommandersHandler::Instance().SelectedCommanderID();
    const commander_item_rules::Stacks rows =
        commander_item_rules::SupplyRows(Game::Instance().CommanderSupplyItems, listed, slotId, selected);
    // Tells whether the stack already in this slot leads the list; only the front row is looked
    // at. Slot and commander must both match: for slot 2 of commander 7, a front stack in slot 2
    // of commander 9 does not count.
    const bool current =
        !rows.empty() && rows.front()->SlotId == slotId && rows.front()->CommanderId == selected;
    // A stack in the slot counts as content even when nothing else is listed: with `current` true
    // and `listed` empty the notice stays hidden and both buttons show. With `current` false and
    // `listed` empty it is the other way round.
    views::Show(_noItemsLabel, !current && listed.empty());
    views::Show(_craftButton, current || !listed.empty());
    views::Show(_filterButton, current || !listed.empty());
    _commanderItems.clear();
    if (SceneObject* content = Content()) {
        for (const auto& stack : rows) {
            UICommanderItemListing* row = UICommanderItemListing::Build(*content);
            _commanderItems.emplace_back(row);
            row->SetSupply(stack, SlotId, 0);
        }
    }
}

void UIWindowCommanderItems::OnExpandAll() {
    for (const auto& weak : _commanderItems) {
        if (UICommanderItemListing* row = weak.Get()) row->SetExpandedState(_areAllExpanded);
    }
    _areAllExpanded = !_areAllExpanded;
    RefreshLabels();
}

// One button with two meanings: unfiltered, it opens the window that makes a filter and changes
// nothing here; filtered, it drops the filter and lists everything for the same slot again.
void UIWindowCommanderItems::OnFilter() {
    if (!_isListFiltered) {
        // The automatic equip window answers with the filtered list through OnFilterEquipments or
        // OnFilterSupplies.
        commander_auto_equip::OpenCommanderAutoEquipWindow(CommandersHandler::Instance().SelectedCommander,
                                                           ViewType, CommanderPurpose::Type::Filter);
        return;
    }
    // The flags go down before the setter runs, because the setter refreshes the captions from
    // them.
    _areAllExpanded = false;
    _isListFiltered = false;
    if (ViewType == CommanderItemType::Supply) {
        SetSupplies(SlotId, nullptr);
    } else {
        SetEquipment(EquipmentItemType, SlotId, ViewType, nullptr);
    }
    RefreshLabels();
}

// The flag is raised first, so the refresh inside SetEquipment already shows the caption for
// clearing the filter.
void UIWindowCommanderItems::OnFilterEquipments(const commander_item_rules::Pieces& items) {
    _isListFiltered = true;
    // The view stays: a filtered list of a preset's place still fills the draft.
    SetEquipment(EquipmentItemType, SlotId, ViewType, &items);
}

void UIWindowCommanderItems::OnFilterSupplies(const commander_item_rules::Stacks& items) {
    _isListFiltered = true;
    // The new rows replace the ones that were expanded, and SetSupplies does not reset this flag
    // itself, so it is lowered here.
    if (_areAllExpanded) {
        _areAllExpanded = false;
        RefreshLabels();
    }
    SetSupplies(SlotId, &items);
}

void UIWindowCommanderItems::OnCraft() {
    commander_items_windows::OpenSelectSupplyType(SlotId);
}

// The routine is started with the row's object as its owner and gets weak handles to both sides,
// so waiting keeps neither the window nor the row alive.
void UIWindowCommanderItems::CenterOnItemLater(UICommanderItemListing& row) {
    Engine::RoutineOptions options;
    options.owner = &row.Object();
    Engine::Current().StartRoutine(
        CenterLater(Weak<UIWindowCommanderItems>(this), Weak<UICommanderItemListing>(&row)), options);
}

// Static and taking its handles by value: the coroutine keeps its own copies across the wait and
// depends on no `this`. Either object may be destroyed in the meantime, so both are looked up only
// afterwards.
Routine UIWindowCommanderItems::CenterLater(Weak<UIWindowCommanderItems> self,
                                            Weak<UICommanderItemListing> row) {
    co_await WaitSeconds{0.2f};
    UIWindowCommanderItems* window = self.Get();
    UICommanderItemListing* listing = row.Get();
    if (window != nullptr && listing != nullptr) window->CenterOnItem(*listing);
}

// Works on the sizes at the time of the call, so the row must already have its place in the list.
// Does nothing when the scroller, its content or a rectangle is missing.
void UIWindowCommanderItems::CenterOnItem(UICommanderItemListing& row) {
    ScrollRect* scroll = _scroller.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    const auto* rect = row.Object().GetComponent<RectTransform>();
    const auto* view = scroll != nullptr ? scroll->Object().GetComponent<RectTransform>() : nullptr;
    if (content == nullptr || rect == nullptr || view == nullptr) return;
    const float overflow = content->sizeDelta.y - view->sizeDelta.y;
    // A list no taller than its view has nothing to scroll, and this also keeps the division below
    // away from zero.
    if (overflow <= 0) return;
    // Positions run downwards as negative y, so the sign is flipped to get a distance from the top
    // of the content; half the height is then added to reach the middle of the row.
    const float rowMiddle = -rect->anchoredPosition.y + rect->sizeDelta.y / 2;
    // Example: content 3000 and view 1380 give an overflow of 1620. A row at y -1500, 200 high,
    // has its middle at 1600, so the view's top goes to 1600 - 690 = 910 and the normalized
    // position is 1 - 910 / 1620, about 0.44. The first row, with its middle at 100, would give
    // -590 and is clamped to 0, which is position 1, the top.
    const float top = std::clamp(rowMiddle - view->sizeDelta.y / 2, 0.0f, overflow);
    scroll->SetVerticalNormalizedPosition(1 - top / overflow);
}

// Each opening starts unfiltered and collapsed, whatever the last one left behind.
void UIWindowCommanderItems::OnShow() {
    BaseScreen::OnShow();
    _areAllExpanded = false;
    _isListFiltered = false;
    RefreshLabels();
    Weak<UIWindowCommanderItems> self(this);
    // Only the event of the current view is listened to, so a filtered supply list cannot land in
    // an equipment view or the reverse.
    if (ViewType == CommanderItemType::Supply) {
        filterListener_.held = GameManagerEvents::OnFilterSupplies.Subscribe(
            [self](const Game::List<CommanderSupplyItem>& items) {
                if (UIWindowCommanderItems* window = self.Get()) window->OnFilterSupplies(items);
            });
    } else {
        filterListener_.held = GameManagerEvents::OnFilterEquipments.Subscribe(
            [self](const Game::List<CommanderEquipmentItem>& items) {
                if (UIWindowCommanderItems* window = self.Get()) window->OnFilterEquipments(items);
            });
    }
}

// Undoes the opening by the same ViewType that OnShow read. The filter listener goes first, so no
// filtered list arrives while the window is being emptied; the equipment view then commits its
// pending edit.
void UIWindowCommanderItems::OnHide() {
    filterListener_.held.Dispose();
    if (ViewType == CommanderItemType::Supply) {
        supplyListener_.held.Dispose();
    } else {
        equipment_state::CommitModifiedState(false);
    }
    ClearRows();
}

SceneObject* UIWindowCommanderItems::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0.14f, 0.15f, 0.19f, 1};
    auto* window = root->AddComponent<UIWindowCommanderItems>();
    Weak<UIWindowCommanderItems> self(window);
    // Ties a button to a member function through the weak handle, so a click after the window is
    // destroyed calls nothing.
    const auto bind = [self](Button* button, void (UIWindowCommanderItems::*action)()) {
        button->onClick.AddListener([self, action] {
            if (UIWindowCommanderItems* items = self.Get()) (items->*action)();
        });
    };

    Text* title = Label("Title", root, {760, 80}, {0, 0}, 44);
    title->alignment = Text::Alignment::Center;
    AnchorToTop(title->Object(), -90);
    window->_titleLabel = Weak<Text>(title);
    Button* close = MakeButton("Close", root, {100, 100}, {470, 0}, "X");
    AnchorToTop(close->Object(), -90);
    close->onClick.AddListener([self] {
        ScreenManager* screens = ScreenManager::Find();
        if (screens != nullptr && self.Get() != nullptr) screens->Hide(self.Get());
    });

    ScrollRect* scroll = MakeVerticalScroll("Items", root, {1000, kItemsListHeight}, {0, 40}, 1000);
    window->_scroller = Weak<ScrollRect>(scroll);
    Text* none = Label("No Items", root, {900, 80}, {0, 400}, 34);
    none->alignment = Text::Alignment::Center;
    none->text = texts::Term("CommanderItemsNoItemsText");
    window->_noItemsLabel = Weak<Text>(none);
    none->Object().SetActive(false);

    // This caption and the filter's start empty; RefreshLabels fills them from the flags.
    Button* expandAll = MakeButton("Expand All", root, {300, 100}, {-340, 0}, "");
    AnchorToBottom(expandAll->Object(), 110);
    window->_expandAllButton = Weak<Button>(expandAll);
    window->_expandAllLabel = Weak<Text>(Caption(expandAll));
    bind(expandAll, &UIWindowCommanderItems::OnExpandAll);
    Button* filter = MakeButton("Filter", root, {300, 100}, {0, 0}, "");
    AnchorToBottom(filter->Object(), 110);
    window->_filterButton = Weak<Button>(filter);
    window->_filterButtonLabel = Weak<Text>(Caption(filter));
    bind(filter, &UIWindowCommanderItems::OnFilter);
    Button* craft = MakeButton("Craft", root, {300, 100}, {340, 0}, TermKey{"Craft"});
    AnchorToBottom(craft->Object(), 110);
    window->_craftButton = Weak<Button>(craft);
    bind(craft, &UIWindowCommanderItems::OnCraft);
    craft->Object().SetActive(false);
    expandAll->Object().SetActive(false);
    return root;
}

// ---- the unequip warning ----

void UIWindowCommanderUnequipWarning::SetupItems(const std::string& title,
                                                 const std::vector<std::shared_ptr<EquipmentItem>>& items,
                                                 std::function<void()> okAction) {
    views::SetText(_title, title);
    if (Button* confirm = _confirmButton.Get()) {
        // The same window can be set up again, so the earlier action is removed first; otherwise
        // one tap would run the old and the new one. With an empty okAction the button does
        // nothing.
        confirm->onClick.RemoveAllListeners();
        if (okAction) confirm->onClick.AddListener(std::move(okAction));
    }
    ScrollRect* scroll = _scroller.Get();
    RectTransform* contentRect = scroll != nullptr ? scroll->content.Get() : nullptr;
    SceneObject* content = contentRect != nullptr ? &contentRect->Object() : nullptr;
    ItemsWindowEmpty(content);
    if (content == nullptr) return;
    for (const auto& definition : items) {
        // Null entries and pieces not equipped are skipped, so the caller may hand over a whole
        // set and the warning still shows just what would be taken off.
        if (!definition || !definition->IsEquipped) continue;
        UICommanderItemListing* row = UICommanderItemListing::Build(*content);
        if (const auto piece = equipment_state::GetEquipmentItemState(definition->ItemId))
            row->SetEquipment(piece, 1, true);
    }
}

SceneObject* UIWindowCommanderUnequipWarning::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    auto* warning = root->AddComponent<UIWindowCommanderUnequipWarning>();
    warning->hideCurrent = false;  // shown over the items window, which stays
    Image* panel = Picture("Panel", root, {1040, 1500}, {});
    panel->color = Color{0.14f, 0.15f, 0.19f, 1};
    panel->raycastTarget = true;
    SceneObject* body = &panel->Object();
    Text* title = Label("Title", body, {900, 120}, {0, 650}, 34);
    title->alignment = Text::Alignment::Center;
    warning->_title = Weak<Text>(title);
    warning->_scroller = Weak<ScrollRect>(MakeVerticalScroll("Items", body, {1000, 1100}, {0, 20}, 1000));
    Weak<UIWindowCommanderUnequipWarning> self(warning);
    // Confirm gets its listener in SetupItems and runs only that action; unlike Cancel, it does
    // not hide the window here.
    Button* confirm = MakeButton("Confirm", body, {300, 100}, {180, -640}, TermKey{"Confirm"});
    warning->_confirmButton = Weak<Button>(confirm);
    Button* cancel = MakeButton("Cancel", body, {300, 100}, {-180, -640}, TermKey{"Cancel"});
    cancel->onClick.AddListener([self] {
        if (ScreenManager* screens = ScreenManager::Find(); screens != nullptr && self.Get() != nullptr)
            screens->Hide(self.Get());
    });
    warning->_cancelButton = Weak<Button>(cancel);
    return root;
}

}  // namespace bluegray
