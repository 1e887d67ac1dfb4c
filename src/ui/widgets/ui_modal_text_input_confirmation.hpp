// The modal that makes the player type their own player name before OK works (account deletion).
// One registered screen, reused: its input keeps the previous text, and OK goes back to its
// disabled look whenever the modal is enabled. A press on the disabled OK shows an error toast and
// keeps the modal open. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class InputField;
class ScaleButton;
class Text;

class UIModalTextInputConfirmation : public BaseScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Input Confirmation";

    Weak<ScaleButton> _okButton;
    Weak<Button> _cancelButton;
    Weak<Text> _title;
    Weak<Text> _description;
    Weak<InputField> _inputField;

    void Set(std::function<void()> okAction, const std::string& title, const std::string& description,
             std::function<void()> cancelAction);

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    static void HideCurrentScreen();
    void CheckInput(const std::string& text);
};

}  // namespace bluegray
