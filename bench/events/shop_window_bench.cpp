// The token shop window's rows rebuilt after each of 500 items pushes, for an event of 60 offers:
// the baseline copies each token's owned item out of the catalogue on every push (to learn its
// rarity and count) and groups the offers in three passes (purchasable, then too expensive, then
// used up); the kept form reads the tokens' rarities once when the event is shown, only the owned
// counts on each push, and groups the offers in one partition. Both must give the same rows and
// balances, checked once before timing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "events/variants/shop/shop_events.hpp"
#include "events/variants/shop/ui/shop_event_window_rules.hpp"
#include "events/variants/shop/ui/ui_window_shop_event.hpp"
#include "foundation/engine/ports.hpp"
#include "items/item_catalogue_answers.hpp"
#include "items/kinds/reward_item_kinds.hpp"
#include "items/model/items_handler.hpp"
#include "model/items/item.hpp"

namespace bluegray {
namespace {

constexpr int kOffers = 60;
constexpr int kPushes = 500;
constexpr int kCommonToken = 501;
constexpr int kRareToken = 502;

// The window reads the catalogue through the items' port, answered as in the running program.
void ProvideShopWindowCatalogue() {
    static ItemCatalogueAnswers answers;
    static const bool provided = (Ports::Provide<ItemCataloguePort>(answers), true);
    (void)provided;
}

std::shared_ptr<ShopEvent> MakeEvent() {
    ProvideShopWindowCatalogue();
    ItemsHandler::Instance().ItemDetails(boost::json::parse(R"({
        "501": {"category": "token", "type": "shop", "tokenRarity": "Common"},
        "502": {"category": "token", "type": "shop", "tokenRarity": "Rare"},
        "101": {"category": "gold", "quantity": 5}})"));
    JsonArray shop;
    for (int i = 0; i < kOffers; ++i) {
        JsonArray tokens;
        tokens.push_back(JsonObject{{"id", kCommonToken}, {"amount", 1 + i % 7}});
        if (i % 3 == 0) tokens.push_back(JsonObject{{"id", kRareToken}, {"amount", 1 + i % 4}});
        shop.push_back(JsonObject{{"id", kOffers - i},
                                  {"limit", 1 + i % 5},
                                  {"purchases", i % 6},
                                  {"items", JsonArray{JsonObject{{"id", 101}, {"amount", 1}}}},
                                  {"tokens", tokens}});
    }
    JsonObject entry{
        {"id", 201}, {"type", "shop"}, {"tokens", JsonArray{kCommonToken, kRareToken}}, {"shop", shop}};
    return shop_events::MakeShopEvent(JsonNode(entry));
}

// The counts of push `n`.
void Push(int n) {
    ItemsHandler::Instance().RefreshOwnedItem(std::to_string(kCommonToken), n % 9);
    ItemsHandler::Instance().RefreshOwnedItem(std::to_string(kRareToken), (n / 3) % 5);
}

shop_window::TokenKind CopiedTokenKind(const Item& item) {
    const auto* token = dynamic_cast<const ItemToken*>(&item);
    const BaseItemToken* data = token != nullptr ? token->TypedData() : nullptr;
    if (data == nullptr) return shop_window::TokenKind::Other;
    if (data->TokenRarity == TokenRarity::Common) return shop_window::TokenKind::Common;
    if (data->TokenRarity == TokenRarity::Rare) return shop_window::TokenKind::Rare;
    return shop_window::TokenKind::Other;
}

struct Rows {
    shop_window::Balances balances;
    std::vector<std::shared_ptr<ShopItemDetails>> offers;
};

// The baseline: an owned item copied per token and push, and three passes over the offers.
Rows CopiesAndThreePasses(const ShopEvent& event) {
    std::vector<shop_window::OwnedToken> owned;
    for (const std::int32_t id : event.TokenIDs) {
        const std::shared_ptr<Item> item = ItemsHandler::Instance().GetPlayerItem(std::to_string(id));
        if (item && item->Amount > 0) owned.push_back({CopiedTokenKind(*item), item->Amount});
    }
    Rows rows{shop_window::CountBalances(owned), {}};
    std::vector<std::shared_ptr<ShopItemDetails>> sorted(event.ShopItems.begin(), event.ShopItems.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->ID < b->ID; });
    std::vector<bool> placed(sorted.size(), false);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i]->CanBePurchased(rows.balances.common, rows.balances.rare)) {
            rows.offers.push_back(sorted[i]);
            placed[i] = true;
        }
    }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (!placed[i] && sorted[i]->TooExpensive(rows.balances.common, rows.balances.rare)) {
            rows.offers.push_back(sorted[i]);
            placed[i] = true;
        }
    }
    for (std::size_t i = 0; i < sorted.size(); ++i)
        if (!placed[i] && sorted[i]->Unavailable()) rows.offers.push_back(sorted[i]);
    return rows;
}

// The window's form: the kinds read once, the counts per push, one partition.
Rows CachedAndOnePartition(const ShopEvent& event,
                           const std::vector<UIWindowShopEvent::CachedToken>& tokens) {
    Rows rows{shop_window::CountBalances(UIWindowShopEvent::OwnedTokens(tokens)), {}};
    rows.offers = shop_window::OrderOffers(event, rows.balances);
    return rows;
}

void CheckSame(const ShopEvent& event, const std::vector<UIWindowShopEvent::CachedToken>& tokens) {
    for (int n = 0; n < kPushes; ++n) {
        Push(n);
        const Rows baseline = CopiesAndThreePasses(event);
        const Rows kept = CachedAndOnePartition(event, tokens);
        if (baseline.balances.common != kept.balances.common ||
            baseline.balances.rare != kept.balances.rare || baseline.offers != kept.offers)
            std::abort();
    }
}

void BM_ShopWindowCopiesAndThreePasses(benchmark::State& state) {
    const auto event = MakeEvent();
    CheckSame(*event, UIWindowShopEvent::TokenKinds(*event));
    for (auto _ : state) {
        std::size_t rows = 0;
        for (int n = 0; n < kPushes; ++n) {
            Push(n);
            rows += CopiesAndThreePasses(*event).offers.size();
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ShopWindowCopiesAndThreePasses);

void BM_ShopWindowCachedTokensOnePartition(benchmark::State& state) {
    const auto event = MakeEvent();
    const auto tokens = UIWindowShopEvent::TokenKinds(*event);
    CheckSame(*event, tokens);
    for (auto _ : state) {
        std::size_t rows = 0;
        for (int n = 0; n < kPushes; ++n) {
            Push(n);
            rows += CachedAndOnePartition(*event, tokens).offers.size();
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ShopWindowCachedTokensOnePartition);

}  // namespace
}  // namespace bluegray
