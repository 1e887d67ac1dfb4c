// The player profile's screens as the domains below it open them, until the profile subsystem
// exists: their names, the profile window's set-up interface and its opener. Without the profile the
// names get placeholder screens, which the opener shows with its set-up logged. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

namespace bluegray {

enum class PlayerProfileModal : std::int32_t;  // the player profile window's sub-dialogs (the profile's)

namespace profile_screens {

inline constexpr const char* PlayerProfile = "Window - Player Profile";
inline constexpr const char* ProfileModal = "Modal - Player Profile";

}  // namespace profile_screens

class UIWindowPlayerProfileSetup {
  public:
    virtual ~UIWindowPlayerProfileSetup() = default;
    virtual void Set(std::uint64_t userId) = 0;
    virtual void OpenModal(PlayerProfileModal modal) = 0;
};

namespace profile_windows {

// Every screen closes, the window shows the player, and a frame later opens the sub-dialog.
void OpenWindowPlayerProfile(std::uint64_t userId, std::optional<PlayerProfileModal> modal);

}  // namespace profile_windows
}  // namespace bluegray
