/*
 * Lets OK work only while the typed text equals the user's name. Awake attaches the lasting
 * listeners, among them the one that passes each text change to CheckInput, and Set fills in the
 * texts and actions of one use of the shared screen. OK carries two actions, and the state last
 * given to SetState decides which of them a press runs.
 */
#include "ui/widgets/ui_modal_text_input_confirmation.hpp"

#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

void UIModalTextInputConfirmation::HideCurrentScreen() {
    if (ServiceLocator::Has<ScreenManager>()) ServiceLocator::Get<ScreenManager>()->Hide();
}

void UIModalTextInputConfirmation::Awake() {
    BaseScreen::Awake();
    if (Button* cancel = _cancelButton.Get()) cancel->onClick.AddListener([] { HideCurrentScreen(); });
    if (InputField* input = _inputField.Get()) {
        input->onValueChanged.AddListener([this](const std::string& text) { CheckInput(text); });
    }
}

// The text kept in the input is not compared again here; OK stays disabled until the next change,
// even if the name is already there.
void UIModalTextInputConfirmation::OnEnable() {
    BaseScreen::OnEnable();
    if (ScaleButton* ok = _okButton.Get()) ok->SetState(false, false);
}

void UIModalTextInputConfirmation::CheckInput(const std::string& text) {
    ScaleButton* ok = _okButton.Get();
    if (!ok) return;
    const auto& user = Game::Instance().m_User;
    // Exact: a difference in letter case keeps OK disabled.
    ok->SetState(user != nullptr && text == user->Name, false);
}

void UIModalTextInputConfirmation::Set(std::function<void()> okAction, const std::string& title,
                                       const std::string& description, std::function<void()> cancelAction) {
    ScaleButton* ok = _okButton.Get();
    if (ok) {
        // Drops the action of the previous use, so one press cannot run both.
        ok->onClick.RemoveAllListeners();
        ok->SetState(false, false);
    }
    // A given action also replaces the listener from Awake that hides the modal, so it has to
    // close the modal itself. An empty one leaves the current listeners in place.
    if (Button* cancel = _cancelButton.Get(); cancel && cancelAction) {
        cancel->onClick.RemoveAllListeners();
        cancel->onClick.AddListener(cancelAction);
    }
    if (ok && okAction) {
        ok->SetButtonActions(
            [okAction] {
                okAction();
                HideCurrentScreen();
            },
            [] {
                if (UINotification* toasts = UINotification::Instance()) {
                    const Localization& terms = Localization::Instance();
                    toasts->Show(terms.Get("DeleteAccountFinalPopupErrorTitle"),
                                 terms.Get("DeleteAccountFinalPopupErrorText"), "_empty");
                }
            });
    }
    if (Text* t = _title.Get()) t->text = title;
    if (Text* d = _description.Get()) d->text = description;
}

void UIModalTextInputConfirmation::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                            const SceneObject& copyRoot) {
    // A copied screen's references still point into the original's tree until they are moved here.
    // A new widget reference needs its own line, or the copy would drive the original's widget.
    BaseScreen::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(_okButton, originalRoot, copyRoot);
    RetargetToCopy(_cancelButton, originalRoot, copyRoot);
    RetargetToCopy(_title, originalRoot, copyRoot);
    RetargetToCopy(_description, originalRoot, copyRoot);
    RetargetToCopy(_inputField, originalRoot, copyRoot);
}

}  // namespace bluegray
