/*
 * Hooks the three buttons up in Start and copies the texts into their labels; a press then starts
 * the fade, calls the delegate at once and leaves the destruction to a routine that waits the fade
 * out. Labels and buttons are weak references, looked up at each use, and a missing one is
 * skipped. The texts have to be set before Start, the only place that copies them, and the
 * delegate before the press.
 */
#include "ui/widgets/ui_pop_up.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/tween.hpp"

namespace bluegray {

void UIPopUp::Start() {
    const auto bind = [this](Weak<WidgetButton>& button, void (UIPopUp::*handler)(SceneObject*)) {
        if (WidgetButton* b = button.Get()) {
            SceneObject* clicked = &b->Object();
            b->onClick.push_back([this, handler, clicked] { (this->*handler)(clicked); });
        }
    };
    bind(submitButton, &UIPopUp::onSubmitClicked);
    bind(cancelButton, &UIPopUp::onCancelClicked);
    bind(coverButton, &UIPopUp::onCoverClicked);
    if (WidgetLabel* label = mainLabel.Get()) label->text = mainText;
    if (WidgetLabel* label = submitLabel.Get()) label->text = submitText;
    if (WidgetLabel* label = cancelLabel.Get()) label->text = cancelText;
}

void UIPopUp::OnDestroy() {
    for (Weak<WidgetButton>* button : {&submitButton, &cancelButton, &coverButton}) {
        // The listeners hold a plain pointer to this popup, so they are dropped before it goes
        // away.
        if (WidgetButton* b = button->Get()) b->onClick.clear();
        button->Reset();
    }
    mainLabel.Reset();
    submitLabel.Reset();
    cancelLabel.Reset();
}

void UIPopUp::onSubmitClicked(SceneObject* /*clicked*/) {
    animateDestroy();
    callDelegte(UIPopupState::SUBMIT);
}

void UIPopUp::onCancelClicked(SceneObject* /*clicked*/) {
    animateDestroy();
    callDelegte(UIPopupState::CANCEL);
}

void UIPopUp::onCoverClicked(SceneObject* /*clicked*/) {
    if (!enableCoverCancel) return;
    animateDestroy();
    callDelegte(cancelButton ? UIPopupState::CANCEL : UIPopupState::SUBMIT);
}

void UIPopUp::animateDestroy() {
    // The widget kit's colour tween: the tint goes to white and the alpha channel is the widget's
    // own opacity, so the popup fades out rather than merely turning white.
    for (Widget* widget : Object().GetComponentsInChildren<Widget>(true)) {
        Weak<Widget> weak(widget);
        TweenTo(
            [weak] {
                return weak ? Color{weak->color.r, weak->color.g, weak->color.b, weak->alpha} : Color{};
            },
            [weak](Color c) {
                if (!weak) return;
                // The tweened alpha goes to the widget's opacity, while the tint keeps its own
                // alpha.
                weak->color = Color{c.r, c.g, c.b, weak->color.a};
                weak->alpha = c.a;
            },
            Color{1, 1, 1, 0}, kFadeSeconds)
            ->SetEase(Ease::OutQuad)
            .SetTarget(widget)
            .SetLink([weak] { return static_cast<bool>(weak); });
    }
    // Waits as long as the tweens run; a shorter wait would destroy the widgets in mid-fade.
    StartRoutine(OnAnimateDestroyFinished(kFadeSeconds));
}

Routine UIPopUp::OnAnimateDestroyFinished(float time) {
    co_await WaitSeconds{time};
    Destroy(&Object());
}

void UIPopUp::callDelegte(UIPopupState state) {
    if (_popupDelegate) _popupDelegate(state);
}

}  // namespace bluegray
