// What the marches ask of the troop catalogue: one troop definition's figures (speed, load, power
// and the fighting ratings) by tier and type, for the select-troops window's details and the
// monster fight's difficulty. Provided by the military subsystem; without it no troop is known.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bluegray::military {

class MarchesTroopsPort {
  public:
    struct TroopFigures {
        float realSpeed = 0;  // grid units a second
        std::uint32_t load = 0;
        std::uint32_t power = 0;
        std::uint32_t attack = 0;
        std::uint32_t defense = 0;
        std::uint32_t health = 0;
        std::string name;  // the troop's shown name
    };

    virtual ~MarchesTroopsPort() = default;
    // The catalogue's troop of that tier and type; none when the catalogue has none.
    virtual std::optional<TroopFigures> Figures(std::uint32_t /*tier*/, std::uint32_t /*type*/) const {
        return std::nullopt;
    }
};

}  // namespace bluegray::military
