// An event's pass as a player buys it against the local server: the HUD's events button, the
// player grind's row and its unlock button, a purchase the server refuses, then one it accepts,
// after which the button goes; the event-pass event's row, its unlock button, "Battle Pass Modal"
// with the pack's price from the platform store and the event's highest rewards, and the purchase
// of the store product.
#include "core/game/game_manager_events.hpp"
#include "core/net/response.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/pass/event_pass_purchase.hpp"
#include "events/variants/pass/ui/ui_modal_purchase_battle_pass.hpp"
#include "events/variants/pass/ui/ui_unlock_event.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace bluegray::integration {
namespace {

// Two tests share these lookups on top of EventsTapsTest. Each waits until its event is listed,
// opens the event's details by taps, takes the unlock button from the panel, then compares three
// places: the client's event list, the widgets, and what the local server recorded. The lookups
// report failure as null, so a test asserts on the result before it uses the panel or the button.
// The plain tests at the end need no taps and call the purchase rules directly.
class EventPassTapsTest : public EventsTapsTest {
  protected:
    // Fails with null at the first step that does not work: the row is missing, the tap does not
    // land, or the details never show. The pointer is the window's own panel, so it is borrowed
    // and must not be kept beyond the window.
    UIEventDetails* OpenDetailsOf(UIWindowEvents& window, int id) {
        UIEventListing* row = RowOf(window, id);
        if (row == nullptr || !TapInList(window, row->Object())) return nullptr;
        if (!Pump([&] { return window.ShowsDetails(); })) return nullptr;
        return window._eventDetailsPanel.Get();
    }
    static UIUnlockEvent* UnlockOf(UIEventDetails& details) {
        return details.Object().GetComponentInChildren<UIUnlockEvent>();
    }
    // Searches the list anew at each call, so a replaced list or event object is still found. Null
    // entries are skipped and an unlisted id gives null, which lets a test poll it before the list
    // has loaded. Later calls that dereference the result directly rely on that first wait.
    static std::shared_ptr<GameEvent> EventOf(int id) {
        for (const auto& event : Game::Instance().m_GameEvents)
            if (event && event->Id == id) return event;
        return nullptr;
    }
};

TEST_F(EventPassTapsTest, AGrindsPassIsBoughtWithGoldOnlyOnTheServersYes) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return EventOf(150) != nullptr; }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventDetails* details = OpenDetailsOf(*window, 150);
    ASSERT_NE(details, nullptr);
    UIUnlockEvent* unlock = UnlockOf(*details);
    ASSERT_NE(unlock, nullptr) << "the unlock button";
    // The row shows the gold price and the gold kind of button. With 750 gold the share that needs
    // a question starts at 675, so a price of 300 is sent without a confirmation screen in
    // between.
    EXPECT_EQ(unlock->_priceLabel->text, "300");
    EXPECT_TRUE(unlock->_buttonTypeGold->ActiveSelf());
    EXPECT_FALSE(unlock->_buttonTypeMoney->ActiveSelf());
    EXPECT_EQ(LayoutProblems(), "") << "the grind with its unlock button";

    // 300 of 750 gold buys at once; the refusal changes nothing.
    dev.Reply(event_pass::BuyEventPassRoute, boost::json::parse(R"({"code":500})").as_object());
    // The tap is tried again until the button can be reached, since the panel may still be
    // settling. The refusal is set up before it, so the request cannot overtake the prepared
    // reply.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(unlock->_unlockButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return dev.Requests(event_pass::BuyEventPassRoute).size() == 1; }));
    // Counts thirty evaluations down to zero, then ends the wait. The request being recorded does
    // not mean its reply has been handled, and without this pause the checks for an unchanged pass
    // could succeed simply because they ran too early.
    int frames = 30;
    Pump([&frames] { return --frames <= 0; });
    EXPECT_FALSE(EventOf(150)->HasEventPass);
    EXPECT_TRUE(unlock->Object().ActiveSelf());

    // Accepted: the pass is the player's and the button goes.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(unlock->_unlockButton->Object()); }));
    ASSERT_TRUE(Pump([] { return EventOf(150)->HasEventPass; }));
    ASSERT_TRUE(Pump([&] { return !unlock->Object().ActiveSelf(); }));
    // The refused request is recorded too, hence two equal bodies. The prepared refusal served one
    // request: the second tap was accepted without another reply being set. The id travels as
    // text.
    EXPECT_EQ(boost::json::serialize(dev.Requests(event_pass::BuyEventPassRoute)),
              R"([{"eventId":"150"},{"eventId":"150"}])");
    EXPECT_EQ(boost::json::serialize(dev.State().at("events").at("passes")), R"({"150":true})");
}

TEST_F(EventPassTapsTest, AnEventPassIsBoughtInTheStoreFromItsModal) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return EventOf(152) != nullptr; }));
    ASSERT_TRUE(StorePacksArrived());
    // The platform store's answer for the pack.
    auto product = std::make_shared<IAPStoreProduct>();
    // This id ties the product to the pack: the modal is later set up with "96", and the payment
    // intent carries the same value.
    product->ProductBackEndId = "96";
    product->price = "$4.99";
    Game::Instance().m_InAppPurchaseStoreItems.push_back(product);
    InAppStore::Instance().Clear();
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventDetails* details = OpenDetailsOf(*window, 152);
    ASSERT_NE(details, nullptr);
    UIUnlockEvent* unlock = UnlockOf(*details);
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->_buttonTypeMoney->ActiveSelf());
    EXPECT_EQ(unlock->_descriptionLabel->text, texts::Term("BattlePassUnlockMainDescription"));
    EXPECT_EQ(LayoutProblems(), "") << "the event pass row with its unlock button";

    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(unlock->_unlockButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalPurchaseBattlePass::kScreenName; }));
    auto* modal = ScreenOf<UIModalPurchaseBattlePass>(UIModalPurchaseBattlePass::kScreenName);
    ASSERT_NE(modal, nullptr);
    ASSERT_TRUE(modal->HasProduct());
    EXPECT_EQ(modal->_price->text, "$4.99");
    EXPECT_EQ(modal->RewardCells().size(), 2u) << "the pass items of the two highest prizes";
    EXPECT_FALSE(modal->_commanderImage->Object().ActiveSelf()) << "no reward is a talent part";
    EXPECT_EQ(LayoutProblems(), "") << "the pass modal";
    // The store's purchase path: the server hears the payment intent first.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_unlockButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.paymentsHandler.addIntent")), R"([{"packId":"96"}])");
    EXPECT_FALSE(modal->_unlockButton->Object().ActiveSelf());

    // The last reward decides the commander's picture: a talent part last shows its commander,
    // whose picture loads under a turning circle.
    Game::Instance().m_InAppPurchaseStoreItems.push_back(product);
    // Both calls pass the same two items and differ in order alone, so the order must account for
    // the picture. Here the talent part comes first and the picture stays hidden.
    modal->Setup({{"2071", 1, 0}, {"101", 1, 0}}, "96");
    EXPECT_FALSE(modal->_commanderImage->Object().ActiveSelf());
    modal->Setup({{"101", 1, 0}, {"2071", 1, 0}}, "96");
    EXPECT_TRUE(modal->_commanderImage->Object().ActiveSelf());
    // The circle is looked for before waiting for the load to end, because it is a child of the
    // picture that is gone afterwards. Until then the picture has zero alpha, so no blank image
    // shows behind the circle.
    ASSERT_TRUE(Pump([&] { return modal->_commanderImage->Object().Find("Loading Circle") != nullptr; }));
    EXPECT_EQ(modal->_commanderImage->color.a, 0);
    ASSERT_TRUE(Pump([&] { return !modal->CommanderImageLoading(); }));
    ASSERT_TRUE(Pump([&] { return modal->_commanderImage->Object().Find("Loading Circle") == nullptr; }));

    // Seven rewards are wider than the row's frame: the row scrolls sideways, and each time the
    // modal shows it starts again at its left end.
    std::vector<ItemModel> seven;
    // Gives the ids "1001" to "1007" with second values 1 to 7, so no two rewards are alike.
    for (std::uint64_t i = 0; i < 7; ++i) seven.push_back({std::to_string(1001 + i), i + 1, 0});
    modal->Setup(seven, "96");
    ASSERT_TRUE(Pump([&] { return modal->RewardCells().size() == 7; }));
    for (SceneObject* cell : modal->RewardCells()) EXPECT_TRUE(cell->ActiveSelf()) << cell->Name();
    // The content is as wide as its cells at 170 each, here 1190. That width is what gives the row
    // something to scroll.
    EXPECT_EQ(modal->_rewardsRoot->GetComponent<RectTransform>()->sizeDelta.x, 7 * 170.0f);
    EXPECT_EQ(LayoutProblems(), "") << "seven rewards in the row";
    ScrollRect* row = modal->_rewardsScrollRect.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->horizontalNormalizedPosition(), 0, 1e-3);
    // Dragging 300 to the left moves the content left, so the position rises from 0, the left end,
    // towards 1.
    ASSERT_TRUE(PlayerInput::Drag(row->Object(), {-300, 0}));
    EXPECT_GT(row->horizontalNormalizedPosition(), 0.1f);
    ASSERT_TRUE(PlayerInput::Tap(modal->_collectButton->Object()));
    ASSERT_TRUE(Pump([] { return UnsettledCurrent() != UIModalPurchaseBattlePass::kScreenName; }));
    // The modal is shown again without a new Setup. The seven rewards are therefore still the old
    // ones, and the return to the left end comes from showing alone.
    ServiceLocator::Get<ScreenManager>()->ShowScreen(UIModalPurchaseBattlePass::kScreenName, false);
    ASSERT_TRUE(Pump([&] { return std::abs(row->horizontalNormalizedPosition()) < 1e-3; }));
    EXPECT_EQ(modal->RewardCells().size(), 7u);

    // Without the pack's product the modal shows no price, and its unlock says the purchase failed.
    Game::Instance().m_InAppPurchaseStoreItems.clear();
    // The same call gave two cells while the product was listed, so the empty row below follows
    // from the missing product and not from an empty reward list.
    modal->Setup(details->GetHighestRewards(), "96");
    EXPECT_FALSE(modal->HasProduct());
    EXPECT_EQ(modal->_price->text, "");
    ASSERT_TRUE(Pump([&] { return modal->RewardCells().empty(); })) << "no rewards are drawn";
    // The handler is called directly, so the check does not depend on whether the button can be
    // reached.
    modal->OnUnlockClick();
    ASSERT_TRUE(Pump([] {
        UINotification* toasts = UINotification::Instance();
        for (SceneObject* toast : toasts->Queued())
            for (Text* text : toast->GetComponentsInChildren<Text>(true))
                if (text->text == texts::Term("PurchaseNotCompletedTitle")) return true;
        return false;
    }));
    // Recorded requests add up over the test, so a count of one is still the purchase made
    // earlier.
    EXPECT_EQ(dev.Requests("city.paymentsHandler.addIntent").size(), 1u) << "no second purchase";
}

TEST_F(EventPassTapsTest, AnEventPassIsBoughtAtThePlatformsPriceAndUnlocksItsPrizes) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return EventOf(152) != nullptr; }));
    ASSERT_TRUE(StorePacksArrived());
    // The platform store's catalogue prices the pass's pack.
    ASSERT_TRUE(Pump([] {
        // Waits for id and price together. Unlike the test before, nothing is put into the list by
        // hand, so the price must come through the catalogue.
        for (const auto& product : Game::Instance().m_InAppPurchaseStoreItems)
            if (product && product->ProductBackEndId == "96" && product->price == "$4.99") return true;
        return false;
    }));
    UIWindowEvents* window = OpenEvents();
    ASSERT_NE(window, nullptr);
    UIEventDetails* details = OpenDetailsOf(*window, 152);
    ASSERT_NE(details, nullptr);
    UIUnlockEvent* unlock = UnlockOf(*details);
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->_priceLabel->text, "$4.99") << "the pack's price, not a gold figure";

    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(unlock->_unlockButton->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIModalPurchaseBattlePass::kScreenName; }));
    auto* modal = ScreenOf<UIModalPurchaseBattlePass>(UIModalPurchaseBattlePass::kScreenName);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_price->text, "$4.99");
    ASSERT_TRUE(Pump([&] { return !modal->IsTransitioning(); }));
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(modal->_unlockButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.paymentsHandler.addIntent")), R"([{"packId":"96"}])");
    // The paid pack is kept as awaiting delivery under its back-end id. This has to be seen before
    // the platform's call below, which brings the delivery.
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "96") return true;
        return false;
    })) << "the platform's purchase went through";
    EXPECT_FALSE(EventOf(152)->HasEventPass) << "nothing is unlocked on the client's word";

    // The platform tells the server, which delivers: the pass is the player's, the modal and the
    // unlock button go, and the purchase is announced.
    JsonObject platform;
    platform["packId"] = 96;
    const JsonNode delivered = dev.Call("POST", "/platform/purchase", &platform).body;
    ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    // The event is looked up afresh on each try, and the button is checked in the same condition,
    // so both must hold at once.
    ASSERT_TRUE(Pump([&] { return EventOf(152)->HasEventPass && !unlock->Object().ActiveSelf(); }));
    ASSERT_TRUE(Pump([] { return UnsettledCurrent() != UIModalPurchaseBattlePass::kScreenName; }));
    EXPECT_TRUE(Pump([] {
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.find("Purchase completed") != std::string::npos) return true;
        return false;
    }));
    EXPECT_EQ(boost::json::serialize(dev.State().at("events").at("passes")), R"({"152":true})");
    EXPECT_EQ(LayoutProblems(), "") << "the event pass's prizes once unlocked";
}

// ---- the purchase's rules

TEST(EventPassRules, HowTheUnlockButtonBuys) {
    using event_pass::PassPurchase;
    struct Case {
        std::int64_t price, gold;
        PassPurchase expected;
    };
    // A price above the gold held goes to the store. Otherwise 5,000 or more asks first however
    // rich the player is, and so does a price of at least nine tenths of the gold: 900 of 1,000
    // asks, 899 buys. For 5,554 gold the limit is 4,998.6, so 4,999 asks; for 11 gold it is 9.9,
    // so 9 buys.
    const Case cases[] = {
        {5000, 5000, PassPurchase::AskFirst},
        {5000, 100000, PassPurchase::AskFirst},
        {4999, 10000, PassPurchase::BuyNow},
        {4999, 5000, PassPurchase::AskFirst},
        {900, 1000, PassPurchase::AskFirst},
        {899, 1000, PassPurchase::BuyNow},
        {1001, 1000, PassPurchase::GoToStore},
        // 90 % of 5,555 is 4,999.5: a price of 4,999 lies below it (no rounding of the share down).
        {4999, 5555, PassPurchase::BuyNow},
        {4999, 5554, PassPurchase::AskFirst},
        {9, 11, PassPurchase::BuyNow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(event_pass::DecidePassPurchase(c.price, c.gold), c.expected) << c.price << " of " << c.gold;
}

Response PassReply(std::int32_t code) {
    Response reply;
    JsonObject body;
    body["code"] = code;
    reply.Set(JsonNode(body));
    return reply;
}

TEST(EventPassRules, OnlyA200UnlocksAListedEventsPass) {
    auto& events = Game::Instance().m_GameEvents;
    // The game state is shared by the whole process, so the list is copied here and put back at
    // the end. The checks are all EXPECT, so a failed one still reaches the restoring line.
    const auto kept = events;
    events.clear();
    auto event = std::make_shared<UserGameEvent>(
        boost::json::parse(R"({"id": 7, "scope": "solo", "type": "grind", "eventPassGoldPrice": 300})"));
    events.push_back(event);
    // Declared before the subscription, so it is destroyed after it; the callback writes into it
    // by reference.
    std::vector<std::int32_t> raised;
    Subscription listen =
        GameManagerEvents::OnUnlockEventPass.Subscribe([&](std::int32_t id) { raised.push_back(id); });
    for (const std::int32_t code : {500, 0, 404}) {
        EXPECT_FALSE(event_pass::ApplyBuyEventSeasonPassReply(7, PassReply(code))) << code;
        EXPECT_FALSE(event->HasEventPass) << code;
    }
    // The reply is a good one, but id 8 is not in the list, so the code alone does not unlock. The
    // empty list of raised ids then covers all four rejected replies.
    EXPECT_FALSE(event_pass::ApplyBuyEventSeasonPassReply(8, PassReply(200))) << "an event no longer listed";
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(event_pass::ApplyBuyEventSeasonPassReply(7, PassReply(200)));
    EXPECT_TRUE(event->HasEventPass);
    // Comparing the whole list proves that the event was raised exactly once and with the right
    // id.
    EXPECT_EQ(raised, std::vector<std::int32_t>{7});
    EXPECT_EQ(boost::json::serialize(event_pass::BuyEventSeasonPassBody(7)), R"({"eventId":"7"})");
    events = kept;
}

}  // namespace
}  // namespace bluegray::integration
