// The store window's rules without a scene: which offers the store proposes, the tab row's order
// and visibility, the tab a forced section opens, the forced pack, and what a pack card shows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/state/game_event.hpp"
#include "model/state/subscription_record.hpp"
#include "model/state/texts.hpp"
#include "platform/json/json.hpp"
#include "store/ui/cards/pack_card_look.hpp"
#include "store/ui/window/store_offer_rules.hpp"

namespace bluegray {
namespace {

using store::PackList;
using store::StoreOfferFacts;
using store::TabSlot;

// The section defaults to promotions, so a pack put straight into the offer counts as a promotion
// unless a case says otherwise. The other fields keep their defaults.
std::shared_ptr<IAPStoreProduct> Pack(std::string id, StoreSection section = StoreSection::Promos) {
    auto pack = std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = std::move(id);
    pack->StoreSection = section;
    return pack;
}

std::shared_ptr<GameEvent> Event(std::string_view type) {
    auto event = std::make_shared<GameEvent>();
    event->Type = std::string(type);
    return event;
}

// A world with nothing on offer; each case adds what it needs.
struct World {
    // The facts point at the three containers beside them, so a case can fill a container after
    // construction and the predicates still see it. A copied World would have facts that point
    // into the original, which is why it is handed on by reference.
    std::map<StoreSection, PackList> data;
    PackList offered;
    std::vector<std::shared_ptr<GameEvent>> events;
    StoreOfferFacts facts;
    World() {
        facts.storePackData = &data;
        facts.offered = &offered;
        facts.events = &events;
    }
};

// The predicate is a std::function so that plain functions fit as they are, while those that also
// need a section or a tab are wrapped in a lambda that supplies it.
struct PredicateCase {
    const char* name;
    std::function<void(World&)> arrange;
    std::function<bool(const StoreOfferFacts&)> predicate;
    bool expected;
};

TEST(StoreOfferPredicates, EachQuestionReadsItsOwnFacts) {
    using namespace store::offers;
    // For a VIP pack the position acts as the VIP level needed to see it, so the cases vary
    // position, level and availability separately.
    const auto vipPack = [](std::int32_t position, bool available) {
        auto pack = Pack("40", StoreSection::VIP);
        pack->Position = position;
        pack->SetIsAvailable(available);
        return pack;
    };
    // The section cases put packs made as promotions under the gold packs' key and still expect
    // true: HasStorePacks goes by the key of the list, not by the section stored in the pack.
    const std::vector<PredicateCase> cases = {
        {"no lists before the first preparation", [](World& w) { w.facts.storePackData = nullptr; },
         [](const StoreOfferFacts& f) { return HasStorePacks(f, StoreSection::GoldPacks); }, false},
        {"a section with a pack", [](World& w) { w.data[StoreSection::GoldPacks] = {Pack("10")}; },
         [](const StoreOfferFacts& f) { return HasStorePacks(f, StoreSection::GoldPacks); }, true},
        {"an empty section", [](World& w) { w.data[StoreSection::GoldPacks] = {}; },
         [](const StoreOfferFacts& f) { return HasStorePacks(f, StoreSection::GoldPacks); }, false},
        {"smart promos", [](World& w) { w.data[StoreSection::Promos] = {Pack("20")}; }, &AreSmartPromosActive,
         true},
        {"daily deals", [](World& w) { w.data[StoreSection::DailyDeals] = {Pack("22")}; },
         &AreDailyDealsAvailable, true},
        {"a VIP pack above the level",
         [&](World& w) {
             // Position 3 against level 2: the pack is available but out of reach, so the section
             // counts as having none.
             w.facts.vipLevel = 2;
             w.data[StoreSection::VIP] = {vipPack(3, true)};
         },
         &HasVipStorePacks, false},
        {"a VIP pack at the level",
         [&](World& w) {
             // Position 3 against level 3 passes, so the limit includes the player's own level.
             w.facts.vipLevel = 3;
             w.data[StoreSection::VIP] = {vipPack(3, true)};
         },
         &HasVipStorePacks, true},
        {"a negative VIP position always passes",
         [&](World& w) { w.data[StoreSection::VIP] = {vipPack(-1, true)}; }, &HasVipStorePacks, true},
        {"an unavailable VIP pack", [&](World& w) { w.data[StoreSection::VIP] = {vipPack(0, false)}; },
         &HasVipStorePacks, false},
        {"a featured promo",
         [](World& w) {
             auto pack = Pack("4");
             pack->IsFeatured = true;
             w.offered = {pack};
         },
         &HasFeaturedPack, true},
        {"a featured promo shown once is not featured",
         [](World& w) {
             auto pack = Pack("4");
             // Carries both flags, to show that ShowOnce overrides IsFeatured.
             pack->IsFeatured = pack->ShowOnce = true;
             w.offered = {pack};
         },
         &HasFeaturedPack, false},
        {"a show-once pack not yet seen",
         [](World& w) {
             auto pack = Pack("7");
             pack->ShowOnce = true;
             w.offered = {pack};
         },
         &HasShownOncePack, true},
        {"a show-once pack once any is seen",
         [](World& w) {
             auto pack = Pack("7");
             pack->ShowOnce = true;
             w.offered = {pack};
             // The fact is a single flag and not kept per pack, so having seen any such pack turns
             // the answer false for pack 7 as well.
             w.facts.promoPackSeenSettingExists = true;
         },
         &HasShownOncePack, false},
        {"a conversion path step", [](World& w) { w.facts.conversionPathStep = true; },
         &IsConversionPathActive, true},
        {"a recharge event",
         [](World& w) {
             // The matching event is second, so a check of only the first event would fail.
             w.events = {Event("build"), Event("recharge-rewards")};
         },
         &IsStoreEventActive, true},
        {"a plain chain promotion counts as running", [](World& w) { w.events = {Event("chainPromo")}; },
         &IsChainPromoEventActive, true},
        {"a chain promotion with every reward reached",
         [](World& w) {
             w.events = {Event("chainPromo")};
             // The case above leaves this callback unset and still expects the promotion to run,
             // so a missing callback has to count as not done.
             w.facts.chainPromoDone = [](const GameEvent&) { return true; };
         },
         &IsChainPromoEventActive, false},
        {"a growth fund with levels left and its pack offered",
         [](World& w) {
             // One of three levels is claimed and pack 50 is on offer. Both conditions are needed,
             // and each of the next two cases takes one away.
             w.facts.growthFundLevels = 3;
             w.facts.claimedGrowthFund = 1;
             w.facts.growthFundPackId = "50";
             w.offered = {Pack("50")};
         },
         &IsGrowthEventActive, true},
        {"a growth fund with every level claimed",
         [](World& w) {
             w.facts.growthFundLevels = 3;
             // Three of three claimed: nothing is left to earn, so the fund is over although its
             // pack is still on offer.
             w.facts.claimedGrowthFund = 3;
             w.facts.growthFundPackId = "50";
             w.offered = {Pack("50")};
         },
         &IsGrowthEventActive, false},
        {"a monster growth fund whose pack is not offered",
         [](World& w) {
             w.facts.monsterGrowthFundLevels = 2;
             // There are levels to claim, but the fund wants pack 51 and only 50 is offered.
             w.facts.monsterGrowthFundPackId = "51";
             w.offered = {Pack("50")};
         },
         &IsMonsterGrowthEventActive, false},
        {"a resource trove pack", [](World& w) { w.offered = {Pack("60", StoreSection::ResourceTrove)}; },
         &IsResourceTroveAvailable, true},
        {"a section while the store is hidden", [](World& w) { w.facts.currentTab = StoreTab::VIP; },
         [](const StoreOfferFacts& f) { return IsStoreSectionVisible(f, StoreTab::VIP); }, false},
        {"the current section while the store shows",
         [](World& w) {
             // The case before sets the same tab without this flag and expects false, so the
             // current tab alone is not enough.
             w.facts.storeVisible = true;
             w.facts.currentTab = StoreTab::VIP;
         },
         [](const StoreOfferFacts& f) { return IsStoreSectionVisible(f, StoreTab::VIP); }, true},
    };
    for (const PredicateCase& c : cases) {
        // A new World for each case, so no case sees the facts of another.
        World world;
        c.arrange(world);
        EXPECT_EQ(c.predicate(world.facts), c.expected) << c.name;
    }
}

// Gives each tab its own enum value as its order, which makes the starting row the enum order
// without ties. The cast needs the tab values to run from 0 without gaps.
std::vector<TabSlot> AssetSlots() {
    std::vector<TabSlot> slots;
    for (std::int32_t i = 0; i < store::kStoreTabCount; ++i) slots.push_back({static_cast<StoreTab>(i), i});
    return slots;
}

std::vector<StoreTab> TabsOf(const std::vector<TabSlot>& slots) {
    std::vector<StoreTab> tabs;
    for (const TabSlot& slot : slots) tabs.push_back(slot.tab);
    return tabs;
}

TEST(StoreTabRules, TheConfiguredOrderMovesOnlyTheTabsItNames) {
    EXPECT_EQ(TabsOf(store::OrderedTabs(AssetSlots(), {})), TabsOf(AssetSlots()));
    // Featured keeps 0 and Promos 1, while the gold packs are moved to 0 and VIP to 1. The two
    // ties then give Featured, gold packs, Promos, VIP.
    const auto ordered =
        store::OrderedTabs(AssetSlots(), {{StoreTab::ResourcesGoldPacks, 0}, {StoreTab::VIP, 1}});
    // Ties keep the table order: the gold packs' 0 comes after Featured's asset 0.
    EXPECT_EQ(TabsOf(ordered).at(0), StoreTab::Featured);
    EXPECT_EQ(TabsOf(ordered).at(1), StoreTab::ResourcesGoldPacks);
    EXPECT_EQ(TabsOf(ordered).at(2), StoreTab::Promos);
    EXPECT_EQ(TabsOf(ordered).at(3), StoreTab::VIP);
    // The count shows that moving tabs neither drops nor duplicates one.
    EXPECT_EQ(TabsOf(ordered).size(), 13u);
}

TEST(StoreTabRules, VisibilityForcingAndTheDefaultTab) {
    World world;
    std::vector<StoreTab> shown;
    // Asks about each tab in row order, so the list of shown tabs is in that order too.
    for (const TabSlot& slot : AssetSlots()) {
        if (store::TabShown(slot.tab, world.facts)) shown.push_back(slot.tab);
    }
    // Nothing on offer: only the two tabs that always show; the default is the first of them.
    EXPECT_EQ(shown, (std::vector<StoreTab>{StoreTab::Subscriptions, StoreTab::ResourcesGoldPacks}));
    EXPECT_EQ(store::DefaultTab(AssetSlots(), shown), StoreTab::Subscriptions);
    // With no tab shown there is no default, and the caller gets an empty optional rather than
    // some tab.
    EXPECT_EQ(store::DefaultTab(AssetSlots(), {}), std::nullopt);
    // No daily deals pack has been added, so the bonus alone must be enough to show the tab.
    world.facts.dailyBonusAvailable = true;
    EXPECT_TRUE(store::TabShown(StoreTab::DailyDeals, world.facts))
        << "the daily bonus shows the daily deals";

    // Gold packs and resources share one tab. The last three sections open none, VIP among them
    // although a VIP tab exists, so a caller must handle an empty result.
    const std::vector<std::pair<StoreSection, std::optional<StoreTab>>> forced = {
        {StoreSection::Promos, StoreTab::Promos},
        {StoreSection::GoldPacks, StoreTab::ResourcesGoldPacks},
        {StoreSection::Resources, StoreTab::ResourcesGoldPacks},
        {StoreSection::Subscriptions, StoreTab::Subscriptions},
        {StoreSection::DailyDeals, StoreTab::DailyDeals},
        {StoreSection::MidweekMadness, StoreTab::MidweekMadness},
        {StoreSection::BeginnerPacks, StoreTab::BeginnerPacks},
        {StoreSection::VIP, std::nullopt},
        {StoreSection::WelcomeBackPacks, std::nullopt},
        {StoreSection::ResourceTrove, std::nullopt},
    };
    for (const auto& [section, tab] : forced)
        EXPECT_EQ(store::TabOfForcedSection(section), tab) << static_cast<int>(section);
}

TEST(StoreTabRules, AForcedPackTakesTheForcedPositionAndAnUnknownIdChangesNothing) {
    // Id 21 appears twice on purpose, to show which of the two is changed.
    PackList list = {Pack("20"), Pack("21"), Pack("21")};
    EXPECT_FALSE(store::MoveForcedPack(&list, "99"));
    // A null list is accepted and reported as not found, the same as an unknown id.
    EXPECT_FALSE(store::MoveForcedPack(nullptr, "21"));
    EXPECT_TRUE(store::MoveForcedPack(&list, "21"));
    EXPECT_EQ(list[0]->Position, 0);
    // Only the position is rewritten. The pack is still at index 1, so the list has to be sorted
    // afterwards for the move to show.
    EXPECT_EQ(list[1]->Position, 666666);
    EXPECT_EQ(list[2]->Position, 0) << "only the first match moves";
    EXPECT_EQ(store::EventTabCaption({Event("build")}), std::nullopt);
    auto anyPack = Event("recharge-rewards");
    // With the same event type, this flag alone selects the other caption.
    anyPack->GoldRushBuyPacksEventType = true;
    EXPECT_EQ(store::EventTabCaption({anyPack}), "NewShopTabEventRechargeAnyPack");
    EXPECT_EQ(store::EventTabCaption({Event("recharge-rewards")}), "NewShopTabEventRecharge");
}

class PackCardLookTest : public ::testing::Test {
  protected:
    PackCardLookTest() {
        // Two terms return a template so that the filling of {LIMIT} and {GOLD_VALUE} can be seen.
        // Every other term comes back as its key, which is why the expected texts below are keys.
        texts::SetTermLookup([](std::string_view key, bool) {
            if (key == "PromoPacksLeft") return std::string("{LIMIT} left");
            if (key == "PacksDescription") return std::string("worth {GOLD_VALUE}");
            return std::string(key);
        });
    }
    ~PackCardLookTest() override { texts::SetTermLookup({}); }
};

// The number left is the limit minus the purchases: 5 - 2 = 3. It is shown while it does not
// exceed the threshold, so 3 shows at a threshold of 3 but not at 2, where the text is still
// filled in.
TEST_F(PackCardLookTest, LimitsRibbonsAndPlaces) {
    struct Case {
        const char* name;
        std::int32_t limit, purchased, threshold;
        bool fixed, subscription, oneTimeOnly;
        std::string remaining;
        bool remainingShown;
        std::optional<std::string> ribbon;
        float buyHeight, countdownHeight;
    };
    // A limit of 0 means unlimited. A fixed buy button or a subscription suppresses the limit even
    // at 5. One time only has its own ribbon at limit 1, but at limit 3 the pack is treated as an
    // ordinary limited offer. The heights 35 and 187 go with the limited ribbon, 0 and 166 with
    // the rest.
    const std::vector<Case> cases = {
        {"limit 5 with 2 bought", 5, 2, 3, false, false, false, "3 left", true, "LimitedOfferPromoText", 35,
         187},
        {"below the threshold", 5, 2, 2, false, false, false, "3 left", false, "LimitedOfferPromoText", 35,
         187},
        {"no limit", 0, 0, 999, false, false, false, "", false, std::nullopt, 0, 166},
        {"a fixed buy button", 5, 2, 999, true, false, false, "", false, std::nullopt, 0, 166},
        {"a subscription", 5, 2, 999, false, true, false, "", false, std::nullopt, 0, 166},
        {"one time only with limit 1", 1, 0, 999, false, false, true, "", false, "OneTimeOnlyPromoText", 0,
         166},
        {"one time only with limit above 1", 3, 0, 999, false, false, true, "3 left", true,
         "LimitedOfferPromoText", 35, 187},
    };
    for (const Case& c : cases) {
        // A new pack for each case, so a subscription type set in one does not carry over to the
        // next.
        IAPStoreProduct pack;
        pack.Limit = c.limit;
        pack.PurchasedCount = c.purchased;
        if (c.subscription) pack.PackType = PackTypeEnum::Subscription;
        // The braces fill the card's settings by position: the fixed buy button first, then the
        // threshold.
        const store::PackCardLook look = store::LookOf(pack, {c.fixed, c.threshold}, c.oneTimeOnly);
        EXPECT_EQ(look.remainingText, c.remaining) << c.name;
        EXPECT_EQ(look.remainingShown, c.remainingShown) << c.name;
        EXPECT_EQ(look.ribbonTerm, c.ribbon) << c.name;
        EXPECT_EQ(look.buyButtonHeight, c.buyHeight) << c.name;
        EXPECT_EQ(look.countdownHeight, c.countdownHeight) << c.name;
    }
}

TEST_F(PackCardLookTest, BubbleStyleGoldLinesAndCountdown) {
    IAPStoreProduct pack;
    pack.BonusAmount = "50";
    pack.DiscountAmount = "20";
    // Both amounts are set but neither show flag is, and the amounts alone make no bubble.
    EXPECT_EQ(store::BubbleOf(pack), std::nullopt);
    pack.ShowDiscount = true;
    // Asserted because the next lines dereference the optional, which must not be empty.
    ASSERT_TRUE(store::BubbleOf(pack));
    EXPECT_EQ(store::BubbleOf(pack)->mainText, "-20%");
    EXPECT_EQ(store::BubbleOf(pack)->sprite, "round-promo-bubble-extra");
    // The discount flag stays on, so both now compete. The bonus reads "50%" without a sign, where
    // the discount had a minus.
    pack.ShowBonus = true;
    EXPECT_EQ(store::BubbleOf(pack)->mainText, "50%") << "bonus wins over discount";
    EXPECT_EQ(store::BubbleOf(pack)->secondaryTerm, "BonusItemsStore");

    // An item without rarity has no style at all, so the caller must check before using the
    // result.
    EXPECT_EQ(store::StyleOf(ItemRarity::None, false), std::nullopt);
    EXPECT_EQ(store::StyleOf(ItemRarity::Epic, false)->backgroundSprite, "vertical-pack-purple-holder");
    EXPECT_EQ(store::StyleOf(ItemRarity::Legendary, true)->headerSprite,
              "vertical-pack-yellow-header-background-no-shadow");
    EXPECT_EQ(store::StyleOf(ItemRarity::Common, false)->headerTint, (Color32{135, 207, 106, 255}));

    pack.GoldAmount = 100;
    // Set while the pack is not yet a subscription, where it must not count: the subtitle says
    // 100, not 3,000.
    pack.DaysSubscription = 30;
    pack.GoldWorth = 12000;
    EXPECT_EQ(store::LookOf(pack, {}).subtitle, "PacksReceiveGold 100");
    EXPECT_EQ(store::LookOf(pack, {}).extraText, "worth 12,000");
    // The same pack as a subscription promises the total over its days: 100 gold times 30 days
    // gives 3,000.
    pack.PackType = PackTypeEnum::Subscription;
    EXPECT_EQ(store::LookOf(pack, {}).subtitle, "PacksReceiveGold 3,000");
    // No gold and no other content worth gold: the card promises neither.
    pack.GoldAmount = 0;
    // Both amounts have to go, as the subtitle comes from the gold amount and the extra text from
    // the gold worth. At zero the texts are empty rather than naming an amount of 0.
    pack.GoldWorth = 0;
    EXPECT_EQ(store::LookOf(pack, {}).subtitle, "");
    EXPECT_EQ(store::LookOf(pack, {}).extraText, "");

    // Zero already counts as expired, the same as a negative time.
    EXPECT_EQ(store::CountdownText(0), "ExpiredGoldGift");
    EXPECT_EQ(store::CountdownText(-5), "ExpiredGoldGift");
    // rfind with position 0 can only match at the start, so this checks the prefix and leaves the
    // format of the time open.
    EXPECT_EQ(store::CountdownText(65).rfind("TimeLeft: ", 0), 0u);
}

TEST(StoreWindowRulesTest, TheThemedBackgroundIsTheThemesShopBackgroundWhereOneIsListed) {
    // Puts the theme's number into the name, so the result shows both that the lookup was used and
    // which theme it was asked for.
    const auto shop = [](EventTheme theme) { return "shop-" + std::to_string(static_cast<int>(theme)); };
    struct Case {
        EventTheme theme;
        std::string background;
    };
    // The first four go through the lookup. Valentine has a fixed name that does not come from it,
    // and the last three give an empty string, meaning no themed background.
    const std::vector<Case> cases = {
        {EventTheme::Halloween, "shop-1"},
        {EventTheme::BlackFriday, "shop-10"},
        {EventTheme::Spring, "shop-13"},
        {EventTheme::gettysburg, "shop-7"},
        {EventTheme::Valentine, "valentines-background"},
        {EventTheme::Generic, ""},
        {EventTheme::fourthofjuly, ""},
        {EventTheme::Veldtrek, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store::StoreThemeBackground(c.theme, shop), c.background) << static_cast<int>(c.theme);
}

}  // namespace
}  // namespace bluegray
