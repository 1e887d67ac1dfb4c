/*
 * Works out which store offers are on now and, from them, which tabs show. LiveOfferFacts gathers
 * the game's state into one StoreOfferFacts; the predicates in offers read nothing else, and
 * TabShown picks the ones that decide each tab. The ordering, default-tab and forced-pack
 * functions work on values the caller passes in. The facts copy counts and flags but hold raw
 * pointers to the live pack and event lists, so facts kept for later would mix old flags with
 * current lists, and they must not outlive those lists.
 */
#include "store/ui/window/store_offer_rules.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event_component.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/store/settings.hpp"
#include "store/ui/sections/chain_promo_rules.hpp"
#include "store/ui/sections/conversion_path_rules.hpp"
#include "store/ui/window/ui_window_store.hpp"

namespace bluegray::store {

StoreOfferFacts LiveOfferFacts() {
    const Game& game = Game::Instance();
    StoreOfferFacts facts;
    if (const GameManager* controller = GameManager::Instance())
        facts.storePackData = &controller->StorePackData;
    facts.offered = &game.m_InAppPurchaseStoreItems;
    facts.events = &game.m_GameEvents;
    // Captures nothing and asks the events port only when called, so the answer is that of the
    // moment of the question. An event without details counts as not done, which keeps its
    // promotion running.
    facts.chainPromoDone = [](const GameEvent& event) {
        const GameEventComponent* details = Ports::Get<EventKindsPort>().UserEventDetails(event);
        return details != nullptr && chain_promo::ChainDone(details->Rewards, details->Points());
    };
    facts.growthFundLevels = Game::GrowthFundLevelDefinition.size();
    facts.claimedGrowthFund = game.ClaimedGrowthFundPrizes.size();
    facts.growthFundPackId = Game::GrowthFundPackId;
    facts.monsterGrowthFundLevels = Game::MonsterGrowthFundLevelDefinition.size();
    facts.claimedMonsterGrowthFund = game.ClaimedMonsterGrowthFundPrizes.size();
    facts.monsterGrowthFundPackId = Game::MonsterGrowthFundPackId;
    // A completed path no longer shows.
    facts.conversionPathStep =
        Game::CurrentConversionPathStep != nullptr && store::ConversionPath::IsActive();
    // A player without VIP state is treated as level 0, so packs at position 0 or below still pass
    // the level test.
    facts.vipLevel = game.VipState ? game.VipState->Level : 0;
    // Only the key's existence counts; its stored value is not read.
    facts.promoPackSeenSettingExists = Settings::Instance().HasKey("PROMO_PACK_SEEN");
    facts.dailyBonusAvailable = game.m_IsDailyBonusAvailable;
    facts.storeVisible = game.IsStoreVisible;
    // Without a registered window currentTab keeps its default, Featured, so it has to be read
    // together with storeVisible.
    if (ServiceLocator::Has<UIWindowStore>())
        facts.currentTab = ServiceLocator::Get<UIWindowStore>()->CurrentTab;
    return facts;
}

namespace {

// Missing data and a section without an entry both give null, so callers need one check. The
// result points into the prepared map and is not a copy.
const PackList* ListOf(const StoreOfferFacts& facts, StoreSection section) {
    if (facts.storePackData == nullptr) return nullptr;
    const auto found = facts.storePackData->find(section);
    return found != facts.storePackData->end() ? &found->second : nullptr;
}

// Empty entries are skipped before the predicate runs, so predicates can take the pack by
// reference.
template <typename Predicate>
bool AnyOffered(const StoreOfferFacts& facts, Predicate predicate) {
    if (facts.offered == nullptr) return false;
    return std::any_of(facts.offered->begin(), facts.offered->end(),
                       [&](const auto& pack) { return pack && predicate(*pack); });
}

// List order decides when several events share the type. The list keeps ownership, so the pointer
// is good only while the list holds the event.
const GameEvent* FirstEventOfType(const StoreOfferFacts& facts, std::string_view type) {
    if (facts.events == nullptr) return nullptr;
    for (const auto& event : *facts.events) {
        if (event && event->Type == type) return event.get();
    }
    return nullptr;
}

// A fund runs while its levels are not all claimed and its pack is among the offered ones. With 10
// levels, 9 claimed goes on to the pack test and 10 claimed ends it; a fund with no levels defined
// never runs.
bool FundRunning(std::size_t levels, std::size_t claimed, const std::optional<std::string>& packId,
                 const StoreOfferFacts& facts) {
    if (levels == 0 || levels == claimed || !packId) return false;
    return AnyOffered(facts, [&](const IAPStoreProduct& pack) { return pack.ProductBackEndId == *packId; });
}

}  // namespace

namespace offers {

// Only the list's size counts here; whether the packs in it are available is not asked, unlike in
// HasVipStorePacks.
bool HasStorePacks(const StoreOfferFacts& facts, StoreSection section) {
    const PackList* list = ListOf(facts, section);
    return list != nullptr && !list->empty();
}

bool AreSmartPromosActive(const StoreOfferFacts& facts) {
    return HasStorePacks(facts, StoreSection::Promos);
}

bool AreDailyDealsAvailable(const StoreOfferFacts& facts) {
    return HasStorePacks(facts, StoreSection::DailyDeals);
}

bool HasVipStorePacks(const StoreOfferFacts& facts) {
    const PackList* list = ListOf(facts, StoreSection::VIP);
    if (list == nullptr) return false;
    return std::any_of(list->begin(), list->end(), [&](const auto& pack) {
        // Position serves as the VIP level a pack needs: at level 3, positions -1, 0 and 3 pass
        // and 4 does not.
        return pack && pack->IsAvailable() && (pack->Position < 0 || pack->Position <= facts.vipLevel);
    });
}

// Scans the offered packs instead of the prepared lists, so it can answer before the first
// preparation. Show-once packs are left out; HasShownOncePack covers them.
bool HasFeaturedPack(const StoreOfferFacts& facts) {
    return AnyOffered(facts, [](const IAPStoreProduct& pack) {
        return pack.StoreSection == StoreSection::Promos && pack.IsFeatured && !pack.ShowOnce;
    });
}

bool HasShownOncePack(const StoreOfferFacts& facts) {
    // Once the setting exists the answer is false whatever is offered, and the packs are not
    // scanned.
    return !facts.promoPackSeenSettingExists &&
           AnyOffered(facts, [](const IAPStoreProduct& pack) { return pack.ShowOnce; });
}

bool IsConversionPathActive(const StoreOfferFacts& facts) {
    return facts.conversionPathStep;
}

// Being in the event list is enough; no start or end time is checked here.
bool IsStoreEventActive(const StoreOfferFacts& facts) {
    return FirstEventOfType(facts, GameEvent::EventServerType::RechargeRewards) != nullptr;
}

bool IsChainPromoEventActive(const StoreOfferFacts& facts) {
    // The first chain promotion in the list decides for all of them.
    const GameEvent* event = FirstEventOfType(facts, GameEvent::EventServerType::ChainPromo);
    if (event == nullptr) return false;
    return !(facts.chainPromoDone && facts.chainPromoDone(*event));
}

bool IsGrowthEventActive(const StoreOfferFacts& facts) {
    return FundRunning(facts.growthFundLevels, facts.claimedGrowthFund, facts.growthFundPackId, facts);
}

bool IsMonsterGrowthEventActive(const StoreOfferFacts& facts) {
    return FundRunning(facts.monsterGrowthFundLevels, facts.claimedMonsterGrowthFund,
                       facts.monsterGrowthFundPackId, facts);
}

bool IsResourceTroveAvailable(const StoreOfferFacts& facts) {
    return AnyOffered(
        facts, [](const IAPStoreProduct& pack) { return pack.StoreSection == StoreSection::ResourceTrove; });
}

bool IsStoreSectionVisible(const StoreOfferFacts& facts, StoreTab section) {
    return facts.storeVisible && facts.currentTab == section;
}

}  // namespace offers

// With places A 0, B 1, C 2 and C configured to 0, the result is A, C, B. A configured tab that
// has no slot is ignored, and the caller's slots stay unchanged.
std::vector<TabSlot> OrderedTabs(const std::vector<TabSlot>& assetSlots,
                                 const std::map<StoreTab, std::int32_t>& configured) {
    std::vector<TabSlot> slots = assetSlots;
    for (TabSlot& slot : slots) {
        const auto found = configured.find(slot.tab);
        if (found != configured.end()) slot.index = found->second;
    }
    // The sort must be stable: in that example A and C tie at 0, and only stability keeps A first.
    std::stable_sort(slots.begin(), slots.end(),
                     [](const TabSlot& a, const TabSlot& b) { return a.index < b.index; });
    return slots;
}

bool TabShown(StoreTab tab, const StoreOfferFacts& facts) {
    using namespace offers;
    switch (tab) {
        // These two show whatever the facts say, so the store has tabs even with no offers
        // running.
        case StoreTab::Subscriptions:
        case StoreTab::ResourcesGoldPacks:
            return true;
        case StoreTab::MidweekMadness:
            return HasStorePacks(facts, StoreSection::MidweekMadness);
        case StoreTab::VIP:
            return HasVipStorePacks(facts);
        case StoreTab::BeginnerPacks:
            return HasStorePacks(facts, StoreSection::BeginnerPacks);
        case StoreTab::WelcomeBackPacks:
            return HasStorePacks(facts, StoreSection::WelcomeBackPacks);
        case StoreTab::DailyDeals:
            // The daily bonus alone is enough to show this tab, even with no deal packs.
            return AreDailyDealsAvailable(facts) || facts.dailyBonusAvailable;
        case StoreTab::Event:
            return IsStoreEventActive(facts);
        case StoreTab::PermanentEvents:
            // The two funds share this tab, so it stays until both have stopped running.
            return IsGrowthEventActive(facts) || IsMonsterGrowthEventActive(facts);
        case StoreTab::ChainPromo:
            return IsChainPromoEventActive(facts);
        case StoreTab::ConversionPath:
            return IsConversionPathActive(facts);
        case StoreTab::Featured:
            return HasFeaturedPack(facts);
        case StoreTab::Promos:
            return AreSmartPromosActive(facts);
    }
    // Reached only by a value without a case above; such a tab stays hidden.
    return false;
}

std::optional<StoreTab> TabOfForcedSection(StoreSection section) {
    switch (section) {
        case StoreSection::Promos:
            return StoreTab::Promos;
        case StoreSection::GoldPacks:
        // Gold packs and resources are separate sections that share one tab.
        case StoreSection::Resources:
            return StoreTab::ResourcesGoldPacks;
        case StoreSection::Subscriptions:
            return StoreTab::Subscriptions;
        case StoreSection::DailyDeals:
            return StoreTab::DailyDeals;
        case StoreSection::MidweekMadness:
            return StoreTab::MidweekMadness;
        case StoreSection::BeginnerPacks:
            return StoreTab::BeginnerPacks;
        default:
            return std::nullopt;
    }
}

std::optional<StoreTab> DefaultTab(const std::vector<TabSlot>& ordered, const std::vector<StoreTab>& shown) {
    // The order of `ordered` decides, not that of `shown`: with VIP, Featured, Promos ordered and
    // Promos, Featured shown, the result is Featured.
    for (const TabSlot& slot : ordered) {
        if (std::find(shown.begin(), shown.end(), slot.tab) != shown.end()) return slot.tab;
    }
    return std::nullopt;
}

bool MoveForcedPack(PackList* list, const std::string& packId) {
    // An empty id is turned away before the scan, so it cannot match a pack that has no id of its
    // own.
    if (list == nullptr || packId.empty()) return false;
    for (const auto& pack : *list) {
        if (pack && pack->ProductBackEndId == packId) {
            // Only the pack's Position changes; the list is not reordered here. The pack is
            // shared, so every other holder of it sees the new position too.
            pack->Position = kForcedPackPosition;
            return true;
        }
    }
    return false;
}

// Looks for the same event type as IsStoreEventActive, so over the same events a caption exists
// exactly when the Event tab shows. The first match picks between the two terms.
std::optional<std::string> EventTabCaption(const std::vector<std::shared_ptr<GameEvent>>& events) {
    for (const auto& event : events) {
        if (event && event->Type == GameEvent::EventServerType::RechargeRewards)
            return event->GoldRushBuyPacksEventType ? "NewShopTabEventRechargeAnyPack"
                                                    : "NewShopTabEventRecharge";
    }
    return std::nullopt;
}

std::string StoreThemeBackground(EventTheme theme,
                                 const std::function<std::string(EventTheme)>& shopBackground) {
    // Without a callback the themes that need one give an empty name, while Valentine still gets
    // its fixed sprite. Gettysburg asks the callback for fourthofjuly, so the callback is never
    // asked about gettysburg itself.
    switch (theme) {
        case EventTheme::Halloween:
        case EventTheme::Christmas:
        case EventTheme::ThanksGiving:
        case EventTheme::stPatrick:
        case EventTheme::easter:
        case EventTheme::BlackFriday:
        case EventTheme::Spring:
            return shopBackground ? shopBackground(theme) : std::string();
        case EventTheme::gettysburg:
            return shopBackground ? shopBackground(EventTheme::fourthofjuly) : std::string();
        case EventTheme::Valentine:
            return "valentines-background";
        default:
            return {};
    }
}

}  // namespace bluegray::store
