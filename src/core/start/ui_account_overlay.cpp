/*
 * Runs the sign-in overlay and its forms: login by e-mail or provider, e-mail registration and
 * password reset. The overlay shows one view at a time, switching over two frames, and hides the
 * main UI softly while it is enabled. The forms check their fields locally, then pass the request
 * to the account manager or to a provider's sign-in. Replies and popup answers come back through
 * callbacks that hold the form weakly, because it may be gone by then. Button presses and opened
 * views are reported as signIn metrics through the start-scene port.
 */
#include "core/start/ui_account_overlay.hpp"
#include "foundation/text/string_helpers.hpp"

#include "core/accounts/account_manager.hpp"
#include "core/accounts/apple_sign_in.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/accounts/google_play_games.hpp"
#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "core/ports/start_scene_port.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/haptics_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/links.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "platform/localization/localization.hpp"
#include "platform/localization/unicode_text.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/apple_sign_in_service.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/facebook_service.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/standins/play_games_service.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

namespace {

using ZOLT::GameSwitcher::GameSwitcherSettings;

std::string AccountOverlayTerm(std::string_view key) {
    return Localization::Instance().Get(key);
}

// Sends one "signIn" event with a single pair, for example loginButton with the value select.
void SignInMetric(const std::string& key, const std::string& value) {
    Ports::Get<StartScenePort>().LogMetric("signIn", JsonObject{{key, value}});
}

// A missing field reads as empty text, so the checks of the forms treat it like one that was not
// filled in.
std::string TextOf(const Weak<InputField>& field) {
    const InputField* input = field.Get();
    return input != nullptr ? input->text() : std::string();
}

// Clearing goes through the setter that does not notify, so it is not taken for input by the
// player. Code that needs a button's state updated afterwards must do that itself.
void Empty(const Weak<InputField>& field) {
    if (InputField* input = field.Get()) input->SetTextWithoutNotify("");
}

// Without a notification manager in the scene the text goes to the log instead; InfoNotice drops
// it in that case.
void ErrorNotice(const std::string& text) {
    if (LocalNotificationsManager* notices = LocalNotificationsManager::Instance()) {
        notices->DisplayError(text);
    } else {
        log::Warn("sign-in: {}", text);
    }
}

void InfoNotice(const std::string& text) {
    if (LocalNotificationsManager* notices = LocalNotificationsManager::Instance())
        notices->DisplayInfo(text);
}

void Haptic(void (HapticsManager::*effect)()) {
    if (HapticsManager* haptics = HapticsManager::Existing()) (haptics->*effect)();
}

void SetShown(const Weak<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->Object().SetActive(shown);
}

}  // namespace

// Builds the consent sentence by putting two links into the localized text, at the places marked
// {ToS} and {PP}. A translation has to keep both markers, or the link concerned does not appear.
std::string TermsText(bool coloured) {
    std::string terms, privacy;
    try {
        const auto& product = GameSwitcherSettings::Instance().ActiveGameData();
        terms = product.TermsOfServiceURL;
        privacy = product.PrivacyPolicyURL;
    } catch (const std::exception& e) {
        // Without an active product the sentence is still built, with empty link targets.
        log::Warn("terms text: no active product ({})", e.what());
    }
    const auto link = [coloured](const std::string& url, const std::string& text) {
        return coloured ? "<link=" + url + "><u><color=#FFCE54>" + text + "</color></u></link>"
                        : "<link=" + url + "><u>" + text + "</u></link>";
    };
    std::string text = AccountOverlayTerm("acceptPPandToS");
    text = Utils::ReplaceAll(std::move(text), "{ToS}", link(terms, AccountOverlayTerm("TermsOfService")));
    return Utils::ReplaceAll(std::move(text), "{PP}", link(privacy, AccountOverlayTerm("PrivacyPolicy")));
}

// ---------------------------------------------------------------- the overlay

UIAccountOverlay* UIAccountOverlay::Current() {
    // The overlay is reached through the start controller's reference. The result is null when
    // there is no controller, when its reference is empty or when the object lacks the component,
    // so callers have to test it.
    StartSceneManager* start = FindObjectOfType<StartSceneManager>();
    if (start == nullptr) return nullptr;
    SceneObject* overlay = start->AccountOverlay.Get();
    return overlay != nullptr ? overlay->GetComponent<UIAccountOverlay>() : nullptr;
}

UIAccountSignIn* UIAccountOverlay::SignInView() const {
    SceneObject* view = signIn.Get();
    return view != nullptr ? view->GetComponent<UIAccountSignIn>() : nullptr;
}

void UIAccountOverlay::Awake() {
    Ports::Provide<SignInOverlayPort>(*this);
    // Remembers that the port was provided, so that OnDestroy withdraws it only after Awake has
    // run, and only once.
    providing_ = true;
}

void UIAccountOverlay::OnDestroy() {
    if (providing_) Ports::Withdraw<SignInOverlayPort>(*this);
    providing_ = false;
}

// Releases the start block of the game manager, if there is one. It is called when the overlay
// opens, when it closes and after a login has been handed over.
void UIAccountOverlay::LiftStartLoader() {
    if (GameManager* controller = GameManager::Instance()) controller->ReleaseStartBlock();
}

void UIAccountOverlay::OnEnable() {
    // Sign-in is the default view. When OpenView has already chosen another one, activeView is set
    // and that choice stands.
    if (activeView.Get() == nullptr) OpenView(signIn.Get());
    LiftStartLoader();
    // Paired with SoftShow in OnDisable: each way of turning the overlay off must lead through
    // OnDisable, or the main UI stays hidden.
    if (MainUIView* view = MainUIView::Find()) view->SoftHide();
}

void UIAccountOverlay::OnDisable() {
    LiftStartLoader();
    if (MainUIView* view = MainUIView::Find()) view->SoftShow();
}

void UIAccountOverlay::OpenView(SceneObject* view) {
    // A null view changes nothing: no metric is sent and the current view stays.
    if (view == nullptr) return;
    SignInMetric("openView", view->Name());
    Ports::Get<ServicesPort>().TrackAttributionEvent("signIn");
    // Has to be set before the overlay is activated. Activation leads to OnEnable, which would
    // open the sign-in view if it found no active view.
    activeView = view;
    Object().SetActive(true);
    // Turns off the requested view as well if it is showing. OpenWindow turns it on again, so its
    // own OnEnable runs afresh and resets the form.
    for (const Weak<SceneObject>* each : {&signIn, &forgotPassword, &secureAccount}) {
        if (SceneObject* v = each->Get()) v->SetActive(false);
    }
    StartRoutine(OpenWindow(Weak<SceneObject>(view)));
}

// Opened during frame N, the view appears at the end of frame N and the full-screen blocker is
// switched on at the end of frame N+1. The weak handle covers a view destroyed during the first
// wait.
Routine UIAccountOverlay::OpenWindow(Weak<SceneObject> view) {
    co_await EndOfFrame{};
    if (SceneObject* shown = view.Get()) shown->SetActive(true);
    co_await NextFrame{};
    co_await EndOfFrame{};
    if (EventLayerHandler* layers = EventLayerHandler::Instance()) layers->ActivateFullScreenBlocker(true);
}

void UIAccountOverlay::CloseView() {
    StartRoutine(CloseRoutine());
}

// Waits for the end of the frame, then turns off the view before the overlay itself. Turning off
// the overlay leads to OnDisable, which brings the main UI back.
Routine UIAccountOverlay::CloseRoutine() {
    co_await EndOfFrame{};
    if (SceneObject* view = activeView.Get()) view->SetActive(false);
    Object().SetActive(false);
}

// Asks for the state in the hierarchy, so an overlay under an inactive parent counts as not
// active.
bool UIAccountOverlay::IsActive() const {
    return Object().ActiveInHierarchy();
}

bool UIAccountOverlay::IsSecureAccountShowing() const {
    const SceneObject* view = secureAccount.Get();
    return view != nullptr && view->ActiveInHierarchy();
}

// Going back is passed on to the registration form, which acts only in the main scene.
void UIAccountOverlay::GoBack() {
    if (SceneObject* view = secureAccount.Get()) {
        if (auto* form = view->GetComponent<UINewAccount>()) form->GoBack();
    }
}

// ---------------------------------------------------------------- the sign-in view

void UIAccountSignIn::Awake() {
    if (ScaleButton* login = _loginButton.Get()) login->onClick.AddListener([this] { LogIn(); });
    // Both fields share one handler, which reads the two of them again, so it does not matter
    // which is filled in first.
    for (const Weak<InputField>* field : {&email, &password}) {
        if (InputField* input = field->Get())
            input->onEndEdit.AddListener([this](const std::string& text) { OnInputEnd(text); });
    }
    if (Button* b = _facebookButton.Get()) b->onClick.AddListener([this] { SubmitFacebook(); });
    if (Button* b = _googlePlayButton.Get()) b->onClick.AddListener([this] { SubmitGooglePlay(); });
    if (Button* b = _appleButton.Get()) b->onClick.AddListener([this] { SignInWithApple(); });
    if (Button* b = _newAccountButton.Get()) b->onClick.AddListener([this] { StartNewAccount(); });
}

void UIAccountSignIn::OnEnable() {
    // Clears what an earlier login attempt left behind. OnDisable empties the fields, so on
    // reopening the button starts disabled until OnInputEnd finds both filled in.
    if (ScaleButton* login = _loginButton.Get()) {
        login->ToggleLoadingIndicator(false);
        login->SetInteractable(AreAllFieldsFilledIn());
    }
    if (SceneObject* loading = _loadingOverlay.Get()) loading->SetActive(false);
    // Providers this device does not have are not offered.
    SetShown(_facebookButton, FacebookService::Instance().IsAvailable());
    SetShown(_googlePlayButton, PlayGamesService::Instance().IsAvailable());
    SetShown(_appleButton, AppleSignInService::Instance().IsSupported());
    SetTermsInitValueToggle();
}

// Typed credentials do not stay in the fields once the view is closed.
void UIAccountSignIn::OnDisable() {
    Empty(email);
    Empty(password);
}

void UIAccountSignIn::SetTermsInitValueToggle() {
    if (Text* label = termsLabel.Get()) label->text = TermsText(true);
}

bool UIAccountSignIn::AreAllFieldsFilledIn() const {
    const std::string address = TextOf(email);
    return !address.empty() && !TextOf(password).empty() && Utils::IsEmailValid(address);
}

void UIAccountSignIn::OnInputEnd(const std::string& /*text*/) {
    // The text passed in is ignored because the button depends on both fields, not just on the one
    // that was edited.
    if (ScaleButton* login = _loginButton.Get()) login->SetInteractable(AreAllFieldsFilledIn());
}

void UIAccountSignIn::LogIn() {
    const std::string address = TextOf(email);
    // The address is judged first, so a malformed one is reported even when the password is
    // missing too.
    if (!Utils::IsEmailValid(address)) {
        ShowError(AccountOverlayTerm("EmailAddressNotValid"));
        return;
    }
    std::string secret = TextOf(password);
    if (address.empty() || secret.empty()) {
        ShowError(AccountOverlayTerm("FieldsEmpty"));
        return;
    }
    ScaleButton* login = _loginButton.Get();
    try {
        // Disabled before the request starts, so a second press cannot send another login.
        // EnableLoginButton, OnEnable or a finished edit of a field can enable it again.
        if (login != nullptr) login->SetInteractable(false);
        SignInMetric("loginButton", "select");
        if (login != nullptr) login->ToggleLoadingIndicator(true);
        // The field lets go of the password as soon as the login has it.
        Empty(password);
        AccountManager::SignInAccount(address, secret);
        // Overwrites this function's own copy with zeros of the same length, which is possible
        // only after the login call has returned.
        secret.assign(secret.size(), '\0');
        Haptic(&HapticsManager::SelectionHaptics);
        UIAccountOverlay::LiftStartLoader();
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(std::string("UIAccountSignIn.LogIn: ") + e.what());
        if (login != nullptr) login->ToggleLoadingIndicator(false);
    }
}

// Ends both loading displays before the notice appears. The optional action runs last, when the
// view is already usable again.
void UIAccountSignIn::ShowError(const std::string& text, std::function<void()> action) {
    if (SceneObject* loading = _loadingOverlay.Get()) loading->SetActive(false);
    if (ScaleButton* login = _loginButton.Get()) login->ToggleLoadingIndicator(false);
    ErrorNotice(text);
    if (action) action();
}

// Goes further than ShowError, which only stops the indicator: the button can be pressed again,
// and the fields are not checked.
void UIAccountSignIn::EnableLoginButton() {
    if (ScaleButton* login = _loginButton.Get()) {
        login->ToggleLoadingIndicator(false);
        login->SetInteractable(true);
    }
}

void UIAccountSignIn::SubmitFacebook() {
    LoginParams loginParams;
    loginParams.SetForFacebookLogIn();
    FacebookSignIn::LogInWithFacebook(std::move(loginParams));
    // Counts the press, not the result: it is sent whether or not the sign-in later succeeds. The
    // other provider buttons do the same.
    SignInMetric("facebookButton", "select");
}

void UIAccountSignIn::SubmitGooglePlay() {
    GooglePlayGames::SocialAuthenticate(PlayGamesConnectionType::Login, true, true);
    SignInMetric("googlePlayButton", "select");
}

void UIAccountSignIn::SignInWithApple() {
    // Without an AuthManager no login flow starts, but the press is still counted.
    if (AuthManager* apple = AuthManager::Instance()) apple->StartAppleLoginFlow();
    SignInMetric("appleButton", "select");
}

void UIAccountSignIn::StartNewAccount() {
    Haptic(&HapticsManager::LightHaptics);
    Weak<UIAccountSignIn> self(this);
    NativePopups::Instance().Show(
        AccountOverlayTerm("StartNewAccount"), AccountOverlayTerm("NewGameConfirmation"),
        {AccountOverlayTerm("Confirm"), AccountOverlayTerm("Cancel")}, [self](int answer) {
            // The answer is the position in the list of labels above: 0 is Confirm, 1 is Cancel.
            // Changing the order of the labels changes what this test accepts.
            if (answer != 0) return;
            UIAccountSignIn* view = self.Get();
            // If the view went away while the popup was open, a confirmation starts no new
            // account.
            if (view == nullptr) return;
            // Shown before the request is made. It stays up until ShowError or the next OnEnable
            // hides it.
            if (SceneObject* loading = view->_loadingOverlay.Get()) loading->SetActive(true);
            AccountManager::StartNewAccount();
            SignInMetric("newAccountButton", "select");
        });
}

// ---------------------------------------------------------------- the e-mail registration

void UINewAccount::Awake() {
    if (Button* submit = submitButton.Get()) submit->onClick.AddListener([this] { Submit(); });
    if (Button* back = backButton.Get()) back->onClick.AddListener([this] { GoBack(); });
}

void UINewAccount::OnEnable() {
    SetTermsInitValueToggle();
    Empty(email);
    Empty(password);
    // With the two lines above, this makes the form open blank each time, whatever was typed
    // before.
    Empty(passwordRetype);
}

void UINewAccount::OnDisable() {
    // Puts the standard description back on closing, so a different text set while the form was
    // open does not last until the next opening.
    if (Text* text = description.Get()) text->text = AccountOverlayTerm("EmailRegistrationDescription");
}

void UINewAccount::SetTermsInitValueToggle() {
    if (Text* label = termsToggleLabel.Get()) label->text = TermsText(true);
}

bool UINewAccount::IsFieldEmpty(const InputField* field) {
    return field == nullptr || field->text().empty();
}

void UINewAccount::ShowError(const std::string& text) {
    ErrorNotice(text);
}

void UINewAccount::Submit() {
    const std::string address = TextOf(email);
    // Read before the checks because the fields are emptied ahead of the request; from then on
    // this copy is the only one used here.
    std::string secret = TextOf(password);
    if (!Utils::IsEmailValid(address)) {
        ShowError(AccountOverlayTerm("EmailAddressNotValid"));
        return;
    }
    // Runs before the test for empty fields, so "abc" with an empty repeat is reported as a
    // mismatch. Two empty passwords match and are caught by the next test.
    if (secret != TextOf(passwordRetype)) {
        ShowError(AccountOverlayTerm("PasswordsDontMatch"));
        return;
    }
    if (IsFieldEmpty(email.Get()) || IsFieldEmpty(password.Get()) || IsFieldEmpty(passwordRetype.Get())) {
        ShowError(AccountOverlayTerm("FieldsEmpty"));
        return;
    }
    // Counts UTF-16 units rather than the bytes of the string: an accented letter such as é takes
    // two bytes in UTF-8 but counts as one, and an emoji of four bytes counts as two.
    if (Utf16Length(secret) < MinimumPasswordLength) {
        ShowError(AccountOverlayTerm("PasswordTooShort"));
        return;
    }
    // The fields let go of the password once the request has it.
    Empty(password);
    Empty(passwordRetype);
    Weak<UINewAccount> self(this);
    // The callback takes the address by value and the form weakly. When the form is gone by the
    // time of the reply, the address is still stored and the event still tracked; only the notice
    // is left out.
    AccountManager::CreateNewAccount(address, secret, [self, address](const Response& response) {
        UINewAccount* form = self.Get();
        if (response.Code() == Response::OK) {
            // Has to come before ShowValidationNotice, which reads the address back from the
            // account manager to fill in its text.
            AccountManager::SetAccountEmail(address);
            if (form != nullptr) form->ShowValidationNotice();
            Ports::Get<ServicesPort>().TrackAttributionEvent("connectEmail");
            return;
        }
        // The message is turned into JSON text so that it can be searched whatever its structure.
        // The two phrases are the code and the wording of a MySQL duplicate-key error, here
        // meaning that the address is taken.
        const std::string message =
            response.HasMessage() ? boost::json::serialize(response.Message()) : std::string();
        if (message.find("ER_DUP_ENTRY") != std::string::npos ||
            message.find("Duplicate entry") != std::string::npos) {
            ErrorNotice("Email already exists.");
        }
    });
    secret.assign(secret.size(), '\0');
}

void UINewAccount::ShowValidationNotice() {
    const std::string text = Utils::ReplaceAll(AccountOverlayTerm("ValidateEmailPopUpText"),
                                               "{EMAIL_ADDRESS}", AccountManager::AccountEmail());
    // The popup may outlive the form; its single button then does nothing. With only one button
    // the answer's index carries no information.
    Weak<UINewAccount> self(this);
    NativePopups::Instance().Show(AccountOverlayTerm("ValidateEmailPopUpTitle"), text,
                                  {AccountOverlayTerm("Continue")}, [self](int) {
                                      if (UINewAccount* form = self.Get()) form->ContinueGame();
                                  });
}

void UINewAccount::ContinueGame() {
    UIWindow::ShowClean(nullptr, true, true);
    if (StartSceneManager* start = FindObjectOfType<StartSceneManager>()) {
        // Turns the overlay off directly, without the wait for the end of the frame that CloseView
        // has.
        if (SceneObject* overlay = start->AccountOverlay.Get()) overlay->SetActive(false);
    }
}

void UINewAccount::GoBack() {
    Scene* active = Engine::Current().Scenes().ActiveScene();
    // Outside the scene named "Main" the back button has no effect, so the registration form stays
    // open there.
    if (active == nullptr || active->Name() != "Main") return;
    if (UIAccountOverlay* overlay = UIAccountOverlay::Current()) overlay->CloseView();
}

// ---------------------------------------------------------------- the password reset

void UIResetPassword::Awake() {
    if (InputField* input = account.Get())
        input->onEndEdit.AddListener([this](const std::string& text) { OnInputEnd(text); });
    if (Button* action = actionButton.Get())
        action->onClick.AddListener([this] { GoResetAccountPassword(); });
}

void UIResetPassword::OnEnable() {
    if (Button* action = actionButton.Get()) action->SetInteractable(AreAllFieldsFilledIn());
    Empty(account);
}

bool UIResetPassword::AreAllFieldsFilledIn() const {
    const std::string address = TextOf(account);
    return !address.empty() && Utils::IsEmailValid(address);
}

void UIResetPassword::OnInputEnd(const std::string& /*text*/) {
    if (Button* action = actionButton.Get()) action->SetInteractable(AreAllFieldsFilledIn());
}

void UIResetPassword::GoResetAccountPassword() {
    const std::string address = TextOf(account);
    // Checked again on the press, so the request does not depend on the state of the button alone.
    if (!Utils::IsEmailValid(address)) {
        ErrorNotice(AccountOverlayTerm("EmailRegistrationError"));
        return;
    }
    ForgotPassword(address);
}

void UIResetPassword::ForgotPassword(const std::string& address) {
    Weak<UIResetPassword> self(this);
    AccountManager::ForgotAccountPassword(address, [self](const Response& response) {
        UIResetPassword* view = self.Get();
        // The button is looked up when the reply arrives, not when the request is sent. The
        // notices below appear even if the view is gone.
        Button* action = view != nullptr ? view->actionButton.Get() : nullptr;
        if (response.Code() == Response::OK) {
            InfoNotice(AccountOverlayTerm("ForgotPasswordSuccesful"));
            // After a success the button stays off until an edit ends with a valid address or the
            // view is opened again; after a failure it is enabled for another try.
            if (action != nullptr) action->SetInteractable(false);
        } else {
            ErrorNotice(AccountOverlayTerm("ForgotPasswordFailed"));
            if (action != nullptr) action->SetInteractable(true);
        }
    });
}

void UISelectMetric::OnSelect() {
    SignInMetric(key, "select");
}

}  // namespace bluegray
