// The items' answer to the player data loader's booster question: the booster catalogue's name
// for a boost kind the server reports, and a gathered monument's boost. The active boosts themselves keep the
// model's list. Main thread only.
#pragma once

#include "model/ports/boosters_port.hpp"

namespace bluegray {

class BoosterDefinitions : public BoostersPort {
  public:
    // The Name of the first catalogue entry whose Kind is `kind` ("castelSkin" -> "castleSkin").
    std::optional<std::string> BoosterDefinitionName(std::string_view kind) const override;
    // ActiveBoosts::AddActiveBoostMonument with the booster's three numbers (each 0 when missing).
    bool AddActiveBoostMonument(Game& game, const JsonNode& booster) override;
};

}  // namespace bluegray
