// The neutral answers of the special tiles' port.
#include "city/ports/city_special_tiles_port.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

void CitySpecialTilesPort::LoadVeldtrek() {
    log::Warn("[city] the trail journey cannot start: this game has no trail mode");
}

}  // namespace bluegray
