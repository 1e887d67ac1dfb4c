// What the items ask of the city: to show the castle's building details on its castle skins, where
// a skin is chosen and applied (the boosters window's castle-skin row and the item information
// modal), and the gold price of finishing a timer at once (the speed-up window). Provided by the
// city subsystem; without it the skins request is only logged and finishing at once has no known
// price. Main thread only.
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
};

}  // namespace bluegray
