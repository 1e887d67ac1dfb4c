// What the controller asks of the player profile and settings: the push-notification settings of
// the init data; and what the domains below the profile ask of it: the profile window and the quick
// profile, as profile_windows (profile/ports/profile_windows.hpp) opens them. Provided by the
// profile subsystem; without it the settings are not kept and no profile opens. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "model/state/user.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

enum class PlayerProfileModal : std::int32_t;  // the profile window's sub-dialogs (profile/ports)

class ProfilePort {
  public:
    virtual ~ProfilePort() = default;
    virtual void CreatePushSettingsObject(const JsonNode& /*settings*/) {}
    // Every screen closes, the profile window shows the player (0: the own player), and a frame
    // later opens the sub-dialog.
    virtual void OpenWindowPlayerProfile(std::uint64_t /*userId*/,
                                         std::optional<PlayerProfileModal> /*modal*/) {}
    // The quick profile over the current screen, for a profile made of a row's values.
    virtual void OpenModalPlayerProfile(const PlayerProfile& /*profile*/) {}
};

}  // namespace bluegray
