// The player profile's screens as the profile's own screens and the domains above it open them:
// their names, the set-up interfaces of the profile window and the quick profile, and their
// openers. The domains below the profile (the header, the inventory, the chat's user menu, the
// event rankings) reach the openers through ProfilePort (core/ports/profile_port.hpp), which the
// profile's module answers with these. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "model/state/user.hpp"
#include "profile/ports/profile_modals.hpp"

namespace bluegray {

namespace profile_screens {

inline constexpr const char* PlayerProfile = "Window - Player Profile";
inline constexpr const char* ProfileModal = "Modal - Player Profile";
inline constexpr const char* PlayerTitles = "Modal - Player Titles";

}  // namespace profile_screens

class UIWindowPlayerProfileSetup {
  public:
    virtual ~UIWindowPlayerProfileSetup() = default;
    virtual void Set(std::uint64_t userId) = 0;
    virtual void OpenModal(PlayerProfileModal modal) = 0;
};

// The quick profile's set-up: the player it shows (a copy of the caller's values).
class UIModalPlayerProfileSetup {
  public:
    virtual ~UIModalPlayerProfileSetup() = default;
    virtual void Set(const PlayerProfile& profile) = 0;
};

namespace profile_windows {

// Every screen closes, the window shows the player, and a frame later opens the sub-dialog.
void OpenWindowPlayerProfile(std::uint64_t userId, std::optional<PlayerProfileModal> modal);
// The quick profile over the current screen, for a profile made of a row's values.
void OpenModalPlayerProfile(const PlayerProfile& profile);

}  // namespace profile_windows
}  // namespace bluegray
