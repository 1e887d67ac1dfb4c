// The alliance store: the listed items (the bookmark-slot rule, the owned amounts), its rows of four
// named by the data indexes they cover, and the purchase's body with its toasts by the reply code
// (only 200 is a purchase).
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "alliance/alliance_module.hpp"
#include "alliance/store/alliance_store.hpp"
#include "alliance/ui/ui_window_alliance_store.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/item_display.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "support/items_catalogue.hpp"
#include "support/scene_fixture.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray {
namespace {

// Nine items, one more than two full rows of four. Only item 1 is of the bookmark category, so it
// alone can drop out of the listing.
constexpr const char* kStoreCatalogue = R"({
  "1": {"category": "bookmarkSlots"},
  "2": {"category": "speedUp", "seconds": 60}, "3": {"category": "speedUp", "seconds": 300},
  "4": {"category": "speedUp", "seconds": 900}, "5": {"category": "speedUp", "seconds": 3600},
  "6": {"category": "marchRecall"}, "7": {"category": "changeName"},
  "8": {"category": "speedUp", "seconds": 120}, "9": {"category": "speedUp", "seconds": 180}
})";

// Fills the items handler with the catalogue, the owned amounts and the alliance prices, in place
// of the server. The handler is shared by all tests, so the destructor empties what the
// constructor filled.
class AllianceStoreTest : public testing::SceneTest {
  protected:
    // The code under test reads the catalogue through its port.
    testing::ItemsCatalogue itemsCatalogue;
    AllianceStoreTest() {
        BuildScene<AllianceModule>();
        ProvideController();
        Connect();
        Steps(1);
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        ItemsHandler& items = ItemsHandler::Instance();
        items.ItemDetails(boost::json::parse(kStoreCatalogue));
        // The player owns two of item 1, which count in the bookmark rule, and five of item 3,
        // which show up as its amount.
        items.PlayerItems(boost::json::parse(R"({"1": 2, "3": 5})"));
        items.AllianceStoreItems(boost::json::parse(
            R"({"1": 100, "2": 10, "3": 20, "4": 30, "5": 40, "6": 50, "7": 60, "8": 70, "9": 80})"));
    }
    ~AllianceStoreTest() override {
        ItemsHandler& items = ItemsHandler::Instance();
        items.AllianceStoreItems(boost::json::parse("{}"));
        items.PlayerItems(boost::json::parse("{}"));
        items.ItemDetails(boost::json::parse("{}"));
        // The capacity is set by the single tests and decides whether item 1 is listed, so a value
        // left behind would change the next test's list.
        Game::Instance().m_BookmarksCapacity = 0;
        texts::SetTermLookup({});
    }
    // Keeps the listing's order, so the comparisons check the sequence as well as which items are
    // present.
    static std::vector<std::int32_t> ListedIds() {
        std::vector<std::int32_t> ids;
        for (const auto& item : UIWindowAllianceStore::GetItemsList()) ids.push_back(item->IntegerId());
        return ids;
    }
};

// The bookmark item is listed while capacity / 5 plus the owned amount is at most 9. The two
// capacities lie on either side of that limit: 10 drops item 1, exactly 9 keeps it.
TEST_F(AllianceStoreTest, TheBookmarkSlotsGoOnceTheBookmarksPassNine) {
    Game::Instance().m_BookmarksCapacity = 40;  // 40 / 5 + 2 owned = 10
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
    Game::Instance().m_BookmarksCapacity = 35;  // 7 + 2 = 9
    EXPECT_EQ(ListedIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const auto listed = UIWindowAllianceStore::GetItemsList();
    // Index 2 is item 3 here, because at capacity 35 the list starts with item 1.
    EXPECT_EQ(listed[2]->Amount, 5) << "the owned amount";
    EXPECT_EQ(listed[2]->GoldCost, 20) << "the price in alliance points";
}

TEST_F(AllianceStoreTest, NineItemsFillThreeRowsTheLastCoveringEightToEleven) {
    // This capacity keeps item 1 listed, which makes nine items: rows of 4, 4 and 1.
    Game::Instance().m_BookmarksCapacity = 35;
    screen_opener::Open(UIWindowAllianceStore::kScreenName, false);
    auto* store = Current<UIWindowAllianceStore>();
    ASSERT_NE(store, nullptr) << CurrentScreen();
    EXPECT_EQ(store->GetNumberOfCells(*store->_scroller.Get()), 3);
    EXPECT_FALSE(store->_emptyState.Get()->ActiveSelf());
    // The row's name covers all four places, 8 to 11, although only index 8 holds an item.
    SceneObject* last = store->_scroller.Get()->Object().Find("Content/Cell 8 to 11");
    ASSERT_NE(last, nullptr);
    auto* row = last->GetComponent<InventoryRowView>();
    ASSERT_NE(row->GetCell(0)->ItemData(), nullptr);
    // Ids start at 1 and indexes at 0, so index 8 is item 9.
    EXPECT_EQ(row->GetCell(0)->ItemData()->IntegerId(), 9);
    // An unused place may have no display, a hidden one or one without an item; the test accepts
    // all three.
    for (int cell = 1; cell < 4; ++cell) {
        const ItemDisplayInventory* display = row->GetCell(cell);
        EXPECT_TRUE(display == nullptr || !display->Object().ActiveSelf() || display->ItemData() == nullptr)
            << cell;
    }
}

TEST_F(AllianceStoreTest, AnItemAskedForIsSelectedOnceTheStoreShowsAndForgottenWhenItHides) {
    Game::Instance().m_BookmarksCapacity = 40;  // the bookmark slots (item 1) are not listed
    // Loaded once, then hidden: the item is asked for before the next showing.
    screen_opener::Open(UIWindowAllianceStore::kScreenName, false);
    auto* store = Current<UIWindowAllianceStore>();
    ASSERT_NE(store, nullptr) << CurrentScreen();
    Screens()->Hide();
    Steps(3);
    // The second row's last item (id 9, index 7), then one that is not listed.
    for (const auto& [itemId, selected] : {std::pair{9, 9}, std::pair{1, 0}}) {
        std::shared_ptr<Item> wanted;
        // Searches the handler's full store list, not the window's filtered one, since item 1 is
        // missing from the latter.
        for (const auto& item : ItemsHandler::Instance().GetAllianceStoreItems())
            if (item && item->IntegerId() == itemId) wanted = item;
        ASSERT_NE(wanted, nullptr) << itemId;
        // Called while the store is hidden, so the wish has to be kept until the next showing,
        // when the rows exist.
        store->ScrollToItem(wanted);
        screen_opener::Open(UIWindowAllianceStore::kScreenName, false);
        Steps(4);
        // The window is shown again rather than made anew; the checks through the old pointer rely
        // on that.
        ASSERT_EQ(Screens()->Current.Get(), store) << CurrentScreen();
        if (selected == 0) {
            EXPECT_EQ(store->SelectedItem(), nullptr) << itemId;
        } else {
            ASSERT_NE(store->SelectedItem(), nullptr) << itemId;
            EXPECT_EQ(store->SelectedItem()->IntegerId(), selected);
        }
        Screens()->Hide();
        Steps(3);
    }
    // Forgotten once hidden: a plain showing selects nothing.
    screen_opener::Open(UIWindowAllianceStore::kScreenName, false);
    Steps(4);
    // No item was asked for before this showing, so a selection here could only be left over from
    // an earlier one.
    EXPECT_EQ(store->SelectedItem(), nullptr);
}

TEST_F(AllianceStoreTest, OnlyAReplyOf200IsAPurchase) {
    // Index 1 is item 2, the id expected in the request's body.
    const auto item = ItemsHandler::Instance().GetAllianceStoreItems().at(1);
    struct Case {
        const char* reply;
        const char* toast;
    };
    // The 500 and the 0 must give the same failure toast: a reply that merely arrives does not
    // count as a purchase.
    for (const Case& c :
         {Case{R"({"code": 200, "msg": {}})", "ConfirmationGetItemTitle | ConfirmationGetItemMessage"},
          Case{R"({"code": 500, "msg": {}})", "ActionNotCompleted | PleaseTryAgainLater"},
          Case{R"({"code": 0, "msg": {}})", "ActionNotCompleted | PleaseTryAgainLater"}}) {
        alliance_store::UseItemAllianceStore(item, 3);
        Steps(1);
        const auto sent = Sent(alliance_store::PurchaseRoute);
        ASSERT_FALSE(sent.empty());
        // Requests of earlier rounds stay recorded, so the last one is read. The id travels as a
        // string, the amount as a number.
        EXPECT_EQ(boost::json::serialize(sent.back().body), R"({"id":"2","amount":3,"store":"alliance"})");
        Answer(alliance_store::PurchaseRoute, c.reply);
        Steps(2);
        const auto toasts = Toasts();
        ASSERT_FALSE(toasts.empty()) << c.reply;
        EXPECT_EQ(toasts.back(), c.toast) << c.reply;
    }
}

}  // namespace
}  // namespace bluegray
