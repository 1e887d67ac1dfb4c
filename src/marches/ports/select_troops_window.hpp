// The select-troops window as every march, rally, reinforcement and preset edit opens it: its
// screen name, what it is opened with, its set-up interface and the opener. The window itself is
// the marches' own; until it is built the name gets a placeholder screen, which the opener shows
// with its set-up logged. Main thread only.
#pragma once

#include <cstdint>

#include "model/state/grid_vector.hpp"
#include "model/state/neighbour_records.hpp"

namespace bluegray {

namespace marches_screens {
inline constexpr const char* SelectTroops = "Window - Select Troops";
// The window's march button, a child of its root (a guide waits for it and listens to it).
inline constexpr const char* SelectTroopsMarchButton = "March";
inline constexpr const char* ScoutModal = "Modal - Scout";
}  // namespace marches_screens

// ScreenManager::OpenWindowSelectTroops's arguments.
struct SelectTroopsArgs {
    static constexpr std::uint8_t kNoPreset = 255;
    March::Type type = March::Type::None;
    GridVector target;
    std::uint32_t maxTroops = 0;  // 0: no limit beyond the march size
    bool isRallyFort = false;
    bool isMonumentGather = false;
    std::int32_t neededLoad = 0;
    std::int32_t timeLeft = 0;
    std::uint8_t presetIndex = kNoPreset;
    bool closeAllOnDisable = false;
    bool isResourceCenterGather = false;
    // Opened from the march presets panel, which the window hides and shows again once the slot's
    // editing ends.
    bool fromPresetsPanel = false;
    friend bool operator==(const SelectTroopsArgs&, const SelectTroopsArgs&) = default;
};

class UIWindowSelectTroopsSetup {
  public:
    virtual ~UIWindowSelectTroopsSetup() = default;
    virtual void Setup(const SelectTroopsArgs& args) = 0;
};

namespace marches_windows {

// Loads and shows "Window - Select Troops" and hands it the arguments; nobody waits for it.
void OpenWindowSelectTroops(const SelectTroopsArgs& args);

}  // namespace marches_windows
}  // namespace bluegray
