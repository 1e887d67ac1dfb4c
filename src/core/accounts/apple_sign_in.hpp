// Sign in with Apple: signing in to the game with an Apple ID (AuthManager, which also gives the
// service its per-frame update) and linking the current game account to one. The service does not
// exist on this platform, so the screens never offer it here. Main thread only.
//
// Points of attention:
// - The secure preference "AppleUserIdKey" remembers the Apple user id of the device's last Apple
//   sign-in or link; a revoked or unknown credential, a failed link and a cancelled link window
//   remove it.
// - Only reply code 200 links; any other code (0 for a lost connection) takes the failure path.
// - Identity tokens are never logged.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/net/login_params.hpp"
#include "foundation/engine/singleton.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/apple_sign_in_service.hpp"

namespace bluegray {

class AuthManager : public Singleton<AuthManager> {
  public:
    static constexpr const char* AppleUserIdKey = "AppleUserIdKey";

    // The service's manager exists where the platform supports the service.
    bool HasAppleAuthManager() const { return hasAppleAuthManager_; }

    void StartAppleLoginFlow();
    void AppleLogin();

    // The stored Apple user id, empty without one.
    static std::string StoredUserId();
    static void StoreUserId(const std::string& userId);
    static void DeleteStoredUserId();
    // The core's credential from the service's.
    static AppleIdCredential ToCredential(const AppleSignInCredential& credential);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void OnLoginSuccess(const AppleSignInCredential& credential);
    bool hasAppleAuthManager_ = false;
};

class AppleSignIn {
  public:
    using FailureCallback = std::function<void()>;
    using SuccessCallback = std::function<void(const JsonNode* message)>;

    static void AppleIDLinkAccount(std::string userId, std::string identityToken, FailureCallback onFail,
                                   SuccessCallback onSuccess);
    static Routine IAppleIDLinkAccount(std::string userId, std::string identityToken, FailureCallback onFail,
                                       SuccessCallback onSuccess);
};

}  // namespace bluegray
