/*
 * Supplies the store port's fallback answers: a purchase goes straight to the device's store, and
 * a payment intent comes back with code 0 and no payload. It also turns a section's name into its
 * StoreSection by searching a fixed table.
 */
#include "ui/ports/store_port.hpp"

#include <array>
#include <utility>

#include "model/state/neighbour_records.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/in_app_store.hpp"

namespace bluegray {

void StorePort::BuyPackage(const IAPStoreProduct& product) {
    log::Info("[store] the purchase of pack {} goes to the device's store", product.ProductBackEndId);
    InAppStore::Instance().BuyProduct(product.ProductBackEndId);
}

// `packId` is taken by value so that the coroutine's frame owns the text.
Task<StorePort::PaymentIntent> StorePort::AddPaymentIntent(std::string packId) {
    log::Info("[store] no payment intent for pack {} without the store", packId);
    co_return PaymentIntent{};
}

std::optional<StoreSection> StoreSectionFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, StoreSection>, 10> kNames = {{
        {"Promos", StoreSection::Promos},
        {"GoldPacks", StoreSection::GoldPacks},
        {"Subscriptions", StoreSection::Subscriptions},
        {"Resources", StoreSection::Resources},
        {"DailyDeals", StoreSection::DailyDeals},
        {"MidweekMadness", StoreSection::MidweekMadness},
        {"VIP", StoreSection::VIP},
        {"BeginnerPacks", StoreSection::BeginnerPacks},
        {"WelcomeBackPacks", StoreSection::WelcomeBackPacks},
        {"ResourceTrove", StoreSection::ResourceTrove},
    }};
    // Folds A to Z alone, whatever the locale, so "vip" finds "VIP".
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& [text, section] : kNames) {
        // Equal lengths are required first, because the loop below indexes `name` by the length of
        // `text`.
        if (text.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < text.size() && same; ++i) same = lower(text[i]) == lower(name[i]);
        if (same) return section;
    }
    return std::nullopt;
}

}  // namespace bluegray
