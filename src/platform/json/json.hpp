// The JSON node type of the whole client: Boost.JSON values, whose objects keep insertion order.
// Server data is read through the foundation's tolerant helpers, never with at().
#pragma once

#include <boost/json.hpp>

namespace bluegray {

using JsonNode = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;
using JsonString = boost::json::string;

}  // namespace bluegray
