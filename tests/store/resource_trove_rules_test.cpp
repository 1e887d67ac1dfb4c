// The resource trove's rules without a scene: which packs are singles and the bundle, when the
// buy-all button shows, the bonus banner of the castle's level, a row's summed resources, the
// purchase toast's lines and the countdown to the daily reset.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/state/resource.hpp"
#include "model/state/texts.hpp"
#include "store/ui/sections/resource_trove_rules.hpp"

namespace bluegray {
namespace {

namespace trove = store::trove;

// The child ids are what tells a bundle from a single: both kinds share the same store section,
// and a pack made without children counts as a single.
std::shared_ptr<IAPStoreProduct> TrovePack(std::string id, std::vector<std::int32_t> children = {}) {
    auto pack = std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = std::move(id);
    pack->StoreSection = StoreSection::ResourceTrove;
    pack->ChildPackIds = std::move(children);
    return pack;
}

// Singles get the ids 90, 91 and so on, and the bundle is 95 with the children 90 to 94. The
// children stay the same however few singles are offered, as when some have already been bought.
trove::Packs Offer(int singles, bool bundle) {
    trove::Packs packs;
    for (int i = 0; i < singles; ++i) packs.push_back(TrovePack(std::to_string(90 + i)));
    if (bundle) packs.push_back(TrovePack("95", {90, 91, 92, 93, 94}));
    // A pack of another section closes each offer, so the counts below hold only if the rules look
    // at the section.
    auto other = std::make_shared<IAPStoreProduct>();
    other->StoreSection = StoreSection::Promos;
    packs.push_back(other);
    return packs;
}

class ResourceTroveRulesTest : public ::testing::Test {
  protected:
    ResourceTroveRulesTest() {
        // The lookup is shared by the whole process. Here it returns the key itself, so a test can
        // compare a text with its term; the destructor puts an empty lookup back for the tests
        // that follow.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    ~ResourceTroveRulesTest() override { texts::SetTermLookup({}); }
};

// The button needs the bundle, and either no singles at all or at least five of them. Four singles
// with a bundle hide it, five show it, and five without a bundle hide it.
TEST_F(ResourceTroveRulesTest, TheBuyAllButtonHidesWhileOneToFourSinglesAreLeft) {
    struct Case {
        int singles;
        bool bundle;
        bool shown;
    };
    for (const Case& c : {Case{5, true, true}, Case{6, true, true}, Case{4, true, false},
                          Case{1, true, false}, Case{0, true, true}, Case{5, false, false}}) {
        const trove::Packs offered = Offer(c.singles, c.bundle);
        EXPECT_EQ(trove::BuyAllShown(offered), c.shown) << c.singles << " singles, bundle " << c.bundle;
        EXPECT_EQ(trove::Singles(offered).size(), static_cast<std::size_t>(c.singles));
    }
    // With three singles the buy-all button is hidden, yet the bundle is still found: the two
    // rules are separate.
    EXPECT_EQ(trove::Bundle(Offer(3, true))->ProductBackEndId, "95");
}

TEST_F(ResourceTroveRulesTest, TheBannerNamesTheCastlesLevelAndItsBonus) {
    // Level 9 lies between the two entries on purpose. It must match exactly and not fall back to
    // level 8's bonus of 10.
    const std::unordered_map<std::uint32_t, std::uint32_t> amounts{{12, 15}, {8, 10}};
    // The fixture's lookup returns bare keys without placeholders, so this test needs a text with
    // {LEVEL} and {AMOUNT} to see them filled.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "resourceTroveBonusBanner" ? std::string("Level {LEVEL}: +{AMOUNT}") : std::string(key);
    });
    EXPECT_EQ(trove::Banner(12, amounts), "Level 12: +15%");
    EXPECT_EQ(trove::Banner(9, amounts), std::nullopt) << "the banner keeps its text";
}

TEST_F(ResourceTroveRulesTest, ARowSumsItsResourceItemsAndTheToastListsEveryLine) {
    IAPStoreProduct pack;
    // Ids 1 and 2 are both wood and 7 has no resource, placed between them to show that a gap does
    // not stop the sum.
    for (const std::int32_t id : {1, 7, 2}) {
        StoreProductDisplay line;
        line.id = id;
        pack.ProductOffering.push_back(line);
    }
    const trove::ResourceOf resourceOf = [](std::int32_t id) -> std::optional<trove::Resource> {
        if (id == 1) return trove::Resource{ResourcesTypes::WOOD, 20000, "wood_small"};
        if (id == 2) return trove::Resource{ResourcesTypes::WOOD, 30000, "wood_large"};
        return std::nullopt;
    };
    const std::string wood = ResourcesTypes::names()[ResourcesTypes::WOOD];
    const trove::RowLook row = trove::RowOf(pack, resourceOf);
    // 20,000 from id 1 plus 30,000 from id 2; id 7 adds nothing.
    EXPECT_EQ(row.title, "50,000 " + wood);
    EXPECT_EQ(row.icon, "wood_large") << "the last resource names the row";
    using Line = std::pair<std::string, std::string>;
    // Unlike the row, the toast keeps a line for id 7, with no icon, an amount of 0 and nothing
    // after the space. Its lines follow the offering's order.
    EXPECT_EQ(
        trove::RewardLines(pack, resourceOf),
        (std::vector<Line>{{"wood_small", "20,000 " + wood}, {"", "0 "}, {"wood_large", "30,000 " + wood}}));
}

TEST_F(ResourceTroveRulesTest, TheCountdownRunsToTheMidnightAfterTheLogin) {
    using namespace std::chrono;
    const Clock::TimePoint midnight = sys_days{year{2026} / 12 / 31};
    const Clock::TimePoint login = midnight - seconds(30);
    // The countdown aims one second short of midnight, so 30 seconds before it the text reads 29.
    const trove::Countdown start = trove::CountdownAt(login, login);
    EXPECT_FALSE(start.ended);
    EXPECT_NE(start.text.find("TimeLeft"), std::string::npos) << start.text;
    EXPECT_NE(start.text.find("29"), std::string::npos) << start.text;
    // At midnight itself the text already says the day has ended.
    EXPECT_EQ(trove::CountdownAt(midnight, login).text, "resourceTroveTimerEnded");
    const trove::Countdown after = trove::CountdownAt(midnight + seconds(1), login);
    EXPECT_TRUE(after.ended);
    EXPECT_EQ(after.text, "resourceTroveTimerEnded");
}

TEST_F(ResourceTroveRulesTest, PastTheResetTheNextRefreshStartsTheNewDay) {
    using namespace std::chrono;
    const Clock::TimePoint midnight = sys_days{year{2026} / 12 / 31};
    const Clock::TimePoint login = midnight - hours(2);
    struct Case {
        Clock::TimePoint shown, now, start;
    };
    // Each case gives the day start shown so far, the present moment and the expected start.
    // kMinDateTime stands for no start shown yet. At exactly midnight the login's day still holds;
    // five seconds later the present moment takes over. A start already shown is kept at three
    // hours, and replaced at 25 hours because another midnight has passed.
    const std::vector<Case> cases = {
        // Before the reset the login's day holds.
        {kMinDateTime, midnight - seconds(1), login},
        {kMinDateTime, midnight, login},
        // Past it, the refresh's moment starts the new day, whose countdown runs to the next midnight.
        {kMinDateTime, midnight + seconds(5), midnight + seconds(5)},
        {midnight + seconds(5), midnight + hours(3), midnight + seconds(5)},
        {midnight + seconds(5), midnight + hours(25), midnight + hours(25)},
    };
    for (const Case& c : cases) EXPECT_EQ(trove::DayStart(login, c.shown, c.now), c.start);
    // From three hours after midnight to the next midnight are 21 hours, less the one second:
    // 20:59:59.
    const trove::Countdown next =
        trove::CountdownAt(midnight + hours(3), trove::DayStart(login, kMinDateTime, midnight + seconds(5)));
    EXPECT_FALSE(next.ended);
    EXPECT_NE(next.text.find("20:59:59"), std::string::npos) << next.text;
}

// The default limit means no limit, not a limit of zero. With a limit of 1, a count of 0 can still
// be bought and a count of 1 is sold out.
TEST_F(ResourceTroveRulesTest, ACrateBoughtUpToItsLimitIsSoldOut) {
    IAPStoreProduct pack;
    EXPECT_FALSE(trove::SoldOut(pack)) << "no limit";
    pack.Limit = 1;
    EXPECT_FALSE(trove::SoldOut(pack));
    pack.PurchasedCount = 1;
    EXPECT_TRUE(trove::SoldOut(pack));
}

}  // namespace
}  // namespace bluegray
