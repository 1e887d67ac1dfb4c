// Stand-in for the platform's tracking-consent prompt. The prompt exists on one phone platform
// only; here IsSupported answers false unless a test says otherwise, and a requested prompt is
// answered with the status the test set. Main thread only.
#pragma once

#include <functional>

namespace bluegray {

class AppTrackingTransparency {
  public:
    enum class AuthorizationStatus : int { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    static bool IsSupported();
    static void SetSupportedForTests(bool supported, AuthorizationStatus status, AuthorizationStatus answer);

    AuthorizationStatus GetAuthorizationStatus() const;
    // Shows the prompt; `done` gets the answer on a later Update.
    void RequestAuthorization(std::function<void(AuthorizationStatus)> done);
    // The manager's per-frame work: delivers an answered prompt.
    void Update();
    int Requests() const { return requests_; }

  private:
    std::function<void(AuthorizationStatus)> pending_;
    int requests_ = 0;
};

const char* ToString(AppTrackingTransparency::AuthorizationStatus status);

}  // namespace bluegray
