// The store's notifications: each tab's count and dot from the offers and the player's state, the
// seen values a tab's rule keeps once the player looked at it, and the pack lists' hash.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/store/settings.hpp"
#include "store/notifications/store_notifications.hpp"

namespace bluegray {
namespace {

using store::DotLook;
using store::NotificationFacts;

// The settings are one store shared by the whole process, so they are emptied before and after
// each test. A seen value that one test leaves behind would otherwise silence a dot in the next.
class StoreNotificationsTest : public ::testing::Test {
  protected:
    StoreNotificationsTest() { Settings::Instance().DeleteAll(); }
    ~StoreNotificationsTest() override { Settings::Instance().DeleteAll(); }
};

// Runs each rule by itself: a case starts from default facts, changes what its rule reads and
// checks one tab. No case sets a shown tab, so these looks are those of a player who has not
// opened the store.
TEST_F(StoreNotificationsTest, EachRuleCountsAndShowsItsTabsDot) {
    struct Case {
        const char* what;
        std::function<void(NotificationFacts&)> set;
        StoreTab tab;
        DotLook look;
        std::int32_t count;
        // The exclamation belongs to the state as a whole, not to the tab of the case. A look of
        // Exclamation comes with it, but so does the pulsing dot of a conversion step never seen.
        bool exclamation;
    };
    const std::vector<Case> cases = {
        {"nothing on offer", [](NotificationFacts&) {}, StoreTab::Featured, DotLook::Hidden, 0, false},
        {"a featured pack never seen", [](NotificationFacts& f) { f.featuredProductId = "bg.beginner.1"; },
         StoreTab::Featured, DotLook::Small, 1, false},
        {"a promo list never seen: the exclamation, no count",
         [](NotificationFacts& f) { f.promoProductIds = {"bg.promo.spring"}; }, StoreTab::Promos,
         DotLook::Exclamation, 0, true},
        {"the daily reward waits", [](NotificationFacts& f) { f.dailyBonusAvailable = true; },
         StoreTab::DailyDeals, DotLook::SmallPulse, 1, false},
        {"three uncollected subscriptions: two auto-renewing",
         [](NotificationFacts& f) {
             // The same three flags feed two tabs: the two true ones count under Subscriptions,
             // and the false one counts under the gold packs in a later case.
             f.uncollectedSubscriptions = {true, false, true};
         },
         StoreTab::Subscriptions, DotLook::SmallPulse, 2, false},
        {"... and one other under the gold packs",
         [](NotificationFacts& f) {
             f.uncollectedSubscriptions = {true, false, true};
         },
         StoreTab::ResourcesGoldPacks, DotLook::SmallPulse, 1, false},
        {"an owned fund with levels 10, 12, 15 unclaimed at castle 12",
         [](NotificationFacts& f) {
             // Levels 10 and 12 are reached at castle 12 and level 15 is not, which leaves 2. The
             // facts carry only this finished count; the levels appear in the case's name alone.
             f.anyFundActive = true;
             f.growthFundUnclaimed = 2;
         },
         StoreTab::PermanentEvents, DotLook::SmallPulse, 2, false},
        {"no fund runs: the quiet pulsing dot", [](NotificationFacts&) {}, StoreTab::PermanentEvents,
         DotLook::SmallPulse, 0, false},
        {"a recharge day to open",
         [](NotificationFacts& f) {
             // The true flag is what asks for the exclamation. With false, as in the next test, an
             // unseen day gets only the pulsing dot.
             f.recharge = NotificationFacts::Recharge{7, 2, true};
         },
         StoreTab::Event, DotLook::Exclamation, 0, true},
        {"a chain link to claim", [](NotificationFacts& f) { f.chainPromoClaimable = 2; },
         StoreTab::ChainPromo, DotLook::SmallPulse, 1, false},
        {"a chain with nothing to claim", [](NotificationFacts& f) { f.chainPromoClaimable = 0; },
         StoreTab::ChainPromo, DotLook::Hidden, 0, false},
        {"a conversion step never seen",
         [](NotificationFacts& f) { f.conversion = NotificationFacts::Conversion{2}; },
         StoreTab::ConversionPath, DotLook::SmallPulse, 0, true},
        {"a conversion step to claim",
         [](NotificationFacts& f) {
             // The step is the same 2 as in the case before. The added flag alone turns the
             // pulsing dot into the exclamation.
             f.conversion = NotificationFacts::Conversion{2, true};
         },
         StoreTab::ConversionPath, DotLook::Exclamation, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture clears the settings only around the whole test, so the loop clears them for
        // each case to keep the cases independent of their order.
        Settings::Instance().DeleteAll();
        NotificationFacts facts;
        c.set(facts);
        const store::NotificationState state = store::ComputeNotifications(facts, Settings::Instance());
        // at() throws for a tab that has no entry, so a missing dot or count fails the test, where
        // operator[] would quietly make a default one.
        EXPECT_EQ(state.dots.at(c.tab).look, c.look);
        EXPECT_EQ(state.counts.at(c.tab), c.count);
        EXPECT_EQ(state.exclamation, c.exclamation);
        EXPECT_EQ(state.counts.size(), 13u) << "every tab has its count";
    }
}

// One set of facts passes through all the stages, and the settings keep what earlier stages
// stored, so the order of the blocks matters.
TEST_F(StoreNotificationsTest, AKeyedRuleStaysQuietOnceItsTabWasShownUntilWhatItWatchesChanges) {
    NotificationFacts facts;
    facts.featuredProductId = "bg.beginner.1";
    facts.promoProductIds = {"bg.promo.spring", "bg.offer.once"};
    // Shown elsewhere: nothing is stored, the dots stay.
    facts.shownTab = StoreTab::DailyDeals;
    auto state = store::ComputeNotifications(facts, Settings::Instance());
    EXPECT_EQ(state.dots.at(StoreTab::Promos).look, DotLook::Exclamation);
    EXPECT_FALSE(Settings::Instance().HasKey("promoListHash"));

    // The promos tab is looked at: its hash is kept and the next update is quiet there only.
    facts.shownTab = StoreTab::Promos;
    // Called for what it stores, not for its result: the update writes the seen value of the tab
    // named in shownTab.
    store::ComputeNotifications(facts, Settings::Instance());
    EXPECT_EQ(Settings::Instance().GetInt("promoListHash", 0), store::PackListHash(facts.promoProductIds));
    // With no tab shown, the hidden dot that follows can come only from the stored hash, not from
    // the tab being open.
    facts.shownTab.reset();
    state = store::ComputeNotifications(facts, Settings::Instance());
    EXPECT_EQ(state.dots.at(StoreTab::Promos).look, DotLook::Hidden);
    EXPECT_FALSE(state.exclamation);
    // The featured tab has not been shown, so its own dot remains although the promos have gone
    // quiet.
    EXPECT_EQ(state.dots.at(StoreTab::Featured).look, DotLook::Small);

    // A pack more on the list: the dot is back.
    facts.promoProductIds.push_back("bg.promo.showonce");
    state = store::ComputeNotifications(facts, Settings::Instance());
    EXPECT_EQ(state.dots.at(StoreTab::Promos).look, DotLook::Exclamation);
    EXPECT_TRUE(state.exclamation);

    // The recharge event: its id and its day are both watched.
    facts.recharge = NotificationFacts::Recharge{7, 2, false};
    facts.shownTab = StoreTab::Event;
    store::ComputeNotifications(facts, Settings::Instance());
    facts.shownTab.reset();
    EXPECT_EQ(store::ComputeNotifications(facts, Settings::Instance()).dots.at(StoreTab::Event).look,
              DotLook::Hidden);
    // Only the day moves, from 2 to 3, while the id stays 7. That is enough to make the stored
    // value out of date.
    facts.recharge->currentDay = 3;
    EXPECT_EQ(store::ComputeNotifications(facts, Settings::Instance()).dots.at(StoreTab::Event).look,
              DotLook::SmallPulse);

    // The conversion path: the step seen stays quiet until the server moves the player on.
    facts.recharge.reset();
    facts.conversion = NotificationFacts::Conversion{2};
    facts.shownTab = StoreTab::ConversionPath;
    store::ComputeNotifications(facts, Settings::Instance());
    facts.shownTab.reset();
    // The step number itself is stored here, not a hash, so the value can be read back as 2.
    EXPECT_EQ(Settings::Instance().GetInt("ConversionPathStorePack", 0), 2);
    EXPECT_EQ(store::ComputeNotifications(facts, Settings::Instance()).dots.at(StoreTab::ConversionPath).look,
              DotLook::Hidden);
    // Step 3 differs from the stored 2, so the path pulses again.
    facts.conversion->step = 3;
    EXPECT_EQ(store::ComputeNotifications(facts, Settings::Instance()).dots.at(StoreTab::ConversionPath).look,
              DotLook::SmallPulse);
}

// These dots depend on the section's kind and its facts alone; no settings are passed in, so
// nothing has to be cleared between cases.
TEST_F(StoreNotificationsTest, EachSubTabsDotFollowsItsSectionsRule) {
    using store::SubSectionFacts;
    using store::SubSectionKind;
    struct Case {
        const char* what;
        SubSectionKind kind;
        std::function<void(SubSectionFacts&)> set;
        // Whether the sub-tab appears is separate from its dot: an owned fund with nothing to
        // claim has a button and a hidden dot.
        bool buttonShown;
        DotLook look;
        std::int32_t count;
        // Expected true only where the notification flag itself lights the dot. With the trove off
        // the flag is set too, but nothing is shown, so it is not to be cleared.
        bool clearFlag;
    };
    const auto held = [](SubSectionFacts& f) {
        // Each pair is a number of lines and a flag. Resources takes both one-line entries
        // whatever their flag, which gives 2. The subscriptions list takes {3, false} alone, which
        // gives 1: {2, true} fails on its flag and {0, false} has too few lines.
        f.uncollected = {{1, false}, {3, false}, {2, true}, {1, true}, {0, false}};
    };
    const std::vector<Case> cases = {
        {"a fund not running: no sub-tab", SubSectionKind::GrowthFund, [](SubSectionFacts&) {}, false,
         DotLook::Hidden, 0, false},
        {"an owned fund with two milestones reached", SubSectionKind::MonsterGrowthFund,
         [](SubSectionFacts& f) {
             f.fundActive = f.owned = true;
             f.unclaimedReached = 2;
         },
         true, DotLook::SmallPulse, 2, false},
        {"an owned fund with nothing to claim", SubSectionKind::GrowthFund,
         [](SubSectionFacts& f) { f.fundActive = f.owned = true; }, true, DotLook::Hidden, 0, false},
        {"a fund not bought, news to tell", SubSectionKind::GrowthFund,
         [](SubSectionFacts& f) { f.fundActive = f.notificationFlag = true; }, true, DotLook::Small, 0, true},
        {"the trove off", SubSectionKind::ResourceTrove,
         [](SubSectionFacts& f) { f.notificationFlag = true; }, false, DotLook::Hidden, 0, false},
        {"the trove with news", SubSectionKind::ResourceTrove,
         [](SubSectionFacts& f) { f.troveOn = f.notificationFlag = true; }, true, DotLook::Small, 0, true},
        {"resources: the one-line subscriptions of any kind", SubSectionKind::Resources, held, true,
         DotLook::SmallPulse, 2, false},
        {"subscriptions: the other ones of two lines or more", SubSectionKind::SubscriptionsList, held, true,
         DotLook::SmallPulse, 1, false},
        {"any other sub-tab", SubSectionKind::Other, held, true, DotLook::Hidden, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SubSectionFacts facts;
        c.set(facts);
        const store::SubTabDot shown = store::SubSectionDot(c.kind, facts);
        EXPECT_EQ(shown.buttonShown, c.buttonShown);
        EXPECT_EQ(shown.dot.look, c.look);
        EXPECT_EQ(shown.dot.count, c.count);
        EXPECT_EQ(shown.clearFlag, c.clearFlag);
    }
}

TEST_F(StoreNotificationsTest, ThePackListHashIsFixedAcrossRunsAndFollowsTheOrder) {
    // Values a later run must give again: they are stored on the device.
    EXPECT_EQ(store::PackListHash({}), 757602046);
    const std::int32_t ab = store::PackListHash({"bg.promo.spring", "bg.offer.once"});
    EXPECT_EQ(ab, store::PackListHash({"bg.promo.spring", "bg.offer.once"}));
    EXPECT_NE(ab, store::PackListHash({"bg.offer.once", "bg.promo.spring"}));
    // FNV-1a of "a" is 0xE40C292C: 757602046 * 397 + that, in 32 bits.
    EXPECT_EQ(store::PackListHash({"a"}), static_cast<std::int32_t>(757602046u * 397u + 0xE40C292Cu));
}

}  // namespace
}  // namespace bluegray
