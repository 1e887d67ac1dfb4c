// The sign-in overlay and its three views: the sign-in view (e-mail and password, the providers'
// buttons, a fresh account), the forgot-password view and the secure-account view with the e-mail
// registration form. One overlay serves the start scene and the main scene; it answers the
// interface's and the controller's sign-in-overlay questions. The views validate what the player
// typed and hand over to the account manager and the provider flows, which log in again.
// Main thread only.
//
// Points of attention:
// - A password typed here is handed to the request (or the login) and then emptied from its field
//   at once; it is never logged.
// - Buttons of providers that do not exist on this device are hidden.
// - Texts the player typed are never shown back as rich text.
// - Opening, closing and signing in lift the controller's start-up loader through the controller
//   (the block's owner); the overlay lifts no block it does not hold.
#pragma once

#include <functional>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/event_system.hpp"
#include "ui/ports/sign_in_overlay_port.hpp"

namespace bluegray {

class Button;
class InputField;
class ScaleButton;
class Text;
class UIAccountSignIn;

class UIAccountOverlay : public Component, public SignInOverlayPort {
  public:
    Weak<SceneObject> signIn;
    Weak<SceneObject> forgotPassword;
    Weak<SceneObject> secureAccount;
    Weak<SceneObject> activeView;

    // The overlay of the start scene, or none.
    static UIAccountOverlay* Current();
    UIAccountSignIn* SignInView() const;

    void OpenView(SceneObject* view);
    void CloseView();
    // Takes down the main-scene controller's loading screen of the game start, which would cover
    // the overlay while the player signs in: the controller lifts its own block (requests that
    // still run keep theirs). Nothing without a controller or a start block.
    static void LiftStartLoader();

    // --- SignInOverlayPort
    bool IsActive() const override;
    bool IsSecureAccountShowing() const override;
    void GoBack() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine OpenWindow(Weak<SceneObject> view);
    Routine CloseRoutine();
    bool providing_ = false;
};

// The terms label of both forms: the localised text with its two links.
std::string TermsText(bool coloured);

class UIAccountSignIn : public Component {
  public:
    Weak<InputField> email;
    Weak<InputField> password;
    Weak<Text> termsLabel;
    Weak<SceneObject> _loadingOverlay;
    Weak<ScaleButton> _loginButton;
    Weak<Button> _facebookButton;
    Weak<Button> _googlePlayButton;
    Weak<Button> _appleButton;
    Weak<Button> _newAccountButton;

    void LogIn();
    void ShowError(const std::string& text, std::function<void()> action = {});
    void EnableLoginButton();
    void SubmitFacebook();
    void SubmitGooglePlay();
    void SignInWithApple();
    void StartNewAccount();
    bool AreAllFieldsFilledIn() const;
    void OnInputEnd(const std::string& text);
    static bool IsFieldEmpty(const std::string& text) { return text.empty(); }
    void SetTermsInitValueToggle();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class UINewAccount : public Component {
  public:
    static constexpr int MinimumPasswordLength = 6;  // UTF-16 code units

    Weak<InputField> email;
    Weak<InputField> password;
    Weak<InputField> passwordRetype;
    Weak<Text> description;
    Weak<Text> termsToggleLabel;
    Weak<Button> submitButton;
    Weak<Button> backButton;

    void Submit();
    void ShowError(const std::string& text);
    void ShowValidationNotice();
    void ContinueGame();
    void GoBack();
    static bool IsFieldEmpty(const InputField* field);
    void SetTermsInitValueToggle();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class UIResetPassword : public Component {
  public:
    Weak<InputField> account;
    Weak<Button> actionButton;

    void GoResetAccountPassword();
    void ForgotPassword(const std::string& address);
    bool AreAllFieldsFilledIn() const;
    void OnInputEnd(const std::string& text);

  protected:
    void Awake() override;
    void OnEnable() override;
};

// Sends the "signIn" metric with `key` = "select" when its input field is selected.
class UISelectMetric : public Component, public ISelectHandler {
  public:
    std::string key;
    void OnSelect() override;
};

}  // namespace bluegray
