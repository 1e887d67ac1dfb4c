// The neutral answers of the marketplace's port.
#include "city/ports/city_marketplace_port.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

void CityMarketplacePort::GetAllianceMembers() {
    log::Warn("[city] no alliance member list: this game has no alliances");
}
void CityMarketplacePort::LaunchJoinAllianceOrAllianceWindow() {
    log::Warn("[city] no alliance window: this game has no alliances");
}

}  // namespace bluegray
