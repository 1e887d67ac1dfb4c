// The store's compact configuration tables: the product list keeps each product as it was added,
// and the pack table finds a pack added at any time by its id, reading its entry without keeping a
// tree until a reader asks for one.
#include "model/config/store_pack_tables.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/config/config_document.hpp"
#include "platform/json/json.hpp"

namespace bluegray {
namespace {

TEST(GameStorePackListTest, EachProductReadsAsAddedInOrder) {
    GameStorePackList list;
    {
        // This id is too long for the usual small-string buffer and its string is destroyed when
        // the block ends, so the list must hold the characters itself. A kept view would dangle by
        // the time ToString reads it below.
        const std::string id = "com.example.a.product.id.longer.than.a.short.string";
        list.push_back({id, 7, true});
    }
    list.push_back({"", -1, false});
    list.push_back({"p.c", 9, false});
    // Growing the list may move the storage this argument points into, so the text has to be
    // copied before the old storage goes.
    list.push_back(list[0]);  // a product id that is a view of the list itself
    std::vector<std::string> read;
    for (const GameStorePack pack : list) read.push_back(pack.ToString());
    EXPECT_EQ(read,
              (std::vector<std::string>{
                  "[GameStorePack] - externalId: com.example.a.product.id.longer.than.a.short.string, "
                  "internalId: 7, isAutoRenewableSubscription: True",
                  "[GameStorePack] - externalId: , internalId: -1, isAutoRenewableSubscription: False",
                  "[GameStorePack] - externalId: p.c, internalId: 9, isAutoRenewableSubscription: False",
                  "[GameStorePack] - externalId: com.example.a.product.id.longer.than.a.short.string, "
                  "internalId: 7, isAutoRenewableSubscription: True",
              }));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
}

TEST(StorePackTableTest, APackAddedAfterALookUpIsFoundAndTheLaterOfAnIdWins) {
    StorePackTable packs;
    packs.Add(boost::json::parse(R"({"internalId": 3, "gold": 1})"));
    // Looking up before the remaining adds means that whatever Find prepares on first use already
    // exists, and the later adds must still show up in it.
    ASSERT_TRUE(packs.Find("3").has_value());
    packs.Add(boost::json::parse(R"({"internalId": 10, "gold": 2})"));
    // The text "3" and the number 3 are the same id. This entry sits at index 2 and hides the one
    // at index 0, so gold reads 3 and not 1.
    packs.Add(boost::json::parse(R"({"internalId": "3", "gold": 3})"));
    packs.Add(boost::json::parse(R"({"internalId": null, "gold": 4})"));
    EXPECT_EQ(packs.Find("10")->Json().at("gold"), 2);
    EXPECT_EQ(packs.Find("3")->Json().at("gold"), 3);
    EXPECT_EQ(packs.Find("")->Index(), 3u) << "JSON null reads as an empty id, as the look-up always had it";
    EXPECT_FALSE(packs.Find("2").has_value());
    packs.shrink_to_fit();
    // Shrinking must leave positions alone. The hidden entry at index 0 is still counted, which is
    // why four adds give a size of 4.
    EXPECT_EQ(packs.Find("3")->Index(), 2u);
    EXPECT_EQ(packs.size(), 4u);
}

TEST(StorePackTableTest, AnEntryStaysTextUntilReadAndTheDocumentGoesOnceAllAre) {
    auto text = std::make_shared<const std::string>(
        R"({"storePacks": {"a": {"internalId": 1}, "b": {"internalId": 2}}})");
    // A weak pointer sees the text without keeping it alive, so it expires exactly when the last
    // owner lets go.
    const std::weak_ptr<const std::string> watch = text;
    StorePackTable packs;
    {
        boost::system::error_code ec;
        const ConfigDocument document = ConfigDocument::FromText(text, *text, ec);
        ASSERT_FALSE(ec);
        // Without this reset the test's own reference would keep the text alive and the final
        // expiry check could not pass.
        text.reset();
        document.ForEachMemberAndText(
            "storePacks", [&](std::string_view, const JsonNode& entry, std::string_view entryText) {
                packs.Add(document, entryText, entry);
            });
        // A text that is not the document's is kept as a copy of its own.
        const std::string other = R"({"internalId": 3})";
        packs.Add(document, other, boost::json::parse(other));
    }
    std::int64_t read = 0;
    // The number is copied out inside the callback, so nothing here depends on the node outliving
    // the call.
    packs[0].Peek([&](const JsonNode& entry) { read = entry.at("internalId").as_int64(); });
    EXPECT_EQ(read, 1);
    EXPECT_EQ(packs.Find("3")->Json().at("internalId"), 3);
    EXPECT_EQ(packs[0].Json().at("internalId"), 1);
    EXPECT_FALSE(watch.expired()) << "pack 2 is still a view of the document";
    EXPECT_EQ(packs.Find("2")->Json().at("internalId"), 2);
    // The document object left scope with the block and the entry with id 3 has its own text, so
    // decoding the first two entries releases the last reference.
    EXPECT_TRUE(watch.expired());
    packs[1].Peek([&](const JsonNode& entry) { read = entry.at("internalId").as_int64(); });
    EXPECT_EQ(read, 2) << "a decoded entry is read from its tree";
}

}  // namespace
}  // namespace bluegray
