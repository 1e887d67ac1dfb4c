// Buying packs in the store as a player does, against the local server: the gold button opens
// "Window - Store" on its first tab; the tabs switch by tap; a card's buy button registers the
// payment intent, asks about a unique offer first (tap yes), goes to the platform's purchase, and
// once the platform's notification has reached the server, the server's pushes raise the gold and
// the limited card reads one fewer left. A cancelled purchase leaves the card buyable and delivers
// nothing; a notification without an intent is refused by the server. A pack paid with a game token
// the player holds offers the token drawer, and the server spends the token.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/window/ui_drawer_use_game_tokens.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kConfirm = "Native Popups/Canvas/Popup/Panel/Buttons/Button 1";

class StorePurchaseTapsTest : public StoreTapsTest {
  protected:
    StorePurchaseTapsTest() {
        // The cards' texts are the server's terms.
        StartGame();
    }
    bool StoreShown() {
        return Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == UIWindowStore::kScreenName &&
                   !current->IsTransitioning() && Store() != nullptr && Store()->isVisible;
        });
    }
    // Opens the store from the HUD and taps the tab by its caption's object name.
    bool OpenOnTab(const std::string& tab) {
        if (!PlayerInput::TapIfReached(kGoldButton) || !StoreShown()) return false;
        // It opens on the first tab shown.
        const bool onFirst = Pump([] {
            const std::vector<StoreTab> shown = Store()->ShownTabs();
            return !shown.empty() && Store()->CurrentTab == shown.front();
        });
        EXPECT_TRUE(onFirst) << "current tab " << static_cast<int>(Store()->CurrentTab);
        return onFirst && TapInStore("Tabs/Tab - " + tab);
    }
    static std::string Text(const Weak<bluegray::Text>& text) {
        return text.Get() ? text->text : std::string();
    }
    static std::int64_t TimesPurchased(const JsonObject& state, std::int64_t id) {
        for (const auto& offer : state.at("storeOffers").as_array()) {
            if (offer.at("internalId").as_int64() == id) return offer.at("timesPurchased").as_int64();
        }
        return -1;
    }
    JsonNode PlatformPurchase(std::int64_t packId) const {
        JsonObject body;
        body["packId"] = packId;
        return dev.Call("POST", "/platform/purchase", &body).body;
    }
    static bool Awaiting(const std::string& id) {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == id) return true;
        return false;
    }
};

TEST_F(StorePurchaseTapsTest, TheLimitedDailyDealIsBoughtAndTheServerDeliversIt) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenOnTab("Daily Deals"));
    ASSERT_TRUE(
        Pump([] { return Store()->CurrentTab == StoreTab::DailyDeals && Card(StoreTab::DailyDeals, "22"); }));
    UIComponentStorePack* card = Card(StoreTab::DailyDeals, "22");
    EXPECT_EQ(Text(card->_remainingPacks), "3 left") << "five a player, two bought";
    EXPECT_EQ(Store()->SectionsTop(), UIWindowStore::kTopWithoutSubTabs);
    const std::int64_t gold = ServerGold();

    ASSERT_TRUE(PlayerInput::Tap(card->_buyButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(store::kAddIntentRoute).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(store::kAddIntentRoute).back()), R"({"packId":"22"})");
    ASSERT_TRUE(Pump([] { return Awaiting("22"); })) << "the platform's purchase went through";
    EXPECT_TRUE(NativePopups::Instance().Open().empty()) << "no warning for an offer without an end";
    EXPECT_EQ(ServerGold(), gold) << "nothing is delivered on the client's word";

    // The platform tells the server; the server's pushes deliver.
    const JsonNode delivered = PlatformPurchase(22);
    ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    EXPECT_EQ(ServerGold(), gold + 300);
    ASSERT_TRUE(Pump([&] {
        UIComponentStorePack* shown = Card(StoreTab::DailyDeals, "22");
        return shown != nullptr && Text(shown->_remainingPacks) == "2 left" &&
               static_cast<std::int64_t>(Game::Instance().m_GoldAmount) == gold + 300 && !Awaiting("22");
    }));
    EXPECT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find("Purchase completed") != std::string::npos) return true;
        return false;
    }));
    // A second notification has no intent left to match: refused.
    EXPECT_TRUE(PlatformPurchase(22).as_object().contains("refused"));
    EXPECT_EQ(TimesPurchased(dev.State(), 22), 3);
}

TEST_F(StorePurchaseTapsTest, AUniqueOfferIsBoughtWithoutAWarningAndACancelledPurchaseLeavesTheCardBuyable) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenOnTab("Promos"));
    ASSERT_TRUE(Pump([] { return Store()->CurrentTab == StoreTab::Promos && Card(StoreTab::Promos, "20"); }));
    UIComponentStorePack* spring = Card(StoreTab::Promos, "20");
    ASSERT_TRUE(PlayerInput::Tap(spring->_buyButton->Object()));
    EXPECT_FALSE(spring->_currentProduct->IsAvailable()) << "locked while it is being bought";
    // No purchase of it is under way yet: the first tap goes to the platform without a warning.
    ASSERT_TRUE(Pump([] { return Awaiting("20"); }, std::chrono::seconds(20)));
    EXPECT_TRUE(NativePopups::Instance().Open().empty()) << "a first purchase is not already under way";
    EXPECT_EQ(InAppStore::Instance().PurchaseAttempts().back(), "bg.promo.spring");

    // The gold packs: a sub-tab row; the larger pack's purchase is cancelled on the platform.
    ASSERT_TRUE(TapInStore("Tabs/Tab - Resources & Gold Packs"));
    ASSERT_TRUE(Pump([] {
        return Store()->CurrentTab == StoreTab::ResourcesGoldPacks &&
               Card(StoreTab::ResourcesGoldPacks, "11");
    }));
    EXPECT_EQ(Store()->SectionsTop(), UIWindowStore::kTopWithSubTabs);
    const std::int64_t gold = ServerGold();
    UIComponentStorePack* chest = Card(StoreTab::ResourcesGoldPacks, "11");
    ASSERT_TRUE(PlayerInput::Tap(chest->_buyButton->Object()));
    ASSERT_TRUE(Pump([] { return InAppStore::Instance().PurchaseAttempts().back() == "bg.gold.2500"; }));
    ASSERT_TRUE(Pump([&] {
        UIComponentStorePack* shown = Card(StoreTab::ResourcesGoldPacks, "11");
        return shown != nullptr && shown->_buyButton->interactable && InAppStore::Instance().Pending() == 0;
    }));
    EXPECT_FALSE(Awaiting("11"));
    EXPECT_EQ(ServerGold(), gold);
    EXPECT_TRUE(PlatformPurchase(40).as_object().contains("refused")) << "no intent for the VIP pack";
}

// A gold pack bought by tap: once the server has delivered it, the player is told the purchase
// completed, and the gold shown is the server's.
TEST_F(StorePurchaseTapsTest, AGoldPackDeliveredSaysThePurchaseCompleted) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenOnTab("Resources & Gold Packs"));
    ASSERT_TRUE(Pump([] {
        return Store()->CurrentTab == StoreTab::ResourcesGoldPacks &&
               Card(StoreTab::ResourcesGoldPacks, "10");
    }));
    UIComponentStorePack* pouch = Card(StoreTab::ResourcesGoldPacks, "10");
    ASSERT_TRUE(PlayerInput::Tap(pouch->_buyButton->Object()));
    ASSERT_TRUE(Pump([] { return Awaiting("10"); }));
    EXPECT_TRUE(NativePopups::Instance().Open().empty());
    EXPECT_FALSE(Toasted("Purchase completed")) << "nothing is delivered yet";
    const JsonNode delivered = PlatformPurchase(10);
    ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    const std::int64_t gold = ServerGold();
    ASSERT_TRUE(Pump([&] {
        return static_cast<std::int64_t>(Game::Instance().m_GoldAmount) == gold && !Awaiting("10") &&
               Toasted("Purchase completed");
    })) << Game::Instance().m_GoldAmount
        << " of " << gold;
}

// The spring-once offer is paid with a game token the player holds: after the warning the drawer
// offers the token; closing it leaves the card buyable and asks the server nothing; using the
// token has the server check the payment, spend the token and deliver the pack.
TEST_F(StorePurchaseTapsTest, APackPaidWithItsTokenOffersTheDrawerAndTheServerSpendsTheToken) {
    constexpr const char* kDrawer = "Drawer Use Game Tokens";
    ASSERT_TRUE(StoreLoaded([] {
        const auto& packs = Game::Instance().m_InAppPurchaseStoreItems;
        return std::any_of(packs.begin(), packs.end(), [](const auto& pack) {
            return pack->ProductBackEndId == "21" && pack->PackGameTokenId == 1045;
        });
    }));
    ASSERT_EQ(ServerItems("1045"), 1);
    ASSERT_TRUE(OpenOnTab("Promos"));
    ASSERT_TRUE(Pump([] { return Store()->CurrentTab == StoreTab::Promos && Card(StoreTab::Promos, "21"); }));
    // `underWay`: an earlier purchase of the pack is still open, and the server asks to warn first.
    const auto buyToDrawer = [this](bool underWay) -> bool {
        UIComponentStorePack* card = Card(StoreTab::Promos, "21");
        const std::size_t intents = dev.Requests(store::kAddIntentRoute).size();
        if (card == nullptr || !PlayerInput::Tap(card->_buyButton->Object())) return false;
        if (underWay) {
            if (!Pump([] { return !NativePopups::Instance().Open().empty() && PlayerInput::Find(kConfirm); }))
                return false;
            EXPECT_EQ(NativePopups::Instance().Open().front().title, "Warning");
            EXPECT_EQ(NativePopups::Instance().Open().front().message,
                      "A purchase of this pack is already under way. Buy it again?");
            if (!PlayerInput::Tap(kConfirm)) return false;
        } else {
            if (!Pump([&] { return dev.Requests(store::kAddIntentRoute).size() > intents; })) return false;
        }
        // The drawer, once the dialog has gone from over it.
        return Pump([] {
            const UIDrawerUseGameTokens* drawer = Store()->DrawerUseGameTokens.Get();
            const SceneObject* popup = PlayerInput::Find("Native Popups/Canvas/Popup");
            return drawer != nullptr && drawer->Shown() && NativePopups::Instance().Open().empty() &&
                   (popup == nullptr || !popup->ActiveInHierarchy());
        });
    };
    // The first tap ever on the pack: no purchase of it is under way, so no warning.
    ASSERT_TRUE(buyToDrawer(false));
    EXPECT_TRUE(NativePopups::Instance().Open().empty());
    const UIDrawerUseGameTokens* drawer = Store()->DrawerUseGameTokens.Get();
    const bluegray::Text* later =
        drawer->_useLaterButton->Object().GetComponentInChildren<bluegray::Text>(true);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->text, Card(StoreTab::Promos, "21")->_currentProduct->Price())
        << "use later buys with money, at the pack's price";
    ASSERT_NE(drawer->_itemDisplay.Get(), nullptr);
    EXPECT_TRUE(drawer->_itemDisplay->ActiveSelf()) << "the token's tile";
    EXPECT_FALSE(Card(StoreTab::Promos, "21")->_currentProduct->IsAvailable());
    EXPECT_TRUE(InAppStore::Instance().PurchaseAttempts().empty()) << "nothing bought with money yet";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Closed: nothing is paid, and the card takes taps again.
    ASSERT_TRUE(TapInStore(std::string(kDrawer) + "/Panel/Close"));
    ASSERT_TRUE(Pump([] {
        const UIComponentStorePack* card = Card(StoreTab::Promos, "21");
        return !Store()->DrawerUseGameTokens->Shown() && card != nullptr && card->_buyButton->interactable &&
               card->_currentProduct->IsAvailable();
    }));
    EXPECT_TRUE(dev.Requests(store::kValidateTransactionRoute).empty());

    // Paid with the token: the server checks it, spends the token and delivers the pack.
    // The closed drawer's purchase is still open on the server: the second tap warns first.
    const std::int64_t gold = ServerGold();
    ASSERT_TRUE(buyToDrawer(true));
    ASSERT_TRUE(TapInStore(std::string(kDrawer) + "/Panel/Use Now"));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(store::kValidateTransactionRoute).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(store::kValidateTransactionRoute).back()),
              R"({"productId":21,"specialStore":"packGameToken"})");
    ASSERT_TRUE(Pump([&] {
        return static_cast<std::int64_t>(Game::Instance().m_GoldAmount) == gold + 800 &&
               !Store()->DrawerUseGameTokens->Shown() && Toasted("Purchase completed");
    }));
    EXPECT_EQ(ServerItems("1045"), 0) << "the token is spent";
    EXPECT_EQ(TimesPurchased(dev.State(), 21), 1);
    EXPECT_TRUE(InAppStore::Instance().PurchaseAttempts().empty()) << "never bought with money";

    // The closed drawer's purchase, backed out of two minutes ago, is no longer under way: the next
    // tap buys with money at once, and the server holds that one purchase alone.
    dev.AdvanceClock(121);
    const std::size_t intents = dev.Requests(store::kAddIntentRoute).size();
    ASSERT_TRUE(Pump([] {
        const UIComponentStorePack* card = Card(StoreTab::Promos, "21");
        return card != nullptr && card->_buyButton->interactable;
    }));
    ASSERT_TRUE(PlayerInput::Tap(Card(StoreTab::Promos, "21")->_buyButton->Object()));
    ASSERT_TRUE(Pump([] {
        const auto& attempts = InAppStore::Instance().PurchaseAttempts();
        return !attempts.empty() && attempts.back() == "bg.offer.once";
    })) << "the token spent, the platform's purchase";
    EXPECT_EQ(dev.Requests(store::kAddIntentRoute).size(), intents + 1);
    EXPECT_TRUE(NativePopups::Instance().Open().empty()) << "no warning for a purchase backed out of";
    EXPECT_EQ(boost::json::serialize(dev.State().at("storeIntents")), "[21]");
}

TEST_F(StorePurchaseTapsTest, TheVipTabShowsTheOnePackOfThePlayersLevelAndBuysIt) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenOnTab("VIP"));
    ASSERT_TRUE(Pump([] { return Store()->CurrentTab == StoreTab::VIP && Card(StoreTab::VIP, "40"); }));
    EXPECT_EQ(Store()->Cards(StoreTab::VIP).size(), 1u) << "one pack for the level";
    // Its card's buy button and countdown keep their places.
    const UIComponentStorePack* vip = Card(StoreTab::VIP, "40");
    EXPECT_TRUE(vip->settings.hasFixedBuyButton);
    EXPECT_EQ(vip->_buyButton->Object().GetComponent<RectTransform>()->anchoredPosition.y,
              UIComponentStorePack::kBuyButtonRestY);
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    ASSERT_TRUE(PlayerInput::Tap(Card(StoreTab::VIP, "40")->_buyButton->Object()));
    ASSERT_TRUE(Pump([this] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.paymentsHandler.addIntent").back()),
              R"({"packId":"40"})");
}

TEST_F(StorePurchaseTapsTest, ThePromotionButtonOpensTheStoreOnItsPacksTab) {
    ASSERT_TRUE(StoreLoaded());
    // The new-player pack's button: the pack is a beginner pack.
    const char* button = "Interface/Main UI/Animated Promo Button";
    ASSERT_TRUE(Pump([&] {
        const SceneObject* object = PlayerInput::Find(button);
        return object != nullptr && object->ActiveInHierarchy();
    }));
    ASSERT_TRUE(PlayerInput::Tap(button));
    ASSERT_TRUE(StoreShown());
    ASSERT_TRUE(Pump(
        [] { return Store()->CurrentTab == StoreTab::BeginnerPacks && Card(StoreTab::BeginnerPacks, "4"); }));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    // Closing the store shows the HUD again.
    ASSERT_TRUE(TapInStore("Close"));
    EXPECT_TRUE(Pump([] { return !Store()->isVisible && !Game::Instance().IsStoreVisible; }));
}

}  // namespace
}  // namespace bluegray::integration
