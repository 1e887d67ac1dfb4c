/*
 * Turns the game's list of notification items into folding sections and writes the player's
 * choices back into those items. OnEnable passes the list to UpdateDisplay, which groups it by
 * CategoryId and copies one header per group; a section's rows come from its own AddItems. A tap
 * on a row runs through Choose and ToggleSettingsChanged into the shared PushSettingsItem, so the
 * choice lives in the item and outlasts the widgets. OnDisable can therefore destroy the sections
 * first and gather the modified items afterwards.
 */
#include "profile/settings/ui_push_settings_view.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/game/game_manager.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_toggle.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "profile/settings/push_settings.hpp"

namespace bluegray::profile_settings {
namespace {

// The vertical step of the rows grid and its offset below the header. A row's sprite is 10
// shorter, 80 high, which leaves a gap of 10 between rows.
constexpr float kRowHeight = 90;

SceneObject* PushPlace(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

// The height is fixed at 40 and no text is set here; the owner's Set or OnEnable fills it in.
WidgetLabel* PushLabel(const std::string& name, SceneObject* parent, Vector3 at, int width) {
    auto* label = PushPlace(name, parent, at)->AddComponent<WidgetLabel>();
    label->SetDimensions(width, 40);
    return label;
}

// The sprite gets its size before ResizeToWidget, which fits the tap area to the widget as it is
// at that moment. Build places the three choices 100 apart, so at 80 wide they keep 20 between
// them.
WidgetToggle* PushChoice(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = PushPlace(name, parent, at);
    auto* sprite = object->AddComponent<WidgetSprite>();
    sprite->spriteName = "toggle_off";
    sprite->SetDimensions(80, 60);
    object->AddComponent<WidgetCollider>()->ResizeToWidget();
    return object->AddComponent<WidgetToggle>();
}

// Ties the widget's left and right edges to the scroll view's and applies them again.
void AnchorToSides(SceneObject& object, const Weak<WidgetScrollView>& scroll) {
    Widget* widget = object.GetComponent<Widget>();
    WidgetScrollView* view = scroll.Get();
    // With no widget or no scroll view the object simply keeps the size and place it has.
    if (widget == nullptr || view == nullptr) return;
    widget->leftAnchor.target = Weak<SceneObject>(&view->Object());
    // The first number is the fraction across the target, 0 for its left edge and 1 for its right,
    // and the second is an offset. Both offsets are 0, so the widget spans the scroll view
    // exactly.
    widget->leftAnchor.Set(0, 0);
    widget->rightAnchor.target = Weak<SceneObject>(&view->Object());
    widget->rightAnchor.Set(1, 0);
    widget->ResetAnchors();
    widget->UpdateAnchors();
}

}  // namespace

// ---- a row

void UIPushSettingsItem::Awake() {
    const Weak<UIPushSettingsItem> self(this);
    for (const Weak<WidgetToggle>& weak : {offToggle, textToggle, textAndSoundToggle}) {
        if (WidgetToggle* toggle = weak.Get()) {
            // Both captures are weak copies, so a callback that outlives the row or the toggle
            // does nothing. Only a toggle that has turned on goes further; one that Choose
            // switches off is ignored here.
            toggle->onChange.push_back([self, weak] {
                UIPushSettingsItem* row = self.Get();
                WidgetToggle* changed = weak.Get();
                if (row != nullptr && changed != nullptr && changed->value) row->Choose(changed);
            });
        }
    }
}

// Makes the three toggles exclusive and then stores the result once. While setting_ is true a
// nested call returns at once, so clearing the other toggles cannot start another round.
void UIPushSettingsItem::Choose(WidgetToggle* chosen) {
    if (setting_) return;
    setting_ = true;
    for (const Weak<WidgetToggle>& weak : {offToggle, textToggle, textAndSoundToggle}) {
        if (WidgetToggle* toggle = weak.Get(); toggle != nullptr && toggle != chosen) toggle->Set(false);
    }
    setting_ = false;
    // Must follow the loop, because the value is summed from the toggles. Going from text to text
    // and sound, the loop first clears text, giving 0 + 2 = 2; before the loop both would be on
    // and the sum would be 3.
    ToggleSettingsChanged();
}

void UIPushSettingsItem::Set(std::shared_ptr<PushSettingsItem> item, const std::string& titleText,
                             const std::string& /*descriptionText*/) {
    PushSettingItem = std::move(item);
    if (WidgetLabel* label = title.Get()) label->text = titleText;
    // A row without an item is shown as text and sound.
    const std::int32_t value = PushSettingItem ? PushSettingItem->Value : 2;
    // Shown without reaching the item: only a player's choice changes it.
    setting_ = true;
    // Each toggle is compared with the value on its own, so 0, 1 and 2 light exactly one and a
    // different value lights none.
    if (WidgetToggle* off = offToggle.Get()) off->value = value == 0;
    if (WidgetToggle* text = textToggle.Get()) text->value = value == 1;
    if (WidgetToggle* sound = textAndSoundToggle.Get()) sound->value = value == 2;
    setting_ = false;
}

void UIPushSettingsItem::ToggleSettingsChanged() {
    // A row that was never given an item has nowhere to store the choice.
    if (!PushSettingItem) return;
    const WidgetToggle* text = textToggle.Get();
    const WidgetToggle* sound = textAndSoundToggle.Get();
    // The off toggle is not read: 0 results when neither of the other two is on. The sum is only
    // meaningful once Choose has left at most one toggle on.
    PushSettingItem->UpdateValue((text != nullptr && text->value ? 1 : 0) +
                                 (sound != nullptr && sound->value ? 2 : 0));
}

UIPushSettingsItem* UIPushSettingsItem::Build(SceneObject& parent) {
    SceneObject* root = PushPlace("Row", &parent, {});
    // The template stays inactive; AddRow activates each copy.
    root->SetActive(false);
    root->AddComponent<WidgetSprite>()->SetDimensions(900, static_cast<int>(kRowHeight) - 10);
    auto* row = root->AddComponent<UIPushSettingsItem>();
    row->title = Weak<WidgetLabel>(PushLabel("Title", root, {-200, 0, 0}, 460));
    row->description = Weak<WidgetLabel>(PushLabel("Description", root, {-200, -30, 0}, 460));
    row->offToggle = Weak<WidgetToggle>(PushChoice("Off", root, {160, 0, 0}));
    row->textToggle = Weak<WidgetToggle>(PushChoice("Text", root, {260, 0, 0}));
    row->textAndSoundToggle = Weak<WidgetToggle>(PushChoice("Text And Sound", root, {360, 0, 0}));
    return row;
}

// A copied row's references would otherwise still lead to the template's widgets, and every row
// would read and change the same toggles. A new reference to a widget inside the row needs its
// line here too.
void UIPushSettingsItem::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                  const SceneObject& copyRoot) {
    RetargetToCopy(title, originalRoot, copyRoot);
    RetargetToCopy(description, originalRoot, copyRoot);
    RetargetToCopy(button, originalRoot, copyRoot);
    RetargetToCopy(offToggle, originalRoot, copyRoot);
    RetargetToCopy(textToggle, originalRoot, copyRoot);
    RetargetToCopy(textAndSoundToggle, originalRoot, copyRoot);
}

// ---- a section

void UIPushSettingsCategory::Awake() {
    WidgetButton* tap = Object().GetComponent<WidgetButton>();
    if (tap == nullptr) return;
    // Assigns the whole handler list instead of adding to it, so this is the button's one handler
    // from here on. The collapsible header is looked up at each tap.
    tap->onClick = {[self = Weak<UIPushSettingsCategory>(this)] {
        UIPushSettingsCategory* section = self.Get();
        auto* header = section != nullptr ? section->Object().GetComponent<CollapsableGridHeader>() : nullptr;
        if (header != nullptr) header->OnClick();
    }};
}

// Only references inside the header are moved to the copy. rowTemplate and scrollView lie outside
// it and are shared by all sections, so they must keep their targets.
void UIPushSettingsCategory::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                      const SceneObject& copyRoot) {
    RetargetToCopy(grid, originalRoot, copyRoot);
    RetargetToCopy(titleLabel, originalRoot, copyRoot);
}

// Only stores the items and shows the title; the rows are made later by AddItems.
void UIPushSettingsCategory::Set(std::vector<std::shared_ptr<PushSettingsItem>> sectionItems,
                                 const std::string& titleText) {
    items = std::move(sectionItems);
    if (WidgetLabel* label = titleLabel.Get()) label->text = titleText;
}

// Null when the section has no grid, which ClearItems and AddRow both check. The cast is there
// because this method is const while callers need an object they can change.
SceneObject* UIPushSettingsCategory::GridObject() const {
    const WidgetGrid* rows = grid.Get();
    return rows != nullptr ? &const_cast<WidgetGrid*>(rows)->Object() : nullptr;
}

void UIPushSettingsCategory::ClearItems() {
    if (SceneObject* rows = GridObject()) {
        // Works on a copy of the child list, since destroying a child changes the original while
        // it is being walked. The items vector is left alone, so AddItems can make the same rows
        // again.
        const std::vector<SceneObject*> children = rows->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    }
    FirstRow = {};
    LastRowObject = {};
    if (WidgetGrid* rows = grid.Get()) rows->Reposition();
}

// Appends without clearing, so a second call with no ClearItems between would double the rows.
void UIPushSettingsCategory::AddItems() {
    SceneObject* first = nullptr;
    SceneObject* last = nullptr;
    for (const auto& item : items) {
        SceneObject* row = AddRow(item);
        // Skipped entries do not count: FirstRow and LastRowObject name rows that really exist,
        // and both are empty when no row was made.
        if (row == nullptr) continue;
        if (first == nullptr) first = row;
        last = row;
    }
    FirstRow = Weak<SceneObject>(first);
    LastRowObject = Weak<SceneObject>(last);
    if (WidgetGrid* rows = grid.Get()) rows->Reposition();
}

// Gives null, and adds nothing, when the template, the grid or the item is missing. The row shares
// the item with the view's list, which is how OnDisable sees the change. The id picks both name
// and title: item 7 becomes "Kind 7" with the term "PushTitle7".
SceneObject* UIPushSettingsCategory::AddRow(const std::shared_ptr<PushSettingsItem>& item) {
    const SceneObject* prefab = rowTemplate.Get();
    SceneObject* rows = GridObject();
    if (prefab == nullptr || rows == nullptr || !item) return nullptr;
    SceneObject* row = InstantiateWithReferences(*prefab, rows);
    row->SetName("Kind " + std::to_string(item->ItemId));
    row->SetActive(true);
    if (auto* view = row->GetComponent<UIPushSettingsItem>())
        view->Set(item, texts::Term("PushTitle" + std::to_string(item->ItemId)), std::string());
    AnchorToSides(*row, scrollView);
    return row;
}

// ---- the view

void UIPushSettingsView::OnEnable() {
    if (WidgetLabel* label = titleLabel.Get()) label->text = texts::Term("PushSettingsTitle");
    const auto& all = Game::Instance().PushSettings;
    // Copies the list of pointers, not the items, so edits reach the game's own items. No list at
    // all is treated as an empty one.
    UpdateDisplay(all ? *all : std::vector<std::shared_ptr<PushSettingsItem>>());
}

void UIPushSettingsView::OnDisable() {
    // During shutdown the scene objects are left untouched as well.
    if (GameManager::isShuttingDown) return;
    // Leaves allPushSettingsItems filled, so the loop below still has the items after their rows
    // are gone.
    CleanView();
    if (allPushSettingsItems.empty()) return;
    PushSettingsList modified;
    for (const auto& item : allPushSettingsItems)
        if (item && item->Modified) modified.push_back(item);
    ChangePushNotificationSettings(std::move(modified));
}

// Destroys at once, so that the headers UpdateDisplay adds next do not share the table with old
// ones. The templates hang beside the scroll view, not under the table, and survive.
void UIPushSettingsView::CleanView() {
    sections.clear();
    if (WidgetTable* rows = table.Get()) {
        const std::vector<SceneObject*> children = rows->Object().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(*it);
    }
}

SceneObject* UIPushSettingsView::AddCategory(const SceneObject& headerPrefab) {
    WidgetTable* rows = table.Get();
    if (rows == nullptr) return nullptr;
    SceneObject* header = InstantiateWithReferences(headerPrefab, &rows->Object());
    header->SetActive(true);
    // The order of this list is the order on screen: RefreshAnchors walks it from the top, and the
    // routine in UpdateDisplay opens its front.
    sections.emplace_back(header);
    AnchorToSides(*header, scrollView);
    return header;
}

// Updates the sections from top to bottom, because each one's top is tied to the one before; in
// another order a section would follow an outdated position. The constant 0 only satisfies the
// callback's return type.
int UIPushSettingsView::RefreshAnchors() {
    bool allCollapsed = true;
    for (const Weak<SceneObject>& weak : sections) {
        SceneObject* section = weak.Get();
        if (section == nullptr) continue;
        if (Widget* widget = section->GetComponent<Widget>()) widget->UpdateAnchors();
        if (const auto* header = section->GetComponent<CollapsableGridHeader>())
            allCollapsed = allCollapsed && header->IsCollapsed();
    }
    // With every section folded the content is just the headers, so the table is laid out again
    // and the scroll position reset. A section without a collapsible header has no say in this.
    if (allCollapsed) {
        if (WidgetTable* rows = table.Get()) rows->Reposition();
        if (WidgetScrollView* view = scrollView.Get()) view->ResetPosition();
    }
    return 0;
}

void UIPushSettingsView::UpdateDisplay(std::vector<std::shared_ptr<PushSettingsItem>> list) {
    CleanView();
    allPushSettingsItems = std::move(list);
    const SceneObject* prefab = headerTemplate.Get();
    if (prefab == nullptr) return;
    // Groups keep the order in which they first appear, and their items need not be adjacent:
    // categories 3, 1, 3 give the sections 3 and 1, with two items in the first.
    std::vector<std::uint32_t> groups;
    for (const auto& item : allPushSettingsItems)
        if (item && std::find(groups.begin(), groups.end(), item->CategoryId) == groups.end())
            groups.push_back(item->CategoryId);
    const Weak<UIPushSettingsView> self(this);
    SceneObject* previous = nullptr;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        SceneObject* header = AddCategory(*prefab);
        if (header == nullptr) return;
        auto* collapsible = header->GetComponent<CollapsableGridHeader>();
        if (collapsible != nullptr) {
            collapsible->OnCollapsedChanged = [self] {
                UIPushSettingsView* view = self.Get();
                return view != nullptr ? view->RefreshAnchors() : 0;
            };
        }
        if (i > 0) {
            if (Widget* widget = header->GetComponent<Widget>()) {
                // The first header has nothing above it and gets no top anchor. Below it, previous
                // is always set, since each earlier pass either stored a header or returned.
                // Fraction 0 is the target's lower edge, and -10 goes down from there.
                widget->topAnchor.target = Weak<SceneObject>(previous);
                widget->topAnchor.Set(0, -10);
                widget->ResetAnchors();
                widget->UpdateAnchors();
            }
        }
        std::vector<std::shared_ptr<PushSettingsItem>> sectionItems;
        for (const auto& item : allPushSettingsItems)
            if (item && item->CategoryId == groups[i]) sectionItems.push_back(item);
        if (auto* section = header->GetComponent<UIPushSettingsCategory>())
            section->Set(std::move(sectionItems),
                         texts::Term("PushCategoryTitle" + std::to_string(groups[i])));
        // Folded first; the first section opens at the end of the frame, once its header has
        // been enabled (which folds it).
        if (collapsible != nullptr) collapsible->SetCollapsedState();
        previous = header;
    }
    // The lambda captures nothing and takes the view as a parameter, because a coroutine copies
    // its parameters into its frame, while captures would vanish with the temporary lambda at the
    // first wait.
    StartRoutine([](Weak<UIPushSettingsView> view) -> Routine {
        co_await EndOfFrame{};
        UIPushSettingsView* shown = view.Get();
        if (shown == nullptr) co_return;
        SceneObject* first = shown->sections.empty() ? nullptr : shown->sections.front().Get();
        auto* header = first != nullptr ? first->GetComponent<CollapsableGridHeader>() : nullptr;
        // OnClick flips the state, so a section that is already open must be left alone. That can
        // happen when the list is rebuilt twice in one frame and both routines run.
        if (header != nullptr && header->IsCollapsed()) header->OnClick();
        if (WidgetScrollView* scroll = shown->scrollView.Get()) scroll->ResetPosition();
    }(self));
}

UIPushSettingsView* UIPushSettingsView::Build(SceneObject& parent) {
    SceneObject* root = PushPlace("Push Settings", &parent, {});
    root->SetActive(false);
    root->AddComponent<WidgetPanel>();
    auto* view = root->AddComponent<UIPushSettingsView>();
    view->titleLabel = Weak<WidgetLabel>(PushLabel("Title", root, {0, 700, 0}, 600));
    SceneObject* scrollObject = PushPlace("Scroll View", root, {0, 0, 0});
    auto* scroll = scrollObject->AddComponent<WidgetScrollView>();
    scroll->viewWidth = 960;
    scroll->viewHeight = 1300;
    scrollObject->AddComponent<WidgetSprite>()->SetDimensions(960, 1300);
    view->scrollView = Weak<WidgetScrollView>(scroll);
    SceneObject* tableObject = PushPlace("Table", scrollObject, {0, 620, 0});
    auto* sectionsTable = tableObject->AddComponent<WidgetTable>();
    sectionsTable->columns = 1;
    view->table = Weak<WidgetTable>(sectionsTable);

    // The section template: a header with its title over a grid of rows, and the row template.
    SceneObject* templates = PushPlace("Templates", root, {});
    templates->SetActive(false);
    SceneObject* header = PushPlace("Section", templates, {});
    header->AddComponent<WidgetSprite>()->SetDimensions(940, 70);
    header->AddComponent<WidgetCollider>()->ResizeToWidget();
    auto* section = header->AddComponent<UIPushSettingsCategory>();
    section->titleLabel = Weak<WidgetLabel>(PushLabel("Title", header, {0, 0, 0}, 700));
    SceneObject* gridObject = PushPlace("Rows", header, {0, -kRowHeight, 0});
    auto* rows = gridObject->AddComponent<WidgetGrid>();
    rows->arrangement = WidgetGrid::Arrangement::Vertical;
    rows->maxPerLine = 1;
    rows->cellWidth = 900;
    rows->cellHeight = kRowHeight;
    section->grid = Weak<WidgetGrid>(rows);
    section->scrollView = view->scrollView;
    // The row template sits beside the section template, not inside it, so copying a header does
    // not bring a stray row along.
    section->rowTemplate = Weak<SceneObject>(&UIPushSettingsItem::Build(*templates)->Object());
    header->AddComponent<CollapsableGridHeader>();
    header->AddComponent<WidgetButton>();
    view->headerTemplate = Weak<SceneObject>(header);
    return view;
}

}  // namespace bluegray::profile_settings
