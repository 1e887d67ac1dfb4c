// The player's subscriptions: records read from the login and from pushes with their content
// lines, the perk set they grant, the collection's outcome by reply code, the kingdom pass's
// boosts, the sections that list subscription and gold packs, and the information panel's texts.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/game_manager.hpp"
#include "model/items/bonus_types.hpp"
#include "model/items/store_product_display.hpp"
#include "model/state/booster.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/perks.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "store/subscriptions/kingdom_pass.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "store/ui/cards/subscription_card_labels.hpp"
#include "store/ui/sections/subscription_sections.hpp"
#include "store/ui/subscriptions/ui_subscription_information.hpp"

namespace bluegray {
namespace {

using store::PlayerSubscriptions;

// 2026-12-28 12:00:00 UTC.
Clock::TimePoint Noon() {
    // sys_days counts whole days from the Unix epoch, so twelve hours are added to reach midday.
    // Every date in the tests is chosen relative to this moment: 13:00 on that day is still ahead,
    // 11:00 has passed.
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}.time_since_epoch() +
                            std::chrono::hours(12));
}

// boost::json::parse throws on malformed text, so a typo in one of the literals below ends its
// test with an exception instead of passing on a null node.
JsonNode Parse(const char* json) {
    return boost::json::parse(json);
}

// The code under test writes to the one Game instance that all tests in the process share. The
// fixture empties the parts it uses before and after each test, so that no result depends on the
// order of the tests.
class PlayerSubscriptionsTest : public ::testing::Test {
  protected:
    // With this lookup a term's text is its own key. Expected texts can therefore be written as
    // term keys, and no translation table has to be loaded.
    PlayerSubscriptionsTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        Game::Instance().PlayerSubscriptions.clear();
        Game::Instance().m_Perks->Clear();
    }
    // Active boosts and pack descriptions are cleared here but not in the constructor, so a test
    // that adds them relies on this cleanup. The user is not reset here; the test that sets one
    // drops it itself.
    ~PlayerSubscriptionsTest() override {
        Game::Instance().PlayerSubscriptions.clear();
        Game::Instance().m_Perks->Clear();
        Game::Instance().ActiveBoosts.clear();
        Game::Instance().m_storePacksInfo.clear();
        texts::SetTermLookup({});
    }
    // As a member, the clock is set before the constructor's body runs and released after the
    // destructor's body, so setup, test and cleanup all see noon.
    ScopedTestClock clock{Noon()};
};

// The day's gold is the base plus the increase for each month of the streak, held at the cap. The
// monthly line is separate: it appears when increase and cap are given, even if the increase is 0,
// and is missing when they are absent.
TEST_F(PlayerSubscriptionsTest, TheGoldLineFollowsTheIncreaseStreakAndCap) {
    struct Case {
        const char* rewards;
        int streak;
        std::vector<std::string> offering;  // texts of ProductOffering
        std::size_t monthly;
    };
    // First row: 100 + 5 * 50 = 350, cut to the cap of 300. Gold of 0 gives no line at all rather
    // than "0 Gold". In the last row a streak of -4 would give 100 - 200 = -100, but a negative
    // streak must not lower the gold, so the base of 100 stays.
    const Case cases[] = {
        {R"({"gold": 100, "increase": 50, "cap": 300})", 5, {"300 Gold"}, 1},
        {R"({"gold": 100})", 5, {"100 Gold"}, 0},
        {R"({"gold": 0})", 0, {}, 0},
        {R"({"gold": 100, "increase": 0, "cap": 300})", 2, {"100 Gold"}, 1},
        {R"({"gold": 100, "increase": 50, "cap": 300})", -4, {"100 Gold"}, 1},
    };
    for (const Case& c : cases) {
        // The streak goes in as a bare JSON number and the rewards as a whole object, so each
        // case's rewards text must be a complete JSON object by itself.
        const std::string json = std::string(R"({"storePackId": 9, "streak": )") + std::to_string(c.streak) +
                                 R"(, "rewards": )" + c.rewards + "}";
        const auto record = PlayerSubscriptions::FromPush(Parse(json.c_str()));
        std::vector<std::string> texts;
        // Only the texts are collected, in the record's order, so the comparison also fails on a
        // surplus line.
        for (const auto& line : record->ProductOffering) texts.push_back(line.displayText);
        EXPECT_EQ(texts, c.offering) << json;
        EXPECT_EQ(record->MontlyDynamic.size(), c.monthly) << json;
    }
}

// A login element and a push name the pack id, the collected flag and the expiry differently and
// write the date in different formats, yet both must fill the same record. Each reader gets values
// here that differ from the defaults, so a key that was not read shows up.
TEST_F(PlayerSubscriptionsTest, BothShapesReadTheirOwnKeysAndDates) {
    const auto login = PlayerSubscriptions::FromLoginElement(Parse(
        R"({"packId": 52, "collected": true, "finishAt": "2026-12-29 12:00:00", "streak": 3, "specialTitle": "t",
            "rewards": {"gold": 10, "perks": ["secondBuilder"]}})"));
    EXPECT_EQ(login->PackId, 52);
    EXPECT_TRUE(login->IsCollected);
    EXPECT_EQ(login->Streak, 3);
    // The expiry lies one day after the test clock, so the subscription is running.
    EXPECT_TRUE(login->IsActive());
    // The perks array in the rewards is what makes a subscription auto-renewable; the push further
    // down has empty rewards and is not.
    EXPECT_TRUE(login->IsAutoRenewableSubscription());
    EXPECT_EQ(
        login->ToString(),
        "[Subscription]: packId: 52, isCollected: true, specialTitle: t, expireDate: 2026-12-29 12:00:00");
    // A record without an expiry shows the zero date.
    EXPECT_EQ(
        store::Subscription{}.ToString(),
        "[Subscription]: packId: 0, isCollected: false, specialTitle: , expireDate: 0001-01-01 00:00:00");

    // This expiry is one hour before the test clock. The record must be inactive and still keep
    // its collected flag, as the two are independent.
    const auto pushed = PlayerSubscriptions::FromPush(Parse(
        R"({"storePackId": 812, "isCollected": true, "expirationDate": "2026-12-28T11:00:00.000Z", "rewards": {}})"));
    EXPECT_EQ(pushed->PackId, 812);
    EXPECT_TRUE(pushed->IsCollected);
    EXPECT_FALSE(pushed->IsActive());
    EXPECT_FALSE(pushed->IsAutoRenewableSubscription());
    // The login's keys mean nothing in a push.
    const auto wrongKeys = PlayerSubscriptions::FromPush(Parse(R"({"packId": 5, "collected": true})"));
    // Unknown keys are no error: the record is still made, with the default pack id 0 and the flag
    // unset.
    EXPECT_EQ(wrongKeys->PackId, 0);
    EXPECT_FALSE(wrongKeys->IsCollected);
}

// The reading order matters: perks are cleared once, then each element is stored before its perks
// are added. Both records are kept, but the expired one grants nothing.
TEST_F(PlayerSubscriptionsTest, AtLoginOnlyRunningSubscriptionsGrantTheirPerks) {
    const JsonNode running = Parse(
        R"({"packId": 52, "finishAt": "2026-12-30 12:00:00", "rewards": {"perks": ["secondBuilder"]}})");
    const JsonNode expired = Parse(
        R"({"packId": 812, "finishAt": "2026-12-01 12:00:00", "rewards": {"perks": ["secondResearch"]}})");
    // The perk held beforehand is the same one the expired element names. The single check that it
    // is unavailable at the end thus covers both the clearing and the refusal to grant perks of an
    // expired subscription.
    const JsonNode before = Parse(R"(["secondResearch"])");
    Game::Instance().m_Perks->Add(&before);
    PlayerSubscriptions::ReadClearPerks(JsonNode());
    for (const JsonNode* element : {&running, &expired}) {
        PlayerSubscriptions::ReadSubscription(*element);
        PlayerSubscriptions::ReadAddPerk(*element);
    }
    EXPECT_EQ(Game::Instance().PlayerSubscriptions.size(), 2u);
    EXPECT_TRUE(Game::Instance().m_Perks->IsPerkAvailable("secondBuilder"));
    EXPECT_FALSE(Game::Instance().m_Perks->IsPerkAvailable("secondResearch"));
}

// The login's "subscriptions" as the store reads them after the loader's row: the perks cleared, the
// first element of a pack id read into its record and perks, a later one of the same pack and the
// elements the loader reported (no object, a pack id that is no number) skipped without a report.
TEST_F(PlayerSubscriptionsTest, AtLoginTheFirstElementOfAPackIsReadAndTheLoadersSkipsStaySkipped) {
    // This perk is also named by the second element of pack 4 and by the element whose pack id is
    // an array. If the clearing failed, or either element were taken, the perk would be available
    // at the end.
    const JsonNode before = Parse(R"(["secondResearch"])");
    Game::Instance().m_Perks->Add(&before);
    LoginDataReaders readers;
    readers.Add({"subscriptions", login_places::player::Subscriptions, &PlayerSubscriptions::ReadLogin},
                "store");
    std::vector<std::string> reports;
    // Five elements go in and two records come out, for packs 4 and 52. The first element of pack
    // 4 has no perks and the second has, which makes it visible which of them was read.
    readers.Read(LoginMessage::Player, Parse(R"({"subscriptions": [
        {"packId": 4, "rewards": {}},
        {"packId": 4, "finishAt": "2026-12-30 12:00:00", "rewards": {"perks": ["secondResearch"]}},
        "no object",
        {"packId": [52], "finishAt": "2026-12-30 12:00:00", "rewards": {"perks": ["secondResearch"]}},
        {"packId": 52, "finishAt": "2026-12-30 12:00:00", "rewards": {"perks": ["secondBuilder"]}}]})"),
                 [&](std::string_view key, std::string_view error) {
                     reports.push_back(std::string(key) + ": " + std::string(error));
                 });
    EXPECT_EQ(Game::Instance().PlayerSubscriptions.size(), 2u);
    // ASSERT rather than EXPECT, because the next line dereferences the result of Find and must
    // not run on null.
    ASSERT_NE(PlayerSubscriptions::Find(4), nullptr);
    EXPECT_FALSE(PlayerSubscriptions::Find(4)->PerksJsonArray.has_value()) << "the first element of pack 4";
    EXPECT_TRUE(Game::Instance().m_Perks->IsPerkAvailable("secondBuilder"));
    EXPECT_FALSE(Game::Instance().m_Perks->IsPerkAvailable("secondResearch"));
    // The streamed message is evaluated only when the check fails, and then there is at least one
    // report, so front() is never called on an empty vector.
    EXPECT_TRUE(reports.empty()) << reports.front();
}

// A push does in one call what the login does in steps: it replaces the record of its pack, grants
// or withdraws the perks according to the expiry, and raises the update events.
TEST_F(PlayerSubscriptionsTest, APushStoresTheRecordMovesItsPerksAndRaisesTheEvents) {
    int packsUpdates = 0, perksUpdates = 0;
    // Subscription is here the handle that Subscribe returns, not store::Subscription, the
    // player's record. The callbacks refer to the two counters, which are declared first and so
    // outlive both handles.
    const Subscription a = GameManager::UpdateStorePacks.Subscribe([&] { ++packsUpdates; });
    const Subscription b = GameManager::UpdatePerks.Subscribe([&] { ++perksUpdates; });
    PlayerSubscriptions::OnSubscriptionUpdated(Parse(
        R"({"storePackId": 52, "expirationDate": "2026-12-30T12:00:00.000Z", "rewards": {"perks": ["secondBuilder"]}})"));
    EXPECT_TRUE(Game::Instance().m_Perks->IsPerkAvailable("secondBuilder"));
    // An expired record still is stored; its perks go.
    PlayerSubscriptions::OnSubscriptionUpdated(Parse(
        R"({"storePackId": 52, "expirationDate": "2026-12-01T12:00:00.000Z", "rewards": {"perks": ["secondBuilder"]}})"));
    EXPECT_FALSE(Game::Instance().m_Perks->IsPerkAvailable("secondBuilder"));
    ASSERT_NE(PlayerSubscriptions::Find(52), nullptr);
    // An empty perks array still counts as perks; no array raises no perks update.
    PlayerSubscriptions::OnSubscriptionUpdated(Parse(R"({"storePackId": 7, "rewards": {"perks": []}})"));
    PlayerSubscriptions::OnSubscriptionUpdated(Parse(R"({"storePackId": 8, "rewards": {"gold": 5}})"));
    EXPECT_TRUE(PlayerSubscriptions::Find(7)->IsAutoRenewableSubscription());
    // Each of the four pushes raises a packs update, whatever it contains.
    EXPECT_EQ(packsUpdates, 4);
    // The two pushes for pack 52 and the one for pack 7 carry a perks array and count; the one for
    // pack 8 has none. That gives 3, with the withdrawal of a perk counting as an update like the
    // grant.
    EXPECT_EQ(perksUpdates, 3);
}

TEST_F(PlayerSubscriptionsTest, OnlyCode200CollectsAndTheBodyNamesThePackAsANumber) {
    // The two overloads differ only in the JSON type of the id: an integer is written bare, a
    // string keeps its quotes. serialize adds no spaces, so the texts can be compared exactly.
    EXPECT_EQ(boost::json::serialize(PlayerSubscriptions::CollectBody(52)), R"({"packId":52})");
    EXPECT_EQ(boost::json::serialize(PlayerSubscriptions::CollectBody(std::string("52"))),
              R"({"packId":"52"})")
        << "the frame-stepped form carries the id as text";
    struct Case {
        int code;
        bool collected;
    };
    // Code 0 and the error codes are all treated alike: the function returns false and the record
    // stays uncollected.
    for (const Case c : {Case{200, true}, Case{500, false}, Case{0, false}, Case{409, false}}) {
        // Pushing the record anew in each round resets its collected flag. Otherwise the flag set
        // by the 200 case would still be there when the 500 case expects it unset.
        PlayerSubscriptions::OnSubscriptionUpdated(Parse(R"({"storePackId": 52, "rewards": {}})"));
        EXPECT_EQ(PlayerSubscriptions::ApplyCollectReply(52, c.code), c.collected) << c.code;
        EXPECT_EQ(PlayerSubscriptions::Find(52)->IsCollected, c.collected) << c.code;
    }
}

// The stages build on one another: a running pass, an ended pass, a running event with the castle
// in the super kingdom, and the same event with the castle outside it. ApplyBoosts is called after
// each change, since the boosts follow the state only then.
TEST_F(PlayerSubscriptionsTest, TheKingdomPassBoostAndTheSuperWondersBuffs) {
    Game& game = Game::Instance();
    game.m_User = std::make_shared<User>();
    const std::string pass(Booster::Name(Booster::CustomBoosters::kingdomPassBooster));
    // This buff exists before any event. The first stage can therefore show that it is left alone
    // without a running event, and the event stage that it ends up with the event's value, 7.
    game.AddActiveBoost(std::make_shared<Booster>(100u, 5u, "attackBuff", true));

    // The pass expires at 13:00, one hour after the test clock, so its boost has to be present.
    game.m_User->SetKingdomPass(Parse(R"({"fromKingdomId": 3, "expireAt": "2026-12-28 13:00:00"})"));
    store::KingdomPass::ApplyBoosts(game, {});
    ASSERT_NE(game.FindActiveBooster(pass), nullptr);
    EXPECT_NE(game.FindActiveBooster("attackBuff"), nullptr);  // no running event: untouched

    // The pass ends: its boost goes, its expiry stays.
    game.m_User->SetKingdomPass(Parse(R"({})"));
    store::KingdomPass::ApplyBoosts(game, {});
    EXPECT_EQ(game.FindActiveBooster(pass), nullptr);
    EXPECT_NE(game.m_User->KingdomPass.ExpireAt, kMinDateTime);

    store::KingdomPass::SuperWonder running{true, 600, {{"attackBuff", 7}, {"defenseBuff", 3}}, true};
    store::KingdomPass::ApplyBoosts(game, running);
    ASSERT_NE(game.FindActiveBooster("defenseBuff"), nullptr);
    EXPECT_EQ(game.FindActiveBooster("attackBuff")->BonusValue, 7u);
    EXPECT_TRUE(game.FindActiveBooster("defenseBuff")->IsGlobalBuff);
    // Only the castle flag changes; the event and its buff list stay as they were. That alone must
    // remove both buffs, including the one that was active before the event.
    running.castleInSuperKingdom = false;
    store::KingdomPass::ApplyBoosts(game, running);
    EXPECT_EQ(game.FindActiveBooster("attackBuff"), nullptr);
    EXPECT_EQ(game.FindActiveBooster("defenseBuff"), nullptr);
    // The user belongs to the shared Game instance and the fixture does not reset it, so it is
    // dropped here to keep it from the following tests.
    game.m_User.reset();
}

// A value of -1 for the replaced pack means that the pack replaces none. The bundle flag picks the
// derived type, because the sections treat art-bundle packs and plain ones differently.
std::shared_ptr<IAPStoreProduct> Pack(const std::string& id, int position, int replaces = -1,
                                      bool bundle = false) {
    auto pack = bundle ? std::make_shared<IAPStoreProductAssetBundle>() : std::make_shared<IAPStoreProduct>();
    pack->ProductBackEndId = id;
    pack->Position = position;
    pack->PackToReplace = replaces;
    return pack;
}

// A star after the id marks a pack that is ready to collect. That distinguishes a held
// subscription from an offer with the same id, and as the order is kept, comparing the lists
// checks the sorting too.
std::vector<std::string> Ids(const store::SubscriptionSections::Packs& packs) {
    std::vector<std::string> ids;
    for (const auto& pack : packs) ids.push_back(pack->ProductBackEndId + (pack->ReadyToCollect ? "*" : ""));
    return ids;
}

// The number of a held record's daily lines decides its section: 52 and 70 have one, 71 gets two,
// 72 has none. In the resources, "31" leads with position -1; at position 0 the collectable "52*"
// and "70*" come before the offer "30".
TEST_F(PlayerSubscriptionsTest, SectionsSplitHeldSubscriptionsByTheirDailyLines) {
    Game& game = Game::Instance();
    // A held record is shown only if its pack has a description here. Pack 99 is pushed below but
    // is deliberately missing from this list.
    for (const char* id : {"52", "70", "71", "72"}) game.m_storePacksInfo.Add(JsonObject{{"internalId", id}});
    PlayerSubscriptions::OnSubscriptionUpdated(Parse(R"({"storePackId": 52, "rewards": {"gold": 10}})"));
    PlayerSubscriptions::OnSubscriptionUpdated(Parse(R"({"storePackId": 70, "rewards": {"gold": 10}})"));
    PlayerSubscriptions::OnSubscriptionUpdated(
        Parse(R"({"storePackId": 71, "rewards": {"gold": 10, "increase": 1, "cap": 20, "perks": []}})"));
    // 72 without gold: no daily line; 99 without a pack description: left out everywhere.
    PlayerSubscriptions::OnSubscriptionUpdated(Parse(R"({"storePackId": 72, "rewards": {}})"));
    PlayerSubscriptions::OnSubscriptionUpdated(Parse(R"({"storePackId": 99, "rewards": {"gold": 1}})"));
    auto& records = game.PlayerSubscriptions;
    // The rewards of pack 71 yield just one gold line, so the line is doubled by hand to move the
    // pack from the resources to the subscriptions list.
    records[71]->ProductOffering.push_back(records[71]->ProductOffering.front());  // two daily lines
    // The held records are gathered after all pushes and after the doubling, so that the sections
    // below see both.
    const auto held = store::SubscriptionSections::HeldRecords();

    using S = store::SubscriptionSections;
    // The held "52" stands in for its offer (an offer that is no art-bundle pack does not count);
    // "812" neither offered nor held.
    EXPECT_EQ(Ids(S::AutoRenewable({Pack("52", 1)}, held)), (std::vector<std::string>{"52*"}));
    // Offered as art bundles, both fixed packs are listed by position, 1 before 2, although they
    // are passed the other way round. "52" has no star here: the offer itself is shown, not the
    // held pack.
    EXPECT_EQ(Ids(S::AutoRenewable({Pack("812", 2, -1, true), Pack("52", 1, -1, true)}, held)),
              (std::vector<std::string>{"52", "812"}));
    // One daily line: resources (collectable first at equal positions, the fixed roles too); two:
    // the subscriptions list, which leaves the fixed roles to their own section. Of the offers,
    // only art-bundle packs show ("32" and "81" are not).
    EXPECT_EQ(Ids(S::Resources({Pack("30", 0, -1, true), Pack("31", -1, -1, true), Pack("32", 0)}, held)),
              (std::vector<std::string>{"31", "52*", "70*", "30"}));
    // "71*" is held with two daily lines and "80" is an art-bundle offer. The offer "52" is left
    // out as a fixed role, "81" as a plain pack, and the held 70 because it has a single line.
    EXPECT_EQ(
        Ids(S::SubscriptionsList({Pack("52", 0, -1, true), Pack("80", 0, -1, true), Pack("81", 0)}, held)),
        (std::vector<std::string>{"71*", "80"}));
}

TEST_F(PlayerSubscriptionsTest, AGoldPackReplacesAnotherAndAnExpiredOneNone) {
    using S = store::SubscriptionSections;
    // PackToReplace is a number while the back-end id is text: pack "11" names 10 and so pushes
    // out pack "10".
    const auto a = Pack("10", 1), b = Pack("11", 2, 10), kept = Pack("12", 3, -1);
    EXPECT_EQ(Ids(S::GoldPacks({a, b, kept})), (std::vector<std::string>{"11", "12"}));
    // This pack would replace "12" and would come first by its position, 0. Having run out one
    // second before the test clock, it must neither be listed nor take "12" away.
    auto expired = Pack("13", 0, 12);
    expired->HasTimer = true;
    expired->ExpireTime = Noon() - std::chrono::seconds(1);
    EXPECT_EQ(Ids(S::GoldPacks({kept, expired})), (std::vector<std::string>{"12"}));
}

// The texts depend on the pack id: "52" and "812" have their own titles and information terms, and
// an empty id gives an empty title. The flag of InfoTerm chooses between the Android and the iOS
// wording.
TEST_F(PlayerSubscriptionsTest, ThePanelsTitleOfferLabelsAndDaysLeft) {
    using R = store::SubscriptionPanelRules;
    EXPECT_EQ(R::Title("52", 3), "autoRenewableSubscriptionMoreTitle");  // terms are their keys here
    EXPECT_TRUE(R::ShowsSubTitle("52"));
    EXPECT_EQ(R::Title("812", 3), "autoRenewableSubscriptionBenefits");
    EXPECT_FALSE(R::ShowsSubTitle("812"));
    EXPECT_EQ(R::Title("", 3), "");
    EXPECT_EQ(R::InfoTerm("52", false), "autoRenewableSubscriptionInfoTextAndroid");
    EXPECT_EQ(R::InfoTerm("812", true), "autoRenewableSubscriptionResearchInfoTextiOS");

    // A pack without a streak is offered the free week, but only for "52". With a streak of 2 the
    // button turns to the plain subscribe term, which "812" shows from the start.
    auto builder = Pack("52", 1);
    builder->SetPrice("$4.99");
    EXPECT_EQ(R::ForOffer(*builder).buttonTerm, "autoRenewableSubscriptionOneWeekFree");
    builder->Streak = 2;
    EXPECT_EQ(R::ForOffer(*builder).buttonTerm, "autoRenewableSubscriptionSubscribe");
    EXPECT_EQ(R::ForOffer(*builder).price, "$4.99");
    auto research = Pack("812", 1);
    EXPECT_EQ(R::ForOffer(*research).buttonTerm, "autoRenewableSubscriptionSubscribe");

    // Part days are rounded up: 36 hours are 1.5 days and give 2, while exactly 48 hours stay at
    // 2. A date in the past gives 0, not a negative number.
    EXPECT_EQ(R::DaysLeft(Noon() + std::chrono::hours(36)), 2);
    EXPECT_EQ(R::DaysLeft(Noon() + std::chrono::hours(48)), 2);
    EXPECT_EQ(R::DaysLeft(Noon() - std::chrono::hours(1)), 0);
}

TEST_F(PlayerSubscriptionsTest, TheSecondBuildersTitleCountsTheMonthsInARow) {
    // The fixture's lookup returns bare keys, which have no placeholder to fill. This one gives
    // the title a {MONTH}, so that the inserted number can be seen.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "autoRenewableSubscriptionMoreTitle" ? std::string("Month {MONTH}") : std::string(key);
    });
    // The fourth month in a row (streak 3), and the first.
    EXPECT_EQ(store::SubscriptionPanelRules::Title("52", 3), "Month 4");
    // The streak counts the months before the current one, so the title shows streak + 1: a streak
    // of 0 reads as month 1.
    EXPECT_EQ(store::SubscriptionPanelRules::Title("52", 0), "Month 1");
    EXPECT_EQ(store::SubscriptionPanelRules::Title("812", 3), "autoRenewableSubscriptionBenefits");
}

// The blocks come in a fixed order: perks and bonuses, the daily loot, then the monthly additions.
// The last block, title included, is left out when there are no monthly lines, while the first two
// keep their titles even when empty.
TEST_F(PlayerSubscriptionsTest, ThePanelsBlocksShowEachLineWithItsIcon) {
    using R = store::SubscriptionPanelRules;
    using Kind = StoreProductDisplay::TypeException;
    const StoreProductDisplay perk("Second builder", "", "", "", true, 1, Kind::SecondBuilder, "", -1);
    // A bonus of 5 % growing 1 a month up to 10: 8 % in month 3.
    const StoreProductDisplay bonus("Attack", "5", "", "%", false, 4, "", 5, 1, 10, Kind::Bonus, "");
    const StoreProductDisplay gold("120 Gold", "", "gold_l", "", false, -1, Kind::Gold, "", -1);
    const StoreProductDisplay item("1 Speed-up", "", "speedup_5m", "", false, 1001, Kind::None, "", -1);
    // This display carries two texts, "120 Gold" and "+10 a month". The block of monthly additions
    // must show the second one, with the icon of the gold.
    const StoreProductDisplay monthlyGold("120 Gold", "", "gold_l", "", false, -1, "+10 a month", 100, 10,
                                          120, Kind::Gold, "");
    // The numbers 1 and 4 are the ones given to the perk and the bonus above. Either lookup may
    // find nothing, in which case the row is expected to have an empty icon name.
    const auto perkIcon = Perks::GetPerkImageDetails(1);
    const auto bonusIcon = BonusTypes::GetBonusImageDetails(4);
    // The third value marks a title row; rows that leave it out are ordinary lines. The bonus row
    // is calculated for month 3: 5 + 3 * 1 = 8, still below its limit of 10.
    const std::vector<R::Row> base{
        {"autoRenewableSubscriptionBaseBonuses", "", true},
        {"Second builder", perkIcon ? perkIcon->ImageName : ""},
        {"8% Attack", bonusIcon ? bonusIcon->ImageName : ""},
        {"autoRenewableSubscriptionDailyLoot", "", true},
        {"120 Gold", "gold_l"},
        {"1 Speed-up", "speedup_5m"},
    };
    EXPECT_EQ(R::Rows({perk}, {bonus}, {gold, item}, {}, 3), base) << "no monthly lines: two blocks";
    std::vector<R::Row> all = base;
    all.push_back({"autoRenewableSubscriptionAdditionalBuffsTitle", "", true});
    all.push_back({"+10 a month", "gold_l"});
    EXPECT_EQ(R::Rows({perk}, {bonus}, {gold, item}, {monthlyGold}, 3), all);
    // An empty block shows its title alone.
    EXPECT_EQ(R::Rows({}, {}, {}, {}, 0),
              (std::vector<R::Row>{{"autoRenewableSubscriptionBaseBonuses", "", true},
                                   {"autoRenewableSubscriptionDailyLoot", "", true}}));
}

TEST_F(PlayerSubscriptionsTest, ThePanelsLinksAndManagementPageFollowThePlatformStore) {
    using R = store::SubscriptionPanelRules;
    // The expected text includes the separators: blank lines around the pair and two tabs between
    // the links. The management link is appended after this text, so both checks below can share
    // it.
    const std::string legal =
        "\n\n<link=https://t.example><u><color=#FFCE54>TermsOfService</color></u></link>\t\t"
        "<link=https://p.example><u><color=#FFCE54>PrivacyPolicy</color></u></link>\n\n";
    // The phone maker's store manages subscriptions in the device's settings: no management link.
    EXPECT_EQ(R::LegalLinks("https://t.example", "https://p.example", true, "https://m.example"), legal);
    EXPECT_EQ(
        R::LegalLinks("https://t.example", "https://p.example", false, "https://m.example"),
        legal + "<link=https://m.example><u><color=#FFCE54>Manage subscriptions</color></u></link>\n\n");

    struct Case {
        std::string named, product, page;
    };
    const Case cases[] = {
        {"https://store.example/sub", "bg.sub.research", "https://store.example/sub"},
        // Without a page of its own: the store's page of that very product, never another's.
        {"", "bg.sub.research",
         "https://play.google.com/store/account/subscriptions?sku=bg.sub.research&package=com.example.game"},
    };
    // A page named for the product wins. Only when that name is empty is the address put together
    // from the product id and the application's package name.
    for (const Case& c : cases) EXPECT_EQ(R::ManagementPage(c.named, c.product, "com.example.game"), c.page);
}

// The platform's answer can only add the news of a cancellation. That state needs a store that is
// ready and a subscription that is active but no longer renewing; the other answers of a ready
// store give Subscribed.
TEST_F(PlayerSubscriptionsTest, ThePlatformStoresAnswerGivesTheHeldSubscriptionsState) {
    using R = store::SubscriptionPanelRules;
    using State = SubscriptionProductState;
    struct Case {
        bool ready, active, autoRenewing;
        std::optional<State> state;
    };
    const Case cases[] = {
        {false, true, false, std::nullopt},  // a store that does not know it changes nothing
        {true, true, true, State::Subscribed},   {true, true, false, State::CanceledAndStillActive},
        {true, false, false, State::Subscribed},  // lapsed at the store: the server's record decides
        {true, false, true, State::Subscribed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(R::StateFromPlatform(c.ready, c.active, c.autoRenewing), c.state)
            << c.ready << c.active << c.autoRenewing;
    }
    // The notice is two terms separated by a blank line. As terms are bare keys here, the number
    // of days leaves no trace in the text, and only the joining is checked.
    EXPECT_EQ(R::CancellationNotice(2),
              "autoRenewableSubscriptionCollectCancellationNotice1\n\nautoRenewableSubscriptionCollectCancell"
              "ationNotice2");
}

// The labels depend on the pack id, the streak, the last subscription date with its extension, and
// the ready and collected flags. Once a pack is held, free offer and price are hidden, though the
// price text is still filled in.
TEST_F(PlayerSubscriptionsTest, TheFixedSubscriptionCardsLabelsFollowThePacksHistory) {
    struct Case {
        const char* name;
        std::string id;
        std::int32_t streak;
        std::optional<Clock::TimePoint> last;  // the last subscription date
        bool ready, collected;
        bool free, price;
        std::string priceText, monthly, buy;
        bool collect, largeInfo;
    };
    const std::string sub = "autoRenewableSubscriptionSubscribe",
                      again = "autoRenewableSubscriptionReSubscribe";
    const std::string first = "autoRenewableSubscription1stMonthBenefits";
    // A lapse past the extension falls back to the first-month and subscribe texts of a new
    // customer, but without the free offer and the price. A held pack shows the collect button
    // until it is collected, then the large information button instead.
    const Case cases[] = {
        {"builder never subscribed", "52", 0, std::nullopt, false, false, true, true,
         "autoRenewableSubscriptionLaterPrice", first, sub, false, false},
        {"builder lapsed within its extension", "52", 3, Noon() - std::chrono::hours(1), false, false, false,
         true, "autoRenewableSubscriptionBenefitsInformation", "autoRenewableSubscriptionCustomBenefits",
         again, false, false},
        {"builder lapsed past its extension", "52", 3, Noon() - std::chrono::hours(3), false, false, false,
         false, "", first, sub, false, false},
        {"builder held", "52", 0, std::nullopt, true, false, false, false,
         "autoRenewableSubscriptionLaterPrice", first, sub, true, false},
        {"builder held and collected", "52", 0, std::nullopt, true, true, false, false,
         "autoRenewableSubscriptionLaterPrice", first, sub, false, true},
        {"research never subscribed", "812", 0, std::nullopt, false, false, false, true,
         "autoRenewableSubscriptionPrice", "", sub, false, false},
        {"research within its extension", "812", 1, Noon() - std::chrono::hours(1), false, false, false, true,
         "autoRenewableSubscriptionPrice", "", again, false, false},
        {"research held", "812", 0, std::nullopt, true, false, false, false, "autoRenewableSubscriptionPrice",
         "", sub, true, false},
    };
    for (const Case& c : cases) {
        auto pack = Pack(c.id, 1);
        pack->Streak = c.streak;
        if (c.last) pack->LastSubscriptionDate = *c.last;
        // The extension is given in seconds, here two hours. A last date one hour before noon is
        // still within it, until 13:00; one three hours before noon ran out at 11:00.
        pack->StreakExtension = 2 * 3600;
        pack->ReadyToCollect = c.ready;
        pack->IsCollected = c.collected;
        const auto labels = store::SubscriptionCardLabelsOf(*pack, Noon(), "Bob");
        // The labels are optional and are dereferenced below, so a missing value has to end the
        // test here.
        ASSERT_TRUE(labels.has_value()) << c.name;
        EXPECT_EQ(labels->freeShown, c.free) << c.name;
        EXPECT_EQ(labels->priceShown, c.price) << c.name;
        EXPECT_EQ(labels->priceText, c.priceText) << c.name;
        EXPECT_EQ(labels->monthlyBenefitsText, c.monthly) << c.name;
        EXPECT_EQ(labels->buyTerm, c.buy) << c.name;
        EXPECT_EQ(labels->collectShown, c.collect) << c.name;
        EXPECT_EQ(labels->largeMoreInfoShown, c.largeInfo) << c.name;
    }
    // Only the fixed subscriptions have such labels; another id, such as "53", gives an empty
    // optional rather than default texts.
    EXPECT_FALSE(store::SubscriptionCardLabelsOf(*Pack("53", 1), Noon(), "Bob").has_value());
}

}  // namespace
}  // namespace bluegray
