// The inventory's queries on a catalogue of 5,000 items with 400 owned and 600 sold, beside the same
// queries answered from per-category indexes of the catalogue (built once, ids in catalogue order).
// The indexed forms give the same lists; their times show whether the handler should keep such
// indexes.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "items/kinds/process_item_kinds.hpp"
#include "items/model/items_handler.hpp"

namespace bluegray {
namespace {

using C = ItemCategory;

// Item i takes shape i % 8, so item 1 is the troopAttackBooster and the speedUp shape falls on the
// multiples of 8: 625 of the 5,000 items.
std::string Catalogue(int count) {
    const char* const shapes[] = {
        R"({"category":"speedUp","seconds":3600,"type":"research"})",
        R"({"category":"troopAttackBooster","seconds":7200,"bonusValue":20})",
        R"({"category":"resources","resourceType":4,"quantity":25000})",
        R"({"category":"teleport","type":"advanced"})",
        R"({"category":"token","type":"shop"})",
        R"({"category":"commanderTalentParts","amount":4})",
        R"({"category":"marchSpeedUp","multiplier":0.5})",
        R"({"category":"lordXp","amount":5000})",
    };
    std::string doc = "{";
    for (int i = 1; i <= count; ++i) {
        if (i > 1) doc += ',';
        doc += '"' + std::to_string(i) + "\":" + shapes[i % std::size(shapes)];
    }
    return doc + "}";
}

// Entry i goes to id 1 + (i * stride) % 5000 with a value cycling through value to value + 6.
// Neither use wraps: the last owned id is 1 + 399 * 12 = 4789, the last sold one 1 + 599 * 7 =
// 4194. A count and stride that did wrap could repeat a key in the document.
std::string Table(int count, int stride, int value) {
    std::string doc = "{";
    for (int i = 0; i < count; ++i) {
        if (i > 0) doc += ',';
        doc += '"' + std::to_string(1 + (i * stride) % 5000) + "\":" + std::to_string(value + i % 7);
    }
    return doc + "}";
}

struct Fixture {
    Fixture() {
        items.ItemDetails(boost::json::parse(Catalogue(5000)));
        items.PlayerItems(boost::json::parse(Table(400, 12, 1)));
        items.StoreItems(boost::json::parse(Table(600, 7, 10)));
        // The index is filled from the loaded catalogue, so ItemDetails has to run first. Nothing
        // refreshes it: loading another catalogue into items later would leave it with the old
        // ids.
        for (const auto& [id, entry] : items.AllItemsDict()) byCategory[entry->ItemCategory()].push_back(id);
    }
    ItemsHandler items;
    std::map<C, std::vector<std::int32_t>> byCategory;
};

Fixture& Shared() {
    // Built on the first call and shared by every benchmark here. Each one calls Shared() ahead of
    // its timing loop, so parsing and indexing are never timed.
    static Fixture fixture;
    return fixture;
}

// The owned-and-sold steps over the ids of one category only.
ItemsHandler::ItemList IndexedMyAndStore(const Fixture& f, C category) {
    ItemsHandler::ItemList list;
    const auto found = f.byCategory.find(category);
    if (found == f.byCategory.end()) return list;
    for (const std::int32_t id : found->second) {
        const std::shared_ptr<Item>& entry = f.items.AllItemsDict().Find(id);
        const std::int32_t* owned = f.items.playerOwnedItemsDict.Find(id);
        const std::int32_t* price = f.items.storeItemsDict.Find(id);
        // March speed-ups are left out by their type, whatever category they are filed under.
        if ((owned == nullptr && price == nullptr) || dynamic_cast<const ItemMarchSpeedUp*>(entry.get()))
            continue;
        const std::int32_t count = owned == nullptr ? 0 : *owned;
        // An owned entry with count 0 is dropped unless the item is also sold. With count 0 and
        // price 12 it stays, with Amount 0 and GoldCost 12, and still as MyItem, because the kind
        // follows the presence of the owned entry and not its count.
        if (count < 1 && price == nullptr) continue;
        auto copy = entry->CopyKind();
        copy->Amount = count;
        copy->GoldCost = price == nullptr ? 0 : *price;
        copy->ItemKind = owned != nullptr ? ItemKind::MyItem : ItemKind::StoreItem;
        list.push_back(std::move(copy));
    }
    return list;
}

// Compares position by position, so the order counts too. GoldCost and ItemKind are not compared.
bool SameIds(const ItemsHandler::ItemList& a, const ItemsHandler::ItemList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i]->IntegerId() != b[i]->IntegerId() || a[i]->Amount != b[i]->Amount) return false;
    }
    return true;
}

void BM_MyAndStoreItems_Catalogue(benchmark::State& state) {
    const Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(f.items.GetMyAndStoreItems(C::Speedup));
}
BENCHMARK(BM_MyAndStoreItems_Catalogue);

void BM_MyAndStoreItems_CategoryIndex(benchmark::State& state) {
    const Fixture& f = Shared();
    // Checked once before the loop, so the comparison costs no measured time and a differing index
    // reports an error instead of a time.
    if (!SameIds(IndexedMyAndStore(f, C::Speedup), f.items.GetMyAndStoreItems(C::Speedup))) {
        state.SkipWithError("the indexed form gives another list");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(IndexedMyAndStore(f, C::Speedup));
}
BENCHMARK(BM_MyAndStoreItems_CategoryIndex);

void BM_MyItems(benchmark::State& state) {
    const Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(f.items.GetMyItems(C::Speedup));
}
BENCHMARK(BM_MyItems);

void BM_StoreItems(benchmark::State& state) {
    const Fixture& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(f.items.GetStoreItems(C::Speedup));
}
BENCHMARK(BM_StoreItems);

}  // namespace
}  // namespace bluegray
