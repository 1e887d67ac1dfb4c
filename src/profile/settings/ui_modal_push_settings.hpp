// The push-notification settings view of the game options (UIModalPushSettings): one expandable row
// per group of kinds, an on/off switch per kind, rebuilt from Game::PushSettings each time it opens.
// Closing it (not while the game shuts down) sends every kind the player changed this login.
//
// Points of attention:
// - A group's switches are built the first time it expands; collapsing only hides them.
// - A kind stored as text only shows as on and keeps 1 until the player flips it.
// - With no settings loaded the view shows nothing and sends nothing on close.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "profile/settings/push_settings.hpp"

namespace bluegray {

class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;

namespace profile_settings {

class UIExpandablePushCategory : public Component {
  public:
    static constexpr float kHeaderHeight = 110;
    static constexpr float kSwitchHeight = 100;

    Weak<Text> _title;
    Weak<SceneObject> _toggleIcon;
    Weak<Button> _toggleButton;
    Weak<Image> _background;
    Weak<SceneObject> _expandedView;
    bool _isExpanded = false;
    bool _togglesBuilt = false;
    // The toggle icon's turn about z, in degrees, which the expand and collapse tween.
    float _toggleAngle = 0;
    PushSettingsList _items;

    void Set(std::uint32_t categoryId);
    void OnToggle();
    void SetExpandedState();
    void HandleExpandedState(bool state);
    // The row's height as it stands (header, and its switches when expanded).
    float Height() const;

    static UIExpandablePushCategory* Build(SceneObject& parent, std::uint32_t categoryId);

  protected:
    void Awake() override;
};

class UIModalPushSettings : public Component {
  public:
    Weak<RectTransform> _content;
    std::vector<Weak<UIExpandablePushCategory>> _groups;

    // Stacks the groups from the top, each under the one before.
    void Relayout();

    static UIModalPushSettings* Build(SceneObject& parent);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Clear();
};

}  // namespace profile_settings
}  // namespace bluegray
