// Purchases whose delivery the server shows in other ways than a higher purchase count, played by
// taps against the local server. A unique offer that the server drops from its offers once sold
// out: bought by tap, its delivery is the pack gone from the offers push, and the player is told
// the purchase completed; the platform's purchase is consumed. A held subscription that this
// device's platform store does not know as its own is bought again from the subscription panel
// by its product id: no intent, nothing completed nor consumed on the platform's word; the
// server's renewal of the subscription is its delivery.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "integration/store/store_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/subscriptions/ui_subscription_information.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

std::vector<std::string> UnconsumedProducts() {
    std::vector<std::string> products;
    for (const InAppStore::OwnedPurchase& owned : InAppStore::Instance().Unconsumed())
        products.push_back(owned.productId);
    return products;
}

bool Awaiting(const std::string& backEndId) {
    for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
        if (awaited.backEndId == backEndId) return true;
    return false;
}

bool Offered(const std::string& backEndId) {
    for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems)
        if (pack && pack->ProductBackEndId == backEndId) return true;
    return false;
}

class StoreSoldOutTapsTest : public StoreTapsTest {
  protected:
    StoreSoldOutTapsTest() { StartGame(); }
    ScopedFixtureFile offers_{"scenarios/store-sold-out.json", "store-offers.json"};
};

TEST_F(StoreSoldOutTapsTest, AUniqueOfferTheServerDropsOnceSoldOutCompletesWhenItLeavesTheOffers) {
    ASSERT_TRUE(StoreLoaded([] { return Offered("20"); }));
    ASSERT_TRUE(OpenOnTab("Promos", StoreTab::Promos));
    ASSERT_TRUE(Pump([] { return Card(StoreTab::Promos, "20") != nullptr; }));
    ASSERT_TRUE(PlayerInput::Tap(Card(StoreTab::Promos, "20")->_buyButton->Object()));
    ASSERT_TRUE(Pump([] { return Awaiting("20") && InAppStore::Instance().Pending() == 0; }));
    EXPECT_EQ(UnconsumedProducts(), std::vector<std::string>{"bg.promo.spring"});
    EXPECT_FALSE(Toasted("Purchase completed"));

    const std::int64_t gold = ServerGold();
    JsonObject body;
    body["packId"] = 20;
    const JsonNode delivered = dev.Call("POST", "/platform/purchase", &body).body;
    ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    EXPECT_EQ(ServerGold(), gold + 2000);
    // The server's offers no longer hold the pack: that is its delivery.
    ASSERT_TRUE(Pump([] { return !Offered("20") && !Awaiting("20") && Toasted("Purchase completed"); }));
    EXPECT_TRUE(UnconsumedProducts().empty()) << "consumed once delivered";
    EXPECT_TRUE(Pump([] { return Card(StoreTab::Promos, "20") == nullptr; })) << "its card is gone";
    EXPECT_EQ(static_cast<std::int64_t>(Game::Instance().m_GoldAmount), gold + 2000);
}

// The platform store of this device knows the second research queue as a product, not as a
// subscription of its own (bought on another device): the panel offers to subscribe.
class StorePurchaseByIdTapsTest : public StoreTapsTest {
  protected:
    StorePurchaseByIdTapsTest() {
        std::ifstream in(BLUEGRAY_SOURCE_DIR "/config/platform_store.json");
        JsonNode catalogue = boost::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        for (JsonNode& product : catalogue.as_object().at("products").as_array())
            if (product.as_object().at("productId") == "bg.sub.research")
                product.as_object().erase("subscription");
        catalogue_ = std::filesystem::path(::testing::TempDir()) / "store_purchase_by_id_catalogue.json";
        std::ofstream(catalogue_) << boost::json::serialize(catalogue);
        StartGame([this](GameRootOptions& options) { options.platformStoreCatalogue = catalogue_.string(); });
    }
    ~StorePurchaseByIdTapsTest() override { std::filesystem::remove(catalogue_); }
    // The server's expiry of the player's subscription, as its date text (ISO 8601 sorts as it reads).
    std::string ServerExpiry(std::int64_t packId) const {
        const JsonObject state = dev.State();
        for (const auto& held : state.at("subscriptions").as_array())
            if (held.at("packId").as_int64() == packId)
                return std::string(held.at("expirationDate").as_string());
        return {};
    }

    ScopedFixtureFile subscriber_{"scenarios/store-subscriber.json", "subscriptions.json"};
    std::filesystem::path catalogue_;
};

TEST_F(StorePurchaseByIdTapsTest, AHeldSubscriptionBoughtAgainByProductIdCompletesOnlyOnTheServersRenewal) {
    ASSERT_TRUE(StoreLoaded({}, Packs::Offered));
    ASSERT_TRUE(OpenOnTab("Subscriptions", StoreTab::Subscriptions));
    ASSERT_TRUE(Pump([] { return Card(StoreTab::Subscriptions, "812") != nullptr; }));
    ASSERT_TRUE(PlayerInput::Tap(Card(StoreTab::Subscriptions, "812")->_moreInfoButton->Object()));
    ASSERT_TRUE(Pump([] {
        const UISubscriptionInformation* panel = UISubscriptionInformation::Find();
        return panel != nullptr && panel->IsShown() && panel->_subscription != nullptr &&
               panel->_purchaseButton->Object().ActiveInHierarchy();
    }));
    const std::size_t intents = dev.Requests(store::kAddIntentRoute).size();
    const std::string expiry = ServerExpiry(812);
    ASSERT_TRUE(PlayerInput::Tap(UISubscriptionInformation::Find()->_purchaseButton->Object()));
    ASSERT_TRUE(Pump([] { return Awaiting("812") && InAppStore::Instance().Pending() == 0; }));
    EXPECT_EQ(InAppStore::Instance().PurchaseAttempts().back(), "bg.sub.research");
    EXPECT_EQ(dev.Requests(store::kAddIntentRoute).size(), intents) << "no intent by product id";
    EXPECT_EQ(UnconsumedProducts(), std::vector<std::string>{"bg.sub.research"})
        << "kept until the server delivers";
    EXPECT_FALSE(Toasted("Purchase completed"));

    JsonObject body;
    body["productId"] = "bg.sub.research";
    const JsonNode delivered = dev.Call("POST", "/platform/purchase", &body).body;
    ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    EXPECT_GT(ServerExpiry(812), expiry) << "renewed for its days";
    ASSERT_TRUE(Pump([] { return !Awaiting("812") && Toasted("Purchase completed"); }));
    EXPECT_TRUE(UnconsumedProducts().empty()) << "consumed once delivered";
    EXPECT_TRUE(store::PackPurchase::AwaitingDelivery().empty());
}

// The second builder's subscription bought from its card while the store shows: once the server's
// push starts the subscription, the card offers the day's content and the player is told, without
// leaving the store; the panel opened on the offer follows as well.
class StoreSubscriptionDeliveryTapsTest : public StoreTapsTest {
  protected:
    StoreSubscriptionDeliveryTapsTest() { StartGame(); }
};

TEST_F(StoreSubscriptionDeliveryTapsTest, ASubscriptionDeliveredWhileTheStoreShowsTurnsItsCardAndPanel) {
    ASSERT_TRUE(StoreLoaded({}, Packs::Offered));
    ASSERT_TRUE(OpenOnTab("Subscriptions", StoreTab::Subscriptions));
    ASSERT_TRUE(Pump([] { return Card(StoreTab::Subscriptions, "52") != nullptr; }));
    UIComponentStorePack* card = Card(StoreTab::Subscriptions, "52");
    ASSERT_TRUE(card->_buyButton->Object().ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::Tap(card->_moreInfoButton->Object()));
    ASSERT_TRUE(Pump([] {
        const UISubscriptionInformation* panel = UISubscriptionInformation::Find();
        return panel != nullptr && panel->IsShown() && panel->_purchaseButton->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(PlayerInput::Tap(UISubscriptionInformation::Find()->_purchaseButton->Object()));
    ASSERT_TRUE(Pump([] { return Awaiting("52") && InAppStore::Instance().Pending() == 0; }));

    JsonObject body;
    body["packId"] = 52;
    const JsonNode delivered = dev.Call("POST", "/platform/purchase", &body).body;
    ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    EXPECT_TRUE(Pump([] { return !Awaiting("52") && Toasted("Purchase completed"); }))
        << "told while the store shows";
    EXPECT_TRUE(UnconsumedProducts().empty());
    EXPECT_TRUE(Pump([] {
        const UISubscriptionInformation* panel = UISubscriptionInformation::Find();
        return panel != nullptr && panel->IsShown() && panel->_subscription != nullptr &&
               panel->_subscription->PackId == 52 && !panel->_purchaseButton->Object().ActiveInHierarchy() &&
               panel->_subscribedCollectButton->Object().ActiveInHierarchy();
    })) << "the panel shows the held subscription";
    ASSERT_TRUE(PlayerInput::Tap(UISubscriptionInformation::Find()->_closeButton->Object()));
    EXPECT_TRUE(Pump([] {
        const UIComponentStorePack* shown = Card(StoreTab::Subscriptions, "52");
        return shown != nullptr && shown->_currentProduct->ReadyToCollect &&
               shown->_collectButton->Object().ActiveInHierarchy() &&
               !shown->_buyButton->Object().ActiveInHierarchy();
    })) << "the card offers the day's content";

    // A tap collects the day's content; the collect button then gives its place to the large
    // more-information button, so the server is asked once.
    const std::size_t collects = dev.Requests(store::PlayerSubscriptions::kCollectRoute).size();
    ASSERT_TRUE(PlayerInput::Tap(Card(StoreTab::Subscriptions, "52")->_collectButton->Object()));
    ASSERT_TRUE(Pump([] { return store::PlayerSubscriptions::Find(52)->IsCollected; }));
    ASSERT_TRUE(Pump([] {
        const UIComponentStorePack* shown = Card(StoreTab::Subscriptions, "52");
        return shown != nullptr && shown->_currentProduct->IsCollected &&
               !shown->_collectButton->Object().ActiveInHierarchy() &&
               shown->_moreInfoButtonLarge->Object().ActiveInHierarchy();
    }));
    PumpFor(*engine, std::chrono::milliseconds(300));
    EXPECT_EQ(dev.Requests(store::PlayerSubscriptions::kCollectRoute).size(), collects + 1);
    EXPECT_FALSE(Toasted("The action could not be completed"));

    // Held, the second builder is its fixed card's alone: the resources and the subscriptions
    // lists of the resources tab show no card of it.
    ASSERT_TRUE(OnTab("Resources & Gold Packs", StoreTab::ResourcesGoldPacks)) << [] {
        const SceneObject* tab =
            PlayerInput::Find(Store()->Object().Path() + "/Tabs/Tab - Resources & Gold Packs");
        if (tab == nullptr) return std::string("no tab");
        const SceneObject* top = PlayerInput::TopmostAt(PlayerInput::ScreenCenter(*tab));
        return std::string(tab->ActiveInHierarchy() ? "shown" : "hidden") +
               ", on top: " + (top != nullptr ? top->Path() : std::string("nothing"));
    }();
    for (const char* sub : {"Resources", "Subscriptions"}) {
        TapInStore(std::string("Sub Tabs/Sub Tab - ") + sub);
        PumpFor(*engine, std::chrono::milliseconds(300));
        EXPECT_EQ(Card(StoreTab::ResourcesGoldPacks, "52"), nullptr) << sub;
    }
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
