// The map object cache under the map's pushes: a zone push of 40 objects for each of 99 cells (the
// window of a large screen filled from empty), and 10,000 tile refreshes of cached objects. The
// store (a hash on x + 16384 y with an index by cell) beside a plain list searched by position,
// the simple form of one record per position. A zone push should stay well under 50 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"

namespace bluegray {
namespace {

constexpr int kZones = 99;
constexpr int kItemsPerZone = 40;
constexpr int kUpserts = 10000;

// The objects of 99 cells in a row of the grid, 40 to a cell, built once.
struct Zones {
    Zones() {
        for (int zone = 0; zone < kZones; ++zone) {
            std::vector<MapCacheStore::Record> items;
            for (int i = 0; i < kItemsPerZone; ++i) {
                JsonObject json{
                    {"x", 8 * (100 + zone) + i % 8}, {"y", 16 * 30 + i / 8}, {"level", 1 + i % 5}};
                items.push_back(MapCacheResource::Create<MonsterCacheResource>(json));
                updates.push_back(JsonObject{{"x", json["x"]}, {"y", json["y"]}, {"level", 3}});
            }
            zones.push_back(std::move(items));
        }
    }
    std::vector<std::vector<MapCacheStore::Record>> zones;
    std::vector<JsonNode> updates;
};

Zones& Shared() {
    static Zones zones;
    return zones;
}

// One record per position in a list: adding replaces the record at that position.
struct ListCache {
    std::vector<MapCacheStore::Record> records;
    void Add(MapCacheStore::Record record) {
        const auto same = std::find_if(records.begin(), records.end(), [&](const MapCacheStore::Record& r) {
            return MapCacheResource::SamePosition(r->GridPosition, record->GridPosition);
        });
        if (same != records.end()) {
            *same = std::move(record);
        } else {
            records.push_back(std::move(record));
        }
    }
    bool Update(const JsonNode& json, GridVector position) {
        const auto same = std::find_if(records.begin(), records.end(), [&](const MapCacheStore::Record& r) {
            return MapCacheResource::SamePosition(r->GridPosition, position);
        });
        if (same == records.end()) return false;
        (*same)->UpdateCacheResource(json);
        return true;
    }
};

GridVector PositionOf(const JsonNode& json) {
    return {static_cast<float>(json.at("x").as_int64()), static_cast<float>(json.at("y").as_int64())};
}

void BM_ZonePushes_Store(benchmark::State& state) {
    const Zones& data = Shared();
    for (auto _ : state) {
        MapCacheStore::Clear();
        for (const auto& zone : data.zones) {
            for (const auto& record : zone) MapCacheStore::AddMapCacheResource(record);
        }
        benchmark::DoNotOptimize(MapCacheStore::Count());
    }
    if (MapCacheStore::Count() != static_cast<std::size_t>(kZones * kItemsPerZone)) std::abort();
    MapCacheStore::Clear();
    state.SetItemsProcessed(state.iterations() * kZones);  // items: zone pushes
}
BENCHMARK(BM_ZonePushes_Store)->Unit(benchmark::kMicrosecond);

void BM_ZonePushes_List(benchmark::State& state) {
    const Zones& data = Shared();
    for (auto _ : state) {
        ListCache cache;
        for (const auto& zone : data.zones) {
            for (const auto& record : zone) cache.Add(record);
        }
        benchmark::DoNotOptimize(cache.records.size());
    }
    state.SetItemsProcessed(state.iterations() * kZones);
}
BENCHMARK(BM_ZonePushes_List)->Unit(benchmark::kMicrosecond);

void BM_Upserts_Store(benchmark::State& state) {
    const Zones& data = Shared();
    MapCacheStore::Clear();
    for (const auto& zone : data.zones) {
        for (const auto& record : zone) MapCacheStore::AddMapCacheResource(record);
    }
    for (auto _ : state) {
        for (int i = 0; i < kUpserts; ++i) {
            const JsonNode& json = data.updates[static_cast<std::size_t>(i) % data.updates.size()];
            benchmark::DoNotOptimize(MapCacheStore::UpdateMapCacheResource<MonsterCacheResource>(json));
        }
    }
    MapCacheStore::Clear();
    state.SetItemsProcessed(state.iterations() * kUpserts);
}
BENCHMARK(BM_Upserts_Store)->Unit(benchmark::kMillisecond);

void BM_Upserts_List(benchmark::State& state) {
    const Zones& data = Shared();
    ListCache cache;
    for (const auto& zone : data.zones) {
        for (const auto& record : zone) cache.Add(record);
    }
    for (auto _ : state) {
        for (int i = 0; i < kUpserts; ++i) {
            const JsonNode& json = data.updates[static_cast<std::size_t>(i) % data.updates.size()];
            benchmark::DoNotOptimize(cache.Update(json, PositionOf(json)));
        }
    }
    state.SetItemsProcessed(state.iterations() * kUpserts);
}
BENCHMARK(BM_Upserts_List)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
