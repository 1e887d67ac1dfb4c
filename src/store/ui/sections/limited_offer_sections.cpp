/*
 * Turns the prepared pack lists into what one limited-offer section shows, driven by a table with
 * one rule per tab. A caller takes the rule from RuleOf and hands it to PacksOf, which filters,
 * orders and splits the list. The prepared lists are only read; the work happens on a copy of the
 * pointers.
 */
#include "store/ui/sections/limited_offer_sections.hpp"

#include <algorithm>

namespace bluegray::store::limited {
namespace {

// The four flags stand in the order byTier, featuredFirst, hidesWhenEmpty, switchesTabOff.
constexpr SectionRule kLimitedRules[] = {
    {StoreTab::WelcomeBackPacks, StoreSection::WelcomeBackPacks, "Welcome Back Packs",
     "NewShopTabWelcomeBack", true, true, true, true},
    {StoreTab::BeginnerPacks, StoreSection::BeginnerPacks, "Beginner Packs", "NewShopTabBeginnerDeals", true,
     true, true, false},
    {StoreTab::Promos, StoreSection::Promos, "Promos", "NewShopTabPromos", true, true, true, false},
    {StoreTab::DailyDeals, StoreSection::DailyDeals, "Daily Deals", "NewShopTabDailyDeals", false, false,
     false, false},
    {StoreTab::MidweekMadness, StoreSection::MidweekMadness, "Midweek Madness", "NewShopTabMidweekMadness",
     true, false, true, false},
};

}  // namespace

std::optional<SectionRule> RuleOf(StoreTab tab) {
    for (const SectionRule& rule : kLimitedRules) {
        if (rule.tab == tab) return rule;
    }
    return std::nullopt;
}

SectionPacks PacksOf(const SectionRule& rule, const std::map<StoreSection, PackList>& data,
                     const std::shared_ptr<IAPStoreProduct>& featuredProduct,
                     const std::string& forcedPackId) {
    SectionPacks shown;
    PackList packs;
    if (const auto found = data.find(rule.section); found != data.end()) {
        for (const auto& pack : found->second) {
            // Null entries are dropped here because the sort and the checks below dereference
            // every pack.
            if (pack) packs.push_back(pack);
        }
    }
    std::stable_sort(packs.begin(), packs.end(), [&rule](const auto& a, const auto& b) {
        // By tier, a pack of tier 1 at position 5 precedes one of tier 2 at position 1; without
        // byTier the second comes first.
        if (rule.byTier && a->TierType != b->TierType) return a->TierType < b->TierType;
        return a->Position < b->Position;
    });
    // Inserted after the sort, the forced pack stays in front whatever its tier or position, and
    // so lands on the featured card where the section has one.
    if (!forcedPackId.empty() && featuredProduct && featuredProduct->ProductBackEndId == forcedPackId &&
        featuredProduct->StoreSection == rule.section &&
        std::none_of(packs.begin(), packs.end(),
                     [&forcedPackId](const auto& pack) { return pack->ProductBackEndId == forcedPackId; }))
        packs.insert(packs.begin(), featuredProduct);
    // The forced pack is checked too. On failure both `featured` and `listed` stay empty, so a
    // caller has to look at `failed` before using them.
    if (std::any_of(packs.begin(), packs.end(), [](const auto& pack) { return !pack->IsAssetBundle; })) {
        shown.failed = true;
        return shown;
    }
    if (packs.empty()) {
        shown.hidden = rule.hidesWhenEmpty;
        return shown;
    }
    if (rule.featuredFirst) {
        // The list is not empty here, so front() is valid. A single pack goes to the card and
        // leaves `listed` empty.
        shown.featured = packs.front();
        packs.erase(packs.begin());
    }
    shown.listed = std::move(packs);
    return shown;
}

std::optional<HeaderLook> FeaturedHeaderOf(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common:
            return HeaderLook{"small-green-header", {135, 207, 106, 255}};
        case ItemRarity::Rare:
            return HeaderLook{"small-blue-header", {213, 249, 255, 255}};
        case ItemRarity::Epic:
            return HeaderLook{"small-purple-header", {255, 148, 200, 255}};
        case ItemRarity::Legendary:
            return HeaderLook{"small-orange-header", {255, 213, 213, 255}};
        default:
            return std::nullopt;
    }
}

}  // namespace bluegray::store::limited
