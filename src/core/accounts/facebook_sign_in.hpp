// The game's Facebook operations: the service's start on demand, the read-permission login with
// one repair of stale permissions, the publish login, the player's Facebook name, the log-out with
// revocation, signing in to the game with Facebook, and the server's link, choice and disconnect of
// the Facebook account. Main thread only.
//
// Points of attention:
// - Only reply code 200 links: any other code (1001, or 0 for a lost connection) takes the failure
//   path with the reply's message, and the link flags stay as they were.
// - The service's raw answers carry tokens: the console hears only their outcome.
// - The name request is repeated at most twice after errors while the process runs (three
//   attempts in all); a later call asks anew while the name is still unknown.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/net/login_params.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/facebook_service.hpp"

namespace bluegray {

class FacebookSignIn {
  public:
    using FailureCallback = std::function<void()>;
    // The reply's message (none without one) and whether the game logs in again.
    using SuccessCallback = std::function<void(const JsonNode* message, bool reloadScene)>;

    static inline const std::vector<std::string> ReadPermissions{"public_profile", "email"};
    static inline const std::vector<std::string> PublishPermissions{"publish_actions"};

    static inline int currentRetries = 0;
    static inline std::string lastResponse;

    static void CheckFBInitStatus();
    static void CallFBInit();
    static void OnInitComplete();
    static void CallFBLogin(std::function<void(bool)> callback);
    static void FBLoginLogic(std::function<void(bool)> callback);
    static void CallFBLoginForPublish();
    static void LoginCallback(const FacebookLoginResult& result);
    static void GetFBUserName();
    static void GetNameAPICallback(const FacebookGraphResult& result);
    static void CallFBLogout();
    static void RemovePermissionsAndLogout(const std::optional<FacebookAccessToken>& token);
    static void LogInWithFacebook(LoginParams loginParams);
    static void FacebookLinkAccount(std::string facebookUserId, std::string accessToken,
                                    FailureCallback onFail, SuccessCallback onSuccess,
                                    bool useAppTransparencyTracking);
    static Routine IFacebookLinkAccount(std::string facebookUserId, std::string accessToken,
                                        FailureCallback onFail, SuccessCallback onSuccess,
                                        bool useAppTransparencyTracking);
    static Routine IChooseFacebookLinkAccount(std::string choice, FailureCallback onFail,
                                              SuccessCallback onSuccess);
    static void DisconnectFacebookAccount();
    static Routine IDisconnectFacebookAccount();

    static void Reset();
};

}  // namespace bluegray
