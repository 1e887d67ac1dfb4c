// The kingdom map's screens as the domains below it open them by name: their names, the
// alliance-versus-alliance minimap's set-up interface and its opener. Without the map's own screens
// the names get placeholder screens, which the opener shows with its set-up logged. Main thread
// only.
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
