// The Google Play Games platform service as the game uses it (activation, silent and interactive
// sign-in, the server-side access code, achievements, leaderboards, player statistics, the PC
// feature), and its local stand-in. The service does not exist on this platform: the stand-in
// reports itself unavailable and every sign-in ends as cancelled, unless a test makes it available
// and scripts the answers. Handlers run on the calling (main) thread. Main thread only.
//
// Points of attention:
// - Access codes are never logged.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bluegray {

enum class SignInStatus : int { Success = 0, InternalError = 1, Canceled = 2 };

struct PlayerStats {
    std::map<std::string, double> values;  // only what the service reports
};

class PlayGamesService {
  public:
    virtual ~PlayGamesService() = default;

    static PlayGamesService& Instance();
    static void Use(PlayGamesService* service);

    virtual bool IsAvailable() const = 0;
    virtual void Activate(bool debugLog) = 0;
    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    virtual void ManuallyAuthenticate(std::function<void(SignInStatus)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserDisplayName() const = 0;
    virtual void RequestServerSideAccess(bool forceRefreshToken,
                                         std::function<void(std::string code)> done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool)> done) = 0;
    virtual void ReportScore(std::uint64_t score, const std::string& leaderboardId,
                             std::function<void(bool)> done) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    // Status 0 or below is success.
    virtual void GetPlayerStats(std::function<void(int status, const PlayerStats&)> done) = 0;
    // The device's package manager knows this system feature.
    virtual bool HasSystemFeature(const std::string& feature) const = 0;
};

class LocalPlayGamesService : public PlayGamesService {
  public:
    bool available = false;
    bool authenticated = false;
    std::string userId;
    std::string displayName;
    std::string serverCode;
    // The answers of the next sign-ins, oldest first; an empty queue answers Canceled.
    std::deque<SignInStatus> silentAnswers;
    std::deque<SignInStatus> manualAnswers;
    int statsStatus = 0;
    PlayerStats stats;
    bool pc = false;

    // What was asked: "activate", "silent", "manual", "code", "code refreshed", "progress <id>",
    // "score <board> <n>", "achievements", "leaderboards", "stats".
    std::vector<std::string> calls;

    bool IsAvailable() const override { return available; }
    void Activate(bool debugLog) override;
    void Authenticate(std::function<void(SignInStatus)> done) override;
    void ManuallyAuthenticate(std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return authenticated; }
    std::string GetUserId() const override { return userId; }
    std::string GetUserDisplayName() const override { return displayName; }
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string)> done) override;
    void ReportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool)> done) override;
    void ReportScore(std::uint64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> done) override;
    void ShowAchievementsUI() override { calls.push_back("achievements"); }
    void ShowLeaderboardUI() override { calls.push_back("leaderboards"); }
    void GetPlayerStats(std::function<void(int, const PlayerStats&)> done) override;
    bool HasSystemFeature(const std::string& feature) const override;

  private:
    void SignIn(std::deque<SignInStatus>& answers, const std::function<void(SignInStatus)>& done);
};

}  // namespace bluegray
