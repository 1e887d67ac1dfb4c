// The store window's tables: its tabs in their row's order with each tab's object name, caption and
// section name, the sub-sections of the tabs that have them, the store sections each tab's only
// list shows, the sections' gradients and the size of a tab. The window (ui_window_store.cpp) and
// its building (ui_window_store_build.cpp) read them. Main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/config/config_tables.hpp"
#include "model/state/store_records.hpp"
#include "platform/widgets/geometry.hpp"
#include "store/ui/window/ui_window_store.hpp"

namespace bluegray::store_window {

inline constexpr float kTabWidth = 148;
inline constexpr float kTabHeight = 66;
inline constexpr std::size_t kTabsPerRow = 7;
// The height of a section's card list, hung 20 below the section's top.
inline constexpr float kListHeight = 1400;

struct TabEntry {
    StoreTab tab;
    const char* name;
    const char* caption;
    bool captionIsTerm;
    // The section's name in the "store" metric's "tab".
    const char* sectionName;
};

// The tab table in tab order, with each tab's object name, caption and section name.
inline constexpr TabEntry kTabs[] = {
    {StoreTab::Featured, "Featured", "NewShopTabFeatured", true, "Featured"},
    {StoreTab::Promos, "Promos", "NewShopTabPromos", true, "Promos"},
    {StoreTab::ChainPromo, "Chain Promo", "NewShopTabChainPromo", true, "ChainPromo"},
    {StoreTab::Event, "Event", "NewShopTabEventRecharge", true, "GoldRush"},
    {StoreTab::ConversionPath, "Conversion Path", "NewShopTabConversionPath", true, "ConversionPath"},
    {StoreTab::DailyDeals, "Daily Deals", "NewShopTabDailyDeals", true, "Daily Deals"},
    {StoreTab::Subscriptions, "Subscriptions", "NewShopTabSubscriptions", true,
     "Auto Renewable Subscriptions"},
    {StoreTab::PermanentEvents, "Permanent Events", "Permanent Events", false, "Permanent Events"},
    {StoreTab::ResourcesGoldPacks, "Resources & Gold Packs", "Resources & Gold Packs", false,
     "Resources & Gold Packs"},
    {StoreTab::MidweekMadness, "Midweek Madness", "NewShopTabMidweekMadness", true, "Midweek Madness"},
    {StoreTab::VIP, "VIP", "NewShopTabVIP", true, "VIP"},
    {StoreTab::BeginnerPacks, "Beginner Packs", "NewShopTabBeginnerDeals", true, "Beginner Packs"},
    {StoreTab::WelcomeBackPacks, "Welcome Back Packs", "NewShopTabWelcomeBack", true, "Welcome Back Packs"},
};

// One sub-section of a tab: its sub-tab's object name and caption, its store section and list kind,
// and its name in the "store" metric's "tab".
struct SubSectionEntry {
    const char* name;
    const char* caption;
    bool captionIsTerm;
    StoreSection section;
    UIWindowStore::SectionList::Kind kind = UIWindowStore::SectionList::Kind::Plain;
    const char* sectionName = "";
};

// The sub-sections of the tab, in their sub-tab row's order; none for a tab of one list.
std::vector<SubSectionEntry> SubSectionsOf(StoreTab tab);
// The store sections a tab's only list shows; none for the tabs whose list is built otherwise.
std::vector<StoreSection> SectionsOf(StoreTab tab);
// The section's gradient behind its cards, top then bottom; none for a section without its own.
std::optional<std::array<Color, 2>> GradientOf(const std::string& sectionName);
// The tabs whose sections are no pack sections and leave the gradient as it was.
bool KeepsGradient(StoreTab tab);
// The tab's section name in the "store" metric's "tab"; empty for a tab not in the table.
std::string SectionNameOf(StoreTab tab);

}  // namespace bluegray::store_window
