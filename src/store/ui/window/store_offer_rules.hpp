// The store window's rules, pure: which offers the store proposes now (the offer predicates), the
// order and visibility of its tabs, the tab a forced section opens, the default tab and the pack a
// forced pack id moves to the front. The window reads them from the live model through Facts();
// tests give the facts directly. Main thread only.
//
// Points of attention:
// - The section lists are the prepared ones (GameManager::StorePackData): before the first
//   preparation there is no list and every section test is false.
// - A negative VIP pack position always passes the level test.
// - A chain promotion counts as running unless the events say its rewards are all reached (the
//   events answer that through `chainPromoDone`; without it, running).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/config/config_tables.hpp"
#include "model/state/event_theme.hpp"
#include "model/state/game_event.hpp"
#include "model/state/store_records.hpp"
#include "model/state/subscription_record.hpp"

namespace bluegray::store {

using PackList = std::vector<std::shared_ptr<IAPStoreProduct>>;

// What the predicates read, gathered once per question.
struct StoreOfferFacts {
    const std::map<StoreSection, PackList>* storePackData = nullptr;
    const PackList* offered = nullptr;  // Game::m_InAppPurchaseStoreItems
    const std::vector<std::shared_ptr<GameEvent>>* events = nullptr;
    std::function<bool(const GameEvent&)> chainPromoDone;
    std::size_t growthFundLevels = 0;
    std::size_t claimedGrowthFund = 0;
    std::optional<std::string> growthFundPackId;
    std::size_t monsterGrowthFundLevels = 0;
    std::size_t claimedMonsterGrowthFund = 0;
    std::optional<std::string> monsterGrowthFundPackId;
    bool conversionPathStep = false;
    std::int32_t vipLevel = 0;
    bool promoPackSeenSettingExists = false;
    bool dailyBonusAvailable = false;
    bool storeVisible = false;
    StoreTab currentTab = StoreTab::Featured;
};

// The facts of the running game.
StoreOfferFacts LiveOfferFacts();

namespace offers {
bool HasStorePacks(const StoreOfferFacts& facts, StoreSection section);
bool AreSmartPromosActive(const StoreOfferFacts& facts);
bool AreDailyDealsAvailable(const StoreOfferFacts& facts);
bool HasVipStorePacks(const StoreOfferFacts& facts);
bool HasFeaturedPack(const StoreOfferFacts& facts);
bool HasShownOncePack(const StoreOfferFacts& facts);
bool IsConversionPathActive(const StoreOfferFacts& facts);
bool IsStoreEventActive(const StoreOfferFacts& facts);
bool IsChainPromoEventActive(const StoreOfferFacts& facts);
bool IsGrowthEventActive(const StoreOfferFacts& facts);
bool IsMonsterGrowthEventActive(const StoreOfferFacts& facts);
bool IsResourceTroveAvailable(const StoreOfferFacts& facts);
bool IsStoreSectionVisible(const StoreOfferFacts& facts, StoreTab section);
}  // namespace offers

inline constexpr std::int32_t kStoreTabCount = 13;
inline constexpr std::int32_t kForcedPackPosition = 666666;

// The tab row's entries in table order (tab value 0 to 12) with each tab's place.
struct TabSlot {
    StoreTab tab;
    std::int32_t index;
};

// The asset's places, replaced by the configured ones ("storeTabs") for the tabs it names; then the
// tabs by ascending place, ties in table order.
std::vector<TabSlot> OrderedTabs(const std::vector<TabSlot>& assetSlots,
                                 const std::map<StoreTab, std::int32_t>& configured);
// Whether the tab shows (before any forcing).
bool TabShown(StoreTab tab, const StoreOfferFacts& facts);
// The tab a forced section opens; none for a section without one (VIP, welcome-back, trove).
std::optional<StoreTab> TabOfForcedSection(StoreSection section);
// The first shown tab in `ordered`; none when no tab shows.
std::optional<StoreTab> DefaultTab(const std::vector<TabSlot>& ordered, const std::vector<StoreTab>& shown);
// The first pack of the list whose back-end id is `packId` gets the forced position. False
// when none matches.
bool MoveForcedPack(PackList* list, const std::string& packId);
// The store window's themed background of the event theme: the theme's shop background for the
// themes that have one (the Fourth of July's for Gettysburg, a sprite of its own for Valentine's);
// empty for any other theme, which shows no background. `shopBackground` answers a theme's.
std::string StoreThemeBackground(EventTheme theme,
                                 const std::function<std::string(EventTheme)>& shopBackground);
// The caption term of the Event tab while a "recharge-rewards" event runs; none otherwise.
std::optional<std::string> EventTabCaption(const std::vector<std::shared_ptr<GameEvent>>& events);

}  // namespace bluegray::store
