// What the session manager and the controller ask of the account manager and its sign-in
// providers: the reset before a login, the logged-in notice, the connect modals after the game
// start, and the Facebook credentials a login sends. Provided by the accounts subsystem; without it
// there is no provider and no credential. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "core/net/login_params.hpp"

namespace bluegray {

class AccountsPort {
  public:
    virtual ~AccountsPort() = default;

    virtual void ResetAccountManager(const std::optional<LoginParams>& /*loginParams*/) {}
    virtual void NotifyAccountLoggedIn() {}
    // The Facebook and platform-games connect modals, each when it may open.
    virtual void ShowConnectModals() {}

    struct FacebookToken {
        std::string userId;
        std::string token;
    };
    virtual FacebookToken FacebookAccessToken() const { return {}; }
    // The player is signed in with Facebook (the gold mine needs it).
    virtual bool IsFbAuthenticated() const { return false; }
    // The web canvas location text of the Facebook sign-in.
    virtual std::string WebCanvasLocation() const { return {}; }
    // The player data's account fields after each login: whether it named a Facebook, an Apple and
    // a Google Play Games id, the Facebook reward flag and the account's e-mail address.
    virtual void LoadAccountState(bool /*fbUserId*/, bool /*fbConnected*/, bool /*appleUserId*/,
                                  bool /*gpUserId*/, const std::string& /*accountEmail*/) {}
};

}  // namespace bluegray
