// The store's recharge-rewards tab played by taps against the local server, in a world whose only
// event is the recharge-rewards event 180 (fixtures/scenarios/store-recharge-event.json): its five days,
// day 1's chest still open on day 2 and the claim button naming it; a refused claim keeps it open,
// the next one opens it (the server gives the day's items); a closed chest tells when it opens;
// the buy button leads to the gold packs. Gold bought there and delivered counts toward today's
// target: day 2's chest opens and is claimed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/game/game_manager.hpp"
#include "integration/store/store_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/ui/cards/ui_component_store_product_listing.hpp"
#include "store/ui/sections/ui_event_store_section.hpp"
#include "store/ui/window/store_offer_rules.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kClaimRoute = "city.eventHandler.claimEventPrize";

class StoreEventTapsTest : public StoreTapsTest {
  protected:
    StoreEventTapsTest() { StartGame(); }
    ScopedFixtureFile events_{"scenarios/store-recharge-event.json", "events.json"};

    bool OpenOnEventTab() {
        if (!PlayerInput::TapIfReached(kGoldButton)) return false;
        return Pump([] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            if (current == nullptr || current->Object().Name() != UIWindowStore::kScreenName ||
                current->IsTransitioning())
                return false;
            if (Store()->CurrentTab != StoreTab::Event)
                PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Event");
            return Store()->CurrentTab == StoreTab::Event && Section() != nullptr &&
                   Section()->_rewardRows.size() == 5;
        });
    }
    static UIEventStoreSection* Section() { return UIEventStoreSection::Find(); }
    static UIComponentStoreEventRewardRow* Row(std::size_t day) {
        UIEventStoreSection* section = Section();
        return section != nullptr && day >= 1 && day <= section->_rewardRows.size()
                   ? section->_rewardRows[day - 1].Get()
                   : nullptr;
    }
    static std::string ClaimCaption() {
        const Text* caption = views::Caption(Section()->_claimButton.Get());
        return caption != nullptr ? caption->text : std::string();
    }
};

TEST_F(StoreEventTapsTest, DayOnesChestOpensByTheClaimButtonOnceTheServerAcceptsIt) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenOnEventTab());
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
    // Day 2 is today: 400 recharged of 1,000, the chest worth 1,500.
    EXPECT_TRUE(Row(2)->look.current);
    const std::string today = Row(2)->_description->text;
    EXPECT_NE(today.find("400"), std::string::npos) << today;
    EXPECT_NE(today.find("600"), std::string::npos) << today;
    EXPECT_EQ(Row(1)->_chest->spriteName, "dailytask_threshold_20");
    // Day 2 lists its two reward items in store product rows.
    std::vector<std::string> amounts;
    for (SceneObject* child : Row(2)->_layoutGroup->Object().Children()) {
        if (const auto* item = child->GetComponent<UIComponentStoreProductListing>()) {
            EXPECT_FALSE(item->_name->text.empty());
            amounts.push_back(item->_amount->text);
        }
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"4", "1,000"}));
    // Day 4 came available ahead of its day: shown closed.
    EXPECT_FALSE(Row(4)->look.canBeClaimed);
    ASSERT_TRUE(Section()->_claimButton->Object().ActiveInHierarchy());
    EXPECT_FALSE(Section()->_buyButton->Object().ActiveSelf());
    EXPECT_NE(ClaimCaption().find("1"), std::string::npos) << ClaimCaption();

    // A refused claim: the failure toast, day 1 still open.
    dev.Reply(kClaimRoute, boost::json::parse(R"({"code":500})").as_object());
    ASSERT_TRUE(PlayerInput::Tap(Section()->_claimButton->Object()));
    ASSERT_TRUE(Pump([] { return Toasted(texts::Term("PleaseTryAgainLater")); }));
    EXPECT_TRUE(Row(1)->look.canBeClaimed);

    // Accepted: day 1 opens, the server gives its items, the buy button is back.
    const std::int64_t before = ServerItems("1001");
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(Section()->_claimButton->Object()); }));
    ASSERT_TRUE(Pump(
        [] { return Row(1) != nullptr && Row(1)->_chest->spriteName == "dailytask_threshold_20_open"; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kClaimRoute).back()), R"({"prizeId":1,"eventId":"180"})");
    EXPECT_EQ(ServerItems("1001"), before + 2);
    EXPECT_TRUE(Pump([] { return Toasted(texts::Term("DailyTasksRewards")); }));
    EXPECT_FALSE(Section()->_claimButton->Object().ActiveSelf());
    EXPECT_TRUE(Section()->_buyButton->Object().ActiveInHierarchy());
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");

    // Day 5's chest is closed: it tells when it opens, and nothing is sent.
    const std::size_t claims = dev.Requests(kClaimRoute).size();
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(Row(5)->_claimButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Toasted(texts::Term("RechargeRewardsNextChestTooltip")); }));
    EXPECT_EQ(dev.Requests(kClaimRoute).size(), claims);

    // The buy button leads to the packs that recharge gold.
    const StoreTab gold = store::offers::AreSmartPromosActive(store::LiveOfferFacts())
                              ? StoreTab::Promos
                              : StoreTab::ResourcesGoldPacks;
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(Section()->_buyButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return Store()->CurrentTab == gold; }));
}

TEST_F(StoreEventTapsTest, GoldBoughtAndDeliveredEarnsTodaysChest) {
    ASSERT_TRUE(StoreLoaded());
    ASSERT_TRUE(OpenOnEventTab());
    ASSERT_FALSE(Row(2)->look.canBeClaimed) << "400 of 1,000 recharged";
    // While day 1's chest is open the claim button stands in for the buy button: the gold packs
    // are a tab away. The pouch of 500 gold is bought twice, and each time delivered.
    ASSERT_TRUE(Pump([] {
        if (Store()->CurrentTab != StoreTab::ResourcesGoldPacks)
            PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Resources & Gold Packs");
        return Store()->CurrentTab == StoreTab::ResourcesGoldPacks &&
               Card(StoreTab::ResourcesGoldPacks, "10");
    }));
    const auto awaiting = [] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "10") return true;
        return false;
    };
    for (int time = 1; time <= 2; ++time) {
        ASSERT_TRUE(Pump([] {
            const UIComponentStorePack* card = Card(StoreTab::ResourcesGoldPacks, "10");
            return card != nullptr && card->_buyButton->interactable &&
                   PlayerInput::Tap(card->_buyButton->Object());
        })) << "purchase "
            << time;
        ASSERT_TRUE(Pump(awaiting)) << "purchase " << time;
        JsonObject body;
        body["packId"] = 10;
        ASSERT_TRUE(dev.Call("POST", "/platform/purchase", &body).body.as_object().contains("delivered"));
        ASSERT_TRUE(Pump([&] { return !awaiting(); })) << "purchase " << time;
    }
    EXPECT_TRUE(Toasted("Purchase completed"));

    // Back on the event's tab: 1,400 recharged today, day 2's chest opens by the claim button.
    ASSERT_TRUE(Pump([] {
        if (Store()->CurrentTab != StoreTab::Event)
            PlayerInput::TapIfReached(Store()->Object().Path() + "/Tabs/Tab - Event");
        return Store()->CurrentTab == StoreTab::Event && Row(2) != nullptr && Row(2)->look.canBeClaimed;
    }));
    // The claim button opens the last open chest up to today: day 2's.
    const std::int64_t food = ServerItems("1003");
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(Section()->_claimButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Row(2) != nullptr && !Row(2)->look.canBeClaimed; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kClaimRoute).back()), R"({"prizeId":2,"eventId":"180"})");
    EXPECT_EQ(ServerItems("1003"), food + 1000);
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowStore::kScreenName), "");
}

}  // namespace
}  // namespace bluegray::integration
