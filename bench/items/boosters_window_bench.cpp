// Opening the boosters window's town tab with 60 VIP-shop offers (15 for each of the four boosts the
// VIP shop sells, none owned and none open to the player, so each of the three on the town tab is
// looked up in all of its offers), on a catalogue of 2,000 items: the rows as the window builds
// them from the item queries, beside the same rows answered from per-category indexes (server
// category to ids, item id to its first offer), built once. Both give the same rows; their times
// show whether the handler should keep such indexes.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "items/model/items_handler.hpp"
#include "items/ui/ui_window_boosters.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"

namespace bluegray {
namespace {

using Tab = BoosterItemData::BoosterType;

struct Fixture {
    Fixture() {
        const std::vector<std::string>& vip = BoosterCatalogue::BoostsInVipShop();
        std::string doc = "{";
        std::string offers = "[";
        int id = 1;
        for (; id <= 2000; ++id) {
            if (id > 1) doc += ',';
            // The first 60 ids are the VIP-shop boosts' items, the rest speed-ups and resources.
            if (id <= 60) {
                doc += '"' + std::to_string(id) + R"(":{"category":")" +
                       vip[static_cast<std::size_t>(id - 1) % vip.size()] +
                       R"(","seconds":3600,"bonusValue":10})";
                if (id > 1) offers += ',';
                // Above the player's VIP level: no offer is open, so every offer is looked at.
                offers += R"({"itemId":)" + std::to_string(id) +
                          R"(,"limit":5,"currency":6,"price":100,"vipLevel":9,"position":)" +
                          std::to_string(id) + "}";
            } else {
                doc += '"' + std::to_string(id) +
                       (id % 2 ? R"(":{"category":"speedUp","seconds":300})"
                               : R"(":{"category":"resources","resourceType":4,"quantity":1000})");
            }
        }
        ItemsHandler& items = ItemsHandler::Instance();
        items.ItemDetails(boost::json::parse(doc + "}"));
        items.VipShopItems(boost::json::parse(offers + "]"));
        for (const auto& [itemId, entry] : items.AllItemsDict())
            byServerCategory[entry->ServerCategory()].push_back(itemId);
        for (const VipShopDetails& offer : items._vipShopItemsList)
            firstOffer.try_emplace(static_cast<std::int32_t>(offer.ItemId), offer);
    }

    // The VIP-shop availability from the indexes: an owned item of the boost, or an open offer of
    // one of its items.
    bool Available(const std::string& boosterName) const {
        const ItemsHandler& items = ItemsHandler::Instance();
        const auto ids = byServerCategory.find(boosterName);
        if (ids == byServerCategory.end()) return false;
        const Game& game = Game::Instance();
        const std::int64_t vipLevel = game.VipState ? game.VipState->Level : 0;
        for (const std::int32_t id : ids->second) {
            if (items.GetItemsNoOwned(id) > 0) return true;
        }
        for (const std::int32_t id : ids->second) {
            const auto offer = firstOffer.find(id);
            if (offer == firstOffer.end()) continue;
            const std::uint32_t bought = static_cast<std::uint32_t>(std::max(
                items._playerVipShopItemsDict.Get(static_cast<std::int32_t>(offer->second.Position), 0), 0));
            const std::uint32_t available = bought >= offer->second.Limit ? 0 : offer->second.Limit - bought;
            if (available != 0 && vipLevel >= static_cast<std::int64_t>(offer->second.VipLevel)) return true;
        }
        return false;
    }

    std::unordered_map<std::string, std::vector<std::int32_t>> byServerCategory;
    std::unordered_map<std::int32_t, VipShopDetails> firstOffer;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

std::vector<std::string> Names(const std::vector<BoosterUiData>& rows) {
    std::vector<std::string> names;
    for (const BoosterUiData& row : rows) names.push_back(row.BoosterName);
    return names;
}

void BM_BoostersTownTab_ItemQueries(benchmark::State& state) {
    Shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(UIWindowBoosters::Rows(Tab::Town, &UIWindowBoosters::VipShopBoostAvailable));
}
BENCHMARK(BM_BoostersTownTab_ItemQueries);

void BM_BoostersTownTab_CategoryIndexes(benchmark::State& state) {
    const Fixture& f = Shared();
    const auto indexed = [&f](const std::string& name) { return f.Available(name); };
    if (Names(UIWindowBoosters::Rows(Tab::Town, indexed)) !=
        Names(UIWindowBoosters::Rows(Tab::Town, &UIWindowBoosters::VipShopBoostAvailable))) {
        state.SkipWithError("the indexed form gives other rows");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(UIWindowBoosters::Rows(Tab::Town, indexed));
}
BENCHMARK(BM_BoostersTownTab_CategoryIndexes);

}  // namespace
}  // namespace bluegray
