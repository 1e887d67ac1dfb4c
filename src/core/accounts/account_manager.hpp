// The client's picture of how the current game account is secured (its e-mail address and its
// links to Facebook, Google Play Games and Apple) and the account operations that belong to no one
// provider: e-mail sign-in, a fresh account, e-mail registration, log-out, deletion, and clearing
// the per-account local settings. Static state for the whole run. Main thread only.
//
// Points of attention:
// - The four link setters raise GameManager::OnAccountUpdate only when the value changes.
// - Log-out and deletion clear every per-account secret and token the client keeps (the web-shop
//   token and its expiry included, also on deletion) and save the settings once.
// - Only reply code 200 is success; any other code (0 for a lost connection) shows the error toast
//   and changes nothing.
// - The request routines run on the start scene's controller, which lives for the whole run (the
//   main-scene controller when there is no start scene).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/net/login_params.hpp"
#include "core/net/response.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray {

class AccountManager {
  public:
    static const std::string& AccountEmail() { return accountEmail_; }
    static void SetAccountEmail(const std::string& email);
    static bool IsFbAuthenticated() { return isFbAuthenticated_; }
    static void SetIsFbAuthenticated(bool value);
    static bool IsGpAuthenticated() { return isGpAuthenticated_; }
    static void SetIsGpAuthenticated(bool value);
    static bool IsAppleAuthenticated() { return isAppleAuthenticated_; }
    static void SetIsAppleAuthenticated(bool value);
    static inline bool HasLinkedFacebook = false;
    static inline Event<> AccountLoggedIn;

    static void ResetData(const std::optional<LoginParams>& loginParams);
    static bool IsLoggedIn();
    static void SignInAccount(const std::string& email, const std::string& password);
    static void StartNewAccount();
    static void CreateNewAccount(const std::string& email, const std::string& password,
                                 std::function<void(const Response&)> callback);
    static void ForgotAccountPassword(const std::string& account,
                                      std::function<void(const Response&)> callback);
    static void NotifyAcountLoggedIn() { AccountLoggedIn.Invoke(); }
    static void ClearPrefs();
    static void LogOutOfAccount();
    static void LogOutOfAccountWithWindow(bool deleteAccount);
    static void DeleteAccount();

    // The player data's account fields after each login ("appleUserId" only ever sets its flag).
    static void LoadFromPlayerData(bool fbUserId, bool fbConnected, bool appleUserId, bool gpUserId,
                                   const std::string& accountEmail);

    // The per-account keys: the local settings and secure preferences that must not survive a
    // change of account.
    static const std::vector<std::string>& PerAccountSettings();
    static const std::vector<std::string>& PerAccountSecurePreferences();

    // Back to the state of a fresh run (tests, and the end of a run).
    static void Reset();

  private:
    static Routine LogOutRoutine();
    static Routine LogOutWithWindowRoutine(bool deleteAccount);
    static Routine DeleteAccountRoutine();
    // The per-account keys that log-out and deletion remove, then one save.
    static void ClearAccountSecrets(bool withGooglePlayAnswer);

    static inline std::string accountEmail_;
    static inline bool isFbAuthenticated_ = false;
    static inline bool isGpAuthenticated_ = false;
    static inline bool isAppleAuthenticated_ = false;
};

}  // namespace bluegray
