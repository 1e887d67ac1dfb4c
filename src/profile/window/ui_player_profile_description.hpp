// The profile's self-description: shown in the idle state (the term "UserNoDescriptionPlaceholder"
// when empty); on the own profile from castle level 10 an edit button opens the editor, whose save
// sends the text (its inline codes taken out) and, once the server took it, stores the returned
// text on the shown profile (for the own profile every screen sharing it sees it at once).
//
// Points of attention:
// - A text that is empty once stripped is not sent, and the editor stays open.
// - A refused save leaves the profile unchanged and the editor open, showing the text sent.
// - The description comes from players: it is escaped before it meets the label's rich text.
// - Set() always returns to the idle state; the profile tab calls it on every fill.
// Main thread only.
#pragma once

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class InputField;
class SceneObject;
class Text;

class UIPlayerProfileDescription : public Component {
  public:
    enum class InputFieldState { Idle = 0, Edit = 1 };
    static constexpr int kCharacterLimit = 300;

    Weak<InputField> _inputField;
    Weak<Text> _inputShown;  // what the input shows: the typed text, or its placeholder
    Weak<Button> _editButton;
    Weak<Button> _saveButton;
    Weak<SceneObject> _idleState;
    Weak<SceneObject> _editState;
    Weak<Text> _descriptionLabel;
    Weak<Text> _characterCountLabel;
    std::string _lastTextSent;
    std::string _placeholder;
    InputFieldState _state = InputFieldState::Idle;

    // Whether the edit button shows: the own profile with a castle above level 9.
    static bool CanEdit();

    void Set();
    void EditDescription();
    void SaveDescription(const std::string& text);
    void OnUpdateCharacterCount(const std::string& text);
    void SetInputFieldState(InputFieldState state);

    static UIPlayerProfileDescription* Build(SceneObject& parent, float width, float height);

  protected:
    void Awake() override;

  private:
    void ShowInput(const std::string& text);
};

}  // namespace bluegray
