// An on/off switch of two toggles in one exclusive group (UIComponentOptionsToggle): the game
// options' six switches and the push settings' one switch per kind.
//
// Points of attention:
// - Set(state) moves the toggles without notifying: setting a switch from a stored value never
//   reaches the listeners.
// - A player's flip notifies the listeners once, after the switch's own handler, so they read the
//   new IsOn().
// - A push-settings switch writes its item 2 (on) or 0 (off), never 1.
// Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/state/neighbour_records.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/ui_event.hpp"

namespace bluegray {

class SceneObject;
class Text;
class Toggle;
class ToggleGroup;

namespace profile_settings {

class UIComponentOptionsToggle : public Component {
  public:
    Weak<Text> _title;
    Weak<ToggleGroup> _togglesGroup;
    Weak<Toggle> _onToggle;
    Weak<Toggle> _offToggle;
    std::map<const Toggle*, bool> _states;
    bool _currentState = false;
    std::shared_ptr<PushSettingsItem> _pushSettingsItem;

    void Set(bool state);
    void Set();
    void OnSelectToggle(bool);
    bool IsOn() const { return _currentState; }
    void AddListener(std::function<void(bool)> listener);
    void Set(std::shared_ptr<PushSettingsItem> item, const std::string& title, bool state);
    void AddPushSettingsListener();

    // A switch named `name` under `parent` at `at`: its caption (the term `titleTerm`, or none)
    // on the left, the toggles "On" and "Off" on the right.
    static UIComponentOptionsToggle* Build(SceneObject& parent, const std::string& name, Vector2 at,
                                           const std::string& titleTerm);

  protected:
    void Awake() override;

  private:
    void OnToggleChanged(const Toggle* toggle, bool on);
    UiEvent<bool> changed_;
};

}  // namespace profile_settings
}  // namespace bluegray
