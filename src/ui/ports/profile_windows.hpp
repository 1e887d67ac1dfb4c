// The player profile's screens as the domains open them: their names, the set-up interfaces of the
// profile window and the quick profile, and their openers. The profile answers them (its module
// registers the screens); without it the names get placeholder screens, which the openers show
// with their set-up logged. They stay here, beneath every domain, because the header, the
// inventory and the event rankings below the profile open them. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "model/state/user.hpp"

namespace bluegray {

enum class PlayerProfileModal : std::int32_t;  // the profile window's sub-dialogs (profile/ports)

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
