// The neutral answers of the trail port.
#include "city/ports/city_trail_port.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

void CityTrailPort::LoadVeldtrek() {
    log::Warn("[city] the trail journey cannot start: this game has no trail mode");
}

}  // namespace bluegray
