// What the game asks of the platform's game services (sign-in, achievements, leaderboards,
// statistics). Provided by the accounts subsystem where those services exist; on a device without
// them nothing is signed in and every call does nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bluegray {

class PlayGamesPort {
  public:
    virtual ~PlayGamesPort() = default;

    // The main scene's activation of the service, without a sign-in.
    virtual void Activate() {}
    // The start scene's activation after a login reply with a player: a silent sign-in follows.
    virtual void ActivateWithSilentSignIn() {}
    virtual bool IsSignedIn() const { return false; }
    // The player's statistics of the game service (fetched after the game start).
    virtual void FetchPlayerStatistics() {}
    // The game service's identifiers of the active product (GameCentersData), never entry names.
    virtual void UnlockAchievement(const std::string& /*achievementId*/) {}
    virtual void PostToLeaderboard(std::string_view /*leaderboard*/, std::uint64_t /*total*/) {}
    // The login was made with the game service's sign-in.
    virtual bool LoggedInWithGooglePlay() const { return false; }
    // The local setting "googleProgressSaved" exists; StoreGooglePlayId writes it.
    virtual bool HasGoogleProgressSaved() const { return false; }
    virtual void StoreGooglePlayId(const std::string& /*id*/) {}
    // The connect modal's remembered game-service user id, set from the player data or cleared.
    virtual void SetConnectModalUserId(const std::string& /*id*/) {}
    virtual void ClearConnectModalUserId() {}
    // The sign-in that the configuration forces ("forceGooglePlaySignIn"): connection type
    // ForceConnect, a fresh token, through the service's own screen.
    virtual void StartForcedSignIn() {}
    // The device is of the PC class (the login names its platform "chromeos" then).
    virtual bool IsPcClassDevice() const { return false; }
};

}  // namespace bluegray
