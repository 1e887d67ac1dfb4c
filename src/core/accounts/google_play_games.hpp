// Google Play Games: the manager component that signs the player in (silently, through the
// service's own screen, or forced by configuration), links the signed-in Google account to the
// game account, notices that it belongs to another game account and switches the device to it; and
// the game's entry points for the service: activation, sign-out marker, the server's link, choice
// and switch, achievements, leaderboards and player statistics. Main thread only.
//
// Points of attention:
// - Only reply code 200 links, chooses or switches: any other code (0 for a lost connection) takes
//   the failure path, and nothing is changed.
// - Access codes are never logged.
// - Each achievement is reported at most once while the process runs.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/engine/singleton.hpp"
#include "model/ports/play_games_port.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/play_games_service.hpp"

namespace bluegray {

enum class PlayGamesConnectionType : int { Normal = 0, Login = 1, ForceConnect = 2 };

class GooglePlayGamesManager : public Singleton<GooglePlayGamesManager> {
  public:
    static constexpr const char* PcFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

    bool IsPC = false;
    bool IsAuthenticated = false;
    std::string _userId;
    std::string _token;
    bool _forceRefreshToken = false;
    PlayGamesConnectionType _connectionType = PlayGamesConnectionType::Normal;

    // The local setting "googleProgressSaved", "<empty>" without it; setting it saves.
    static std::string GooglePlayUserId();
    static void SetGooglePlayUserId(const std::string& id);

    void ActivateGooglePlayPlatform();
    void AuthenticateGooglePlay(PlayGamesConnectionType connectionType, bool forceRefreshToken,
                                bool manuallyAuthenticate);
    void ProcessAuthentication(SignInStatus status);
    void CheckForExistingAccount(const JsonNode* message);
    void ResetGame();

    // The frame rate a PC-class device runs at.
    static constexpr int PcTargetFrameRate = 60;

  protected:
    void Awake() override;
    // Before the first frame: a PC-class device runs at 60 frames a second.
    void Start() override;

  private:
    Routine HandleLogin();
    Routine SwitchExistingAccount();
};

// The game's side of the service.
class GooglePlayGames {
  public:
    using FailureCallback = std::function<void()>;
    using LinkCallback = std::function<void(const JsonNode* message, bool reloadScene)>;
    using DoneCallback = std::function<void(bool reloadScene)>;

    static void ActivateGooglePlayPlatform();
    static void SocialAuthenticate(PlayGamesConnectionType connectionType, bool forceToken, bool manual,
                                   std::function<void(SignInStatus)> callback = {});
    static bool isSocialAuthenticated();
    static void SocialSignOut();
    static void GooglePlayLinkAccount(std::string userId, std::string accessCode, FailureCallback onFail,
                                      LinkCallback onSuccess);
    static Routine IGooglePlayLinkAccount(std::string userId, std::string accessCode, FailureCallback onFail,
                                          LinkCallback onSuccess);
    static Routine IChooseGooglePlayLinkAccount(std::string choice, FailureCallback onFail,
                                                DoneCallback onSuccess);
    static Routine ISwitchGooglePlayAccount(FailureCallback onFail, DoneCallback onSuccess);
    static void UnlockAchievement(const std::string& achievementId);
    static void PostToLeaderboard(const std::string& leaderboardId, std::uint64_t score);
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
    static void GetGooglePlayerStats();

    static const std::map<std::string, bool>& UnlockedAchievements() { return mUnlockedAchievements; }
    static const JsonObject& Stats() { return stats; }
    static void Reset();

  private:
    static inline std::map<std::string, bool> mUnlockedAchievements;
    static inline JsonObject stats;
};

}  // namespace bluegray
