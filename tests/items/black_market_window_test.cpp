// The black-market window in a main scene, opened by the screen manager's opener and driven as a
// player would: the order and layouts of the offers, the price colours, the refresh price and
// button, buying for gold (with its confirmation) and for a resource (with the offer of the
// resources window), and the daily change of the offers.
#include "items/market/ui_window_black_market.hpp"

#include <gtest/gtest.h>

#include "core/game/game_manager_events.hpp"
#include "foundation/format/duration_format.hpp"
#include "items/item_windows_fixture.hpp"
#include "items/market/black_market.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_window_resources.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/resource.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// Runs the black-market window against the process-wide Game and Settings, which outlive a test,
// so the constructor fills in what the window reads and the destructor puts it back to empty. A
// test first sets stock and offers, then calls Open, which stores the window pointer that RowNames
// and Row read; calling those two before Open would dereference null. Taps and events then act on
// the live window, and Steps lets frames pass so that popups open and old rows go away. The rows
// are rebuilt on a redraw, so tests look them up again by slot name instead of keeping the
// pointers.
class BlackMarketWindowTest : public testing::ItemWindowsTest {
  protected:
    BlackMarketWindowTest() {
        // The folder has to be set before the reset, so that a Settings instance created
        // afterwards finds the temporary folder and not one left by an earlier test.
        SetDataFolder(dir.path());
        Settings::ResetInstance();
        Game& game = Game::Instance();
        game.m_GoldAmount = 1000;
        game.m_blackMarketRefreshesStep = 100;
        game.m_blackMarketRefreshesMaxCost = 500;
        // Puts 104 in the gold store at 50, which gives its offer the discount layout with 50 as
        // the old cost; the other items offered here are not sold there and get the exclusive
        // layout.
        Sell({{104, 50}});
    }
    ~BlackMarketWindowTest() override {
        Game& game = Game::Instance();
        game.BlackMarketItems.clear();
        game.m_GoldAmount = 0;
        game.m_blackMarketRefreshesCount = 0;
        game.m_blackMarketRefreshesStep = 0;
        game.m_blackMarketRefreshesMaxCost = 0;
        // Stock writes into the same Game that later tests use, so held amounts left here would
        // change their price colours.
        for (auto& resource : game.m_Resources) resource = nullptr;
        Settings::ResetInstance();
        SetDataFolder({});
    }

    static void Offers(const char* json) { BlackMarket::ReadBlackMarket(boost::json::parse(json)); }
    static void Stock(std::int32_t type, std::int64_t amount) {
        Game::Instance().setResource(std::make_shared<Resource>(boost::json::parse(
            R"({"type": )" + std::to_string(type) + R"(, "amount": )" + std::to_string(amount) +
            R"(, "production": 0, "productionBonus": 0, "capacity": 100000000, "capacityBonus": 0, "updated_at": "2026-12-28 12:00:00"})")));
    }
    // Goes through the opener that the game uses, then gives the screen manager six steps to make
    // the window current. The cast yields null if some other screen is current, which is why
    // callers assert on the result.
    UIWindowBlackMarket* Open() {
        items_windows::OpenBlackMarketWindow();
        Steps(6);
        window = dynamic_cast<UIWindowBlackMarket*>(Screens()->Current.Get());
        return window;
    }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (UIBlackMarketItem* row : window->Rows()) names.push_back(row->Object().Name());
        return names;
    }
    // Returns null for a slot without an offer. The tests dereference the result directly, so they
    // ask only for slots they have just filled.
    UIBlackMarketItem* Row(const std::string& slot) {
        for (UIBlackMarketItem* row : window->Rows()) {
            if (row->Object().Name() == slot) return row;
        }
        return nullptr;
    }
    // Each row carries both buttons and shows one of them, so a tap has to go to the button of the
    // layout in use.
    Button* BuyButton(UIBlackMarketItem* row) {
        return (row->_itemDetail.IsExclusive ? row->_exclusiveButton : row->_discountButton).Get();
    }
    // Null while the current screen is not a general popup, so the same call also serves to check
    // that no question was asked.
    UIWindowGeneralPopup* Popup() { return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get()); }

    // Constructed before the constructor body uses its path, and destroyed after the destructor
    // body has already pointed the data folder elsewhere.
    testing::TempDir dir;
    UIWindowBlackMarket* window = nullptr;
};

// 104 is sold in the gold store (a discount), 101 and 105 are not (exclusive); 101's wood price
// equals the wood held, 105's silver price is more than held.
constexpr const char* kThreeOffers = R"({
  "fourthItem": {"itemId": 104, "currency": 6, "price": 30},
  "firstItem": {"itemId": 101, "currency": 2, "price": 2500},
  "secondItem": {"itemId": 105, "currency": 5, "price": 800},
  "refreshes": 0
})";

TEST_F(BlackMarketWindowTest, OffersAreShownInSlotOrderWithTheirLayoutsAndPriceColours) {
    Stock(2, 2500);
    // One less than the price of 800, the smallest shortfall that must turn the label red.
    Stock(5, 799);
    Offers(kThreeOffers);
    ASSERT_NE(Open(), nullptr);
    // The JSON names fourthItem first, so this order comes from the slots and not from the reading
    // order. The absent third slot leaves no row.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"firstItem", "secondItem", "fourthItem"}));
    EXPECT_FALSE(window->_noItemsLabel->ActiveSelf());

    UIBlackMarketItem* wood = Row("firstItem");
    EXPECT_TRUE(wood->_exclusiveContainer->ActiveSelf());
    EXPECT_FALSE(wood->_discountButton->Object().ActiveSelf());
    EXPECT_EQ(wood->_exclusiveButtonLabel->text, "2,500") << "a price equal to the amount held is not red";
    EXPECT_EQ(wood->_exclusiveCurrencyIcon->spriteName, "wood_s");
    EXPECT_EQ(wood->_itemName->text, wood->_item->GetTitle());
    EXPECT_EQ(wood->_itemDisplay->ItemData(), wood->_item);

    EXPECT_EQ(Row("secondItem")->_exclusiveButtonLabel->text, "<color=#CC0000>800</color>");
    EXPECT_EQ(Row("secondItem")->_exclusiveCurrencyIcon->spriteName, "silver_s");

    UIBlackMarketItem* gold = Row("fourthItem");
    EXPECT_FALSE(gold->_exclusiveContainer->ActiveSelf());
    EXPECT_TRUE(gold->_discountButton->Object().ActiveSelf());
    EXPECT_EQ(gold->_discountButtonLabel->text, "30");
    EXPECT_EQ(gold->_oldCostLabel->text, "50");
    EXPECT_EQ(gold->_discountCurrencyIcon->spriteName, "gold_s");
    // The currency icon stands left of the price's frame, clear of its first digit.
    for (UIBlackMarketItem* row : {wood, gold}) {
        const bool exclusive = row == wood;
        const Image* icon = (exclusive ? row->_exclusiveCurrencyIcon : row->_discountCurrencyIcon).Get();
        const Text* price = (exclusive ? row->_exclusiveButtonLabel : row->_discountButtonLabel).Get();
        // Corner 2 gives the right edge and corner 0 the left edge. World corners are compared
        // because the icon and the label may have different parents, which would make their local
        // positions incomparable.
        const float iconRight = icon->Object().GetComponent<RectTransform>()->GetWorldCorners()[2].x;
        const float priceLeft = price->Object().GetComponent<RectTransform>()->GetWorldCorners()[0].x;
        EXPECT_LT(iconRight, priceLeft) << exclusive;
    }

    // Within a slot, the order index decides.
    Offers(R"({"firstItem": {"itemId": 104, "currency": 6, "price": 1}})");
    // Position 0 is the same slot as firstItem. The offer is added beside the one already there,
    // so the slot then holds two.
    BlackMarket::ReadPostInitOffer(
        boost::json::parse(R"({"position": 0, "offer": {"itemId": 101, "currency": 6, "price": 1}})"));
    // 104 was read first but gets the higher index, so reading order and index order disagree: 3
    // for 101 has to come before 9 for 104.
    items.GetItemConfig(104)->OrderIndex() = 9;
    items.GetItemConfig(101)->OrderIndex() = 3;
    window->Set();
    ASSERT_EQ(window->Rows().size(), 2u);
    EXPECT_EQ(window->Rows()[0]->_item->IntegerId(), 101);

    Offers(R"({"refreshes": 0})");
    // The window listens to this event and redraws during the call, so Rows() is already empty on
    // the next line, while the scroller keeps the old children until the frame ends.
    GameManager::OnBuyBlackMarketItem.Invoke();
    EXPECT_TRUE(window->Rows().empty());
    EXPECT_TRUE(window->_noItemsLabel->ActiveSelf());
    Steps(1);
    EXPECT_TRUE(window->_scroller->Children().empty())
        << "the old rows are destroyed at the end of the frame";
}

TEST_F(BlackMarketWindowTest, TheRefreshPriceIsFreeWhiteOrRedAndTheButtonFollowsTheGold) {
    struct Case {
        std::uint32_t refreshes;
        std::uint32_t gold;
        const char* label;
        bool enabled;
    };
    // The price is the number of refreshes times the step of 100, capped at 500. One refresh costs
    // 100, so 100 gold is just enough and 99 is not; nine would cost 900 and are held to 500. With
    // no refreshes yet the price is free, and the button works even with no gold.
    const Case cases[] = {
        {0, 0, "Free", true},
        {1, 100, "<color=#FFFFFF>100</color>", true},
        {1, 99, "<color=#E5001A>100</color>", false},
        {9, 500, "<color=#FFFFFF>500</color>", true},  // at most the maximum
    };
    Offers(R"({"refreshes": 0})");
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases) {
        Game::Instance().m_blackMarketRefreshesCount = c.refreshes;
        Game::Instance().m_GoldAmount = c.gold;
        // Assigning the fields notifies nobody. The event makes the window redraw the price, so
        // both fields must be set before it.
        GameManager::UpdateGoldAmount.Invoke(c.gold);
        EXPECT_EQ(window->_refreshCost->text, c.label) << c.refreshes << " " << c.gold;
        EXPECT_EQ(window->_refreshItemsButton->interactable, c.enabled) << c.refreshes << " " << c.gold;
    }

    // A tap sends the refresh (here answered as lost: the offers stay and the price is redrawn).
    Game::Instance().m_blackMarketRefreshesCount = 1;
    Game::Instance().m_GoldAmount = 1000;
    window->SetRefreshCost();
    // A lost answer leaves the refresh count at 1, so the price is still 100 and, with 1000 gold,
    // the button has to come back enabled.
    ASSERT_TRUE(PlayerInput::Tap(window->_refreshItemsButton->Object()));
    EXPECT_EQ(window->_refreshCost->text, "<color=#FFFFFF>100</color>");
    EXPECT_TRUE(window->_refreshItemsButton->interactable);

    // Without the gold the go-to-store popup opens and the button stays disabled.
    Game::Instance().m_GoldAmount = 50;
    // Forces the button on so that the tap reaches the handler, which must check the gold itself
    // and not rely on the button having been disabled.
    window->_refreshItemsButton->SetInteractable(true);
    ASSERT_TRUE(PlayerInput::Tap(window->_refreshItemsButton->Object()));
    Steps(4);
    ASSERT_NE(Popup(), nullptr) << "the go-to-store popup";
    // Both questions use the same popup class, so the text is what tells the go-to-store popup
    // from the spending confirmation.
    EXPECT_NE(Popup()->content->text, "GoldSpendConfirmationPopupText");
    EXPECT_FALSE(window->_refreshItemsButton->interactable);
}

TEST_F(BlackMarketWindowTest, AGoldOfferAsksFirstWhenLargeOrHeavyAndNeverBuysWithoutTheGold) {
    struct Case {
        std::int32_t price;
        std::uint32_t gold;
        bool asks;
    };
    // 5000 out of 100000 is just 5 percent of the gold and still asks, so size alone is enough.
    // 950 out of 1000 is a small price but 95 percent of the gold, and asks too; 899 out of 1000,
    // or 89.9 percent, and 200 out of 1000 do not.
    const Case cases[] = {{5000, 100000, true}, {200, 1000, false}, {950, 1000, true}, {899, 1000, false}};
    for (const Case& c : cases) {
        Offers((R"({"firstItem": {"itemId": 104, "currency": 6, "price": )" + std::to_string(c.price) + "}}")
                   .c_str());
        Game::Instance().m_GoldAmount = c.gold;
        // The window of the previous pass has to be gone first, so that Open builds its rows from
        // this pass's offer and gold.
        Screens()->HideAll();
        Steps(4);
        ASSERT_NE(Open(), nullptr);
        int purchases = 0;
        // Declared after the counter it captures by reference, so it is destroyed before the
        // counter at the end of each pass.
        Subscription watch = GameManager::OnBuyBlackMarketItem.Subscribe([&] { ++purchases; });
        ASSERT_TRUE(PlayerInput::Tap(BuyButton(Row("firstItem"))->Object()));
        Steps(4);
        EXPECT_EQ(Popup() != nullptr, c.asks) << c.price;
        if (Popup() != nullptr) {
            EXPECT_EQ(Popup()->content->text, "GoldSpendConfirmationPopupText");
            EXPECT_FALSE(BuyButton(Row("firstItem"))->interactable);
            // Cancel is tried before OK on the same offer. The count must still be 0 after it, so
            // the final count of 1 can come only from the confirmed purchase.
            ASSERT_TRUE(PlayerInput::Tap(Popup()->cancelButton->Object()));
            Steps(6);
            EXPECT_EQ(Screens()->Current.Get(), window) << "cancel closes the popup only";
            EXPECT_TRUE(BuyButton(Row("firstItem"))->interactable);
            EXPECT_EQ(purchases, 0);
            ASSERT_TRUE(PlayerInput::Tap(BuyButton(Row("firstItem"))->Object()));
            Steps(4);
            ASSERT_NE(Popup(), nullptr);
            ASSERT_TRUE(PlayerInput::Tap(Popup()->okButton->Object()));
            Steps(4);
        }
        // The event is raised for a lost answer as well, so the count proves that the request ran
        // to its end, not that an item was received.
        EXPECT_EQ(purchases, 1) << c.price << ": sent, and without a connection answered as lost";
    }

    // Less gold than the price: the go-to-store popup, nothing sent, the button stays disabled.
    Offers(R"({"firstItem": {"itemId": 104, "currency": 6, "price": 300}})");
    Game::Instance().m_GoldAmount = 299;
    window->Set();
    // Lets the frame end, so that the rows replaced by Set are destroyed before the tap looks for
    // its target.
    Steps(1);
    int purchases = 0;
    Subscription watch = GameManager::OnBuyBlackMarketItem.Subscribe([&] { ++purchases; });
    EXPECT_EQ(Row("firstItem")->_discountButtonLabel->text, "<color=#CC0000>300</color>");
    // Unlike the refresh button, the buy button of an offer that costs too much can still be
    // tapped; the red label is the warning and the tap leads to the store.
    ASSERT_TRUE(PlayerInput::Tap(BuyButton(Row("firstItem"))->Object()));
    Steps(4);
    ASSERT_NE(Popup(), nullptr) << "the go-to-store popup";
    // A price of 300 against 299 gold is more than the whole balance, yet no confirmation appears:
    // the check for missing gold comes before the question about heavy spending.
    EXPECT_NE(Popup()->content->text, "GoldSpendConfirmationPopupText");
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(BuyButton(Row("firstItem"))->interactable);
}

TEST_F(BlackMarketWindowTest, AResourceOfferWithoutEnoughOffersTheResourcesWindowForWhatIsMissing) {
    Stock(2, 2500);
    Own({{105, 1}});
    Offers(R"({"firstItem": {"itemId": 101, "currency": 2, "price": 3000}})");
    ASSERT_NE(Open(), nullptr);
    int purchases = 0;
    Subscription watch = GameManager::OnBuyBlackMarketItem.Subscribe([&] { ++purchases; });
    ASSERT_TRUE(PlayerInput::Tap(BuyButton(Row("firstItem"))->Object()));
    Steps(4);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->header->text, "NotEnoughResources");
    EXPECT_EQ(Popup()->content->text, "NotEnoughResourcesGoToPurchase");
    ASSERT_TRUE(PlayerInput::Tap(Popup()->okButton->Object()));
    Steps(6);
    auto* resources = dynamic_cast<UIWindowResources*>(Screens()->Current.Get());
    ASSERT_NE(resources, nullptr);
    EXPECT_EQ(resources->_resourceType, 2);
    // The window is preset to the shortfall and not the full price: 3000 asked less 2500 held
    // leaves 500.
    EXPECT_EQ(resources->_preSelectedQuantity, 500);
    EXPECT_EQ(purchases, 0);
    EXPECT_FALSE(BuyButton(Row("firstItem"))->interactable) << "until the rows are redrawn";

    // With enough wood the offer is bought at once.
    Screens()->Hide(resources);
    Steps(6);
    Stock(2, 3000);
    // The redraw enables the button again, which the unfinished purchase had left disabled. The
    // 3000 now held equals the price, and that is enough.
    window->Set();
    Steps(1);
    ASSERT_TRUE(PlayerInput::Tap(BuyButton(Row("firstItem"))->Object()));
    // No step lies between the tap and this check, so the purchase and its event must happen
    // within the tap itself.
    EXPECT_EQ(purchases, 1);
}

TEST_F(BlackMarketWindowTest, WhenTheDayHasPassedTheWindowAsksForNewOffersAndCountsAFullDayFromThen) {
    Offers(kThreeOffers);
    ASSERT_NE(Open(), nullptr);
    // Opened at 12:00 UTC: twelve hours to the next midnight.
    EXPECT_EQ(window->_timerLabel->text, Utils::FormatTime(43200.0));
    int redraws = 0;
    Subscription watch = GameManager::OnBuyBlackMarketItem.Subscribe([&] { ++redraws; });
    // 43200 seconds less 2 brings the clock to two seconds before midnight. Steps runs frames
    // without moving this clock, so the label can be compared exactly.
    clock.Advance(Seconds(12 * 3600 - 2));
    Steps(10);
    EXPECT_EQ(window->_timerLabel->text, Utils::FormatTime(2.0)) << "the countdown runs on";
    EXPECT_EQ(window->Rows().size(), 3u);
    EXPECT_FALSE(Settings::Instance().HasKey("showBlackMarketIndicator"));

    // Three more seconds cross midnight by one, to 00:00:01, which is the time stored in the
    // setting below. The steps that follow let the window notice it.
    clock.Advance(Seconds(3));
    Steps(10);
    // The request for new offers went (here answered as lost) and the window redrew.
    EXPECT_EQ(window->_startTime, Clock::UtcNow()) << "the moment of the change";
    // In the form the market's tile reads back, so its badge stays hidden for the rest of the day.
    EXPECT_EQ(Settings::Instance().GetString("showBlackMarketIndicator"), "2026-12-29T00:00:01.000Z");
    // A lost request must not empty the window: the three old offers stay until new ones are read.
    EXPECT_EQ(window->Rows().size(), 3u);
    clock.Advance(Seconds(3600));
    Steps(10);
    // An hour after the change 23 full hours remain, because the count runs 24 hours from
    // 00:00:01. Counting to the next midnight would give 22:59:59.
    EXPECT_EQ(window->_timerLabel->text, Utils::FormatTime(23.0 * 3600));
}

}  // namespace
}  // namespace bluegray
