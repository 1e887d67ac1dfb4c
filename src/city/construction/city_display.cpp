#include "city/construction/city_display.hpp"

namespace bluegray::city_display {

// The city view comes with the main scene's city; until it exists there is nothing to draw.
void SetBuildingTile(const std::shared_ptr<Building>& /*building*/, std::int32_t /*tileId*/, bool /*isFinished*/,
                     bool /*force*/) {}
void SetTileEmpty(std::int32_t /*tileId*/) {}
void SetFreeButton(std::int32_t /*tileId*/, bool /*isActive*/) {}
void NotifyTileUpdate(std::int32_t /*tileId*/) {}
void SetUrbanMarketBuilding() {}
void SetScaffolding(std::int32_t /*tileId*/) {}
void SendBuilderAgents(std::int32_t /*tileId*/) {}

}  // namespace bluegray::city_display
