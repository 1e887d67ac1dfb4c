// The tiles' animation frames on a queue-timer change: each of the 53 tiles asks for the frames of
// its building's animation name on a 2,000-sprite atlas. The scan and sort of the whole atlas on
// every ask, beside the answer kept per atlas and name (both give the same frames, checked first).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "city/model/buildings_types.hpp"
#include "city/view/ui_city_view_helper.hpp"
#include "foundation/engine/sprite_atlas_cacher.hpp"

namespace bluegray {
namespace {

constexpr int kTiles = 53;

std::shared_ptr<SpriteAtlas> TwoThousandSprites() {
    std::vector<std::string> names;
    for (int i = 0; names.size() < 2000; ++i) {
        const auto prefix = BuildingsTypes::AnimationName(1 + i % BuildingsTypes::Count);
        names.push_back(std::string(prefix) + "_" + std::to_string(i / BuildingsTypes::Count));
    }
    return std::make_shared<SpriteAtlas>("CityMap Building Animations", names);
}

std::vector<std::string> TilePrefixes() {
    std::vector<std::string> prefixes;
    for (int tile = 0; tile < kTiles; ++tile)
        prefixes.emplace_back(BuildingsTypes::AnimationName(1 + tile % BuildingsTypes::Count));
    return prefixes;
}

void Check(SpriteAtlasCacher& cacher, const std::vector<std::string>& prefixes) {
    for (const auto& prefix : prefixes) {
        const auto scanned = UICityViewHelper::ScanSpritesByName(cacher, prefix);
        if (scanned != UICityViewHelper::GetSpritesByName(cacher, prefix))
            throw std::logic_error("the look-ups disagree");
    }
}

template <bool Memo>
void BM_TileFrames(benchmark::State& state) {
    SpriteAtlasCacher cacher(TwoThousandSprites());
    const auto prefixes = TilePrefixes();
    Check(cacher, prefixes);
    for (auto _ : state) {
        std::size_t frames = 0;
        for (const auto& prefix : prefixes) {
            frames += Memo ? UICityViewHelper::GetSpritesByName(cacher, prefix).size()
                           : UICityViewHelper::ScanSpritesByName(cacher, prefix).size();
        }
        benchmark::DoNotOptimize(frames);
    }
    state.SetItemsProcessed(state.iterations() * kTiles);
    UICityViewHelper::ForgetSprites();
}

void BM_TileFramesScanAndSort(benchmark::State& state) {
    BM_TileFrames<false>(state);
}
void BM_TileFramesPerPrefixMemo(benchmark::State& state) {
    BM_TileFrames<true>(state);
}

BENCHMARK(BM_TileFramesScanAndSort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TileFramesPerPrefixMemo)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bluegray
