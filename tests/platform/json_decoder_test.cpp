// The decoder of whole JSON texts: the same trees and the same errors as boost::json::parse, trees
// that outgrow their first block, and trees that are copied, edited, moved and freed on other
// threads after decoding (the sanitizers check the memory); transient trees, whose copies outlive
// them and whose arena blocks come back once they are dropped.
#include "platform/json/json_decoder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>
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

TEST(JsonDecoder, TransientTreesAreThoseOfAPlainParseAndSmallOnesLieInTheArena) {
    const std::string large = LargeDocument();
    const std::string nested = std::string(30, '[') + "0" + std::string(30, ']');
    struct Case {
        std::string text;
        bool inArena;
    };
    const std::vector<Case> cases = {
        {"{}", true},
        {"0", true},
        {R"({"gold":{"amount":760}})", true},
        {R"({"a":[1,2,{"b":"a string that is longer than the small buffer of a string"}],"c":"\u00e9"})",
         true},
        {R"({"k":1,"k":2})", true},
        {nested, true},
        {large, false},  // larger than a block: memory of its own
    };
    JsonDecoder decoder;
    for (const Case& c : cases) {
        boost::system::error_code ec;
        const TransientTree tree = decoder.DecodeTransient(c.text, ec);
        EXPECT_FALSE(ec) << c.text.substr(0, 60);
        EXPECT_EQ(tree.get(), boost::json::parse(c.text)) << c.text.substr(0, 60);
        EXPECT_EQ(tree.InArena(), c.inArena && TreeArena::Instance() != nullptr) << c.text.substr(0, 60);
    }
    for (const char* bad : {"", "{nope", "[1,]", "{} {}", "\"\xff\""}) {
        boost::system::error_code expected;
        boost::json::parse(bad, expected);
        boost::system::error_code ec;
        EXPECT_TRUE(decoder.DecodeTransient(bad, ec)->is_null()) << bad;
        EXPECT_EQ(ec, expected) << bad;
    }
    boost::system::error_code ec;
    EXPECT_EQ(decoder.DecodeTransient("[1]", ec).get(), boost::json::parse("[1]"));
}

TEST(JsonDecoder, ATransientTreeThatOutgrowsItsRoomIsDecodedAgainWhole) {
    if (TreeArena::Instance() == nullptr) GTEST_SKIP() << "no arena on this machine";
    // Deeply nested arrays take the most memory for their text: a text that is given room in the
    // block after a first tree needs more than the block has left.
    std::string text = "[";
    for (int i = 0; i < 300; ++i) text += std::string(i == 0 ? "" : ",") + "[[[[[[[[[[1]]]]]]]]]]";
    text += "]";
    JsonDecoder decoder;
    boost::system::error_code ec;
    const TransientTree first = decoder.DecodeTransient(R"({"gold":1})", ec);
    const TransientTree grown = decoder.DecodeTransient(text, ec);
    EXPECT_FALSE(ec);
    EXPECT_EQ(grown.get(), boost::json::parse(text));
    EXPECT_FALSE(grown.InArena());
    EXPECT_EQ(first.get(), boost::json::parse(R"({"gold":1})"));
    const TransientTree after = decoder.DecodeTransient(R"([2])", ec);
    EXPECT_EQ(after.get(), boost::json::parse("[2]"));
}

TEST(JsonDecoder, CopiesTakenFromATransientTreeOutliveItAndItsBlock) {
    JsonDecoder decoder;
    JsonNode kept;
    JsonNode taken;
    JsonObject edited;
    std::vector<JsonNode> listed;
    {
        boost::system::error_code ec;
        TransientTree tree = decoder.DecodeTransient(
            R"({"user":{"name":"a name longer than the small buffer of a string","list":[1,"two",{"three":3}]}})",
            ec);
        // Copies take the tree's memory resource, and with it heap memory of their own.
        kept = tree->at("user");
        edited = tree->at("user").as_object();
        edited["added"] = std::string(100, 'a');
        listed.push_back(tree->at("user").at("list"));
        TransientTree other = decoder.DecodeTransient(R"([1,2,3])", ec);
        taken = std::move(other).Take();
    }
    // Enough further trees to reuse the block the first one was cut from.
    for (int i = 0; i < 5000; ++i) {
        boost::system::error_code ec;
        const TransientTree filler =
            decoder.DecodeTransient(R"({"gold":{"amount":)" + std::to_string(i) + "}}", ec);
        ASSERT_TRUE(filler->is_object());
    }
    EXPECT_EQ(kept.at("name"), "a name longer than the small buffer of a string");
    EXPECT_EQ(kept.at("list").at(2).at("three"), 3);
    EXPECT_EQ(edited.at("added").as_string().size(), 100u);
    EXPECT_EQ(listed.at(0).at(1), "two");
    EXPECT_EQ(taken, (JsonArray{1, 2, 3}));
    kept.as_object()["grown"] = JsonArray{4, 5};
    EXPECT_EQ(kept.at("grown").as_array().size(), 2u);
}

TEST(JsonDecoder, ArenaBlocksComeBackOnceEveryTreeOfThemIsDroppedOnAnyThread) {
    TreeArena* arena = TreeArena::Instance();
    if (arena == nullptr) GTEST_SKIP() << "no arena on this machine";
    const std::size_t before = arena->BlocksInUse();
    std::vector<TransientTree> trees;
    {
        JsonDecoder decoder;
        for (int i = 0; i < 20000; ++i) {
            boost::system::error_code ec;
            trees.push_back(decoder.DecodeTransient(
                R"({"march":{"id":)" + std::to_string(i) + R"(,"troops":[1,2,3],"state":"moving"}})", ec));
        }
        EXPECT_GT(arena->BlocksInUse(), before + 1);
    }
    // Read and dropped on two other threads, in two orders, while this one goes on decoding.
    std::vector<TransientTree> odd;
    std::vector<TransientTree> even;
    for (std::size_t i = 0; i < trees.size(); ++i) (i % 2 == 0 ? even : odd).push_back(std::move(trees[i]));
    trees.clear();
    const auto dropAll = [](std::vector<TransientTree> list, bool backwards) {
        if (backwards) std::reverse(list.begin(), list.end());
        for (TransientTree& tree : list) {
            EXPECT_TRUE(tree->at("march").at("troops").is_array());
            tree = TransientTree();
        }
    };
    std::thread first(dropAll, std::move(odd), false);
    std::thread second(dropAll, std::move(even), true);
    {
        JsonDecoder decoder;
        for (int i = 0; i < 2000; ++i) {
            boost::system::error_code ec;
            EXPECT_TRUE(decoder.DecodeTransient(R"({"power":1250})", ec)->is_object());
        }
    }
    first.join();
    second.join();
    EXPECT_EQ(arena->BlocksInUse(), before);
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
