/*
 * Answers two ports with one object, which mostly forwards to static account, Facebook and Google
 * Play functions. Installing creates a scene object that survives scene loads, then publishes the
 * ports and hands over the screen builders; a kept subscription clears the account state again at
 * teardown. The module's own state is one flag, set at each account reset and read back through
 * the Google Play port.
 */
#include "core/accounts/accounts_module.hpp"

#include <string>
#include <vector>

#include "core/accounts/account_manager.hpp"
#include "core/accounts/account_screens.hpp"
#include "core/accounts/apple_sign_in.hpp"
#include "core/accounts/facebook_sign_in.hpp"
#include "core/accounts/google_play_games.hpp"
#include "core/accounts/ui_modal_connect.hpp"
#include "core/ports/accounts_port.hpp"
#include "model/ports/play_games_port.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/facebook_service.hpp"
#include "platform/standins/play_games_service.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {

namespace {

class AccountsModule final : public DomainModule, public AccountsPort, public PlayGamesPort {
  public:
    std::string_view Name() const override { return "accounts"; }

    void Install(DomainContext& context) override {
        SceneObject* object = SceneObject::Create("Accounts");
        object->AddComponent<GooglePlayGamesManager>();
        object->AddComponent<AuthManager>();
        DontDestroyOnLoad(object);
        // The teardown holds the object weakly because it may already have been destroyed; then
        // only the static state is left to clear. The components go before the Reset calls, so
        // they are no longer alive when that state is emptied.
        Weak<SceneObject> weak(object);
        context.Keep(Subscription([weak] {
            UIModalGooglePlayConnect::GooglePlayUserID.clear();
            if (SceneObject* live = weak.Get()) DestroyImmediate(live);
            AccountManager::Reset();
            FacebookSignIn::Reset();
            GooglePlayGames::Reset();
        }));
        // The context is given this very object, so the module has to stay alive as long as the
        // ports can be reached.
        context.Provide<AccountsPort, PlayGamesPort>(*this);

        // The account windows' screens, placed where the program has them.
        std::vector<DomainContext::Screen> screens;
        for (const std::string& name : AccountScreens::Names()) {
            // The builder keeps its own copy of the name, since it can run long after the loop
            // variable is gone.
            screens.push_back({name,
                               [name](SceneObject& parent) { return AccountScreens::Build(name, parent); },
                               AccountScreens::Placement(name)});
        }
        context.RegisterScreens(screens);
    }

    // --- AccountsPort
    void ResetAccountManager(const std::optional<LoginParams>& loginParams) override {
        // Missing parameters clear the flag too. With both forceFbSignUp and forceGooglePlay set
        // it becomes false; with forceGooglePlay alone it becomes true.
        AccountManager::ResetData(loginParams);
        // The connector login uses the first kind that is set: Facebook comes before Google Play.
        loggedInWithGooglePlay_ = loginParams && !loginParams->forceFbSignUp && loginParams->forceGooglePlay;
    }
    void NotifyAccountLoggedIn() override { AccountManager::NotifyAcountLoggedIn(); }
    // A link that waits for the player's choice on a window that is not shown.
    void ShowConnectModals() override {
        // The two windows are checked independently, so one call can show both, Facebook first. A
        // window that is not registered gives null and is skipped.
        if (UIModalFacebookConnect* facebook = UIModalFacebookConnect::Registered();
            facebook && facebook->CanOpenModal()) {
            AccountScreens::Show<UIModalFacebookConnect>();
        }
        if (UIModalGooglePlayConnect* google = UIModalGooglePlayConnect::Registered();
            google && google->ShouldShowView()) {
            AccountScreens::Show<UIModalGooglePlayConnect>();
        }
    }
    FacebookToken FacebookAccessToken() const override {
        // Without a current token the caller gets a default FacebookToken, not an error, so it has
        // to check the fields before using them.
        const auto token = FacebookService::Instance().CurrentAccessToken();
        return token ? FacebookToken{token->UserId, token->TokenString} : FacebookToken{};
    }
    bool IsFbAuthenticated() const override { return AccountManager::IsFbAuthenticated(); }
    void LoadAccountState(bool fbUserId, bool fbConnected, bool appleUserId, bool gpUserId,
                          const std::string& accountEmail) override {
        AccountManager::LoadFromPlayerData(fbUserId, fbConnected, appleUserId, gpUserId, accountEmail);
    }

    // --- PlayGamesPort
    void Activate() override { GooglePlayGames::ActivateGooglePlayPlatform(); }
    void ActivateWithSilentSignIn() override {
        // Goes through the live component, where Activate calls a static function, and does
        // nothing when there is no component.
        if (GooglePlayGamesManager* manager = GooglePlayGamesManager::Instance())
            manager->ActivateGooglePlayPlatform();
    }
    bool IsSignedIn() const override { return GooglePlayGames::isSocialAuthenticated(); }
    void FetchPlayerStatistics() override { GooglePlayGames::GetGooglePlayerStats(); }
    void UnlockAchievement(const std::string& achievementId) override {
        GooglePlayGames::UnlockAchievement(achievementId);
    }
    void PostToLeaderboard(std::string_view leaderboard, std::uint64_t total) override {
        GooglePlayGames::PostToLeaderboard(std::string(leaderboard), total);
    }
    bool LoggedInWithGooglePlay() const override { return loggedInWithGooglePlay_; }
    bool HasGoogleProgressSaved() const override {
        // Only the key's presence counts: a stored 0 or false would still answer true.
        return Settings::Instance().HasKey("googleProgressSaved");
    }
    void StoreGooglePlayId(const std::string& id) override {
        GooglePlayGamesManager::SetGooglePlayUserId(id);
    }
    void SetConnectModalUserId(const std::string& id) override {
        // The id is a static of the window, so it can be set before any window exists.
        // ClearConnectModalUserId and the teardown both empty it.
        UIModalGooglePlayConnect::GooglePlayUserID = id;
    }
    void ClearConnectModalUserId() override { UIModalGooglePlayConnect::GooglePlayUserID.clear(); }
    void StartForcedSignIn() override {
        GooglePlayGames::SocialAuthenticate(PlayGamesConnectionType::ForceConnect, true, true);
    }
    bool IsPcClassDevice() const override {
        const GooglePlayGamesManager* manager = FindObjectOfType<GooglePlayGamesManager>();
        return manager != nullptr && manager->IsPC;
    }

  private:
    bool loggedInWithGooglePlay_ = false;
};

}  // namespace

std::unique_ptr<DomainModule> MakeAccountsModule() {
    return std::make_unique<AccountsModule>();
}

}  // namespace bluegray
