/*
 * Joins two toggles into one on/off switch whose truth is _currentState, with the widgets as its
 * display. Build wires the parts and the map from toggle to value, then activates the object so
 * that Awake can subscribe. A tap comes in through OnToggleChanged, which lets OnSelectToggle
 * store the new value and then tells the listeners. The Set overloads go the other way, from a
 * value to the widgets, without raising an event, so the two directions cannot loop.
 */
#include "profile/settings/ui_component_options_toggle.hpp"

#include <utility>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::profile_settings {

void UIComponentOptionsToggle::Awake() {
    const Weak<UIComponentOptionsToggle> self(this);
    // The callbacks hold the component weakly, so a toggle that outlives it finds null and does
    // nothing. A missing toggle is skipped and the other half is still wired.
    for (const Weak<Toggle>& weak : {_onToggle, _offToggle}) {
        Toggle* toggle = weak.Get();
        if (toggle == nullptr) continue;
        toggle->onValueChanged.AddListener([self, toggle](bool on) {
            if (UIComponentOptionsToggle* component = self.Get()) component->OnToggleChanged(toggle, on);
        });
    }
}

void UIComponentOptionsToggle::OnToggleChanged(const Toggle* /*toggle*/, bool on) {
    // The group turns one toggle off as it turns the other on: the one turned on tells. A tap on
    // the half that is on leaves the group with none on: the switch shows its value again.
    if (!on) {
        const ToggleGroup* group = _togglesGroup.Get();
        // With "On" lit, a tap on "On" leaves no toggle on: Set() lights it again from
        // _currentState, and the listeners hear nothing because the value did not change.
        if (group != nullptr && !group->AnyTogglesOn()) Set();
        return;
    }
    OnSelectToggle(on);
    // Passes _currentState and not `on`: `on` is true here even when the "Off" half was the one
    // turned on. OnSelectToggle has to run first, or listeners would get the previous value.
    changed_.Invoke(_currentState);
}

// Moves the two widgets and leaves _currentState, and so IsOn(), as it was. The overload with an
// item stores the state too.
void UIComponentOptionsToggle::Set(bool state) {
    if (Toggle* toggle = _onToggle.Get()) toggle->SetIsOnWithoutNotify(state);
    if (Toggle* toggle = _offToggle.Get()) toggle->SetIsOnWithoutNotify(!state);
}

void UIComponentOptionsToggle::Set() {
    Set(_currentState);
}

// Reads the value from the widgets, not from its argument: the first toggle found on is looked up
// in _states. If "Off" is on, the loop passes over _onToggle and takes false. With none on, or one
// that is not in the map, the state stays unchanged.
void UIComponentOptionsToggle::OnSelectToggle(bool) {
    for (const Weak<Toggle>& weak : {_onToggle, _offToggle}) {
        const Toggle* toggle = weak.Get();
        if (toggle == nullptr || !toggle->isOn()) continue;
        const auto found = _states.find(toggle);
        if (found == _states.end()) continue;
        _currentState = found->second;
        Set();
        return;
    }
}

void UIComponentOptionsToggle::AddListener(std::function<void(bool)> listener) {
    changed_.AddListener(std::move(listener));
}

void UIComponentOptionsToggle::Set(std::shared_ptr<PushSettingsItem> item, const std::string& title,
                                   bool state) {
    _pushSettingsItem = std::move(item);
    views::SetText(_title, title);
    _currentState = state;
    Set(state);
}

// Adds one more listener per call, so call it once per switch. The item is read at the time of the
// flip: a later Set with another item redirects the writes, and a null item makes the flip write
// nothing.
void UIComponentOptionsToggle::AddPushSettingsListener() {
    const Weak<UIComponentOptionsToggle> self(this);
    AddListener([self](bool) {
        UIComponentOptionsToggle* component = self.Get();
        if (component == nullptr || !component->_pushSettingsItem) return;
        component->_pushSettingsItem->UpdateValue(component->IsOn() ? 2 : 0);
    });
}

UIComponentOptionsToggle* UIComponentOptionsToggle::Build(SceneObject& parent, const std::string& name,
                                                          Vector2 at, const std::string& titleTerm) {
    using namespace views;
    SceneObject* root = MakeRect(name, &parent, {900, 100}, at);
    Text* title = Label("Title", root, {520, 90}, {-180, 0}, 34);
    title->alignment = Text::Alignment::Left;
    if (!titleTerm.empty()) Localize(title, titleTerm);
    // A switch, not a row of tabs: tapping the half that is on changes nothing.
    auto* group = root->AddComponent<ToggleGroup>();
    group->allowSwitchOff = true;
    Toggle* on = MakeToggle("On", root, {160, 90}, {250, 0}, TermKey{"On"});
    Toggle* off = MakeToggle("Off", root, {160, 90}, {410, 0}, TermKey{"Off"});
    on->SetGroup(group);
    off->SetGroup(group);
    // Awake reads _onToggle and _offToggle, so the object stays inactive until the fields below
    // are filled; activating it earlier would leave the toggles without listeners.
    root->SetActive(false);
    auto* component = root->AddComponent<UIComponentOptionsToggle>();
    component->_title = Weak<Text>(title);
    component->_togglesGroup = Weak<ToggleGroup>(group);
    component->_onToggle = Weak<Toggle>(on);
    component->_offToggle = Weak<Toggle>(off);
    component->_states = {{on, true}, {off, false}};
    root->SetActive(true);
    return component;
}

}  // namespace bluegray::profile_settings
