// The store manager against the platform store's stand-in: the product query and the price copy,
// the right-to-left price, the choice of the full-screen pack and the welcome day, and one purchase
// at a time with every way a purchase ends.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/localization/localization.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/store/settings.hpp"
#include "store/manager/iap_store_manager.hpp"
#include "store/manager/store_pack_refresh.hpp"
#include "store/store_module.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using store::IAPStoreManager;
using Packs = IAPStoreManager::Packs;

// Covers the ways a purchase can end: p.gold succeeds after a second, p.once is cancelled and
// p.fail fails, both without a delay. p.sub carries a subscription. The query itself takes a
// second, which lets a test look at the packs before any price has come.
constexpr const char* kManagerCatalogue = R"({"store": "android", "queryDelaySeconds": 1, "products": [
  {"productId": "p.gold", "price": "$4.99", "currencyCode": "USD", "purchase": {"outcome": "success", "delaySeconds": 1}},
  {"productId": "p.once", "price": "$2.99", "currencyCode": "USD", "purchase": {"outcome": "cancel"}},
  {"productId": "p.fail", "price": "$1.99", "currencyCode": "USD", "purchase": {"outcome": "failure"}},
  {"productId": "p.sub", "price": "$9.99", "currencyCode": "USD",
   "subscription": {"active": true, "autoRenewing": true, "managementUrl": "https://store.example/p.sub"}}]})";

// 2026-12-28 12:00:00 UTC.
Clock::TimePoint ManagerNoon() {
    // Noon leaves twelve hours to midnight, so the welcome-day test can add 11 hours and stay in
    // the day, or 12 hours and a second and leave it.
    return Clock::TimePoint(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}.time_since_epoch() +
                            std::chrono::hours(12));
}

// Only building type 1 has the level, and any other type gives 0, so asking for the wrong building
// would keep the welcome pack away. The level is open to change so that a test can raise it
// midway.
struct FakeCastle : CityBuildingsPort {
    std::int32_t level = 9;
    std::int32_t GetBuildingLevel(std::int32_t type) const override { return type == 1 ? level : 0; }
};

// Keeps the names in the order they were tracked, so a test can check both what was sent and that
// nothing followed.
struct RecordedServices : ServicesPort {
    std::vector<std::string> events;
    void TrackAttributionEvent(const std::string& name) override { events.push_back(name); }
};

// Makes the art-bundle kind of pack, the only kind the full-screen choice accepts. Tier and
// position decide between several of them.
std::shared_ptr<IAPStoreProduct> BundlePack(std::string id, std::int32_t tier, std::int32_t position) {
    auto pack = std::make_shared<IAPStoreProductAssetBundle>();
    pack->ProductBackEndId = std::move(id);
    pack->TierType = tier;
    pack->Position = position;
    return pack;
}

// Much of the store's state lives in process-wide objects, so the constructor resets the platform
// store and the loaded flag before the manager is made, and the destructor empties the lists
// again. Without that, packs or prices from one test would reach the next.
class StoreManagerTest : public testing::SceneTest {
  protected:
    StoreManagerTest() {
        clockFollowsFrames = &clock;
        BuildScene<StoreModule>();
        controller = MakeController();
        Steps(2);
        pushes.DefineAll(recorder);
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        InAppStore::Instance().Reset();
        auto user = std::make_shared<User>();
        // The id is the first part of the key under which the welcome day is stored,
        // "1001_welcomeScreenPromoTime".
        user->Id = 1001;
        // A side is chosen from the start because a popup is held back while the player has none.
        user->PlayerSide = PlayerSide::North;
        Game::Instance().m_User = user;
        GameManager::isStoreLoaded = false;
        manager = IAPStoreManager::Ensure();
    }
    ~StoreManagerTest() override {
        InAppStore::Instance().Reset();
        Game::Instance().m_storePacksInfo.clear();
        Game::Instance().m_InAppPurchaseStoreItems.clear();
        Game::Instance().GameStorePacks.clear();
        Game::Instance().GameProducts.clear();
        GameManager::isStoreLoaded = false;
        IAPStoreManager::currencyCode.clear();
        texts::SetTermLookup({});
    }
    // Writes two records that must agree: the pack info that ties the internal id to the android
    // product, and the configured store pack. The id goes into the JSON as a number and through
    // stoi, so it has to be numeric text.
    static void Configure(const std::string& id, const std::string& product, bool subscription = false) {
        Game::Instance().m_storePacksInfo.Add(boost::json::parse(
            R"({"internalId": )" + id + R"(, "externalId": {"android": ")" + product + "\"}}"));
        Game::Instance().GameStorePacks.push_back({product, std::stoi(id), subscription});
    }
    // Returns what had been reported when PurchaseProduct came back, or nothing if the purchase
    // was still running. The callback writes to a local variable, so use this only for a purchase
    // that ends within the call.
    std::optional<bool> Buy(const std::shared_ptr<IAPStoreProduct>& pack) {
        std::optional<bool> ended;
        manager->PurchaseProduct(pack,
                                 [&ended](bool ok, const std::shared_ptr<IAPStoreProduct>&) { ended = ok; });
        return ended;
    }

    ScopedTestClock clock{ManagerNoon()};
    GameManager* controller = nullptr;
    IAPStoreManager* manager = nullptr;
    testing::PushRecorder recorder;
};

// The packs and the catalogue arrive separately. The packs come first and stay without a price
// until the query has answered, after which the prices are copied onto them.
TEST_F(StoreManagerTest, PricesWaitForTheCatalogueAndComeWithinAFrameOfItsAnswer) {
    ASSERT_TRUE(InAppStore::Instance().LoadText(kManagerCatalogue));
    Configure("1", "p.gold");
    Configure("2", "p.sub", true);
    // The pack is configured but its product is not in the catalogue, so its price must stay empty
    // without holding up the other two.
    Configure("3", "p.unknown");
    IAPStoreManager::GetGameProducts();
    recorder.Push("onRefreshStorePacks", R"([{"internalId": 1}, {"internalId": 2}, {"internalId": 3}])");
    // Three frames deliver the push but fall short of the query's one-second delay.
    Steps(3);
    const auto& packs = Game::Instance().m_InAppPurchaseStoreItems;
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0]->price, "") << "the catalogue has not answered";
    EXPECT_FALSE(manager->ProductsLoadedFromStore());
    EXPECT_FALSE(GameManager::isStoreLoaded);
    Steps(8);  // the catalogue answers after a second
    ASSERT_TRUE(GameManager::isStoreLoaded);
    // The loaded flag is raised first and the copy may follow a frame later, hence one more step
    // before the prices are read.
    Steps(1);
    EXPECT_EQ(packs[0]->price, "$4.99");
    EXPECT_EQ(packs[1]->price, "$9.99");
    EXPECT_EQ(packs[2]->price, "") << "a product the catalogue lacks";
    EXPECT_TRUE(manager->ProductsLoadedFromStore());
    EXPECT_EQ(IAPStoreManager::currencyCode, "USD");
    // Three products were configured, but only the two the catalogue knows are kept.
    EXPECT_EQ(Game::Instance().GameProducts.size(), 2u);

    // A later refresh copies at once onto the new packs.
    recorder.Push("onRefreshStorePacks", R"([{"internalId": 2}])");
    // The catalogue is loaded by now, so the new pack gets its price without another second's
    // wait.
    Steps(2);
    EXPECT_EQ(Game::Instance().m_InAppPurchaseStoreItems.at(0)->price, "$9.99");
}

// No catalogue is loaded here, so the query has nothing to answer with. Twenty frames are more
// than the other test needed for its answer, so a late change would show.
TEST_F(StoreManagerTest, WithoutACatalogueNothingChanges) {
    Configure("1", "p.gold");
    IAPStoreManager::GetGameProducts();
    recorder.Push("onRefreshStorePacks", R"([{"internalId": 1}])");
    Steps(20);
    EXPECT_FALSE(GameManager::isStoreLoaded);
    EXPECT_EQ(Game::Instance().m_InAppPurchaseStoreItems.at(0)->price, "");
    EXPECT_FALSE(manager->ProductsLoadedFromStore());
}

// The price is taken apart into its number and its symbol, and the symbol, turned by FixRTL, goes
// in front. Where it stood before makes no difference: "9.99 $" and "$9.99" give the same text. In
// the third case the dot inside the currency's letters goes with the digits, which gives "9.99."
// and leaves the letters joined. Without right-to-left the price is left alone.
TEST_F(StoreManagerTest, ARightToLeftPriceIsWrittenSymbolFirst) {
    const struct {
        const char* price;
        bool rtl;
        std::string text;
    } cases[] = {
        {"9.99 $", true, Localization::FixRTL("$") + " 9.99"},
        {"$9.99", true, Localization::FixRTL("$") + " 9.99"},
        {"9.99 \xD8\xB1.\xD8\xB3", true, Localization::FixRTL("\xD8\xB1\xD8\xB3") + " 9.99."},
        {"9.99 $", false, "9.99 $"},
    };
    // The expected texts call FixRTL themselves, so they check the order of the parts and not how
    // it turns the letters.
    for (const auto& c : cases) EXPECT_EQ(IAPStoreManager::PriceText(c.price, c.rtl), c.text) << c.price;
}

// The tier is equal throughout, so the position decides first: b and c at 1 come before a at 2.
// Between those two, c wins because it ends in one hour and b in two.
TEST_F(StoreManagerTest, ThePopupByTierPositionAndTimeLeft) {
    auto a = BundlePack("a", 1, 2);
    auto b = BundlePack("b", 1, 1);
    auto c = BundlePack("c", 1, 1);
    auto plain = std::make_shared<IAPStoreProduct>();
    plain->IsShowPopup = true;
    for (const auto& pack : {a, b, c}) pack->IsShowPopup = true;
    b->EndDate = Clock::ServerNow() + std::chrono::hours(2);
    c->EndDate = Clock::ServerNow() + std::chrono::hours(1);
    // The plain pack is marked as a popup and stands first in the list, yet it must be passed
    // over.
    EXPECT_EQ(IAPStoreManager::PopupPack({plain, a, b, c}), c);
    EXPECT_EQ(IAPStoreManager::PopupPack({a, b}), b);
    EXPECT_EQ(IAPStoreManager::PopupPack({plain}), nullptr) << "only art-bundle packs";
}

TEST_F(StoreManagerTest, TheWelcomeDayTurnsAtTheServersMidnight) {
    // Asking has an effect: with no day stored the call answers true and also writes the current
    // day, so the same question gives false afterwards.
    EXPECT_TRUE(IAPStoreManager::IsNewWelcomeDay(Clock::ServerNow())) << "no day yet: written now";
    // What is stored is the day's midnight in seconds, not the moment of the call, so noon on the
    // 28th becomes 00:00 on the 28th.
    EXPECT_EQ(Settings::Instance().GetInt("1001_welcomeScreenPromoTime"),
              std::chrono::duration_cast<std::chrono::seconds>(
                  std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}.time_since_epoch())
                  .count());
    // 23:00 is still the same day; the next check, one second past midnight, is not, though only
    // about twelve hours have gone by.
    EXPECT_FALSE(IAPStoreManager::IsNewWelcomeDay(Clock::ServerNow() + std::chrono::hours(11)));
    EXPECT_TRUE(IAPStoreManager::IsNewWelcomeDay(Clock::ServerNow() + std::chrono::hours(12) +
                                                 std::chrono::seconds(1)));
    // Text under the same key cannot be read as a number of seconds, so it is treated like a
    // missing day.
    Settings::Instance().SetString("1001_welcomeScreenPromoTime", "12/28/2026 00:00:00");
    EXPECT_TRUE(IAPStoreManager::IsNewWelcomeDay(Clock::ServerNow()))
        << "an older client's date text counts as none";
}

// Takes the conditions one at a time, each step removing one obstacle, so that an empty result has
// a single cause.
TEST_F(StoreManagerTest, AWelcomePackWaitsForItsCastleLevelAndAQuietDay) {
    // The fake is declared before the port that refers to it, so it is destroyed after the port
    // has let go of it.
    FakeCastle castle;
    testing::ScopedPort<CityBuildingsPort> castlePort{castle};
    auto welcome = BundlePack("w", 1, 1);
    welcome->IsWelcomeScreen = true;
    welcome->WelcomeScreenCastleLevel = 10;
    Game::Instance().m_InAppPurchaseStoreItems = {welcome};
    // A day two days back makes today a new one, so the day is not what holds the pack back in the
    // checks that follow.
    IAPStoreManager::RecordWelcomeDay(Clock::ServerNow() - std::chrono::days(2));
    manager->CheckForFullScreenPromo();
    Steps(2);
    EXPECT_EQ(manager->ShownFullScreenPack(), nullptr) << "castle 9";

    // The castle now meets the pack's level, which leaves the incoming attack as the only
    // obstacle.
    castle.level = 10;
    auto attack = std::make_shared<IncomingMarch>();
    attack->MarchType = March::Type::Attack;
    controller->PlayerIncomingMarches().push_back(attack);
    manager->CheckForCastleWelcomePack(10);
    Steps(2);
    EXPECT_EQ(manager->ShownFullScreenPack(), nullptr) << "an attack is coming";

    controller->PlayerIncomingMarches().clear();
    // The castle stays at 10, but the level passed in is 9 and must equal the pack's own level, so
    // nothing shows.
    manager->CheckForCastleWelcomePack(9);
    Steps(2);
    EXPECT_EQ(manager->ShownFullScreenPack(), nullptr) << "not the level's pack";
    manager->CheckForCastleWelcomePack(10);
    Steps(2);
    EXPECT_EQ(manager->ShownFullScreenPack(), welcome);
    // Showing the pack records today. The day had been two days old, so only the showing can have
    // turned the answer to false.
    EXPECT_FALSE(IAPStoreManager::IsNewWelcomeDay(Clock::ServerNow())) << "the day is used";
}

TEST_F(StoreManagerTest, APopupShowsWhateverTheDayAndUsesItUp) {
    auto popup = BundlePack("p", 1, 1);
    popup->IsShowPopup = true;
    // An old day is written first, so the false answer at the end proves that showing the popup
    // stored today.
    IAPStoreManager::RecordWelcomeDay(Clock::ServerNow() - std::chrono::days(3));
    Game::Instance().m_InAppPurchaseStoreItems = {popup};
    Game::Instance().m_User->PlayerSide = PlayerSide::None;
    // The request is made once, while the player has no side, and must be kept until one is
    // chosen. The test doesn't ask again after setting the side.
    manager->CheckForFullScreenPromo();
    Steps(3);
    EXPECT_EQ(manager->ShownFullScreenPack(), nullptr) << "the player has not chosen a side yet";
    Game::Instance().m_User->PlayerSide = PlayerSide::South;
    // A single frame after the choice is enough for the waiting popup to appear.
    Steps(1);
    EXPECT_EQ(manager->ShownFullScreenPack(), popup);
    EXPECT_FALSE(IAPStoreManager::IsNewWelcomeDay(Clock::ServerNow()));
}

// The gold purchase stays open for a second, and two others are tried in that time. Both must be
// refused at once without reaching the platform store.
TEST_F(StoreManagerTest, OnePurchaseAtATimeAndEveryEndClearsTheFlag) {
    ASSERT_TRUE(InAppStore::Instance().LoadText(kManagerCatalogue));
    RecordedServices services;
    testing::ScopedPort<ServicesPort> servicesPort{services};
    auto gold = std::make_shared<IAPStoreProduct>();
    gold->ProductId = "p.gold";
    gold->IsUniqueOffer = true;
    auto once = std::make_shared<IAPStoreProduct>();
    once->ProductId = "p.once";
    once->IsUniqueOffer = true;

    std::optional<bool> first;
    // The result comes only after some frames, so the callback writes to a variable of the test
    // itself instead of going through Buy.
    manager->PurchaseProduct(gold,
                             [&first](bool ok, const std::shared_ptr<IAPStoreProduct>&) { first = ok; });
    EXPECT_TRUE(manager->IsTransactionInProgress());
    EXPECT_EQ(Buy(once), false) << "refused at once while one runs";
    EXPECT_FALSE(once->IsAvailable());
    std::optional<bool> byId;
    manager->PurchaseProductWithId("p.fail", [&byId](bool ok, const std::string&) { byId = ok; });
    EXPECT_EQ(byId, false);
    // Only the first purchase was handed to the platform store; the two refused ones left no
    // attempt.
    EXPECT_EQ(InAppStore::Instance().PurchaseAttempts(), std::vector<std::string>{"p.gold"});
    // Twelve frames cover the one-second delay of p.gold.
    Steps(12);
    EXPECT_EQ(first, true);
    EXPECT_FALSE(gold->IsAvailable()) << "a unique offer that went through";
    EXPECT_FALSE(manager->IsTransactionInProgress());
    // The event is sent once for the success and not for the refusals.
    EXPECT_EQ(services.events, std::vector<std::string>{"validateTransaction"});

    // Cancelled and failed: reported false, the flag cleared, nothing tracked.
    const struct { const char* product; } ends[] = {{"p.once"}, {"p.fail"}, {"p.nowhere"}};
    // The last product is not in the catalogue at all, and has to end like a failure instead of
    // leaving the purchase open.
    for (const auto& end : ends) {
        std::optional<bool> ended;
        manager->PurchaseProductWithId(end.product, [&ended](bool ok, const std::string&) { ended = ok; });
        // None of these ends has a delay, so two frames are enough.
        Steps(2);
        EXPECT_EQ(ended, false) << end.product;
        // The result alone proves little, since a refusal while another purchase runs is also
        // false. The cleared flag shows that the purchase ended and that the next one in the loop
        // can start.
        EXPECT_FALSE(manager->IsTransactionInProgress()) << end.product;
    }
    // Still only the event of the gold purchase.
    EXPECT_EQ(services.events.size(), 1u);
}

TEST_F(StoreManagerTest, ThePlatformStoresSubscriptionsAndItsProductQuery) {
    ASSERT_TRUE(InAppStore::Instance().LoadText(kManagerCatalogue));
    const auto sub = InAppStore::Instance().SubscriptionState("p.sub");
    EXPECT_TRUE(sub.ready && sub.active && sub.autoRenewing);
    // A product without a subscription entry is reported as not ready, even though the catalogue
    // knows it.
    EXPECT_FALSE(InAppStore::Instance().SubscriptionState("p.gold").ready);
    EXPECT_EQ(InAppStore::Instance().ManagementUrl("p.sub"), "https://store.example/p.sub");
    EXPECT_FALSE(InAppStore::Instance().IsAlternativeStore());
    // Loading again replaces the store's kind. A catalogue without products is accepted, and the
    // kind "udp" counts as an alternative store where "android" does not.
    ASSERT_TRUE(InAppStore::Instance().LoadText(R"({"store": "udp"})"));
    EXPECT_TRUE(InAppStore::Instance().IsAlternativeStore());
    // Valid JSON that is not an object is refused, and the catalogue loaded before it is gone too,
    // so a failed load does not leave the old one in use.
    EXPECT_FALSE(InAppStore::Instance().LoadText("[1, 2]"));
    EXPECT_FALSE(InAppStore::Instance().HasCatalogue());
}

}  // namespace
}  // namespace bluegray
