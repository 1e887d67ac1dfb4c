// The Sign in with Apple platform service as the game uses it (the credential state of a user id,
// the quick login, the login asking for the full name and e-mail, the manager's per-frame update),
// and its local stand-in. The service does not exist on this platform: IsSupported answers false
// and the game never offers it, unless a test makes it supported and scripts the answers, which
// the stand-in delivers on its next Update. Main thread only.
//
// Points of attention:
// - Identity tokens are never logged.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bluegray {

enum class CredentialState : int { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };

struct AppleSignInCredential {
    std::string user;
    std::string email;
    std::vector<std::uint8_t> identityToken;  // the token's bytes as they came
    bool isAppleIdCredential = true;          // false: a saved password credential
};

// Either a credential or an error text.
struct AppleLoginAnswer {
    std::optional<AppleSignInCredential> credential;
    std::string error;
};

struct CredentialStateAnswer {
    std::optional<CredentialState> state;
    std::string error;
};

class AppleSignInService {
  public:
    virtual ~AppleSignInService() = default;

    static AppleSignInService& Instance();
    static void Use(AppleSignInService* service);

    virtual bool IsSupported() const = 0;
    virtual void Update() = 0;
    virtual void GetCredentialState(const std::string& userId,
                                    std::function<void(const CredentialStateAnswer&)> done) = 0;
    virtual void QuickLogin(std::function<void(const AppleLoginAnswer&)> done) = 0;
    virtual void LoginWithAppleId(std::function<void(const AppleLoginAnswer&)> done) = 0;
};

class LocalAppleSignInService : public AppleSignInService {
  public:
    bool supported = false;
    std::deque<CredentialStateAnswer> stateAnswers;
    std::deque<AppleLoginAnswer> quickAnswers;
    std::deque<AppleLoginAnswer> loginAnswers;
    // What was asked: "state <user id>", "quick", "login".
    std::vector<std::string> calls;

    bool IsSupported() const override { return supported; }
    void Update() override;
    void GetCredentialState(const std::string& userId,
                            std::function<void(const CredentialStateAnswer&)> done) override;
    void QuickLogin(std::function<void(const AppleLoginAnswer&)> done) override;
    void LoginWithAppleId(std::function<void(const AppleLoginAnswer&)> done) override;

  private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace bluegray
