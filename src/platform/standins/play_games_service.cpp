/*
 * Routes callers to the registered service or, without one, to a process-wide local one whose
 * public fields decide its replies. A request that takes a handler notes itself in `calls` and
 * runs the handler before it returns. Both kinds of sign-in go through SignIn and differ only in
 * their note and in the queue they draw from.
 */
#include "platform/standins/play_games_service.hpp"

#include <cstdint>

#include "platform/log/log.hpp"

namespace bluegray {

namespace {
PlayGamesService* g_service = nullptr;
constexpr const char* kPcFeature = "com.google.android.play.feature.HPE_EXPERIENCE";
}  // namespace

PlayGamesService& PlayGamesService::Instance() {
    static LocalPlayGamesService local;
    return g_service != nullptr ? *g_service : local;
}

void PlayGamesService::Use(PlayGamesService* service) {
    // Only the pointer is kept, so the service must outlive its use here; null brings the local
    // one back.
    g_service = service;
}

void LocalPlayGamesService::Activate(bool /*debugLog*/) {
    calls.push_back("activate");
}

void LocalPlayGamesService::SignIn(std::deque<SignInStatus>& answers,
                                   const std::function<void(SignInStatus)>& done) {
    SignInStatus status = SignInStatus::Canceled;
    // A scripted answer counts even while `available` is false.
    if (!answers.empty()) {
        status = answers.front();
        answers.pop_front();
    } else if (!available) {
        log::Debug("Google Play Games is not available here");
    }
    // Set before the handler runs, so the handler already sees the new state; a status other than
    // Success also ends an earlier sign-in.
    authenticated = status == SignInStatus::Success;
    if (done) done(status);
}

void LocalPlayGamesService::Authenticate(std::function<void(SignInStatus)> done) {
    calls.push_back("silent");
    SignIn(silentAnswers, done);
}

void LocalPlayGamesService::ManuallyAuthenticate(std::function<void(SignInStatus)> done) {
    calls.push_back("manual");
    SignIn(manualAnswers, done);
}

void LocalPlayGamesService::RequestServerSideAccess(bool forceRefreshToken,
                                                    std::function<void(std::string)> done) {
    calls.push_back(forceRefreshToken ? "code refreshed" : "code");
    if (done) done(serverCode);
}

void LocalPlayGamesService::ReportProgress(const std::string& achievementId, double /*percent*/,
                                           std::function<void(bool)> done) {
    calls.push_back("progress " + achievementId);
    if (done) done(available);
}

void LocalPlayGamesService::ReportScore(std::uint64_t score, const std::string& leaderboardId,
                                        std::function<void(bool)> done) {
    calls.push_back("score " + leaderboardId + " " + std::to_string(score));
    if (done) done(available);
}

void LocalPlayGamesService::GetPlayerStats(std::function<void(int, const PlayerStats&)> done) {
    calls.push_back("stats");
    // Status 1 is above 0 and so tells of failure; `stats` is passed along in either case.
    if (done) done(available ? statsStatus : 1, stats);
}

bool LocalPlayGamesService::HasSystemFeature(const std::string& feature) const {
    return pc && feature == kPcFeature;
}

}  // namespace bluegray
