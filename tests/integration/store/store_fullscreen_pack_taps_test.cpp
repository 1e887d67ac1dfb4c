// The store's full-screen featured pack played by taps against the local server, in a world whose
// offers hold the show-once promotion 64: opening the store shows the pack over the window; its
// close button asks first. Going back leaves the pack on screen; closing tells the server the pack
// was seen. A refused mark stores nothing, so the next opening shows the pack again; an accepted
// one keeps the pack's id and the server offers the pack no more. A pack bought on the overlay
// closes it once the server delivered it; the HUD's gold button is off meanwhile. In a world that
// also holds the featured promotion 66, the Featured tab under the pack shows the new-player pack on
// its newer card, whose animation rests while the pack shows over the window and plays again once
// it is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/ui/cards/pack_animator_visibility_handler.hpp"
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

constexpr const char* kTracking = "city.trackingHandler.";

class StoreFullscreenPackWorld : public StoreTapsTest {
  protected:
    explicit StoreFullscreenPackWorld(const char* offers) : offers_(offers, "store-offers.json") {
        StartGame();
    }
    ScopedFixtureFile offers_;

    static UIFullscreenFeaturedStorePack* Overlay() {
        UIWindowStore* store = Store();
        return store != nullptr ? store->FullscreenFeaturedPack.Get() : nullptr;
    }
    static UIWindowGeneralPopup* Popup() {
        return dynamic_cast<UIWindowGeneralPopup*>(const_cast<BaseScreen*>(TopScreen()));
    }
    // The pack shows, on its card, with the close button faded in.
    static bool PackShown() {
        UIFullscreenFeaturedStorePack* overlay = Overlay();
        if (overlay == nullptr || !overlay->IsVisible || Popup() != nullptr) return false;
        const UIComponentStorePack* card = overlay->_storePack.Get();
        return card != nullptr && card->Object().ActiveInHierarchy() && card->_currentProduct &&
               card->_currentProduct->ProductBackEndId == "64" &&
               overlay->_closeButtonCanvasGroup->alpha >= 1;
    }
    // Taps the HUD's gold button until the store shows, then waits for the pack over it.
    bool OpenStore() {
        return Pump([] {
            const BaseScreen* current = TopScreen();
            if (current == nullptr || current->Object().Name() != UIWindowStore::kScreenName) {
                SceneObject* gold = PlayerInput::Find(kGoldButton);
                const auto* button = gold != nullptr ? gold->GetComponent<ScaleButton>() : nullptr;
                if (button != nullptr && button->IsInteractable()) PlayerInput::TapIfReached(*gold);
                return false;
            }
            return !current->IsTransitioning() && PackShown();
        });
    }
    // The animation of the Featured tab's newer card.
    static SceneObject* FeaturedAnimation() {
        for (UIComponentStorePack* card : Store()->Cards(StoreTab::Featured)) {
            if (auto* handler = card->Object().GetComponent<PackAnimatorVisibilityHandler>())
                return handler->_packAnimator.Get();
        }
        return nullptr;
    }
    static bool FeaturedAnimationShows(bool shows) {
        const SceneObject* animation = FeaturedAnimation();
        return Store()->CurrentTab == StoreTab::Featured && animation != nullptr &&
               animation->Parent() != nullptr && animation->Parent()->ActiveInHierarchy() &&
               animation->ActiveSelf() == shows;
    }
    // The close button, then the question's button (`back` or close).
    bool CloseAndAnswer(bool back) {
        if (!Pump([] {
                return Popup() != nullptr || PlayerInput::TapIfReached(Overlay()->_closeButton->Object());
            }))
            return false;
        if (!Pump([] { return Popup() != nullptr && !Popup()->IsTransitioning(); })) return false;
        UIWindowGeneralPopup* popup = Popup();
        EXPECT_EQ(popup->header->text, texts::Term("PromoShowOncePopupTitle"));
        Button* answer = back ? popup->okButton.Get() : popup->cancelButton.Get();
        return Pump([&] { return Popup() == nullptr || PlayerInput::TapIfReached(answer->Object()); }) &&
               Pump([] { return Popup() == nullptr; });
    }
    std::vector<std::string> WelcomeScreenMetrics() const {
        std::vector<std::string> bodies;
        for (const JsonNode& body : dev.Requests(std::string(kTracking) + "welcomeScreen"))
            bodies.push_back(boost::json::serialize(body));
        return bodies;
    }
    static bool Offered(const JsonObject& state, std::int64_t id) {
        for (const auto& offer : state.at("storeOffers").as_array())
            if (offer.at("internalId").as_int64() == id) return true;
        return false;
    }
};

class StoreFullscreenPackTapsTest : public StoreFullscreenPackWorld {
  protected:
    StoreFullscreenPackTapsTest() : StoreFullscreenPackWorld("scenarios/store-show-once.json") {}
};

class StoreFullscreenPackOverFeaturedTapsTest : public StoreFullscreenPackWorld {
  protected:
    StoreFullscreenPackOverFeaturedTapsTest()
        : StoreFullscreenPackWorld("scenarios/store-show-once-featured.json") {}
};

TEST_F(StoreFullscreenPackTapsTest, AShowOncePackAsksBeforeClosingAndStaysGoneOnceTheServerKnowsItSeen) {
    ASSERT_TRUE(StoreLoaded());
    EXPECT_FALSE(Settings::Instance().HasKey("PROMO_PACK_SEEN"));
    ASSERT_TRUE(OpenStore());
    EXPECT_FALSE(Overlay()->_newPlayerPack->Object().ActiveSelf()) << "the newer card is pack 4's";
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Back to the pack: it stays, nothing is sent.
    ASSERT_TRUE(CloseAndAnswer(true));
    ASSERT_TRUE(Pump([] { return PackShown(); }));
    EXPECT_TRUE(dev.Requests(UIFullscreenFeaturedStorePack::kSeenRoute).empty());

    // Closed, but the server refuses the mark: the overlay goes, nothing is kept, and the next
    // opening shows the pack again.
    dev.Reply(UIFullscreenFeaturedStorePack::kSeenRoute, boost::json::parse(R"({"code":500})").as_object());
    ASSERT_TRUE(CloseAndAnswer(false));
    ASSERT_TRUE(Pump([] { return !Overlay()->IsVisible; }));
    EXPECT_FALSE(Settings::Instance().HasKey("PROMO_PACK_SEEN"));
    EXPECT_TRUE(Offered(dev.State(), 64));
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(Store()->Object().Path() + "/Close"); }));
    ASSERT_TRUE(Pump(
        [] { return TopScreen() == nullptr || TopScreen()->Object().Name() != UIWindowStore::kScreenName; }));
    ASSERT_TRUE(OpenStore());

    // Accepted: the server offers the pack no more. The reply keeps the id until the store reads
    // offers without the pack, which then lets the mark go: the push of the offers may come before
    // the reply or after it, so the mark is only ever the pack's own.
    ASSERT_TRUE(CloseAndAnswer(false));
    ASSERT_TRUE(Pump([] {
        const auto& packs = Game::Instance().m_InAppPurchaseStoreItems;
        return std::none_of(packs.begin(), packs.end(),
                            [](const auto& pack) { return pack && pack->ProductBackEndId == "64"; });
    }));
    EXPECT_EQ(Settings::Instance().GetInt("PROMO_PACK_SEEN", 64), 64);
    EXPECT_EQ(boost::json::serialize(dev.Requests(UIFullscreenFeaturedStorePack::kSeenRoute).back()),
              R"({"packId":64})");
    EXPECT_FALSE(Overlay()->IsVisible);
    EXPECT_FALSE(Offered(dev.State(), 64));
    EXPECT_EQ(dev.State().at("seenPacks"), boost::json::parse("[64]"));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

TEST_F(StoreFullscreenPackTapsTest, APackBoughtOnTheOverlayClosesItOnceTheServerDeliveredIt) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenStore());
    // The HUD's gold button takes no taps while the overlay shows.
    const auto* gold = PlayerInput::Find(kGoldButton)->GetComponent<ScaleButton>();
    ASSERT_TRUE(Pump([&] { return !gold->interactable; }));

    UIComponentStorePack* card = Overlay()->_storePack.Get();
    const std::int64_t serverGold = dev.State().at("gold").as_int64();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(card->_buyButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(std::string(kTracking) + "welcomeScreen").empty(); }));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.paymentsHandler.addIntent").back()),
              R"({"packId":"64"})");
    ASSERT_TRUE(Pump([] {
        const auto attempts = InAppStore::Instance().PurchaseAttempts();
        return !attempts.empty() && attempts.back() == "bg.promo.showonce" &&
               InAppStore::Instance().Pending() == 0;
    }));
    EXPECT_TRUE(Overlay()->IsVisible) << "nothing happens on the platform's word alone";

    // The platform tells the server, which delivers: the overlay closes, the gold button is back.
    JsonObject body;
    body["packId"] = 64;
    ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
    EXPECT_EQ(dev.State().at("gold").as_int64(), serverGold + 1500);
    ASSERT_TRUE(Pump([] { return !Overlay()->IsVisible; }));
    ASSERT_TRUE(Pump([&] { return gold->interactable; }));
    ASSERT_TRUE(Pump([&] { return WelcomeScreenMetrics().size() >= 3; }));
    EXPECT_EQ(WelcomeScreenMetrics(),
              (std::vector<std::string>{R"({"action":"show","packId":"64"})",
                                        R"({"action":"tapPurchase","packId":"64"})",
                                        R"({"action":"purchaseDone","packId":"64"})"}));
}

TEST_F(StoreFullscreenPackOverFeaturedTapsTest, TheFeaturedCardsAnimationRestsWhileThePackShowsOverIt) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenStore());
    // The store opened on its Featured tab, under the pack: the newer card shows pack 4 and its
    // animation rests.
    ASSERT_TRUE(Pump([] { return FeaturedAnimationShows(false); }));
    const UIWindowStore::SectionList& list = Store()->_sections.at(StoreTab::Featured).front();
    ASSERT_TRUE(list.animatedFeaturedCard->_currentProduct);
    EXPECT_EQ(list.animatedFeaturedCard->_currentProduct->ProductBackEndId, "4");
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    // Back to the pack: the animation still rests.
    ASSERT_TRUE(CloseAndAnswer(true));
    ASSERT_TRUE(Pump([] { return PackShown(); }));
    EXPECT_TRUE(FeaturedAnimationShows(false));
    // The pack closed and seen: the animation plays again within its second's check.
    ASSERT_TRUE(CloseAndAnswer(false));
    ASSERT_TRUE(Pump([] { return !Overlay()->IsVisible; }));
    ASSERT_TRUE(Pump([] { return FeaturedAnimationShows(true); }));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
