// The decoder of whole JSON texts: the same trees and the same errors as boost::json::parse, trees
// that outgrow their first block, and trees that are copied, edited, moved and freed on other
// threads after decoding (the sanitizers check the memory).
#include "platform/json/json_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace bluegray {
namespace {

std::string LargeDocument() {
    std::string text = "{";
    for (int i = 0; i < 3000; ++i) {
        if (i > 0) text += ',';
        text += "\"item_" + std::to_string(i) + "\":{\"id\":" + std::to_string(i) +
                ",\"name\":\"a name long enough to need its own memory " + std::to_string(i) +
                "\",\"list\":[1,2.5,-3,true,null,\"x\"],\"nested\":{\"k\":{\"deeper\":[]}}}";
    }
    return text + "}";
}

TEST(JsonDecoder, GivesTheTreesOfAPlainParse) {
    const std::string large = LargeDocument();
    const std::vector<std::string> texts = {
        "{}",
        "[]",
        "0",
        "-12.5e3",
        "\"short\"",
        "true",
        "null",
        R"({"gold":{"amount":760}})",
        R"({"a":[1,2,{"b":"a string that is longer than the small buffer of a string"}],"c":"\u00e9\ud83d\ude00"})",
        R"({"k":1,"k":2})",  // a repeated key keeps the last value, as a plain parse does
        " \n[ 1 , 2 ]\t",
        large,
    };
    JsonDecoder decoder;
    for (const std::string& text : texts) {
        EXPECT_EQ(decoder.Decode(text), boost::json::parse(text)) << text.substr(0, 60);
    }
}

TEST(JsonDecoder, RefusesWhatAPlainParseRefusesWithTheSameError) {
    JsonDecoder decoder;
    const std::vector<std::string> texts = {"",      "{",        "{nope", "[1,]",
                                            "{} {}", "\"\xff\"", "1 2",   std::string(100, '[')};
    for (const std::string& text : texts) {
        boost::system::error_code expected;
        boost::json::parse(text, expected);
        ASSERT_TRUE(expected) << text;
        boost::system::error_code ec;
        EXPECT_TRUE(decoder.Decode(text, ec).is_null()) << text;
        EXPECT_EQ(ec, expected) << text;
        EXPECT_THROW(decoder.Decode(text), boost::system::system_error) << text;
    }
    // The decoder goes on after an error.
    EXPECT_EQ(decoder.Decode("[1]"), boost::json::parse("[1]"));
}

TEST(JsonDecoder, CopiesEditsAndMovesOutliveTheTreeTheyCameFrom) {
    JsonDecoder decoder;
    JsonNode copy;
    JsonNode moved;
    {
        JsonNode tree = decoder.Decode(LargeDocument());
        // Copied into a node of its own memory, copied in the tree's memory, edited, moved out.
        copy = tree.at("item_7");
        JsonNode sameMemory(tree.at("item_8"));
        tree.as_object()["added"] = JsonArray{1, 2, 3};
        tree.at("item_9").as_object().erase("list");
        tree.at("item_10").as_object()["name"] = std::string(200, 'z');
        moved = std::move(tree.at("item_11"));
        JsonNode movedWithIts(std::move(tree.at("item_12")));
        EXPECT_EQ(sameMemory.at("id"), 8);
        EXPECT_EQ(movedWithIts.at("id"), 12);
        EXPECT_EQ(tree.at("added"), (JsonArray{1, 2, 3}));
        EXPECT_EQ(tree.at("item_10").at("name"), JsonNode(std::string(200, 'z')));
        EXPECT_FALSE(tree.at("item_9").as_object().contains("list"));
    }
    EXPECT_EQ(copy.at("id"), 7);
    EXPECT_EQ(moved.at("id"), 11);
    EXPECT_EQ(moved.at("list").as_array().size(), 6u);
}

TEST(JsonDecoder, ATreeMayBeUsedAndFreedOnAnotherThread) {
    JsonDecoder decoder;
    std::vector<JsonNode> trees;
    for (int i = 0; i < 8; ++i)
        trees.push_back(decoder.Decode(i % 2 == 0 ? LargeDocument() : R"({"gold":{"amount":1}})"));
    std::thread other([trees = std::move(trees)]() mutable {
        for (JsonNode& tree : trees) {
            JsonNode copy = tree;
            tree = nullptr;
            EXPECT_FALSE(copy.is_null());
        }
    });
    // Meanwhile this thread goes on decoding.
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(decoder.Decode(R"({"power":1250})").is_object());
    other.join();
}

TEST(JsonDecoder, SmallTreesKeptEditedAndFreedInAnyOrderStayWhole) {
    // Enough small texts to fill many shared blocks, one of them close to the size that gets memory
    // of its own.
    JsonDecoder decoder;
    std::vector<std::string> texts;
    for (int i = 0; i < 2000; ++i) {
        texts.push_back(i % 97 == 0
                            ? "[\"" + std::string(450, 'x') + "\"]"
                            : R"({"gold":{"amount":)" + std::to_string(i) + R"(},"list":[1,2,"three"]})");
    }
    std::vector<JsonNode> trees;
    for (const std::string& text : texts) trees.push_back(decoder.Decode(text));
    // Every other tree goes first; the rest are edited after their neighbours are gone.
    for (std::size_t i = 0; i < trees.size(); i += 2) trees[i] = nullptr;
    for (std::size_t i = 1; i < trees.size(); i += 2) {
        EXPECT_EQ(trees[i], boost::json::parse(texts[i])) << i;
        if (trees[i].is_object()) trees[i].as_object()["added"] = std::string(100, 'a');
    }
    for (std::size_t i = trees.size(); i-- > 1;) {
        if (i % 2 == 1 && trees[i].is_object()) {
            EXPECT_EQ(trees[i].at("added").as_string().size(), 100u);
        }
        trees[i] = nullptr;
    }
}

TEST(JsonDecoder, ReadsAFile) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "bluegray-json-decoder-test.json";
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const std::string text = LargeDocument();
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    EXPECT_EQ(DecodeJsonFile(file), boost::json::parse(LargeDocument()));
    std::filesystem::remove(file);
    EXPECT_THROW(DecodeJsonFile(file), std::runtime_error);
}

}  // namespace
}  // namespace bluegray
