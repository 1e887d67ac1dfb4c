// The older name-entry widget of the widget kit (UIChangeUserName): the typed name on its input's
// label, the characters left of 12, and a mark that shows whether the server took the last name
// sent ("mark_check") or refused it ("mark_x"). Its submit renames through the game manager's
// dedicated request; the name itself changes with the server's push of the player's record.
//
// Points of attention:
// - When first attached it binds its parts from the children named "Type Label",
//   "4. Chars Left Label" and "Show Name Accepted Sprite", unless they are set already.
// - It checks nothing but the trim of the name's ends: the server refuses what it does not take.
// - The mark follows every UpdateUserName while the widget is enabled, from any source.
// Main thread only.
#pragma once

#include <string>

#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class WidgetButton;
class WidgetInput;
class WidgetLabel;
class WidgetSprite;

class UIChangeUserName : public Component {
  public:
    static constexpr const char* kObjectName = "Change User Name";
    static constexpr int kMaxCharacters = 12;

    Weak<WidgetLabel> typeLabel;
    Weak<WidgetLabel> charsLeftLabel;
    Weak<WidgetSprite> nameAcceptedSprite;

    void UpdateCharsLeftLabel();
    void UpdateShowNameIsCorrect(bool ok);
    void ShowNameAccepted();
    void ShowNameRejected();
    void SubmitName();
    void OnValueChanged();

    // Builds the widget (inactive) under `parent`: the name's input, the characters left, the mark
    // and a submit button, each wired as the older layout wires them.
    static UIChangeUserName* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void HideMark();
    Subscription updateUserName_;
};

}  // namespace bluegray
