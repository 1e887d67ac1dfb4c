// The item base: a fresh definition, the sources and convert id, the shared definition of copies,
// the temporary tooltip title and the rarity backgrounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/argument_error.hpp"
#include "items/model/items_handler.hpp"
#include "items/use/item_speed_up.hpp"
#include "model/items/base_item.hpp"
#include "model/items/item.hpp"

namespace bluegray {
namespace {

// Boost.JSON throws on malformed text, so a mistyped literal ends the test at this call instead of
// passing on a half-read node.
JsonNode ParseItem(const char* text) {
    return boost::json::parse(text);
}

TEST(ItemTest, AFreshDefinitionIsEmpty) {
    const Item item;
    EXPECT_EQ(item.Rarity(), ItemRarity::Common);
    EXPECT_EQ(item.ItemCategory(), ItemCategory::None);
    EXPECT_EQ(item.OrderIndex(), 0);
    EXPECT_TRUE(item.HowToObtain().empty());
    EXPECT_EQ(item.BlackMarketDetail().Price, 0);
    EXPECT_FALSE(item.BlackMarketDetail().IsExclusive);
    EXPECT_EQ(item.ItemKind, ItemKind::NotSet);
    EXPECT_EQ(item.Timer(), nullptr);
    // An unset title reads as this placeholder, not as an empty text; the tooltip test below
    // builds on the same words.
    EXPECT_EQ(item.GetTitle(), "not SET");
    EXPECT_TRUE(item.CanUseMultiple());
}

TEST(ItemTest, SettingTheIdSetsItsNumber) {
    Item item;
    item.SetId("0045");
    EXPECT_EQ(item.Id(), "0045");
    EXPECT_EQ(item.IntegerId(), 45);
    // The text has to be checked before anything is stored. Were the number or the text written
    // first, one of the two checks below would find half of the refused id.
    EXPECT_THROW(item.SetId("forty"), ArgumentError);
    EXPECT_EQ(item.Id(), "0045");  // a refused id changes nothing
    EXPECT_EQ(item.IntegerId(), 45);
}

// An id spelled as its number is kept as the number alone, any other spelling as its text: each
// reads back as it was set, in the item, in its copies and in a copy of its definition.
TEST(ItemTest, EveryIdReadsBackAsItWasSet) {
    EXPECT_EQ(Item().Id(), "") << "no id set";
    // "0045", "+3" and "-0" are the spellings that their numbers cannot give back: "-0" has the
    // number 0, yet must read back with its sign. 2147483647 is the largest std::int32_t, so the
    // plain form is tried up to its limit.
    const struct {
        const char* id;
        std::int32_t number;
    } cases[] = {{"10045", 10045}, {"0", 0},  {"-7", -7}, {"2147483647", 2147483647},
                 {"0045", 45},     {"+3", 3}, {"-0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Item item;
        item.SetId(c.id);
        EXPECT_EQ(item.Id(), c.id);
        EXPECT_EQ(item.IntegerId(), c.number);
        // Copied by value, not held by reference, so the later SetId on the item must leave this
        // one as it was.
        const BaseItem definition = *item.itemData;
        EXPECT_EQ(definition.Id(), c.id);
        // A plain id after an unusual one: if the earlier text were left behind, Id() would still
        // give "0045" here instead of "12".
        item.SetId("12");
        EXPECT_EQ(item.Id(), "12") << "a later id replaces an unusual spelling";
        EXPECT_EQ(definition.Id(), c.id) << "the copy keeps its own";
    }
}

TEST(ItemTest, ThePackedSourcesKeepTheirOrderAndRepeatsUpToTheirRoom) {
    ItemOrigins origins;
    std::vector<ItemOrigin> pushed;
    // Three pushes more than the room. For i from 0 to 6 the values are 0, 5, 3, 1, 6, 4, 2 and
    // then the round starts again, so neighbours differ and a swapped or lost place shows up in
    // the comparison.
    for (std::size_t i = 0; i < ItemOrigins::MaxCount + 3; ++i) {
        const auto origin = static_cast<ItemOrigin>((i * 5) % 7);
        origins.push_back(origin);
        if (pushed.size() < ItemOrigins::MaxCount) pushed.push_back(origin);
    }
    EXPECT_EQ(origins, pushed) << "the places past the room are dropped";
    EXPECT_EQ(origins.back(), pushed.back());
    EXPECT_EQ(std::vector<ItemOrigin>(origins.begin(), origins.end()), pushed);
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ((ItemOrigins{ItemOrigin::Store, ItemOrigin::Store}),
              (std::vector<ItemOrigin>{ItemOrigin::Store, ItemOrigin::Store}));
    origins.clear();
    EXPECT_TRUE(origins.empty());
}

TEST(ItemTest, ItemsOfOneCategoryShareOneTextOfIt) {
    Item first;
    Item second;
    first.SetServerCategory("researchSpeedBooster");
    // The text is put together at run time, so it has its own buffer. Two equal literals could
    // already share one address, and the address check below would then prove nothing.
    second.SetServerCategory(std::string("research") + "SpeedBooster");
    EXPECT_EQ(first.ServerCategory(), "researchSpeedBooster");
    EXPECT_EQ(&first.ServerCategory(), &second.ServerCategory());
    EXPECT_EQ(Item().ServerCategory(), "");
}

TEST(ItemTest, TheSourcesComeInArrayOrderWithTheConversionLast) {
    // The rows fix the edge cases: an unknown name is skipped, a repeated one is kept, and a
    // nonzero convert id adds ConvertItem at the end. An "obtain" that is not an array gives no
    // sources, while a convert id given as the text "12" still counts as 12.
    const struct {
        const char* json;
        std::vector<ItemOrigin> sources;
        std::uint32_t convert;
    } rows[] = {
        {R"({"obtain": ["shop", "unknown", "tavern"], "convert": 0})",
         {ItemOrigin::IAPShop, ItemOrigin::Tavern},
         0},
        {R"({"obtain": ["shop", "unknown", "tavern"], "convert": 77})",
         {ItemOrigin::IAPShop, ItemOrigin::Tavern, ItemOrigin::ConvertItem},
         77},
        {R"({"obtain": ["events", "supplies", "black_market", "events"]})",
         {ItemOrigin::Event, ItemOrigin::Supplies, ItemOrigin::BlackMarket, ItemOrigin::Event},
         0},
        {R"({"obtain": "shop", "convert": "12"})", {ItemOrigin::ConvertItem}, 12},
        {R"({})", {}, 0},
    };
    for (const auto& row : rows) {
        Item item;
        // Starts from a leftover id, so the rows without "convert" or with 0 show that reading
        // resets it to 0 and does not keep the 5.
        item.ConvertItemID() = 5;
        item.ReadHowToObtainData(ParseItem(row.json));
        EXPECT_EQ(item.HowToObtain(), row.sources) << row.json;
        EXPECT_EQ(item.ConvertItemID(), row.convert) << row.json;
    }
}

TEST(ItemTest, ACopySeesChangesToTheSharedDefinition) {
    ItemSpeedUp entry(ParseItem(R"({"seconds": 60})"));
    const auto copy = entry.CopyKind();
    // Changed after the copy was made: the copy reads 120, not the 60 it was created with, because
    // both look at one definition.
    entry.Quantity() = 120;
    entry.BlackMarketDetail().Price = 40;
    EXPECT_EQ(copy->Quantity(), 120u);
    EXPECT_EQ(copy->BlackMarketDetail().Price, 40);
    copy->Amount = 3;
    EXPECT_EQ(entry.Amount, 0);  // the count is the copy's own
}

TEST(ItemTest, TheTooltipTitleMarksItemsOnTheServersTemporaryList) {
    ItemsHandler& items = ItemsHandler::Instance();
    // The list is keyed by the id's text and belongs to the one handler that the tests share,
    // which is why it is cleared at the end.
    items.TemporaryItems.Set("12", "2030-01-01T00:00:00.000Z");
    Item listed;
    listed.SetId("12");
    Item other;
    other.SetId("13");
    const Item noId;
    EXPECT_EQ(listed.GetTooltipTitle(), "Temporary not SET");
    EXPECT_EQ(other.GetTooltipTitle(), "not SET");
    EXPECT_EQ(listed.GetExpirationDate(), std::optional<std::string>("2030-01-01T00:00:00.000Z"));
    EXPECT_EQ(other.GetExpirationDate(), std::nullopt);
    // An item without an id gives an empty date, not a missing one, although it is not temporary.
    // A caller must not take a present date as proof that the item is on the list.
    EXPECT_EQ(noId.GetExpirationDate(), std::optional<std::string>(""));
    EXPECT_FALSE(noId.IsTemporaryItem());
    // The definition's own flag is another notion.
    other.SetTemporary(true);
    EXPECT_FALSE(other.IsTemporaryItem());
    items.TemporaryItems.Clear();
}

TEST(ItemTest, TheBackgroundOfARarity) {
    EXPECT_EQ(Item::GetBackground(ItemRarity::Common), "mini-item-holder-green");
    EXPECT_EQ(Item::GetBackground(ItemRarity::Rare), "mini-item-holder-blue");
    EXPECT_EQ(Item::GetBackground(ItemRarity::Epic), "mini-item-holder-purple");
    EXPECT_EQ(Item::GetBackground(ItemRarity::Legendary), "mini-item-holder-orange");
    // None has the same background as Common, so an item without a rarity still gets a sprite
    // name.
    EXPECT_EQ(Item::GetBackground(ItemRarity::None), "mini-item-holder-green");
}

}  // namespace
}  // namespace bluegray
