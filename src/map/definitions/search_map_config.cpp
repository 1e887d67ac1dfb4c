/*
 * Fills both limits from one node; these initialisers replace the in-class defaults, so 6 and 10
 * hold only for a default-constructed object.
 */
#include "map/definitions/search_map_config.hpp"

#include "model/config/tolerant_json.hpp"

namespace bluegray {

SearchMapConfig::SearchMapConfig(const JsonNode& jsonNode)
    : Level(tolerant_json::Int(tolerant_json::Member(jsonNode, "level"), "searchMonster level")),
      Distance(tolerant_json::Int(tolerant_json::Member(jsonNode, "distance"), "searchMonster distance")) {}

}  // namespace bluegray
