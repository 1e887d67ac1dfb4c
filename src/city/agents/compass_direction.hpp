// The compass name ("N", "SE", "W"...) of the way from one point to another, as the city's animated
// figures name their picture sets. The way is normalised first; a north or south part counts above
// `northSouth`, an east or west part above `eastWest`. Empty when neither does (no movement).
#pragma once

#include <string>

#include "platform/widgets/geometry.hpp"

namespace bluegray {

std::string CompassDirection(Vector2 start, Vector2 end, float northSouth, float eastWest);

}  // namespace bluegray
