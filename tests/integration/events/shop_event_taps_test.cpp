// The token shop as a player plays it against the local server: the events button, the shop row,
// the shop window with its balances and its offers in their groups, a single trade, which offers
// the multiple trade, the multiple trade, a used-up offer's disabled button, which only warns, and a
// refused trade, which says why.
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/shop/ui/ui_window_shop_event.hpp"
#include "foundation/engine/localization_helper.hpp"
#include "foundation/engine/service_locator.hpp"
#include "integration/events/events_taps_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bluegray::integration {
namespace {

// Plays one shop event from the events button to its last affordable trade, checking the window's
// token counts and offer order against the server's request log and stored purchases. The steps
// share one running balance, so their order matters: 6 rare tokens, none spent by the refused
// trade, 2 by the single trade of offer 4 and 4 by the double one. Rows are rebuilt when items
// arrive, so RowOf is called again after a trade instead of keeping a row pointer. The two toast
// helpers differ in the part they match, the title or the description.
class ShopEventTapsTest : public EventsTapsTest {
  protected:
    // Keeps the order of the window's data, because the test checks the grouping as well as the
    // contents.
    static std::vector<int> OfferIds(const UIWindowShopEvent& window) {
        std::vector<int> ids;
        for (const auto& offer : window.Data()) ids.push_back(offer->ID);
        return ids;
    }
    // Searches the rows as they are now and skips those without an offer; null means that no row
    // shows this offer at the moment.
    static UIShopEventItemListing* RowOf(const UIWindowShopEvent& window, int offer) {
        for (UIShopEventItemListing* row : window.Rows())
            if (row->Offer() && row->Offer()->ID == offer) return row;
        return nullptr;
    }
    static bool ToastShown(const std::string& title) {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_title && item->_title->text == title) return true;
        }
        return false;
    }
    // Compares the description, where a refusal carries the server's own words, while the title is
    // a fixed localized text.
    static bool ToastSays(const std::string& text) {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            const auto* item = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (item && item->_description && item->_description->text == text) return true;
        }
        return false;
    }
};

TEST_F(ShopEventTapsTest, APlayerTradesOnceThenSeveralTimesByTaps) {
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("ShopEventTitle"); }));
    // ShopEvents can be unset as well as empty, so the pointer is tested first.
    ASSERT_TRUE(Pump([] { return Game::Instance().ShopEvents && !Game::Instance().ShopEvents->empty(); }));
    SceneObject* button = PlayerInput::Find("Interface/Main UI/Events Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    ASSERT_TRUE(Pump([] { return Current() == "Window - Events"; }));
    auto* events = ServiceLocator::Get<UIWindowEvents>();
    UIEventListing* row = nullptr;
    for (UIEventListing* listed : events->EventListings())
        if (listed->ActiveEvent && listed->ActiveEvent->Id == 201) row = listed;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(row->Object()); }));
    ASSERT_TRUE(Pump([] { return Current() == UIWindowShopEvent::kScreenName; }));
    auto* window = ServiceLocator::Get<UIWindowShopEvent>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ShownEvent(), nullptr);
    EXPECT_EQ(window->ShownEvent()->ID, 201);
    EXPECT_EQ(window->CommonTokensCount, 1);
    EXPECT_EQ(window->RareTokensCount, 6);
    // Offer 4 precedes offer 2 despite its higher ID because the groups come first: 6 tokens cover
    // its price of 2, while offer 2 asks 5 of a token of which 1 is held.
    EXPECT_EQ(OfferIds(*window), (std::vector<int>{1, 4, 2, 3})) << "purchasable, too expensive, used up";
    // The rows are waited for separately from the data, since RowOf finds nothing until they are
    // built.
    ASSERT_TRUE(Pump([&] { return window->Rows().size() == 4; }));
    // The text reads held/needed, with the held count white when it suffices and red when it falls
    // short.
    EXPECT_EQ(RowOf(*window, 4)->_firstTokenAmount->text, "<color=#FFFFFF>6</color>/2");
    EXPECT_EQ(RowOf(*window, 2)->_firstTokenAmount->text, "<color=#FF0000>1</color>/5");
    EXPECT_EQ(LayoutProblems(), "") << "the shop window";

    // The offer's item and its token name themselves in a tooltip when tapped.
    UIShopEventItemListing* offer = RowOf(*window, 4);
    // Goes through the row's own image members, since ShownItem takes the picture to tell which
    // item it stands for.
    for (const Weak<Image>* picture : {&offer->_itemIcon, &offer->_firstTokenIcon}) {
        const std::shared_ptr<Item>& shown = offer->ShownItem(*picture);
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(picture->Get()->Object()); }));
        // Any text field of the open tooltip may carry the title, so all of them are searched on
        // each try.
        EXPECT_TRUE(Pump([&] {
            const TooltipManager* tooltips = TooltipManager::Instance();
            const DisplayedTooltip* open = tooltips != nullptr ? tooltips->Current() : nullptr;
            if (open == nullptr) return false;
            for (const auto& field : open->textFields)
                if (field.label.Get() != nullptr && field.label->text == shown->GetTooltipTitle())
                    return true;
            return false;
        })) << shown->GetTooltipTitle();
        // Closed before the next turn, so the second picture has to raise a tooltip of its own.
        TooltipManager::Instance()->Hide();
    }

    // A used-up offer's button only warns.
    UIShopEventItemListing* usedUp = RowOf(*window, 3);
    // CanTrade is false, yet the button still takes the tap, which is how the warning gets shown.
    ASSERT_FALSE(usedUp->CanTrade());
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(usedUp->_tradeButton->Object()); }));
    ASSERT_TRUE(Pump([] { return ToastShown(Localization::Instance().Get("Notice")); }));
    // Read after the toast, when the tap has been handled, so an empty log means that no trade was
    // sent.
    EXPECT_TRUE(dev.Requests("city.eventHandler.collectShopItems").empty());

    // A trade the server refuses says why, in the server's words, and changes nothing.
    dev.Reply(
        "city.eventHandler.collectShopItems",
        JsonObject{{"code", 500}, {"msg", JsonObject{{"errorMessage", "The shop is closed for today"}}}});
    // Uses offer 1, which leaves offer 4's purchase count at zero for the trades below. The
    // prepared reply serves this one request.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(RowOf(*window, 1)->_tradeButton->Object()); }));
    ASSERT_TRUE(Pump([] { return ToastShown(Localization::Instance().Get("EventShopExchangeErrorText")); }));
    EXPECT_TRUE(ToastSays("The shop is closed for today"));
    EXPECT_EQ(window->RareTokensCount, 6);

    // One trade of offer 4: two rare tokens spent; the row offers the rest at once.
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(RowOf(*window, 4)->_tradeButton->Object()); }));
    // 6 rare tokens less the price of 2 leave 4.
    ASSERT_TRUE(Pump([&] { return window->RareTokensCount == 4; })) << "the items push rebuilt the rows";
    // The row is looked up on each try and may be null, because the rebuild replaces the rows.
    ASSERT_TRUE(Pump([&] {
        UIShopEventItemListing* traded = RowOf(*window, 4);
        return traded != nullptr && traded->_multipleButton->Object().ActiveSelf();
    }));
    // The 4 tokens left pay for two more trades at 2 each.
    EXPECT_EQ(RowOf(*window, 4)->_multipleText->text, "x2");
    ASSERT_TRUE(
        Pump([&] { return PlayerInput::TapIfReached(RowOf(*window, 4)->_multipleButton->Object()); }));
    // Two trades at 2 each take the last 4 tokens.
    ASSERT_TRUE(Pump([&] { return window->RareTokensCount == 0; }));
    // The refused trade of offer 1 is logged too; the tap on the used-up offer 3 left no entry.
    // The multiple trade is a single request with amount 2.
    EXPECT_EQ(
        boost::json::serialize(dev.Requests("city.eventHandler.collectShopItems")),
        R"([{"id":1,"eventId":201,"amount":1},{"id":4,"eventId":201,"amount":1},{"id":4,"eventId":201,"amount":2}])");
    // The key joins the event's ID and the offer's, and the count adds the single trade to the
    // double one: 1 + 2 = 3.
    EXPECT_EQ(boost::json::serialize(dev.State().at("shop").at("purchases").at("201:4")), "3");
    ASSERT_TRUE(Pump([&] {
        UIShopEventItemListing* traded = RowOf(*window, 4);
        return traded != nullptr && !traded->_multipleButton->Object().ActiveSelf() && !traded->CanTrade();
    })) << "the multiple trade is withdrawn and the last trade needs tokens";
    // With 0 rare tokens against a price of 2, offer 4 drops behind offer 2, while the used-up
    // offer 3 stays last.
    EXPECT_EQ(OfferIds(*window), (std::vector<int>{1, 2, 4, 3})) << "offer 4 is now too expensive";
}

}  // namespace
}  // namespace bluegray::integration
