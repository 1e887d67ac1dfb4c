// A subscription of the store's subscriptions list, played by taps against the local server: the
// week's supplies (three per player, one bought, on offer for two more hours) show in the
// Subscriptions sub-section of the resources and gold tab with the limited-offer ribbon, its
// validity and its buy button and countdown moved to their places once its art came. Bought by
// tap (a timed offer asks to confirm first), the server starts the subscription and no longer offers the
// pack: the list then shows the held subscription as a card to collect, with the time to its end; a tap
// collects the day's gold and food, and the button reads collected.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "store/ui/cards/ui_component_red_ribbon.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/subscriptions/ui_store_pack_subscription.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kSupplies = "54";

class StoreListSubscriptionTapsTest : public StoreTapsTest {
  protected:
    StoreListSubscriptionTapsTest() { StartGame(); }
    // The gold button, the resources and gold tab, then its Subscriptions sub-tab.
    bool OpenTheList() {
        return Pump([] {
            if (!TapTowardsTheStore()) return false;
            if (Store()->CurrentTab != StoreTab::ResourcesGoldPacks) {
                PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Resources & Gold Packs");
                return false;
            }
            const SceneObject* list =
                Store()->Object().Find("Sections/Content - Resources & Gold Packs/Subscriptions");
            if (list != nullptr && list->ActiveSelf()) return true;
            PlayerInput::TapIfReached(Store()->Object().Path() + "/Sub Tabs/Sub Tab - Subscriptions");
            return false;
        });
    }
    // The list's card of the week's supplies, once its art has come.
    static UIComponentStorePack* SuppliesCard() {
        if (Store() == nullptr) return nullptr;
        for (UIComponentStorePack* card : Store()->Cards(StoreTab::ResourcesGoldPacks)) {
            if (!card->_currentProduct || card->_currentProduct->ProductBackEndId != kSupplies ||
                !card->Object().ActiveInHierarchy())
                continue;
            const auto* part = card->Object().GetComponent<UIStorePackSubscription>();
            if (part != nullptr && !part->IsLoading()) return card;
        }
        return nullptr;
    }
    static float Y(const SceneObject& object) {
        return object.GetComponent<RectTransform>()->anchoredPosition.y;
    }
    static bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }
    static std::string Caption(const Weak<ScaleButton>& button) {
        const Text* text = button.Get() ? views::Caption(button.Get()) : nullptr;
        return text != nullptr ? text->text : std::string();
    }

    ScopedFixtureFile offers_{"scenarios/store-list-subscription.json", "store-offers.json"};
};

TEST_F(StoreListSubscriptionTapsTest, AListSubscriptionIsBoughtThenCollectedFromItsCard) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenTheList());
    ASSERT_TRUE(Pump([] { return SuppliesCard() != nullptr; }));
    UIComponentStorePack* offer = SuppliesCard();
    EXPECT_FALSE(offer->_currentProduct->ReadyToCollect);
    EXPECT_EQ(offer->_title->text, "Weekly Supplies") << "the bundle's title";
    // Three per player: the limited-offer ribbon; the line under it gives the subscription's days.
    EXPECT_TRUE(offer->_ribbonImage->Object().ActiveSelf());
    EXPECT_EQ(offer->_redRibbon->_text->text, "Limited offer");
    EXPECT_EQ(offer->_remainingPacks->text, "Valid for 7 Days");
    // The buy button and the countdown glide to the places of a limited offer (heights of the pack
    // layout at a fifth on this card).
    const float buyY = UIStorePackSubscription::kBuyButtonRestY + 35 * UIStorePackSubscription::kAnchorScale;
    const float timeLeftY =
        UIStorePackSubscription::kTimeLeftRestY +
        (187 - UIStorePackSubscription::kTimeLeftRestHeight) * UIStorePackSubscription::kAnchorScale;
    ASSERT_TRUE(Pump([&] {
        const UIComponentStorePack* card = SuppliesCard();
        return card != nullptr && Near(Y(card->_buyButton->Object()), buyY) &&
               Near(Y(card->_timeLeft->Object()), timeLeftY);
    })) << Y(SuppliesCard()->_buyButton->Object())
        << " " << Y(SuppliesCard()->_timeLeft->Object());
    EXPECT_TRUE(offer->_buyButton->Object().ActiveSelf());
    EXPECT_TRUE(offer->_buyButton->interactable);
    EXPECT_EQ(Caption(offer->_buyButton), "$2.99");
    EXPECT_FALSE(offer->_collectButton->Object().ActiveSelf());
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Bought by tap and delivered: the server starts the week and offers the pack no more. No
    // purchase of it is under way yet, so nothing asks the player to confirm.
    NativePopups::Instance().Clear();
    ASSERT_TRUE(PlayerInput::Tap(offer->_buyButton->Object()));
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == kSupplies) return true;
        return false;
    }));
    EXPECT_TRUE(NativePopups::Instance().Open().empty());
    JsonObject body;
    body["packId"] = 54;
    ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
    ASSERT_TRUE(Pump([] { return store::PlayerSubscriptions::Find(54) != nullptr; }));

    // The list shows the held week as a card to collect, counting down to its end.
    ASSERT_TRUE(Pump([] {
        const UIComponentStorePack* card = SuppliesCard();
        return card != nullptr && card->_currentProduct->ReadyToCollect &&
               card->_collectButton->Object().ActiveInHierarchy() &&
               card->_remainingPacks->Object().ActiveSelf() &&
               card->_remainingPacks->text.rfind("Ends in", 0) == 0;
    })) << (SuppliesCard() ? SuppliesCard()->_remainingPacks->text : std::string());
    UIComponentStorePack* held = SuppliesCard();
    EXPECT_FALSE(held->_buyButton->Object().ActiveSelf());
    EXPECT_EQ(Caption(held->_collectButton), "Collect");
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Collected by tap: the day's gold and food, and the button reads collected.
    const std::int64_t gold = dev.State().at("gold").as_int64();
    ASSERT_TRUE(PlayerInput::Tap(held->_collectButton->Object()));
    ASSERT_TRUE(Pump([] {
        const UIComponentStorePack* card = SuppliesCard();
        return card != nullptr && Caption(card->_collectButton) == "Collected" &&
               !card->_collectButton->interactable;
    }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(store::PlayerSubscriptions::kCollectRoute).back()),
              R"({"packId":54})");
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold + 80);
    EXPECT_TRUE(store::PlayerSubscriptions::Find(54)->IsCollected);
}

}  // namespace
}  // namespace bluegray::integration
