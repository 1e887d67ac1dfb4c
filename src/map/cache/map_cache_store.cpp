// The map object cache: a hash of records by position and an index of positions by cell.
#include "map/cache/map_cache_store.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <unordered_map>

#include "foundation/json/dictionary_extensions.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "model/config/convert_json.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

namespace {

// Positions are whole grid numbers; -0 and 0 must meet in one bucket.
GridVector Normal(GridVector v) {
    // Adding positive zero turns -0 into 0 and leaves other numbers as they are.
    return {v.x + 0.0f, v.y + 0.0f};
}

// Positions and cells are whole grid numbers: x + 16384 y numbers each one apart on the whole map.
struct PositionHash {
    // The casts come before the multiplication, so the sum is done in 64-bit integers: position
    // (3, 2) gives 3 + 16384 * 2 = 32771. Two positions that share a hash would still be kept
    // apart by the map's own comparison.
    std::size_t operator()(const GridVector& v) const noexcept {
        return std::hash<std::int64_t>{}(static_cast<std::int64_t>(v.x) +
                                         16384 * static_cast<std::int64_t>(v.y));
    }
};

// The two maps describe the same records: byPosition owns them, byCell lists the positions filed
// under each cell. Code that changes one map must change the other too. Keys are expected to have
// gone through Normal before they get here.
struct Store {
    std::unordered_map<GridVector, MapCacheStore::Record, PositionHash> byPosition;
    std::unordered_map<GridVector, std::vector<GridVector>, PositionHash> byCell;

    void Remove(GridVector position) {
        const auto found = byPosition.find(position);
        if (found == byPosition.end()) return;
        // The cell is copied out before the erase, because the erase ends the iterator and may
        // release the last reference to the record.
        const GridVector cell = Normal(found->second->Cell);
        byPosition.erase(found);
        if (auto list = byCell.find(cell); list != byCell.end()) {
            std::erase(list->second, position);
            // A cell with no positions left loses its entry, so cells that were visited once do
            // not pile up in the index.
            if (list->second.empty()) byCell.erase(list);
        }
    }
};

// The store is built on the first call and then shared by all the static methods of the class.
Store& Cache() {
    static Store store;
    return store;
}

// A exception message and its inner ones, outermost first.
void LogNested(const std::exception& e) {
    log::Error("{}", e.what());
    try {
        // Does nothing when the exception carries no inner one, which is what ends the recursion.
        // An inner exception of a type outside std::exception ends it silently.
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        LogNested(inner);
    } catch (...) {
    }
}

}  // namespace

void MapCacheStore::AddMapCacheResource(Record record) {
    if (!record) return;
    try {
        const GridVector position = Normal(record->GridPosition);
        Store& store = Cache();
        // The old record must go first: emplace does not overwrite an existing key, and the old
        // record may be listed under another cell than the new one.
        store.Remove(position);
        store.byCell[Normal(record->Cell)].push_back(position);
        // The record is moved last, after its position and cell have been read from it.
        store.byPosition.emplace(position, std::move(record));
    } catch (const std::exception& e) {
        log::Error("adding a map record failed: {}", e.what());
        CrashReporter::Instance().RecordException(e.what());
    }
}

bool MapCacheStore::UpdateMapCacheResource(const JsonNode& json, std::type_index receivedType) {
    try {
        const JsonNode* x = DictionaryExtensions::GetValue(json, "x");
        const JsonNode* y = DictionaryExtensions::GetValue(json, "y");
        if (x == nullptr || y == nullptr) return false;
        // This shared pointer keeps the record alive through the re-filing below, where the store
        // gives up its own reference.
        const Record record =
            GetMapCachedResourceForGridPosition({ConvertJson::ToFloat(x), ConvertJson::ToFloat(y)});
        // The types must match exactly; a record of a class derived from the received kind is
        // refused too.
        if (!record || std::type_index(typeid(*record)) != receivedType) return false;
        // The update writes into the cached object itself, so the key it is filed under has to be
        // noted beforehand.
        const GridVector before = Normal(record->GridPosition);
        record->UpdateCacheResource(json);
        // An update that moved the record re-files it under its new position and cell.
        if (Normal(record->GridPosition) != before) {
            Cache().Remove(before);
            AddMapCacheResource(record);
        }
        return true;
    } catch (const std::exception& e) {
        log::Error("catched error ---------------- Update Map Cache Resources; error {}", e.what());
        LogNested(e);
        return false;
    }
}

MapCacheStore::Record MapCacheStore::GetMapCachedResourceForGridPosition(GridVector position) {
    const Store& store = Cache();
    // A lookup with find adds nothing for an unknown position; the caller gets null.
    const auto found = store.byPosition.find(Normal(position));
    return found != store.byPosition.end() ? found->second : nullptr;
}

void MapCacheStore::RemoveMapCacheResourceFromGridPosition(GridVector position) {
    Cache().Remove(Normal(position));
}

void MapCacheStore::RemoveMapCacheResourceForCell(GridVector cell) {
    Store& store = Cache();
    const auto list = store.byCell.find(Normal(cell));
    if (list == store.byCell.end()) return;
    // The records are erased directly and not through Remove, which would shorten or drop the very
    // list this loop walks.
    for (const GridVector& position : list->second) store.byPosition.erase(position);
    store.byCell.erase(list);
}

void MapCacheStore::Clear() {
    Cache().byPosition.clear();
    Cache().byCell.clear();
}

std::size_t MapCacheStore::Count() {
    return Cache().byPosition.size();
}

std::vector<MapCacheStore::Record> MapCacheStore::RecordsOfCell(GridVector cell) {
    std::vector<Record> records;
    const Store& store = Cache();
    if (const auto list = store.byCell.find(Normal(cell)); list != store.byCell.end()) {
        // The at() call throws std::out_of_range for a listed position without a record, so this
        // method depends on both maps being changed together.
        for (const GridVector& position : list->second) records.push_back(store.byPosition.at(position));
    }
    return records;
}

std::vector<MapCacheStore::Record> MapCacheStore::All() {
    std::vector<Record> records;
    // Only the pointers are copied: the caller may change the cache while walking the result, but
    // the records themselves are shared with it.
    for (const auto& [position, record] : Cache().byPosition) records.push_back(record);
    return records;
}

// Walks the whole cache once per kind and compares exact types, so a record of a class not in the
// table is counted nowhere and the numbers can add up to less than Count().
std::string MapCacheStore::CountsByKind() {
    const std::pair<const char*, std::type_index> kinds[] = {
        {"castle", typeid(CastleCacheResource)},
        {"wonder", typeid(WonderCacheResource)},
        {"resource", typeid(GatherPointCacheResource)},
        {"gathering", typeid(GatheringCacheResource)},
        {"monster", typeid(MonsterCacheResource)},
        {"fort", typeid(MonsterFortCacheResource)},
        {"resourceCenter", typeid(ResourceCenterCacheResource)},
        {"wagon", typeid(WagonCacheResource)},
    };
    std::string text;
    for (const auto& [name, type] : kinds) {
        std::size_t count = 0;
        for (const auto& [position, record] : Cache().byPosition)
            count += std::type_index(typeid(*record)) == type;
        // A kind without records is left out, and the separator goes in only after an earlier
        // entry: no castles, one wonder and four monsters give "wonder 1, monster 4".
        if (count == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::string(name) + " " + std::to_string(count);
    }
    return text.empty() ? "none" : text;
}

}  // namespace bluegray
