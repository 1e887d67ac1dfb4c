/*
 * Shows the push settings as expandable groups and passes on the changes when it closes. On enable
 * the view collects the category ids from Game::PushSettings and builds a row for each, and the
 * row picks its own items from the same list. Expanding or collapsing a row ends in the view's
 * Relayout, which stacks the rows by their Height(). On disable the rows are destroyed and
 * ModifiedPushSettings() is handed over to be sent.
 */
#include "profile/settings/ui_modal_push_settings.hpp"

#include <algorithm>
#include <string>

#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "profile/settings/ui_component_options_toggle.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::profile_settings {
namespace {

// Tints of the header's button picture, closed and open.
const Color kNormal{1, 1, 1, 1};
const Color kExpanded{0.85f, 0.85f, 0.85f, 1};

// Anchor and pivot both sit at the top centre, so y runs from the parent's top edge to the
// object's top edge, negative downwards. With y = -110 the object starts right beneath a header of
// 110, whatever the parent's height.
void PlaceFromTop(SceneObject& object, float y) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->pivot = {0.5f, 1};
        rect->anchoredPosition = {0, y};
    }
}

}  // namespace

// ---- one group

void UIExpandablePushCategory::Awake() {
    const Weak<UIExpandablePushCategory> self(this);
    if (Button* button = _toggleButton.Get()) {
        button->onClick.AddListener([self] {
            if (UIExpandablePushCategory* row = self.Get()) row->OnToggle();
        });
    }
}

// Has to run before the first expansion, because the switches are built once from _items. Clearing
// first keeps a repeated call from doubling the items; with no settings loaded the group stays
// empty. Null entries are left out here, so later loops may use the items unchecked.
void UIExpandablePushCategory::Set(std::uint32_t categoryId) {
    views::SetText(_title, texts::Term("PushCategoryTitle" + std::to_string(categoryId)));
    _items.clear();
    if (const auto& all = Game::Instance().PushSettings) {
        for (const auto& item : *all) {
            if (item && item->CategoryId == categoryId) _items.push_back(item);
        }
    }
}

void UIExpandablePushCategory::OnToggle() {
    _isExpanded = !_isExpanded;
    SetExpandedState();
}

// Brings icon, tint, switches and layout into line with _isExpanded, which the caller sets
// beforehand.
void UIExpandablePushCategory::SetExpandedState() {
    if (SceneObject* icon = _toggleIcon.Get()) {
        // The icon turns to -90 degrees when expanded and back to 0 when collapsed, over 0.3 s.
        Weak<UIExpandablePushCategory> self(this);
        // Both lambdas go through the weak reference, since the row can be destroyed while the
        // icon still turns. The getter gives the stored angle, so the turn begins where the icon
        // stands.
        TweenTo(
            [self] {
                const UIExpandablePushCategory* category = self.Get();
                return category != nullptr ? category->_toggleAngle : 0.0f;
            },
            [self](float angle) {
                UIExpandablePushCategory* category = self.Get();
                SceneObject* turned = category != nullptr ? category->_toggleIcon.Get() : nullptr;
                if (turned == nullptr) return;
                category->_toggleAngle = angle;
                if (auto* rect = turned->GetComponent<RectTransform>())
                    rect->localRotation = Quaternion::AboutZ(angle);
            },
            _isExpanded ? -90.0f : 0.0f, 0.3f)
            ->SetTarget(icon);
    }
    if (Image* background = _background.Get()) background->color = _isExpanded ? kExpanded : kNormal;
    SceneObject* view = _expandedView.Get();
    // If the expanded view is missing, _togglesBuilt stays false and a later expansion can still
    // build the switches.
    if (_isExpanded && !_togglesBuilt && view != nullptr) {
        _togglesBuilt = true;
        float y = 0;
        for (const auto& item : _items) {
            const std::string title = texts::Term("PushTitle" + std::to_string(item->ItemId));
            UIComponentOptionsToggle* toggle =
                UIComponentOptionsToggle::Build(*view, "PushTitle" + std::to_string(item->ItemId), {}, "");
            // Build was given an empty position; this puts the switches at 0, -100, -200 and so
            // on.
            PlaceFromTop(toggle->Object(), y);
            toggle->Set(item, title, item->Value != 0);
            // Added after Set, so filling in the first state cannot reach this listener.
            toggle->AddPushSettingsListener();
            y -= kSwitchHeight;
        }
        // y has become minus the total height: three switches leave -300, which gives the view a
        // height of 300.
        if (auto* rect = view->GetComponent<RectTransform>()) rect->sizeDelta.y = -y;
    }
    if (view != nullptr) view->SetActive(_isExpanded);
    // The row's height has just changed, so the rows below it have to move. Without a
    // UIModalPushSettings among the parents this step is skipped.
    if (auto* host = Object().GetComponentInParent<UIModalPushSettings>()) host->Relayout();
}

void UIExpandablePushCategory::HandleExpandedState(bool state) {
    _isExpanded = state;
    if (state) SetExpandedState();
}

// A group of three items measures 110 collapsed and 110 + 3 * 100 = 410 expanded. The count comes
// from _items, the list the switches are built from.
float UIExpandablePushCategory::Height() const {
    float height = kHeaderHeight;
    if (_isExpanded) height += static_cast<float>(_items.size()) * kSwitchHeight;
    return height;
}

UIExpandablePushCategory* UIExpandablePushCategory::Build(SceneObject& parent, std::uint32_t categoryId) {
    using namespace views;
    SceneObject* root = MakeRect("Group " + std::to_string(categoryId), &parent, {960, kHeaderHeight});
    // Kept inactive until the fields are filled: Awake adds its listener through _toggleButton and
    // would pass over an empty one.
    root->SetActive(false);
    SceneObject* header = MakeRect("Header", root, {960, kHeaderHeight});
    PlaceFromTop(*header, 0);
    Image* background = header->AddComponent<Image>();
    background->spriteName = "button";
    background->color = kNormal;
    auto* button = header->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    Text* title = Label("Title", header, {760, 90}, {-60, 0}, 34);
    title->alignment = Text::Alignment::Left;
    Image* icon = Picture("Arrow", header, {60, 60}, {430, 0}, "arrow_right");
    // The height of 0 is provisional; SetExpandedState sets the real one once the switches exist.
    SceneObject* expanded = MakeRect("Switches", root, {960, 0});
    PlaceFromTop(*expanded, -kHeaderHeight);
    expanded->SetActive(false);
    auto* row = root->AddComponent<UIExpandablePushCategory>();
    row->_title = Weak<Text>(title);
    row->_toggleIcon = Weak<SceneObject>(&icon->Object());
    row->_toggleButton = Weak<Button>(button);
    row->_background = Weak<Image>(background);
    row->_expandedView = Weak<SceneObject>(expanded);
    root->SetActive(true);
    // Comes after the fields are set, because it writes the heading through _title.
    row->Set(categoryId);
    return row;
}

// ---- the view

void UIModalPushSettings::OnEnable() {
    Clear();
    const auto& all = Game::Instance().PushSettings;
    RectTransform* content = _content.Get();
    if (!all || all->empty() || content == nullptr) return;
    // Keeps the order in which the categories first appear: ids 2, 1, 2, 3 give the groups 2, 1,
    // 3.
    std::vector<std::uint32_t> groups;
    for (const auto& item : *all) {
        if (item && std::find(groups.begin(), groups.end(), item->CategoryId) == groups.end())
            groups.push_back(item->CategoryId);
    }
    for (const std::uint32_t group : groups)
        _groups.emplace_back(UIExpandablePushCategory::Build(content->Object(), group));
    // The new rows have no stacked positions until this call.
    Relayout();
}

// The rows can go first, because the values to send come from ModifiedPushSettings() and not from
// the switches on screen.
void UIModalPushSettings::OnDisable() {
    Clear();
    const auto& all = Game::Instance().PushSettings;
    if (!all || all->empty()) return;
    ChangePushNotificationSettings(ModifiedPushSettings());
}

void UIModalPushSettings::Clear() {
    _groups.clear();
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    // A copy of the child list, so destroying the children does not alter the vector being walked.
    const std::vector<SceneObject*> old = content->Object().Children();
    for (auto it = old.rbegin(); it != old.rend(); ++it) DestroyImmediate(*it);
}

// With three groups, the first expanded with two items, the tops are at 0, -320 and -440: the
// first is 310 high, the second 110, each followed by a gap of 10. The content then gets a height
// of 560, the last gap included. A row that no longer exists takes no space.
void UIModalPushSettings::Relayout() {
    float y = 0;
    for (const auto& weak : _groups) {
        UIExpandablePushCategory* group = weak.Get();
        if (group == nullptr) continue;
        PlaceFromTop(group->Object(), y);
        if (auto* rect = group->Object().GetComponent<RectTransform>()) rect->sizeDelta.y = group->Height();
        y -= group->Height() + 10;
    }
    if (RectTransform* content = _content.Get()) content->sizeDelta.y = -y;
}

UIModalPushSettings* UIModalPushSettings::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Push Notifications", &parent, {1000, 1240}, {0, -60});
    root->SetActive(false);
    ScrollRect* scroll = MakeVerticalScroll("Scroll View", root, {1000, 1240}, {}, 960);
    scroll->horizontal = false;
    auto* view = root->AddComponent<UIModalPushSettings>();
    view->_content = scroll->content;
    return view;
}

}  // namespace bluegray::profile_settings
