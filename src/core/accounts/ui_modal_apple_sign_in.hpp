// "Modal - Apple Sign In": the window through which the player links the current game account to an
// Apple ID (from the account window and the connectivity options). It signs in with an Apple ID,
// has the server link it, and either says the link is done or, when the Apple ID already belongs to
// another game account, offers to load that account. A screen of the screen manager. Main thread
// only.
//
// Points of attention:
// - The stored Apple user id ("AppleUserIdKey") is written by the window's successful Apple login
//   and removed by a failed link and by cancelling the window.
// - Only reply code 200 links (AppleSignIn::AppleIDLinkAccount); the failure toast follows any
//   other code.
// - The other account's name and kingdom come from the server: they are escaped before they go
//   into the label.
// - Sign in with Apple does not exist on this platform: the window's Apple button does nothing but
//   log then, and the openers keep the window out of reach.
#pragma once

#include <optional>

#include "platform/json/json.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/standins/apple_sign_in_service.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Text;

class UIModalAppleSignIn : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Modal - Apple Sign In";

    Weak<Button> _appleSignInButton;
    Weak<Button> _cancelButton;
    Weak<SceneObject> _linkView;
    Weak<SceneObject> _existingAccountView;
    Weak<Text> _existingAccountLabel;
    Weak<Button> _loadExistingAccountButton;
    std::optional<AppleSignInCredential> _appleIdCredential;

    // The registered window, or none.
    static UIModalAppleSignIn* Registered();

    void AppleLogin();
    void OnSuccess(const JsonNode* message);
    void OnFail();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void LoadExistingAccount();
};

}  // namespace bluegray
