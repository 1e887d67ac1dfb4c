// The avatar picker's catalogue on a 5,000-sprite interface atlas: the side's avatars filtered out
// of the whole atlas and sorted by their parsed number at every showing, beside the list kept per
// pattern (both give the same names, checked first).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "profile/vanity/avatar_catalogue.hpp"

namespace bluegray {
namespace {

constexpr const char* kPattern = "1_avatar_";

// Avatars of both sides, frames and other pictures, the avatars' numbers out of order.
std::vector<std::string> FiveThousandSprites() {
    std::vector<std::string> names;
    for (int i = 0; names.size() < 5000; ++i) {
        switch (i % 5) {
            case 0:
                names.push_back("1_avatar_" + std::to_string((i * 37) % 400));
                break;
            case 1:
                names.push_back("2_avatar_" + std::to_string((i * 53) % 400));
                break;
            case 2:
                names.push_back("vanity_frame_" + std::to_string(i % 90));
                break;
            default:
                names.push_back("icon_" + std::to_string(i));
                break;
        }
    }
    return names;
}

template <bool Cached>
void BM_AvatarCatalogue(benchmark::State& state) {
    const std::vector<std::string> atlas = FiveThousandSprites();
    profile::vanity::SortedSpriteCache cache;
    if (cache.Sorted(atlas, kPattern) != profile::vanity::SortedByNumber(atlas, kPattern))
        throw std::logic_error("the catalogues disagree");
    for (auto _ : state) {
        const std::size_t listed = Cached ? cache.Sorted(atlas, kPattern).size()
                                          : profile::vanity::SortedByNumber(atlas, kPattern).size();
        benchmark::DoNotOptimize(listed);
    }
}

BENCHMARK_TEMPLATE(BM_AvatarCatalogue, false)->Name("BM_AvatarCatalogue/FilterAndSortEachShowing");
BENCHMARK_TEMPLATE(BM_AvatarCatalogue, true)->Name("BM_AvatarCatalogue/KeptPerPattern");

}  // namespace
}  // namespace bluegray
