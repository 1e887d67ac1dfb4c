// The widget-kit prize rows: an item or gift prize's name, icon, atlas and count (the leaderboard
// row counts an amount below 2 as one, the plain row does not), the gold gift that names its amount,
// unknown ids and gift types that keep what the row showed, the titled block of rows without the
// last row's border, and the band header's displays.
#include "events/ui/ui_game_event_prize_rows.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/model/items_handler.hpp"
#include "items/ui/ui_mini_item_display.hpp"
#include "model/config/config_tables.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "support/items_catalogue.hpp"
#include "support/scene_fixture.hpp"
#include "ui/core/interface_hooks.hpp"
#include "ui/widget_layer/ui_grids.hpp"

namespace bluegray {
namespace {

// The item catalogue, the gift table and the sprite hook are shared by the whole process, so the
// constructor fills what the tests need and the destructor empties it again. Without that, one
// test's items or hook would reach the next.
class PrizeRowsTest : public testing::SceneTest {
  protected:
    // The code under test reads the catalogue through its port.
    testing::ItemsCatalogue itemsCatalogue;
    PrizeRowsTest() {
        // The tests use these three ids; any other id, such as 4242, counts as unknown.
        ItemsHandler::Instance().ItemDetails(boost::json::parse(R"({
            "1001": {"category": "gold", "quantity": 500}, "1002": {"category": "gold", "quantity": 50},
            "1003": {"category": "gold", "quantity": 5}})"));
        // The second argument is the gift type that the prize JSON refers to, here 4 and below
        // 100.
        Game::AllianceGifts.insert_or_assign(
            AllianceGiftItem(boost::json::parse(R"({"name": "Gold pack", "icon": "gold_gift"})"), 4));
        // This name carries the {AMOUNT} placeholder, which lets the tests see the amount move
        // from the count into the name.
        Game::AllianceGifts.insert_or_assign(
            AllianceGiftItem(boost::json::parse(R"({"name": "{AMOUNT} gold", "icon": "gold_coins"})"), 100));
        root = SceneObject::Create("Root");
    }
    ~PrizeRowsTest() override {
        ItemsHandler::Instance().ItemDetails(boost::json::parse("{}"));
        Game::AllianceGifts.clear();
        InterfaceHooks::Instance().atlasHasSprite = {};
    }
    // The tests use the result without a null check, so pass only ids that the constructor loaded.
    static std::shared_ptr<Item> Catalogue(const char* id) { return ItemsHandler::Instance().GetItem(id); }

    SceneObject* root = nullptr;
};

// A missing amount reads as 0, as the third case shows. The plain row prints that number as it is,
// 0x, while the leaderboard row raises it to 1x. Both rows are fed the same JSON, so the count is
// where their handling of the amount differs.
TEST_F(PrizeRowsTest, AnItemPrizeShowsItsTitleIconAndCount) {
    struct Case {
        const char* json;
        const char* item;
        const char* listingCount;      // the plain row
        const char* leaderboardCount;  // the leaderboard row: below 2 is 1
    };
    const Case cases[] = {
        {R"({"id": "1001", "amount": 3})", "1001", "3x", "3x"},
        {R"({"id": "1002", "amount": 0})", "1002", "0x", "1x"},
        {R"({"id": "1003"})", "1003", "0x", "1x"},
    };
    for (const Case& c : cases) {
        const JsonNode json = boost::json::parse(c.json);
        // The title is asked from the catalogue instead of being written out, so the test holds
        // whatever wording the item gives.
        const std::string title = Catalogue(c.item)->GetTitle();
        auto* listing = UIGameEventPrizeListing::Build(*root);
        listing->SetItem(json);
        EXPECT_EQ(listing->itemName->text, title) << c.json;
        EXPECT_EQ(listing->multiplierLabel->text, c.listingCount) << c.json;
        EXPECT_EQ(listing->icon->spriteName, Catalogue(c.item)->GetIconSpriteName()) << c.json;
        // The row's object is named after its count and title. Taking the first character strips
        // the x from 3x, which works only while the counts in the cases have a single digit.
        EXPECT_EQ(listing->Object().Name(), std::string(c.listingCount).substr(0, 1) + " " + title);

        auto* leaderboard = UIGameEventLeaderboardsPrizeDisplay::Build(*root);
        leaderboard->SetItem(json);
        EXPECT_EQ(leaderboard->prizeName->text, title) << c.json;
        EXPECT_EQ(leaderboard->multiplier->text, c.leaderboardCount) << c.json;
        EXPECT_TRUE(leaderboard->icon->atlas.empty()) << "the leaderboard row chooses no atlas";
    }

    // The plain row takes the icon from the game atlas when that atlas holds it.
    for (const bool inGameAtlas : {true, false}) {
        // The flag is captured by value, so the stored hook does not refer to a loop variable that
        // is gone after the pass. The hook must be set before SetItem, which picks the atlas while
        // filling the row: GameAtlas if the hook says it has the sprite, otherwise GameItems.
        InterfaceHooks::Instance().atlasHasSprite = [inGameAtlas](const std::string& atlas,
                                                                  const std::string&) {
            return inGameAtlas && atlas == "GameAtlas";
        };
        auto* listing = UIGameEventPrizeListing::Build(*root);
        listing->SetItem(boost::json::parse(R"({"id": "1001", "amount": 1})"));
        EXPECT_EQ(listing->icon->atlas, inGameAtlas ? "GameAtlas" : "GameItems");
    }
}

// The two kinds of row read the gift type from different keys: the plain row from type, the
// leaderboard row from giftType. Swapping them in the JSON would make the gift unknown to the row.
TEST_F(PrizeRowsTest, GiftPrizesAndUnknownOnesThatKeepTheRow) {
    auto* listing = UIGameEventPrizeListing::Build(*root);
    listing->SetGift(boost::json::parse(R"({"type": 4, "amount": 2})"));
    EXPECT_EQ(listing->itemName->text, "Gold pack");
    EXPECT_EQ(listing->icon->spriteName, "gold_gift");
    EXPECT_EQ(listing->multiplierLabel->text, "2x");
    EXPECT_EQ(listing->Object().Name(), "2 Gold pack");
    // An unknown gift type and an unknown item leave the row as it was.
    listing->SetGift(boost::json::parse(R"({"type": 9, "amount": 5})"));
    // Both refused calls carry an amount of 5, so a count still at 2x shows that the lookup is
    // settled before anything on the row changes.
    listing->SetItem(boost::json::parse(R"({"id": "4242", "amount": 5})"));
    EXPECT_EQ(listing->itemName->text, "Gold pack");
    EXPECT_EQ(listing->multiplierLabel->text, "2x");

    struct Case {
        const char* json;
        const char* name;
        const char* count;
    };
    // Gift 100 puts its amount into the name with a thousands separator, so its count stays at 1x;
    // showing 2500x as well would count the gold twice. Gift 4 has no placeholder in its name, so
    // its amount goes to the count.
    const Case cases[] = {
        {R"({"giftType": 100, "amount": 2500})", "2,500 gold", "1x"},  // the gold gift names its amount
        {R"({"giftType": 4, "amount": 1})", "Gold pack", "1x"},
        {R"({"giftType": 4, "amount": 3})", "Gold pack", "3x"},
    };
    for (const Case& c : cases) {
        auto* leaderboard = UIGameEventLeaderboardsPrizeDisplay::Build(*root);
        leaderboard->SetGift(boost::json::parse(c.json));
        EXPECT_EQ(leaderboard->prizeName->text, c.name) << c.json;
        EXPECT_EQ(leaderboard->multiplier->text, c.count) << c.json;
        // The object's name follows the shown count and not the raw amount, so the gold gift's row
        // is called 1 2,500 gold.
        EXPECT_EQ(leaderboard->Object().Name(), std::string(c.count).substr(0, 1) + " " + c.name);
    }
}

// The block makes one row for each array element from the template row it is given, in the array's
// order. Its PrizeType argument chooses whether an element is read as a gift or as an item.
TEST_F(PrizeRowsTest, ARewardBlockListsItsRowsAcrossItsParentWithoutTheLastBorder) {
    auto* block = UIGameEventRewardDisplay::Build(*root);
    auto* prefab = UIGameEventLeaderboardsPrizeDisplay::Build(*root);
    // The parsed array is a temporary that ends with this statement, so the rows must take what
    // they show during Set and keep no reference into it.
    block->Set("Top 1",
               boost::json::parse(R"([{"giftType": 4, "amount": 2}, {"giftType": 100, "amount": 10},
        {"giftType": 4, "amount": 5}])")
                   .as_array(),
               prefab->Object(), UIGameEventRewardDisplay::PrizeType::Gift);
    EXPECT_EQ(block->title->text, "Top 1");
    const auto rows = block->Rows();
    // This stops the test on a wrong count, because the lines below index the rows directly.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->multiplier->text, "2x");
    EXPECT_EQ(rows[1]->prizeName->text, "10 gold");
    // The border parts a row from the one below it, so every row but the last keeps its own.
    EXPECT_TRUE(rows[0]->border->Object().ActiveSelf());
    EXPECT_TRUE(rows[1]->border->Object().ActiveSelf());
    EXPECT_FALSE(rows[2]->border->Object().ActiveSelf()) << "the last row has no border";
    // Each row spans the block (640 wide) less 20 on each side; the grid is as high as its rows.
    for (const auto* row : rows) EXPECT_EQ(row->Object().GetComponent<Widget>()->Width(), 600);
    // Three rows of 80 make the grid 240 high; the height follows the number of rows and is not a
    // fixed size.
    EXPECT_EQ(block->grid->Object().GetComponent<Widget>()->Height(), 3 * 80);
    EXPECT_FALSE(prefab->Object().ActiveSelf()) << "the template stays hidden";

    // The second block uses the same template although it is inactive by now, so a hidden template
    // still yields rows. With PrizeType::Item the element is looked up by id in the catalogue.
    auto* items = UIGameEventRewardDisplay::Build(*root);
    items->Set("Top 2", boost::json::parse(R"([{"id": "1001", "amount": 1}])").as_array(), prefab->Object(),
               UIGameEventRewardDisplay::PrizeType::Item);
    ASSERT_EQ(items->Rows().size(), 1u);
    EXPECT_EQ(items->Rows()[0]->prizeName->text, Catalogue("1001")->GetTitle());
}

TEST_F(PrizeRowsTest, ABandHeaderShowsOneDisplayPerPrize) {
    // The header gets its four displays when it is built. Set only fills and shows or hides them,
    // so the size of items stays 4 whatever the number of prizes.
    auto* header = UIPrizesHeader::Build(*root, 4);
    // The slots are held through a more general type, so the cast gives null if a slot holds
    // another kind of display. That is why the results are asserted before use.
    const auto mini = [header](std::size_t i) {
        return dynamic_cast<UIMiniItemDisplay*>(header->items[i].Get());
    };
    // The first id has quote characters inside the string, as an id has when its JSON value is
    // written out as text; the second has none. Both forms must find their item.
    header->Set({"\"1002\"", "1001"}, "4-5");
    EXPECT_EQ(header->rankLabel->text, "4-5");
    ASSERT_EQ(header->items.size(), 4u);
    EXPECT_TRUE(header->items[0]->Object().ActiveSelf());
    EXPECT_TRUE(header->items[1]->Object().ActiveSelf());
    EXPECT_FALSE(header->items[2]->Object().ActiveSelf());
    EXPECT_FALSE(header->items[3]->Object().ActiveSelf());
    ASSERT_NE(mini(0), nullptr);
    ASSERT_NE(mini(1), nullptr);
    ASSERT_NE(mini(0)->ItemData(), nullptr);
    EXPECT_EQ(mini(0)->ItemData()->Id(), "1002") << "the quotes are trimmed";
    EXPECT_EQ(mini(1)->ItemData()->Id(), "1001");
    EXPECT_FALSE(mini(0)->_amount->Object().ActiveSelf()) << "no amount";

    // Fewer prizes the next time: the displays beyond them are hidden again.
    header->Set({"1003"}, "6-10");
    EXPECT_TRUE(header->items[0]->Object().ActiveSelf());
    // This display was in use for the previous band, so Set has to hide the surplus ones each time
    // and cannot rely on how they were built.
    EXPECT_FALSE(header->items[1]->Object().ActiveSelf());
    EXPECT_EQ(mini(0)->ItemData()->Id(), "1003");
}

}  // namespace
}  // namespace bluegray
