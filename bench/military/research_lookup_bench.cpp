// 1,000,000 research-type look-ups by key: the two-pass scan of the type names and string ids
// beside a hash map of the upper-cased keys built once, filled so that it keeps the scan's
// precedence (name parts first, lowest type first). The map's answers are checked against the
// scan's for every key before timing.
#include <benchmark/benchmark.h>

#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "military/research/research_types.hpp"
#include "model/state/texts.hpp"

namespace bluegray::military {
namespace {

constexpr int kLookups = 1'000'000;

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

class KeyIndex {
  public:
    KeyIndex() {
        for (std::int32_t type = 0; type < ResearchTypes::Count; ++type) {
            if (ResearchTypes::Name(type).find('_') != std::string_view::npos) {
                index_.try_emplace(Upper(ResearchTypes::NamePart(type)),
                                   static_cast<ResearchTypes::Type>(type));
            }
        }
        for (std::int32_t type = 0; type < ResearchTypes::Count; ++type) {
            index_.try_emplace(Upper(ResearchTypes::stringId(type)), static_cast<ResearchTypes::Type>(type));
        }
    }
    ResearchTypes::Type Find(std::string_view key) const {
        const auto found = index_.find(Upper(key));
        return found == index_.end() ? ResearchTypes::Type::None : found->second;
    }

  private:
    std::unordered_map<std::string, ResearchTypes::Type> index_;
};

// Keys as quest and talent data carry them: string ids, name parts, other cases, unknown keys.
std::vector<std::string> Keys() {
    std::vector<std::string> keys{"", "unknownKey", "TROOPATTACK"};
    for (std::int32_t type = 1; type < ResearchTypes::Count; ++type) {
        keys.push_back(ResearchTypes::stringId(type));
        keys.emplace_back(ResearchTypes::NamePart(type));
    }
    return keys;
}

void TermsAsKeys() {
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

void BM_ResearchLookupScan(benchmark::State& state) {
    TermsAsKeys();
    const std::vector<std::string> keys = Keys();
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i) {
            benchmark::DoNotOptimize(
                ResearchTypes::GetResearchType(keys[static_cast<std::size_t>(i) % keys.size()]));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

void BM_ResearchLookupHashMap(benchmark::State& state) {
    TermsAsKeys();
    const std::vector<std::string> keys = Keys();
    const KeyIndex index;
    for (const std::string& key : keys) {
        if (index.Find(key) != ResearchTypes::GetResearchType(key)) {
            state.SkipWithError(("the map answers otherwise than the scan for \"" + key + "\"").c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (int i = 0; i < kLookups; ++i) {
            benchmark::DoNotOptimize(index.Find(keys[static_cast<std::size_t>(i) % keys.size()]));
        }
    }
    state.SetItemsProcessed(state.iterations() * kLookups);
}

BENCHMARK(BM_ResearchLookupScan)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResearchLookupHashMap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bluegray::military
