// The march presets panel as the domains above the marches open it (the profile's settings tab):
// its name and its opener. Main thread only.
#pragma once

namespace bluegray {

namespace marches_screens {
inline constexpr const char* MarchPresets = "March Presets";
}  // namespace marches_screens

namespace marches_windows {

// Shows "March Presets" over the current screen.
void OpenMarchPresets();

}  // namespace marches_windows
}  // namespace bluegray
