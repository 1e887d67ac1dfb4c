/*
 * Opens the alliance-versus-alliance minimap by its screen name and hands the kingdom id and type,
 * captured by value, to its set-up interface.
 */
#include "map/ports/map_windows.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::map_windows {

void OpenAvaMiniMapWindow(std::int32_t kingdomId, KingdomType kingdomType) {
    using S = UIWindowAvAMiniMapSetup;
    screen_opener::Open<S>(map_screens::AvaMiniMap, false,
                           screen_opener::StepText("Set", kingdomId, kingdomType),
                           [kingdomId, kingdomType](S& s) { s.Set(kingdomId, kingdomType); });
}

}  // namespace bluegray::map_windows
