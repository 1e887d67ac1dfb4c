// The map object cache: one record per occupied grid position of the subscribed cells, shared by
// the whole map (the cell subscription fills and empties it, the map pushes refresh it, the tile
// view draws from it).
//
// Points of attention:
// - At most one record per position: adding replaces whatever stood there, of any kind.
// - Records are looked up by position through a hash, and by cell through an index, so a zone push
//   of many objects and the removal of a cell stay cheap.
// - Update applies in place only to a record of exactly the received kind; otherwise it answers
//   false and the caller builds a fresh record and adds it.
// - Adding and updating never throw: errors go to the log (and, when adding, to the crash reporter).
// Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "model/state/map_cache_resource.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class MapCacheStore {
  public:
    using Record = std::shared_ptr<MapCacheResource>;

    static void AddMapCacheResource(Record record);
    // False when "x" or "y" is missing, nothing is cached there, or the cached record is of another
    // kind than `receivedType`, or the update failed (logged).
    static bool UpdateMapCacheResource(const JsonNode& json, std::type_index receivedType);
    template <typename Kind>
    static bool UpdateMapCacheResource(const JsonNode& json) {
        return UpdateMapCacheResource(json, typeid(Kind));
    }
    static Record GetMapCachedResourceForGridPosition(GridVector position);
    static void RemoveMapCacheResourceFromGridPosition(GridVector position);
    static void RemoveMapCacheResourceForCell(GridVector cell);
    static void Clear();

    static std::size_t Count();
    // The cached records of a cell, in no particular order.
    static std::vector<Record> RecordsOfCell(GridVector cell);
    // Every cached record, in no particular order.
    static std::vector<Record> All();
    // "castle 2, monster 5, ...": the cached records by kind, kinds in a fixed order; "none".
    static std::string CountsByKind();
};

}  // namespace bluegray
