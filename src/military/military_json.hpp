// Research and troop data are read with the model's tolerant reads.
#pragma once

#include "model/config/tolerant_json.hpp"

namespace bluegray::military {
namespace json = ::bluegray::tolerant_json;
}  // namespace bluegray::military
