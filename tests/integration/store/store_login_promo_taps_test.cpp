// The store's greetings played by taps against the local server, in a world whose offers hold the
// welcome-screen promotion 65 and the featured promotion 66 (fixtures/scenarios/store-login-promo.json):
// after the login the welcome pack shows full screen over the main screen, once a day; the HUD takes
// no taps meanwhile; the back key asks first, the close button puts the main screen back. The store's
// Featured tab then shows the beginner pack 4 on the newer card, which buys it; the featured
// promotion, made for the player, names them on its card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/manager/iap_store_manager.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/featured/ui_fullscreen_featured_store_pack.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kGreetingGoldButton = "Interface/Main UI/Main Gold Button";
constexpr const char* kGreetingCanvas = "Interface/Featured Pack Canvas";
constexpr const char* kGreetingTracking = "city.trackingHandler.welcomeScreen";

class StoreLoginPromoTapsTest : public StoreTapsTest {
  protected:
    StoreLoginPromoTapsTest() { StartGame(); }
    ScopedFixtureFile offers_{"scenarios/store-login-promo.json", "store-offers.json"};

    static UIWindowGeneralPopup* Popup() {
        return dynamic_cast<UIWindowGeneralPopup*>(const_cast<BaseScreen*>(TopScreen()));
    }
    static ScaleButton* GoldButton() {
        SceneObject* gold = PlayerInput::Find(kGreetingGoldButton);
        return gold != nullptr ? gold->GetComponent<ScaleButton>() : nullptr;
    }
    // The overlay over the main screen, once made.
    static UIFullscreenFeaturedStorePack* Greeting() {
        SceneObject* overlay = PlayerInput::Find(std::string(kGreetingCanvas) + "/Fullscreen Featured Pack");
        return overlay != nullptr ? overlay->GetComponent<UIFullscreenFeaturedStorePack>() : nullptr;
    }
    // The welcome pack shows on its card, its close button faded in, no question over it.
    static bool GreetingShown() {
        UIFullscreenFeaturedStorePack* overlay = Greeting();
        if (overlay == nullptr || !overlay->IsVisible || Popup() != nullptr) return false;
        const UIComponentStorePack* card = overlay->_storePack.Get();
        return card != nullptr && card->Object().ActiveInHierarchy() && card->_currentProduct &&
               card->_currentProduct->ProductBackEndId == "65" && !card->_currentProduct->Price().empty() &&
               overlay->_closeButtonCanvasGroup->alpha >= 1;
    }
    bool LoggedIn() {
        return Pump([this] {
            if (!TermsIn()) return false;
            return LoadedGame::OnTheCity() && GameManager::isStoreLoaded;
        });
    }
    bool CloseGreeting() {
        return Pump([] {
                   return !Greeting()->IsVisible ||
                          PlayerInput::TapIfReached(Greeting()->_closeButton->Object());
               }) &&
               Pump([] { return !Greeting()->IsVisible; });
    }
    std::vector<std::string> Metrics() const {
        std::vector<std::string> bodies;
        for (const JsonNode& body : dev.Requests(kGreetingTracking))
            bodies.push_back(boost::json::serialize(body));
        return bodies;
    }
};

TEST_F(StoreLoginPromoTapsTest,
       TheWelcomePackGreetsThePlayerAfterTheLoginAndItsCloseButtonGivesTheMainScreenBack) {
    ASSERT_TRUE(LoggedIn());
    ASSERT_TRUE(Pump([] { return GreetingShown(); })) << "the welcome pack shows without a tap";
    EXPECT_EQ(TopScreen(), nullptr) << "over the main screen, not in the store";
    EXPECT_EQ(SettledLayoutProblemsUnder(kGreetingCanvas), "");
    // The HUD takes no taps meanwhile: the gold button is off and the overlay lies over it.
    ASSERT_TRUE(Pump([] { return GoldButton() != nullptr && !GoldButton()->interactable; }));
    EXPECT_FALSE(PlayerInput::TapIfReached(kGreetingGoldButton));
    // The day is used up.
    EXPECT_TRUE(Settings::Instance().HasKey(store::IAPStoreManager::WelcomeDayKey()));

    // The back key asks first, though the pack is no show-once pack; going back keeps it.
    InterfaceInput::Back();
    ASSERT_TRUE(Pump([] { return Popup() != nullptr && !Popup()->IsTransitioning(); }));
    EXPECT_EQ(Popup()->header->text, texts::Term("PromoShowOncePopupTitle"));
    ASSERT_TRUE(
        Pump([] { return Popup() == nullptr || PlayerInput::TapIfReached(Popup()->okButton->Object()); }));
    ASSERT_TRUE(Pump([] { return GreetingShown(); }));

    // The close button: no question for a pack that is not show-once, the main screen is back.
    ASSERT_TRUE(CloseGreeting());
    EXPECT_EQ(Popup(), nullptr);
    ASSERT_TRUE(Pump([] { return GoldButton()->interactable; }));
    EXPECT_TRUE(dev.Requests(UIFullscreenFeaturedStorePack::kSeenRoute).empty());
    ASSERT_TRUE(Pump([this] { return Metrics().size() >= 2; }));
    EXPECT_EQ(Metrics(), (std::vector<std::string>{R"({"action":"show","packId":"65"})",
                                                   R"({"action":"close","packId":"65"})"}));
}

TEST_F(StoreLoginPromoTapsTest, TheFeaturedTabShowsTheBeginnerPackOnTheNewerCardWhichBuysIt) {
    ASSERT_TRUE(LoggedIn());
    ASSERT_TRUE(Pump([] { return GreetingShown(); }));
    ASSERT_TRUE(CloseGreeting());
    ASSERT_TRUE(Pump([] {
        if (TopScreen() != nullptr && TopScreen()->Object().Name() == UIWindowStore::kScreenName)
            return !TopScreen()->IsTransitioning();
        if (GoldButton()->IsInteractable()) PlayerInput::TapIfReached(kGreetingGoldButton);
        return false;
    }));
    ASSERT_TRUE(Pump([] {
        if (Store()->CurrentTab != StoreTab::Featured)
            PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Featured");
        return Store()->CurrentTab == StoreTab::Featured;
    }));
    const UIWindowStore::SectionList& list = Store()->_sections.at(StoreTab::Featured).front();
    UIComponentStorePack* newer = list.animatedFeaturedCard.Get();
    ASSERT_TRUE(Pump([&] {
        return newer->Object().ActiveInHierarchy() && newer->_currentProduct &&
               newer->_currentProduct->ProductBackEndId == "4" && !newer->_currentProduct->Price().empty();
    }));
    EXPECT_FALSE(list.featuredCard->Object().ActiveSelf()) << "the other card is for the other layouts";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // The featured promotion on the Promos tab is made for the player: its card names them.
    ASSERT_TRUE(Pump([] {
        if (Store()->CurrentTab != StoreTab::Promos)
            PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Promos");
        return Store()->CurrentTab == StoreTab::Promos;
    }));
    UIComponentStorePack* made = nullptr;
    ASSERT_TRUE(Pump([&made] {
        for (UIComponentStorePack* card : Store()->Cards(StoreTab::Promos))
            if (card->_currentProduct && card->_currentProduct->ProductBackEndId == "66" &&
                card->Object().ActiveInHierarchy())
                made = card;
        return made != nullptr;
    }));
    ASSERT_TRUE(made->_playerExclusive->ActiveInHierarchy());
    EXPECT_NE(made->_playerExclusiveText->text.find(Game::Instance().m_User->Name), std::string::npos)
        << made->_playerExclusiveText->text;
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    ASSERT_TRUE(Pump([] {
        if (Store()->CurrentTab != StoreTab::Featured)
            PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Featured");
        return Store()->CurrentTab == StoreTab::Featured && Store()
                                                                ->_sections.at(StoreTab::Featured)
                                                                .front()
                                                                .animatedFeaturedCard->Object()
                                                                .ActiveInHierarchy();
    }));

    // The newer card buys the pack: the intent, the platform, then the server's delivery.
    const std::int64_t gold = dev.State().at("gold").as_int64();
    ASSERT_TRUE(Pump([&] {
        return !dev.Requests("city.paymentsHandler.addIntent").empty() ||
               PlayerInput::TapIfReached(newer->_buyButton->Object());
    }));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.paymentsHandler.addIntent").back()),
              R"({"packId":"4"})");
    ASSERT_TRUE(Pump([] {
        const auto attempts = InAppStore::Instance().PurchaseAttempts();
        return !attempts.empty() && attempts.back() == "bg.beginner.1" &&
               InAppStore::Instance().Pending() == 0;
    }));
    JsonObject body;
    body["packId"] = 4;
    ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
    ASSERT_TRUE(
        Pump([gold] { return static_cast<std::int64_t>(Game::Instance().m_GoldAmount) >= gold + 1000; }));
    // The packs list the delivery brought does not greet again the same day.
    int frames = 0;
    Pump([&frames] { return ++frames >= 30; });
    const UIFullscreenFeaturedStorePack* shown = UIFullscreenFeaturedStorePack::Instance();
    EXPECT_TRUE(shown == nullptr || !shown->IsVisible);
}

}  // namespace
}  // namespace bluegray::integration
