// The kingdom map's screens as the map's own screens and the domains above it open them: their
// names, the alliance-versus-alliance minimap's set-up interface and its opener. The map HUD, below
// the map, reaches them through HudMapPort (hud/ports/hud_map_port.hpp). Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

enum class KingdomType : std::int32_t;  // the map's: Normal 1, Super 10, AvA 20

namespace map_screens {

inline constexpr const char* AvaMiniMap = "Window - AvA MiniMap";
inline constexpr const char* GoToCoordinates = "Modal - Go to Coordinates";
inline constexpr const char* SavedBookmarks = "Modal - Saved Bookmarks";

}  // namespace map_screens

class UIWindowAvAMiniMapSetup {
  public:
    virtual ~UIWindowAvAMiniMapSetup() = default;
    virtual void Set(std::int32_t kingdomId, KingdomType kingdomType) = 0;
};

namespace map_windows {

void OpenAvaMiniMapWindow(std::int32_t kingdomId, KingdomType kingdomType);

}  // namespace map_windows
}  // namespace bluegray
