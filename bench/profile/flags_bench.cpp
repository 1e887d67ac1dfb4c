// The country choice's list: each of the country table's 251 countries kept when the flags atlas
// has a sprite of its code. Three look-ups side by side, each checked first to keep the same
// countries: the atlas asked directly (a scan of its names for every country, as on the first
// opening), the sprite cache once warm (a tree of the names asked before, as on every later
// opening), and a hash set of the atlas's names.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/engine/sprite_atlas_cacher.hpp"
#include "model/country/country_data.hpp"
#include "platform/assets/assets.hpp"

namespace bluegray {
namespace {

// The atlas lacks every 25th country's flag and holds a few pictures that are no country's; its
// names are in the reverse of the table's order, so the scan finds the early countries last.
std::vector<std::string> FlagNames() {
    const std::vector<CountryInfo>& table = CountryData::Shared().countryInfo();
    std::vector<std::string> names = {"flag_frame", "flag_unknown", "XX_large"};
    for (std::size_t i = table.size(); i-- > 0;)
        if (i % 25 != 0) names.push_back(table[i].countryCode);
    return names;
}

std::shared_ptr<SpriteAtlas> FlagsAtlas() {
    return std::make_shared<SpriteAtlas>("Flags", FlagNames());
}

std::size_t FlaggedByAtlas(const SpriteAtlas& atlas) {
    std::size_t kept = 0;
    for (const CountryInfo& country : CountryData::Shared().countryInfo())
        if (atlas.GetSprite(country.countryCode)) ++kept;
    return kept;
}

std::size_t FlaggedByCache(SpriteAtlasCacher& flags) {
    std::size_t kept = 0;
    for (const CountryInfo& country : CountryData::Shared().countryInfo())
        if (flags.GetSprite(country.countryCode)) ++kept;
    return kept;
}

std::size_t FlaggedByHash(const std::unordered_set<std::string>& names) {
    std::size_t kept = 0;
    for (const CountryInfo& country : CountryData::Shared().countryInfo())
        if (names.contains(country.countryCode)) ++kept;
    return kept;
}

std::size_t Expected() {
    const std::size_t countries = CountryData::Shared().countryInfo().size();
    if (countries != 251)
        throw std::logic_error("the country table has " + std::to_string(countries) + " rows");
    const std::shared_ptr<SpriteAtlas> atlas = FlagsAtlas();
    SpriteAtlasCacher flags(atlas);
    const std::vector<std::string> names = FlagNames();
    const std::unordered_set<std::string> set(names.begin(), names.end());
    const std::size_t kept = FlaggedByAtlas(*atlas);
    if (FlaggedByCache(flags) != kept || FlaggedByHash(set) != kept || kept != countries - 11)
        throw std::logic_error("the look-ups keep different countries");
    return kept;
}

void BM_FlaggedCountries_AtlasScan(benchmark::State& state) {
    const std::size_t kept = Expected();
    const std::shared_ptr<SpriteAtlas> atlas = FlagsAtlas();
    for (auto _ : state) {
        const std::size_t found = FlaggedByAtlas(*atlas);
        if (found != kept) throw std::logic_error("countries were lost");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 251);
}
BENCHMARK(BM_FlaggedCountries_AtlasScan);

void BM_FlaggedCountries_WarmCache(benchmark::State& state) {
    const std::size_t kept = Expected();
    SpriteAtlasCacher flags(FlagsAtlas());
    FlaggedByCache(flags);
    for (auto _ : state) {
        const std::size_t found = FlaggedByCache(flags);
        if (found != kept) throw std::logic_error("countries were lost");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 251);
}
BENCHMARK(BM_FlaggedCountries_WarmCache);

void BM_FlaggedCountries_HashSet(benchmark::State& state) {
    const std::size_t kept = Expected();
    const std::vector<std::string> names = FlagNames();
    const std::unordered_set<std::string> set(names.begin(), names.end());
    for (auto _ : state) {
        const std::size_t found = FlaggedByHash(set);
        if (found != kept) throw std::logic_error("countries were lost");
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 251);
}
BENCHMARK(BM_FlaggedCountries_HashSet);

}  // namespace
}  // namespace bluegray
