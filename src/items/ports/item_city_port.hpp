// What the items ask of the city: to show the castle's building details on its castle skins, where
// a skin is chosen and applied (the boosters window's castle-skin row and the item information
// modal), the gold price of finishing a timer at once (the speed-up window), and to show the city's
// fixed buildings again when what they show changed (the urban market after a castle upgrade item,
// the VIP shop after its offers). Provided by the city subsystem; without it the skins request is
// only logged, finishing at once has no known price and no building is shown. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/log/log.hpp"

namespace bluegray {

class ItemCityPort {
  public:
    virtual ~ItemCityPort() = default;
    virtual void OpenCastleSkins() { log::Info("[items] the castle skins are not installed"); }
    // The gold price of finishing `seconds` at once (the city's price table); none without it.
    virtual std::optional<std::uint32_t> GetGoldNeeded(std::int32_t /*seconds*/) const {
        return std::nullopt;
    }
    // CityView.SetUrbanMarketBuilding and CityView.SetVipShopBuilding.
    virtual void SetUrbanMarketBuilding() {}
    virtual void SetVipShopBuilding() {}
};

}  // namespace bluegray
