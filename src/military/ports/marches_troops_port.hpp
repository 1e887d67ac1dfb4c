// What the marches ask of the troop catalogue: one troop definition's figures (speed, load, power
// and the fighting ratings) by tier and type, for the select-troops window's details and the
// monster fight's difficulty, and the player's own total of one troop (with the troops in the
// barracks) for the garrison's troop grid. Provided by the military subsystem; without it no troop is known.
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
    // The player's troops of that tier and type, the barracks' included (CalculateTotalTroops).
    virtual std::int64_t TotalTroops(std::uint32_t /*tier*/, std::uint32_t /*type*/) const { return 0; }
};

}  // namespace bluegray::military
