#include "city/agents/compass_direction.hpp"

#include <cmath>

namespace bluegray {

std::string CompassDirection(Vector2 start, Vector2 end, float northSouth, float eastWest) {
    Vector2 d = end - start;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    d = length > 0.00001f ? d * (1.0f / length) : Vector2{};
    // Built a letter at a time: assigning the short literals trips the optimiser's overlap warning.
    std::string name;
    if (d.y > northSouth) {
        name.push_back('N');
    } else if (d.y < -northSouth) {
        name.push_back('S');
    }
    if (d.x > eastWest) {
        name.push_back('E');
    } else if (d.x < -eastWest) {
        name.push_back('W');
    }
    return name;
}

}  // namespace bluegray
