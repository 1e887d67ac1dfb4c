// The trail map's section lookup over 1,000 sections: the sorted map's lower bound beside a
// linear scan of the same keys in order.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "trail/model/map_sections.hpp"

namespace {

using bluegray::ZOLT::Veldtrek::MapSection;
using bluegray::ZOLT::Veldtrek::VeldMapSections;

// A section ending at `mile`, the `index`th.
MapSection SectionAt(std::int32_t mile, std::int32_t index) {
    MapSection section;
    section.TriggerMile = mile;
    section.Index = index;
    return section;
}

constexpr std::int32_t kSections = 1000;
constexpr std::int32_t kMilesApart = 40;

// Keys run 40, 80, up to 40000, each the last mile of its section: index 0 takes miles 0 to 40,
// index 1 miles 41 to 80.
VeldMapSections Sections() {
    VeldMapSections sections;
    for (std::int32_t i = 0; i < kSections; ++i) {
        const std::int32_t mile = (i + 1) * kMilesApart;
        sections.MapSections[mile] = SectionAt(mile, i);
    }
    return sections;
}

void BM_MapSectionLowerBound(benchmark::State& state) {
    const VeldMapSections sections = Sections();
    std::int32_t mile = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(sections.GetSection(mile).Index);
        // 7919 shares no factor with 40000, so the lookups jump about and reach every mile from 0
        // to 39999 once before repeating, none of them past the last key.
        mile = (mile + 7919) % (kSections * kMilesApart);
    }
}
BENCHMARK(BM_MapSectionLowerBound);

void BM_MapSectionLinearScan(benchmark::State& state) {
    const VeldMapSections sections = Sections();
    std::vector<std::int32_t> keys;
    // Copied before the timing starts; the scan's early break relies on the ascending order in
    // which the sorted map hands out its keys.
    for (const auto& entry : sections.MapSections) keys.push_back(entry.first);
    std::int32_t mile = 0;
    for (auto _ : state) {
        // Stands only if no key reaches `mile`, which cannot happen in this range. Mile 7919 stops
        // at key 7920, index 197.
        std::int32_t index = kSections - 1;
        for (std::int32_t i = 0; i < kSections; ++i)
            if (keys[static_cast<std::size_t>(i)] >= mile) {
                index = i;
                break;
            }
        benchmark::DoNotOptimize(index);
        mile = (mile + 7919) % (kSections * kMilesApart);
    }
}
BENCHMARK(BM_MapSectionLinearScan);

}  // namespace
