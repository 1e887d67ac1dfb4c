// A refresh of the packs on offer at the size a busy store meets it: 300 configured packs (gold,
// items, a bonus) pushed at once, over a catalogue of 300 platform products. Reported: the whole
// refresh (the packs built from their configuration and the server's objects, sorted, their prices
// copied; goal: below 5 ms), and the price copy alone as the store does it (for each product, every
// pack of its product id) beside a baseline that first maps each product id to its packs. Both
// copies must leave the same prices, checked once before timing.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "../stopwatch.hpp"
#include "foundation/engine/ports.hpp"
#include "items/item_catalogue_answers.hpp"
#include "items/model/items_handler.hpp"
#include "model/state/game.hpp"
#include "store/manager/iap_store_manager.hpp"
#include "store/manager/store_pack_refresh.hpp"

namespace bluegray {
namespace {

using bench::SecondsSince;
using bench::SteadyClock;
using store::IAPStoreManager;
using store::StorePackRefresh;
using Packs = StorePackRefresh::Packs;

constexpr int kPacks = 300;

// Texts are appended piece by piece: g++ 12 at -O3 warns wrongly about the copy that
// "text" + std::string inlines.
std::string ProductOf(int i) {
    std::string id("bg.pack.");
    id += std::to_string(i);
    return id;
}

// The configuration's packs, the server's push of all of them, and the platform catalogue.
void Fill() {
    std::string items = "{";
    for (int i = 1; i <= 40; ++i) {
        if (i > 1) items += ',';
        items += '"';
        items += std::to_string(i);
        items += R"(": {"category": "speedUp", "seconds": 60})";
    }
    items += '}';
    ItemsHandler::Instance().ItemDetails(boost::json::parse(items));
    Game& game = Game::Instance();
    game.m_storePacksInfo.clear();
    game.StorePacks.clear();
    game.GameProducts.clear();
    for (int i = 0; i < kPacks; ++i) {
        JsonObject pack{
            {"internalId", i + 100},
            {"externalId", JsonObject{{"android", ProductOf(i)}}},
            {"storeSection", i % 3 == 0 ? "promos" : "goldPacks"},
            {"gold", 500 + i},
            {"goldWorth", 2000},
            {"showBonus", true},
            {"position", (i * 7) % kPacks},
            {"items", JsonArray{JsonObject{{"id", std::to_string(1 + i % 40)}, {"amount", 3}},
                                JsonObject{{"id", std::to_string(1 + (i + 7) % 40)}, {"amount", 1}}}},
            {"bonuses", JsonObject{{"9", JsonObject{{"value", 10}}}}}};
        game.m_storePacksInfo.Add(pack);
        game.StorePacks.push_back(JsonObject{{"internalId", i + 100}, {"timesPurchased", i % 4}});
        auto product = std::make_shared<IAPProduct>();
        product->productId = ProductOf(kPacks - 1 - i);
        product->price = fmt::format("${}.99", 1 + i % 50);
        game.GameProducts.push_back(std::move(product));
    }
}

// The baseline: each product id's packs found once through a map.
void CopyThroughMap(const Game::List<IAPProduct>& products, const Packs& packs) {
    std::unordered_map<std::string, std::vector<IAPStoreProduct*>> byProduct;
    byProduct.reserve(packs.size());
    for (const auto& pack : packs) byProduct[pack->ProductId].push_back(pack.get());
    for (const auto& product : products) {
        const auto found = byProduct.find(product->productId);
        if (found == byProduct.end()) continue;
        for (IAPStoreProduct* pack : found->second) pack->SetPrice(product->price);
    }
}

std::vector<std::string> Prices(const Packs& packs) {
    std::vector<std::string> prices;
    for (const auto& pack : packs) prices.push_back(pack->price);
    return prices;
}

void BM_RefreshOf300Packs(benchmark::State& state) {
    ItemCatalogueAnswers catalogue;
    Ports::Provide<ItemCataloguePort>(catalogue);
    Fill();
    const Game& game = Game::Instance();
    Packs nested = StorePackRefresh::BuildOfferedPacks(game.StorePacks);
    Packs mapped = StorePackRefresh::BuildOfferedPacks(game.StorePacks);
    IAPStoreManager::CopyPriceTexts(game.GameProducts, nested, false);
    CopyThroughMap(game.GameProducts, mapped);
    if (nested.size() != static_cast<std::size_t>(kPacks) || Prices(nested) != Prices(mapped) ||
        nested.front()->price.empty())
        state.SkipWithError("the two copies differ");

    double refresh = 0, nestedCopy = 0, mapCopy = 0;
    for (auto _ : state) {
        auto start = SteadyClock::now();
        Packs packs = StorePackRefresh::BuildOfferedPacks(game.StorePacks);
        IAPStoreManager::CopyPriceTexts(game.GameProducts, packs, false);
        const double refreshTime = SecondsSince(start);
        refresh += refreshTime;
        state.SetIterationTime(refreshTime);

        start = SteadyClock::now();
        IAPStoreManager::CopyPriceTexts(game.GameProducts, packs, false);
        nestedCopy += SecondsSince(start);
        start = SteadyClock::now();
        CopyThroughMap(game.GameProducts, packs);
        mapCopy += SecondsSince(start);
        benchmark::DoNotOptimize(packs);
    }
    Ports::Withdraw<ItemCataloguePort>(catalogue);
    const double n = static_cast<double>(state.iterations());
    state.counters["refresh_ms"] = refresh * 1e3 / n;
    state.counters["nested_copy_ms"] = nestedCopy * 1e3 / n;
    state.counters["map_copy_ms"] = mapCopy * 1e3 / n;
    state.counters["goal_ms"] = 5;
}
BENCHMARK(BM_RefreshOf300Packs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace bluegray
