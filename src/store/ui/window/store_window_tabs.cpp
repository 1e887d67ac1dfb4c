/*
 * Answers lookups on the store window's tabs from constant tables and fixed branches, keeping no
 * state between calls. A tab's lists come from either SubSectionsOf or SectionsOf: both are empty
 * for the featured, chain promo, event and conversion path tabs. Gradients are found by a
 * section's display name, while SectionNameOf gives the metric's name, and the two can differ for
 * one tab.
 */
#include "store/ui/window/store_window_tabs.hpp"

namespace bluegray::store_window {
namespace {

// Each section's gradient behind its cards, top then bottom: dark enough under the cards' light
// texts, each section in a tint of its own.
struct SectionGradient {
    // Compared whole and case-sensitively by GradientOf, so a renamed section loses its gradient
    // until this text is changed with it.
    const char* name;
    Color top, bottom;
};
constexpr SectionGradient kSectionGradients[] = {
    {"Featured", {0.30f, 0.16f, 0.08f, 1}, {0.12f, 0.06f, 0.03f, 1}},
    {"Promos", {0.32f, 0.10f, 0.10f, 1}, {0.12f, 0.04f, 0.04f, 1}},
    {"Daily Deals", {0.10f, 0.22f, 0.30f, 1}, {0.04f, 0.09f, 0.13f, 1}},
    {"Subscriptions", {0.20f, 0.12f, 0.30f, 1}, {0.08f, 0.05f, 0.13f, 1}},
    {"Midweek Madness", {0.30f, 0.20f, 0.06f, 1}, {0.13f, 0.08f, 0.02f, 1}},
    {"VIP", {0.28f, 0.22f, 0.08f, 1}, {0.10f, 0.08f, 0.02f, 1}},
    {"Beginner Packs", {0.10f, 0.26f, 0.14f, 1}, {0.04f, 0.11f, 0.06f, 1}},
    {"Welcome Back Packs", {0.12f, 0.20f, 0.28f, 1}, {0.05f, 0.08f, 0.12f, 1}},
    {"Gold Packs", {0.30f, 0.22f, 0.05f, 1}, {0.12f, 0.09f, 0.02f, 1}},
    {"Resources", {0.16f, 0.24f, 0.12f, 1}, {0.06f, 0.10f, 0.05f, 1}},
    {"Growth Capital", {0.12f, 0.24f, 0.22f, 1}, {0.05f, 0.10f, 0.09f, 1}},
    {"Monster Growth", {0.24f, 0.12f, 0.20f, 1}, {0.10f, 0.05f, 0.08f, 1}},
    {"Resource Trove", {0.22f, 0.18f, 0.10f, 1}, {0.09f, 0.07f, 0.04f, 1}},
};

}  // namespace

// Returns a fresh vector whose text pointers refer to string literals, so entries may be copied
// and kept. The order of the entries is the order of the sub-tabs.
std::vector<SubSectionEntry> SubSectionsOf(StoreTab tab) {
    using Kind = UIWindowStore::SectionList::Kind;
    if (tab == StoreTab::ResourcesGoldPacks)
        return {
            {"Gold Packs", "NewShopTabGoldPacks", true, StoreSection::GoldPacks, Kind::GoldPacks,
             "Gold Packs"},
            {"Resources", "NewShopTabResources", true, StoreSection::Resources, Kind::Resources, "Resources"},
            {"Subscriptions", "NewShopTabSubscriptions", true, StoreSection::Subscriptions,
             Kind::SubscriptionsList, "Subscriptions"}};
    // The two fund entries carry the Promos section, but the window fills a list that holds a fund
    // section from that object and never reads the list's store sections.
    if (tab == StoreTab::PermanentEvents)
        return {{"Growth Capital", "CityGrowthPack20Title", true, StoreSection::Promos, Kind::GrowthFund,
                 "GrowthCapital"},
                {"Monster Growth", "MonsterProgressPack20Title", true, StoreSection::Promos,
                 Kind::MonsterGrowthFund, "MonsterGrowth"},
                {"Resource Trove", "Resource Trove", false, StoreSection::ResourceTrove, Kind::ResourceTrove,
                 "ResourceTrove"}};
    return {};
}

// The default branch covers the tabs with sub-sections as well as those with a section object of
// their own, so a new pack tab needs a case here to get its packs.
std::vector<StoreSection> SectionsOf(StoreTab tab) {
    switch (tab) {
        case StoreTab::Promos:
            return {StoreSection::Promos};
        case StoreTab::DailyDeals:
            return {StoreSection::DailyDeals};
        case StoreTab::Subscriptions:
            return {StoreSection::Subscriptions};
        case StoreTab::MidweekMadness:
            return {StoreSection::MidweekMadness};
        case StoreTab::VIP:
            return {StoreSection::VIP};
        case StoreTab::BeginnerPacks:
            return {StoreSection::BeginnerPacks};
        case StoreTab::WelcomeBackPacks:
            return {StoreSection::WelcomeBackPacks};
        default:
            return {};
    }
}

// Takes the spaced display name: "Growth Capital" finds its colours, while the metric's
// "GrowthCapital" matches no row and gives nullopt.
std::optional<std::array<Color, 2>> GradientOf(const std::string& sectionName) {
    for (const SectionGradient& colours : kSectionGradients)
        if (sectionName == colours.name) return std::array<Color, 2>{colours.top, colours.bottom};
    return std::nullopt;
}

// The tabs whose sections are no pack sections and leave the gradient as it was.
bool KeepsGradient(StoreTab tab) {
    return tab == StoreTab::ChainPromo || tab == StoreTab::Event || tab == StoreTab::ConversionPath;
}

// The result can differ from the tab's object name: the Event tab gives "GoldRush" and
// Subscriptions gives "Auto Renewable Subscriptions".
std::string SectionNameOf(StoreTab tab) {
    for (const TabEntry& entry : kTabs) {
        if (entry.tab == tab) return entry.sectionName;
    }
    return {};
}

}  // namespace bluegray::store_window
