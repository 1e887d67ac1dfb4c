/*
 * Signs the player in through the Play Games service, links the Google account to the game account
 * and, if the player agrees, moves the device to the other game account. The manager keeps the
 * request's connection type and token flag in fields while sign-in status, access code and server
 * reply arrive one after another. HandleLogin reads them to choose between linking and a reset;
 * the login type and an accepted switch both end in ResetGame. The static half reports link,
 * choice and switch results through callbacks and sends achievements, scores and statistics
 * straight to the service.
 */
#include "core/accounts/google_play_games.hpp"

#include <cstdint>
#include "foundation/text/string_helpers.hpp"

#include "core/accounts/account_manager.hpp"
#include "core/accounts/account_routines.hpp"
#include "core/game/game_manager.hpp"
#include "core/net/pomelo_manager.hpp"
#include "core/net/request_manager.hpp"
#include "core/ports/start_scene_port.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "model/config/convert_json.hpp"
#include "model/ports/trail_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/store/secure_preferences.hpp"
#include "platform/store/settings.hpp"
#include "ui/core/canvas_layer_port.hpp"

namespace bluegray {

namespace {

// Holds a Google user id, not a progress value. ResetGame writes it and a manual sign-in deletes
// it.
constexpr const char* kProgressKey = "googleProgressSaved";
// Set when the player turns down the account switch. Only the key's presence is tested, not its
// value.
constexpr const char* kDeniedKey = "DeniedGooglePlayLoadGame";

std::string Term(std::string_view key) {
    return Localization::Instance().Get(key);
}

PlayGamesService& Service() {
    return PlayGamesService::Instance();
}

// Shared by a failed link and a failed switch. The popup has one button and no answer handler, so
// nothing follows from closing it.
void ShowFailure() {
    NativePopups::Instance().Show(Term("FailedConnectedGooglePlay"), Term("GooglePlayFailToConnectfulInfo1"),
                                  {Term("Ok")});
}

}  // namespace

// ---------------------------------------------------------------- the manager

std::string GooglePlayGamesManager::GooglePlayUserId() {
    Settings& settings = Settings::Instance();
    // The placeholder cannot equal a real id, so with nothing stored the comparison in HandleLogin
    // fails and the link request is sent.
    return settings.HasKey(kProgressKey) ? settings.GetString(kProgressKey) : std::string("<empty>");
}

void GooglePlayGamesManager::SetGooglePlayUserId(const std::string& id) {
    Settings::Instance().SetString(kProgressKey, id);
    Settings::Instance().TrySave();
}

void GooglePlayGamesManager::Awake() {
    Singleton<GooglePlayGamesManager>::Awake();
    // Asked here because Start reads IsPC to decide on the frame rate.
    IsPC = Service().HasSystemFeature(PcFeature);
}

void GooglePlayGamesManager::Start() {
    if (IsPC) Engine::Current().SetTargetFrameRate(PcTargetFrameRate);
}

void GooglePlayGamesManager::ActivateGooglePlayPlatform() {
    // The service is activated before the first sign-in. This silent attempt does not force a
    // token, so ResetGame would pass no Google login parameters unless an internal error sets the
    // flag on the way.
    Service().Activate(DeviceInfo::Instance().IsDebugBuild());
    AuthenticateGooglePlay(PlayGamesConnectionType::Normal, false, false);
}

void GooglePlayGamesManager::AuthenticateGooglePlay(PlayGamesConnectionType connectionType,
                                                    bool forceRefreshToken, bool manuallyAuthenticate) {
    // Kept as fields because the sign-in callbacks bring only a status, while HandleLogin and
    // ResetGame need the request's settings later.
    _connectionType = connectionType;
    _forceRefreshToken = forceRefreshToken;
    if (manuallyAuthenticate) {
        // A sign-in the player asked for starts afresh: without the stored id HandleLogin does not
        // stop at an equal id, and without the refusal marker CheckForExistingAccount may ask
        // again.
        Settings& settings = Settings::Instance();
        if (settings.HasKey(kProgressKey)) settings.DeleteKey(kProgressKey);
        if (settings.HasKey(kDeniedKey)) settings.DeleteKey(kDeniedKey);
        settings.TrySave();
        Service().ManuallyAuthenticate([this](SignInStatus status) { ProcessAuthentication(status); });
        return;
    }
    Service().Authenticate([this](SignInStatus status) {
        switch (status) {
            case SignInStatus::InternalError:
                // After an internal error the silent attempt falls back to the manual one. The
                // flag is set first because ProcessAuthentication hands it to the access code
                // request, and ResetGame later uses it to pass Google login parameters.
                _forceRefreshToken = true;
                Service().ManuallyAuthenticate([this](SignInStatus again) { ProcessAuthentication(again); });
                return;
            case SignInStatus::Success:
                ProcessAuthentication(status);
                return;
            // A cancelled silent attempt ends here without ProcessAuthentication, so
            // IsAuthenticated keeps its earlier value and no link is tried.
            case SignInStatus::Canceled:
                return;
        }
    });
}

// Silent and manual sign-ins meet here. Any status but Success only clears the flag; success goes
// on to fetch the access code that the server needs for the link.
void GooglePlayGamesManager::ProcessAuthentication(SignInStatus status) {
    if (status != SignInStatus::Success) {
        IsAuthenticated = false;
        return;
    }
    try {
        IsAuthenticated = true;
        // The id is read now and travels with the code through both callbacks, so that _userId and
        // _token are set together, just before HandleLogin uses them.
        const std::string userId = Service().GetUserId();
        // The code's answer may come later and off the main thread: it goes on there, while this
        // manager lives.
        Weak<GooglePlayGamesManager> self(this);
        Service().RequestServerSideAccess(_forceRefreshToken, [self, userId](std::string code) {
            Engine::Current().MainThread().Post([self, userId, code = std::move(code)] {
                GooglePlayGamesManager* manager = self.Get();
                if (manager == nullptr) return;
                manager->_userId = userId;
                manager->_token = code;
                manager->StartRoutine(manager->HandleLogin());
            });
        });
    } catch (const std::exception& e) {
        log::Error("Google Play Games sign-in: {}", e.what());
    }
}

// Normal and ForceConnect both ask the server to link the account. Login sends no link request and
// goes straight to ResetGame.
Routine GooglePlayGamesManager::HandleLogin() {
    switch (_connectionType) {
        case PlayGamesConnectionType::Normal:
        case PlayGamesConnectionType::ForceConnect: {
            if (_userId == GooglePlayUserId()) co_return;  // this Google account is the device's already
            Response response;
            co_await RequestManager::Instance().LinkGooglePlayAccount(response, _userId, _token);
            if (response.Code() != Response::OK) {
                ShowFailure();
                co_return;
            }
            // A successful link reply may still name another game account, so its message is
            // examined before anything on the device changes.
            CheckForExistingAccount(response.HasMessage() ? &response.Message() : nullptr);
            co_return;
        }
        case PlayGamesConnectionType::Login:
            ResetGame();
            co_return;
    }
    // Reached only with a value outside the enum, since the named cases all return.
    log::Error("Google Play Games: unknown connection type {}", static_cast<int>(_connectionType));
}

// Offers the switch when the link reply has a "googlePlay" member. An earlier refusal, no message,
// a message that is not an object or a missing member ends the check without a popup.
void GooglePlayGamesManager::CheckForExistingAccount(const JsonNode* message) {
    if (Settings::Instance().HasKey(kDeniedKey) || message == nullptr || !message->is_object()) return;
    const JsonNode* other = message->get_object().if_contains("googlePlay");
    if (other == nullptr) return;
    const std::string name =
        ConvertJson::ToString(other->is_object() ? other->get_object().if_contains("name") : nullptr);
    std::string text = Term("ConnectToGoogleOtherAccountDescription");
    text = Utils::ReplaceAll(std::move(text), "{PLAYER_NAME}", name);
    // The comma and space go together with the unused placeholder. With the name Ann,
    // "{PLAYER_NAME}, {FRONT_NUMBER}" first becomes "Ann, {FRONT_NUMBER}" and then "Ann", with no
    // comma left over.
    text = Utils::ReplaceAll(std::move(text), ", {FRONT_NUMBER}", "");
    StartScenePort& start = Ports::Get<StartScenePort>();
    start.LogMetric("loadingScreen", JsonObject{{"showExistingGoogleAccountPopup", "true"}});
    // The popup can outlive the manager, so its handler holds a weak handle and starts the switch
    // only if the manager is still there.
    Weak<GooglePlayGamesManager> self(this);
    NativePopups::Instance().Show(
        Term("ConnectToGooglePlay"), text, {Term("Yes"), Term("No")}, [self](int answer) {
            StartScenePort& metrics = Ports::Get<StartScenePort>();
            // The answer is the button's position: 0 is Yes. Everything else counts as No and
            // stores the refusal, which keeps later link replies from opening the popup.
            if (answer == 0) {
                metrics.LogMetric("loadingScreen", JsonObject{{"GoogleAccountPopup", "yes"}});
                if (GooglePlayGamesManager* manager = self.Get())
                    manager->StartRoutine(manager->SwitchExistingAccount());
                return;
            }
            metrics.LogMetric("loadingScreen", JsonObject{{"GoogleAccountPopup", "no"}});
            Settings::Instance().SetString(kDeniedKey, "true");
            Settings::Instance().TrySave();
        });
}

// The server switches first and the device follows. On a failed reply ResetGame is not reached, so
// the local game data and the stored id stay as they were.
Routine GooglePlayGamesManager::SwitchExistingAccount() {
    Response response;
    co_await RequestManager::Instance().SwitchGooglePlayAccount(response);
    if (response.Code() != Response::OK) {
        ShowFailure();
        co_return;
    }
    ResetGame();
}

void GooglePlayGamesManager::ResetGame() {
    // The id and the onboarding mark are saved outside the try, so they stay even if a later step
    // throws. With the id stored, the next Normal sign-in with the same account ends early in
    // HandleLogin.
    SetGooglePlayUserId(_userId);
    Settings::Instance().SetInt("onboardingCompleted", 1);
    Settings::Instance().TrySave();
    try {
        Ports::Get<CanvasLayerPort>().HideAll();
        if (StartSceneManager* start = FindObjectOfType<StartSceneManager>()) start->ShowSplashScreen();
        // The other account starts where it stands: no tutorial of this one, no trail journey.
        Ports::Get<TutorialPort>().SkipActiveTutorial();
        if (TrailPort& trail = Ports::Get<TrailPort>(); trail.IsTrailLoaded()) trail.ExitTrail(true);
        // Stays empty unless a token was forced; the account reset and the new session below then
        // get no Google id or code.
        std::optional<LoginParams> loginParams;
        if (_forceRefreshToken) {
            loginParams.emplace();
            loginParams->SetGoogleInfo(_userId, _token);
        }
        // Old data is cleared before InitGame opens the new session, so this order matters. The
        // two managers may be absent and are tested; the account reset is static and runs either
        // way.
        if (GameManager* controller = GameManager::Instance()) controller->ResetData();
        AccountManager::ResetData(loginParams);
        if (PomeloManager* session = PomeloManager::Instance()) session->InitGame(loginParams);
    } catch (const std::exception& e) {
        log::Error("Google Play Games account switch: {}", e.what());
    }
}

// ---------------------------------------------------------------- the game's side

void GooglePlayGames::Reset() {
    // Clearing the map also lifts the once-only rule: an achievement sent before can be reported
    // again.
    mUnlockedAchievements.clear();
    stats.clear();
}

void GooglePlayGames::ActivateGooglePlayPlatform() {
    Service().Activate(DeviceInfo::Instance().IsDebugBuild());
}

void GooglePlayGames::SocialAuthenticate(PlayGamesConnectionType connectionType, bool forceToken, bool manual,
                                         std::function<void(SignInStatus)> /*callback*/) {
    if (GooglePlayGamesManager* manager = GooglePlayGamesManager::Instance()) {
        manager->AuthenticateGooglePlay(connectionType, forceToken, manual);
    } else {
        log::Warn("Google Play Games: no manager in the scene");
    }
}

bool GooglePlayGames::isSocialAuthenticated() {
    return Service().IsAuthenticated();
}

void GooglePlayGames::SocialSignOut() {
    // The sign-out is local: it leaves a marker, drops the secure flag and makes no call to the
    // service.
    Settings::Instance().SetInt("signOutGooglePlayConnect", 1);
    try {
        SecurePreferences::Instance().DeleteKey("googlePlayConnected");
    } catch (const std::logic_error&) {
        // No secure store in this process.
    }
    Settings::Instance().TrySave();
}

// Starts the routine and returns at once; the outcome reaches the caller only through the two
// callbacks.
void GooglePlayGames::GooglePlayLinkAccount(std::string userId, std::string accessCode,
                                            FailureCallback onFail, LinkCallback onSuccess) {
    StartAccountRoutine(IGooglePlayLinkAccount(std::move(userId), std::move(accessCode), std::move(onFail),
                                               std::move(onSuccess)));
}

// The strings and callbacks are taken by value because the routine outlives its caller's
// statement: its frame must own them across the co_await.
Routine GooglePlayGames::IGooglePlayLinkAccount(std::string userId, std::string accessCode,
                                                FailureCallback onFail, LinkCallback onSuccess) {
    Response response;
    co_await RequestManager::Instance().LinkGooglePlayAccount(response, std::move(userId),
                                                              std::move(accessCode));
    if (response.Code() != Response::OK) {
        log::Error("Google Play  link account error: {} {}", response.Code(),
                   response.HasMessage() ? boost::json::serialize(response.Message()) : std::string());
        if (onFail) onFail();
        co_return;
    }
    // A plain link passes false for reloadScene, while the choice and the switch below pass true.
    if (onSuccess) onSuccess(response.HasMessage() ? &response.Message() : nullptr, false);
}

Routine GooglePlayGames::IChooseGooglePlayLinkAccount(std::string choice, FailureCallback onFail,
                                                      DoneCallback onSuccess) {
    Response response;
    co_await RequestManager::Instance().ChooseGooglePlayLinkAccount(response, std::move(choice));
    if (response.Code() != Response::OK) {
        if (onFail) onFail();
        co_return;
    }
    // Set before the callback, so that onSuccess already finds the account marked as connected.
    AccountManager::SetIsGpAuthenticated(true);
    if (onSuccess) onSuccess(true);
}

Routine GooglePlayGames::ISwitchGooglePlayAccount(FailureCallback onFail, DoneCallback onSuccess) {
    Response response;
    co_await RequestManager::Instance().SwitchGooglePlayAccount(response);
    if (response.Code() != Response::OK) {
        if (onFail) onFail();
        co_return;
    }
    // As with the choice, the flag changes only after an OK reply and before the callback runs.
    AccountManager::SetIsGpAuthenticated(true);
    if (onSuccess) onSuccess(true);
}

void GooglePlayGames::UnlockAchievement(const std::string& achievementId) {
    // A call made while signed out leaves no mark, so the same achievement can still be sent after
    // a sign-in.
    if (achievementId.empty() || !Service().IsAuthenticated() ||
        mUnlockedAchievements.contains(achievementId))
        return;
    Service().ReportProgress(achievementId, 100.0, nullptr);
    // Marked as soon as the report is handed over, without waiting for a result. A second call
    // with the same id stops at the test above.
    mUnlockedAchievements[achievementId] = true;
}

void GooglePlayGames::PostToLeaderboard(const std::string& leaderboardId, std::uint64_t score) {
    // Without a board id or a signed-in player the score is dropped, not kept for later.
    if (!leaderboardId.empty() && Service().IsAuthenticated())
        Service().ReportScore(score, leaderboardId, nullptr);
}

void GooglePlayGames::ShowAchievementsUI() {
    if (Service().IsAuthenticated()) Service().ShowAchievementsUI();
}

void GooglePlayGames::ShowLeaderboardUI() {
    if (Service().IsAuthenticated()) Service().ShowLeaderboardUI();
}

void GooglePlayGames::GetGooglePlayerStats() {
    // Stored before the request, so the id is in the statistics even if the answer below is
    // rejected.
    stats["googlePlayId"] = Service().GetUserId();
    Service().GetPlayerStats([](int status, const PlayerStats& values) {
        // Only a positive status rejects the answer; zero and negative values pass. A rejected
        // answer sends no metric.
        if (status > 0) return;
        for (const auto& [name, value] : values.values) {
            // Counts go as whole numbers; lengths and probabilities as they are.
            const bool count =
                name == "daysSinceLastPlayed" || name == "numberOfPurchases" || name == "numberOfSessions";
            if (count) {
                // The cast cuts off a fraction: 12.0 sessions are stored as 12, while a length of
                // 7.5 takes the other branch and stays 7.5.
                stats[name] = static_cast<std::int64_t>(value);
            } else {
                stats[name] = value;
            }
        }
        // The statistics are the metric's body on the tracking route.
        GameManager::ScheduleTask([] {
            // The statistics are read when the task runs, not when it is scheduled, so the metric
            // carries their contents at that moment.
            if (GameManager* controller = GameManager::Instance())
                controller->LogMetric("logGooglePlayServices", stats);
        });
    });
}

}  // namespace bluegray
