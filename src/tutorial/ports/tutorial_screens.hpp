// The names of the tutorial's screens, for the openers of other domains and the tests.
#pragma once

namespace bluegray::tutorial::screen_names {

inline constexpr const char* ChoosePlayerSide = "Choose Player Side - Modal";
inline constexpr const char* ChoosePlayerSideFullscreen = "Choose Player Side Fullscreen - Modal";

}  // namespace bluegray::tutorial::screen_names
