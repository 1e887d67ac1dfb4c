// The city reads its server and configuration values with the model's tolerant reads.
#pragma once

#include "model/config/tolerant_json.hpp"

namespace bluegray {
namespace city_json = tolerant_json;
}  // namespace bluegray
