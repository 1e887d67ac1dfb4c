// The limited-offer sections' packs: the list each reads from the prepared section lists, its
// order, the featured card's pack, when a section hides, and the featured card's header looks.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/state/store_records.hpp"
#include "store/ui/sections/limited_offer_sections.hpp"

namespace bluegray {
namespace {

using store::PackList;

// Builds the art-bundle subclass but returns it as the base type, since PackList holds base
// pointers. PacksOf accepts only lists made wholly of such packs, so a plain IAPStoreProduct here
// would make the tests take the failure path.
std::shared_ptr<IAPStoreProduct> LimitedPack(const std::string& id, std::int32_t tier, std::int32_t position,
                                             StoreSection section = StoreSection::Promos) {
    auto pack = std::make_shared<IAPStoreProductAssetBundle>();
    pack->ProductBackEndId = id;
    pack->TierType = tier;
    pack->Position = position;
    pack->StoreSection = section;
    return pack;
}

std::vector<std::string> LimitedIds(const PackList& packs) {
    std::vector<std::string> ids;
    for (const auto& pack : packs) ids.push_back(pack->ProductBackEndId);
    return ids;
}

// Gives "-" for a missing featured card, so a table row can expect "no card" with a plain string
// and no null is dereferenced.
std::string FeaturedId(const store::limited::SectionPacks& shown) {
    return shown.featured ? shown.featured->ProductBackEndId : std::string("-");
}

TEST(LimitedOfferSections, EachSectionOrdersItsListAndPutsItsFirstPackOnTheFeaturedCard) {
    struct Case {
        const char* what;
        StoreTab tab;
        std::map<StoreSection, PackList> data;
        std::string featured;
        std::vector<std::string> listed;
        bool hidden;
    };
    // The keys are chosen so that the two orders differ. By tier and then position, the list
    // a(2,1), b(1,2), c(1,2), d(1,1) becomes d, b, c, a. By position alone it becomes a, d, b, c,
    // because a and d tie at 1 and keep their places. Both results need a stable sort.
    const auto packs = [](StoreSection section) {
        // Equal keys for "b" and "c": they keep the lists' order.
        return PackList{LimitedPack("a", 2, 1, section), LimitedPack("b", 1, 2, section),
                        LimitedPack("c", 1, 2, section), LimitedPack("d", 1, 1, section)};
    };
    // In sections with a featured card, the first pack after sorting moves to that card and leaves
    // the list, so d is featured and b, c, a remain. A single pack therefore gives a card and an
    // empty list, which still counts as shown. An empty section hides, except DailyDeals, which
    // stays open with nothing in it.
    const std::vector<Case> cases = {
        {"promos: tier, then position",
         StoreTab::Promos,
         {{StoreSection::Promos, packs(StoreSection::Promos)}},
         "d",
         {"b", "c", "a"},
         false},
        {"beginner packs",
         StoreTab::BeginnerPacks,
         {{StoreSection::BeginnerPacks, packs(StoreSection::BeginnerPacks)}},
         "d",
         {"b", "c", "a"},
         false},
        {"welcome back, one pack: the featured card alone",
         StoreTab::WelcomeBackPacks,
         {{StoreSection::WelcomeBackPacks, {LimitedPack("w", 0, 1, StoreSection::WelcomeBackPacks)}}},
         "w",
         {},
         false},
        {"daily deals: position alone, no featured card",
         StoreTab::DailyDeals,
         {{StoreSection::DailyDeals, packs(StoreSection::DailyDeals)}},
         "-",
         {"a", "d", "b", "c"},
         false},
        {"midweek madness: tier, then position, no featured card",
         StoreTab::MidweekMadness,
         {{StoreSection::MidweekMadness, packs(StoreSection::MidweekMadness)}},
         "-",
         {"d", "b", "c", "a"},
         false},
        {"promos absent from the lists hide", StoreTab::Promos, {}, "-", {}, true},
        {"empty welcome back hides",
         StoreTab::WelcomeBackPacks,
         {{StoreSection::WelcomeBackPacks, {}}},
         "-",
         {},
         true},
        {"empty midweek madness hides",
         StoreTab::MidweekMadness,
         {{StoreSection::MidweekMadness, {}}},
         "-",
         {},
         true},
        {"empty daily deals stay", StoreTab::DailyDeals, {{StoreSection::DailyDeals, {}}}, "-", {}, false},
        {"another section's list is not read",
         StoreTab::BeginnerPacks,
         {{StoreSection::Promos, packs(StoreSection::Promos)}},
         "-",
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rule = store::limited::RuleOf(c.tab);
        // RuleOf gives no rule for tabs outside this group, so the result is checked before it is
        // dereferenced. A fatal check is needed, as the next line would read an empty optional.
        ASSERT_TRUE(rule.has_value());
        const store::limited::SectionPacks shown = store::limited::PacksOf(*rule, c.data);
        EXPECT_EQ(FeaturedId(shown), c.featured);
        EXPECT_EQ(LimitedIds(shown.listed), c.listed);
        EXPECT_EQ(shown.hidden, c.hidden);
    }
    // Of the three tabs checked here, only WelcomeBackPacks has a rule that turns the tab itself
    // off.
    EXPECT_TRUE(store::limited::RuleOf(StoreTab::WelcomeBackPacks)->switchesTabOff);
    EXPECT_FALSE(store::limited::RuleOf(StoreTab::BeginnerPacks)->switchesTabOff);
    EXPECT_FALSE(store::limited::RuleOf(StoreTab::Promos)->switchesTabOff);
    // These tabs are not limited-offer sections, and an empty result is how callers learn that.
    for (StoreTab other : {StoreTab::Featured, StoreTab::VIP, StoreTab::ChainPromo, StoreTab::Subscriptions})
        EXPECT_FALSE(store::limited::RuleOf(other).has_value());
}

TEST(LimitedOfferSections, AForcedPackTakenOutAsTheStoresFeaturedPackShowsInItsOwnSection) {
    const auto featured = LimitedPack("4", 1, 1, StoreSection::BeginnerPacks);
    const auto beginner = *store::limited::RuleOf(StoreTab::BeginnerPacks);
    // Pack 4 is in neither list, as it was taken out to be the store's featured pack. PacksOf can
    // only get it through the separate argument.
    const std::map<StoreSection, PackList> data = {
        {StoreSection::BeginnerPacks, {LimitedPack("5", 2, 1, StoreSection::BeginnerPacks)}},
        {StoreSection::Promos, {LimitedPack("20", 1, 2)}}};
    // The pack is put back because its own section is BeginnerPacks and its id is the one asked
    // for. It takes the featured card, and pack 5, which would otherwise be there, moves down to
    // the list.
    const auto forced = store::limited::PacksOf(beginner, data, featured, "4");
    EXPECT_EQ(FeaturedId(forced), "4");
    EXPECT_EQ(LimitedIds(forced.listed), std::vector<std::string>{"5"});
    // Not asked for, or asked for in another section: the lists as they are.
    EXPECT_EQ(FeaturedId(store::limited::PacksOf(beginner, data, featured)), "5");
    // The same pack and id are passed to Promos, but the pack's section does not match, so it is
    // ignored. Pack 20 takes the card from the section's own list, which leaves nothing to list.
    const auto promos =
        store::limited::PacksOf(*store::limited::RuleOf(StoreTab::Promos), data, featured, "4");
    EXPECT_EQ(FeaturedId(promos), "20");
    EXPECT_TRUE(promos.listed.empty());
}

TEST(LimitedOfferSections, AListHoldingAPackThatIsNotAnArtBundleFailsTheRefresh) {
    // A base-class pack rather than an art bundle. Its section is right, so its type is the only
    // reason for the failure below.
    auto plain = std::make_shared<IAPStoreProduct>();
    plain->ProductBackEndId = "p";
    plain->StoreSection = StoreSection::WelcomeBackPacks;
    const std::map<StoreSection, PackList> data = {
        {StoreSection::WelcomeBackPacks, {LimitedPack("w", 1, 1, StoreSection::WelcomeBackPacks), plain}}};
    // One unsuitable pack fails the whole section. The valid pack "w" comes first in the list and
    // is still not shown, so a caller must look at the failed flag before using the other results.
    const auto shown = store::limited::PacksOf(*store::limited::RuleOf(StoreTab::WelcomeBackPacks), data);
    EXPECT_TRUE(shown.failed);
    // Failed is neither hidden (which would switch the tab off) nor a new featured pack.
    EXPECT_FALSE(shown.hidden);
    EXPECT_EQ(FeaturedId(shown), "-");
    EXPECT_TRUE(shown.listed.empty());
    // Art-bundle packs only: shown as usual.
    const std::map<StoreSection, PackList> bundles = {
        {StoreSection::WelcomeBackPacks, {LimitedPack("w", 1, 1, StoreSection::WelcomeBackPacks)}}};
    EXPECT_FALSE(
        store::limited::PacksOf(*store::limited::RuleOf(StoreTab::WelcomeBackPacks), bundles).failed);
}

TEST(LimitedOfferSections, TheFeaturedHeaderFollowsTheRarityFromCommonToLegendaryOnly) {
    struct Case {
        ItemRarity rarity;
        const char* sprite;
        Color32 tint;
    };
    const Case cases[] = {
        {ItemRarity::Common, "small-green-header", {135, 207, 106, 255}},
        {ItemRarity::Rare, "small-blue-header", {213, 249, 255, 255}},
        {ItemRarity::Epic, "small-purple-header", {255, 148, 200, 255}},
        {ItemRarity::Legendary, "small-orange-header", {255, 213, 213, 255}},
    };
    // Sprite and tint come from the same look, so each rarity is checked for both. The tint is
    // compared as exact bytes, without a tolerance.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        const auto look = store::limited::FeaturedHeaderOf(c.rarity);
        ASSERT_TRUE(look.has_value());
        EXPECT_EQ(look->sprite, c.sprite);
        EXPECT_EQ(look->tint, c.tint);
    }
    // Values outside the four rarities give no look at all rather than a default one, so a caller
    // must check the result before reading sprite or tint.
    for (const auto rarity : {static_cast<ItemRarity>(0), ItemRarity::None})
        EXPECT_FALSE(store::limited::FeaturedHeaderOf(rarity).has_value());
}

}  // namespace
}  // namespace bluegray
