// A small popup of the widget layer with submit, cancel and cover buttons. A press fades every
// widget of the popup out over half a second, destroys the popup, and tells the owner which way it
// was answered. A cover tap counts as cancel when there is a cancel button, else as submit, and does
// nothing with enableCoverCancel off. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class WidgetButton;
class WidgetLabel;

enum class UIPopupState : int { SUBMIT = 0, CANCEL = 1 };

class UIPopUp : public Component {
  public:
    using ClickDelegate = std::function<void(UIPopupState)>;
    static constexpr float kFadeSeconds = 0.5f;

    bool enableCoverCancel = true;
    Weak<WidgetButton> submitButton;
    Weak<WidgetButton> cancelButton;
    Weak<WidgetButton> coverButton;
    Weak<WidgetLabel> mainLabel;
    std::string mainText;
    Weak<WidgetLabel> submitLabel;
    std::string submitText = "ok";
    Weak<WidgetLabel> cancelLabel;
    std::string cancelText = "cancel";

    void SetClickDelegate(ClickDelegate del) { _popupDelegate = std::move(del); }
    void onSubmitClicked(SceneObject* clicked);
    void onCancelClicked(SceneObject* clicked);
    void onCoverClicked(SceneObject* clicked);
    void animateDestroy();
    void callDelegte(UIPopupState state);
    Routine OnAnimateDestroyFinished(float time);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    ClickDelegate _popupDelegate;
};

}  // namespace bluegray
