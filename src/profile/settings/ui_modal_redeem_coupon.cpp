/*
 * Takes a typed or pasted code, sends it through ValidateCoupon and turns the result into a toast
 * or the rewards modal. Edits and pastes both end in UpdateCharsLeftLabel, which renews the
 * counter and switches the validate button by the format check. _lastFormatError is shared by that
 * check and the server's answer, and holds what a tap on the disabled button shows. After rewards
 * are shown, a routine hooks the rewards screen so that hiding it empties the code.
 */
#include "profile/settings/ui_modal_redeem_coupon.hpp"

#include <utility>

#include "model/state/texts.hpp"
#include "platform/localization/unicode_text.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/clipboard.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/rewards_modal_screen.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_rewards.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::profile_settings {
namespace {

// Without a notification instance the message is dropped and the caller carries on.
void Toast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

// Empties the code once the rewards modal has been closed.
Routine EmptyCodeWhenRewardsClose(Weak<UIModalRedeemCoupon> modal) {
    // The look-up below happens once, a frame and 0.02 s after the start; if the rewards screen is
    // not registered by then, the code stays in the field. The modal is a by-value parameter, so
    // the coroutine keeps its own copy across these waits.
    co_await NextFrame{};
    co_await WaitSeconds{0.02};
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) co_return;
    const auto& registered = screens->Screens();
    const auto found = registered.find(UIWindowRewards::kScreenName);
    BaseScreen* rewards = found != registered.end() ? found->second.Get() : nullptr;
    if (rewards == nullptr) co_return;
    rewards->onHide = [modal, rewards](BaseScreen*) {
        // One shot: the listener is dropped, so what it needs is copied out first.
        const Weak<UIModalRedeemCoupon> target = modal;
        rewards->onHide = nullptr;
        UIModalRedeemCoupon* shown = target.Get();
        InputField* input = shown != nullptr ? shown->_couponInputField.Get() : nullptr;
        // SetText is used here, not the silent variant, so that the edit listener runs and brings
        // the counter and the validate button back to the empty state.
        if (input != nullptr) input->SetText("");
    };
}

}  // namespace

void UIModalRedeemCoupon::Awake() {
    const Weak<UIModalRedeemCoupon> self(this);
    // Wraps a method into an action that holds the dialog weakly, so a tap after its destruction
    // does nothing.
    const auto call = [self](void (UIModalRedeemCoupon::*method)()) {
        return [self, method] {
            if (UIModalRedeemCoupon* modal = self.Get()) (modal->*method)();
        };
    };
    // The first action serves a tap while the button is enabled, the second one while it is
    // disabled.
    if (ScaleButton* validate = _validateButton.Get())
        validate->SetButtonActions(call(&UIModalRedeemCoupon::OnValidateCoupon),
                                   call(&UIModalRedeemCoupon::ShowValidationError));
    if (ScaleButton* paste = _pasteButton.Get())
        paste->SetButtonActions(call(&UIModalRedeemCoupon::OnPasteCode), [] {});
    if (InputField* input = _couponInputField.Get()) {
        const auto edited = [self](const std::string& text) {
            UIModalRedeemCoupon* modal = self.Get();
            if (modal == nullptr) return;
            // Control characters never reach the code (nor the server).
            const std::string kept = StripControlCharacters(text);
            if (kept != text) {
                // Written back without notifying, because a notification would call this same
                // handler again from within itself.
                if (InputField* field = modal->_couponInputField.Get()) field->SetTextWithoutNotify(kept);
            }
            // Runs after the write-back, since the format check reads the field itself and not the
            // text passed here.
            modal->UpdateCharsLeftLabel(kept);
        };
        input->onValueChanged.AddListener(edited);
        input->onEndEdit.AddListener(edited);
    }
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIModalRedeemCoupon* modal = self.Get()) modal->Object().SetActive(false);
        });
}

void UIModalRedeemCoupon::OnEnable() {
    // Cleared before Set, which can fill it again at once: it checks the emptied field, and a
    // failed check stores the format error.
    _lastFormatError.clear();
    Set();
}

void UIModalRedeemCoupon::Set() {
    if (InputField* input = _couponInputField.Get()) {
        // The silent write reaches no listener, so the counter is renewed by hand below.
        input->SetTextWithoutNotify("");
        input->characterLimit = kCouponMaxLength;
    }
    UpdateCharsLeftLabel("");
    // Comes after the format check in UpdateCharsLeftLabel and overrides it, so an opening starts
    // with the button off in any case.
    SetValidateInteractable(false);
    views::SetText(_description, texts::Term("RedeemCodeInputDescription"));
}

void UIModalRedeemCoupon::UpdateCharsLeftLabel(const std::string& text) {
    // Counts UTF-16 units instead of the string's bytes, so a letter that takes two bytes in UTF-8
    // counts once.
    views::SetText(_charsLeftLabel,
                   std::to_string(Utf16Length(text)) + "/" + std::to_string(kCouponMaxLength));
    SetValidateInteractable(IsCouponFormatOk());
}

// More than a query: a failed check, or a missing field, also stores the message for
// ShowValidationError, while a passed one leaves the old message. The free function needs its
// namespace in the call, because the member's name hides it inside the class.
bool UIModalRedeemCoupon::IsCouponFormatOk() {
    const InputField* input = _couponInputField.Get();
    if (input != nullptr && profile_settings::IsCouponFormatOk(input->text())) return true;
    _lastFormatError = texts::Term("RedeemCodeErrorInvalidCode");
    return false;
}

void UIModalRedeemCoupon::ShowValidationError() {
    Toast(texts::Term("Error"), _lastFormatError, "");
}

void UIModalRedeemCoupon::OnValidateCoupon() {
    const InputField* input = _couponInputField.Get();
    if (input == nullptr) return;
    const Weak<UIModalRedeemCoupon> self(this);
    // The answer can come after the dialog is gone; the weak reference then drops it.
    ValidateCoupon(input->text(), [self](CouponResult result) {
        if (UIModalRedeemCoupon* modal = self.Get()) modal->AfterValidation(result);
    });
}

void UIModalRedeemCoupon::OnPasteCode() {
    const std::string code = PastedCouponCode(Clipboard::Instance().Text());
    // The silent write runs no edit handler, so the next line renews the counter and the button.
    // The field has to hold the code before that, as the format check reads it from there.
    if (InputField* input = _couponInputField.Get()) input->SetTextWithoutNotify(code);
    UpdateCharsLeftLabel(code);
    Toast(texts::Term("RedeemCode"), texts::Term("RedeemCodeCopy"), "_empty");
}

// A non-empty error wins over rewards, and an error that is present but empty counts as none. If
// there are neither, the general invalid-code toast appears, and the button keeps its state so the
// same code can be sent again.
void UIModalRedeemCoupon::AfterValidation(const CouponResult& result) {
    if (result.error && !result.error->empty()) {
        // The validate button stays off until the next edit; a tap on it meanwhile repeats the
        // server's reason, not a format error of some earlier keystroke.
        _lastFormatError = texts::Term(CouponErrorTerm(*result.error));
        Toast(texts::Term("Error"), _lastFormatError, "");
        SetValidateInteractable(false);
        return;
    }
    if (result.rewards) {
        // An empty reward list ends quietly: no modal, no toast, and the code stays in the field.
        if (!result.rewards->empty()) DisplayRewards(*result.rewards);
        return;
    }
    Toast(texts::Term("Error"), texts::Term("RedeemCodeErrorInvalidCode"), "");
}

void UIModalRedeemCoupon::DisplayRewards(std::vector<ItemModel> items) {
    // If the modal is not shown there is no closing to wait for, so the routine is not started and
    // the code stays.
    if (!RewardsModalScreen::ShowRewards(std::move(items), false, false)) return;
    StartRoutine(EmptyCodeWhenRewardsClose(Weak<UIModalRedeemCoupon>(this)));
}

void UIModalRedeemCoupon::SetValidateInteractable(bool on) {
    if (ScaleButton* validate = _validateButton.Get()) validate->SetState(on, true);
}

SceneObject* UIModalRedeemCoupon::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("RedeemCoupon", &parent);
    // Returned switched off; activating the root runs OnEnable, which fills in the description,
    // the counter and the button state. Awake finds the controls through the fields set below.
    root->SetActive(false);
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* body = MakeRect("Body", root, {1000, 900}, {0, 0});
    body->AddComponent<Image>()->spriteName = "popup_background";
    auto* modal = root->AddComponent<UIModalRedeemCoupon>();
    Text* title = Label("Title", body, {700, 80}, {0, 380}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "RedeemCode");
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 380}, "X"));
    Text* description = Label("Description", body, {880, 160}, {0, 220}, 30);
    description->alignment = Text::Alignment::Center;
    modal->_description = Weak<Text>(description);
    SceneObject* field = MakeRect("Input", body, {700, 110}, {-80, 40});
    field->AddComponent<Image>()->spriteName = "input_background";
    // The field writes the code itself, in its own ink.
    auto* input = field->AddComponent<InputField>();
    modal->_couponInputField = Weak<InputField>(input);
    Text* left = Label("Chars Left", body, {160, 80}, {380, 40}, 30);
    left->alignment = Text::Alignment::Center;
    modal->_charsLeftLabel = Weak<Text>(left);
    // The centres of the two buttons are 440 apart and each is 400 wide, which leaves 40 between
    // them.
    modal->_pasteButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Paste", body, {400, 110}, {-220, -220}, TermKey{"Paste"}));
    modal->_validateButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Validate", body, {400, 110}, {220, -220}, TermKey{"RedeemCodeValidate"}));
    return root;
}

}  // namespace bluegray::profile_settings
