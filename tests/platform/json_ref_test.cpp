// References into a shared JSON document: they read like the node, share the document (and keep
// it alive) instead of copying, and hold their own copy when there is no document.
#include "platform/json/json_ref.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace bluegray {
namespace {

TEST(JsonRef, PointsIntoItsDocumentAndKeepsItAlive) {
    auto document = std::make_shared<const JsonNode>(boost::json::parse(R"({"a":{"n":[1,2]},"b":"text"})"));
    const JsonNode& part = document->at("a");
    JsonRef ref(document, part);
    JsonRef copied = ref;
    std::weak_ptr<const JsonNode> watch = document;
    document.reset();
    EXPECT_FALSE(watch.expired());  // the references keep the document
    EXPECT_EQ(&ref.get(), &part);
    EXPECT_EQ(&copied.get(), &part);
    EXPECT_TRUE(ref.is_object());
    EXPECT_EQ(ref.at("n").as_array().size(), 2u);
    EXPECT_EQ(ref, boost::json::parse(R"({"n":[1,2]})"));
    EXPECT_TRUE(ref.Shares(watch.lock()));
    ref = JsonRef();
    copied = JsonRef();
    EXPECT_TRUE(watch.expired());
}

TEST(JsonRef, WithoutADocumentItHoldsItsOwnCopy) {
    JsonNode node = boost::json::parse(R"([1,"two"])");
    const JsonRef own(node);
    const JsonRef alsoOwn(nullptr, node);
    node.as_array().clear();
    EXPECT_EQ(own, boost::json::parse(R"([1,"two"])"));
    EXPECT_EQ(alsoOwn, own);
    EXPECT_FALSE(own.Shares(nullptr));
    EXPECT_TRUE(JsonRef().is_null());
    std::ostringstream text;
    text << own;
    EXPECT_EQ(text.str(), R"([1,"two"])");
    // It stands where a plain node is read.
    const JsonNode& read = own;
    EXPECT_EQ(read.as_array()[1], "two");
}

TEST(JsonRef, AValueKeptAsTextReadsLikeItsTreeAndIsDecodedOnce) {
    const JsonRef kept = JsonRef::FromText(R"( {"n": [1, 2.5], "s": "x"} )");
    const JsonRef copy = kept;
    EXPECT_EQ(kept, boost::json::parse(R"({"n": [1, 2.5], "s": "x"})"));
    EXPECT_EQ(&copy.get(), &kept.get()) << "copies share the one decoded tree";
    EXPECT_EQ(kept->at("n").as_array().size(), 2u);
    EXPECT_FALSE(kept.Shares(nullptr));
    EXPECT_THROW(JsonRef::FromText("{\"n\":"), std::invalid_argument);

    // Read first from two threads at once: one decoding, both see it.
    const JsonRef raced = JsonRef::FromText("[1, 2, 3]");
    const JsonNode* seen[2] = {};
    std::thread other([&] { seen[0] = &raced.get(); });
    seen[1] = &raced.get();
    other.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(raced.as_array().size(), 3u);
}

// A part of a larger text, kept alive by its owner until it is decoded; Peek reads it without
// keeping a tree (the text stays, and with it the owner), get() decodes it once and lets the owner go.
TEST(JsonRef, AViewOfALargerTextIsPeekedWithoutDecodingAndReleasedWhenRead) {
    auto owner = std::make_shared<const std::string>(R"({"packs": [{"gold": 5}, 7]})");
    const std::weak_ptr<const std::string> watch = owner;
    const std::string_view part = std::string_view(*owner).substr(11, 11);
    ASSERT_EQ(part, R"({"gold": 5})");
    const JsonRef kept = JsonRef::FromText(std::move(owner), part);
    EXPECT_THROW(JsonRef::FromText(std::make_shared<const int>(1), R"({"a")"), std::invalid_argument);

    const JsonNode* peeked = nullptr;
    kept.Peek([&](const JsonNode& node) {
        EXPECT_EQ(node, boost::json::parse(R"({"gold": 5})"));
        peeked = &node;
    });
    EXPECT_FALSE(watch.expired()) << "a peek keeps no tree: the text stays";
    const JsonNode& read = kept.get();
    EXPECT_NE(peeked, &read);
    EXPECT_TRUE(watch.expired()) << "decoded, the value lets its text go";
    kept.Peek(
        [&](const JsonNode& node) { EXPECT_EQ(&node, &read) << "once decoded, a peek reads the tree"; });

    // A peek and the first read from two threads at once.
    const auto text = std::make_shared<const std::string>("[1, 2, 3]");
    const JsonRef raced = JsonRef::FromText(text, *text);
    std::size_t peekedSize = 0;
    std::thread other(
        [&] { raced.Peek([&](const JsonNode& node) { peekedSize = node.as_array().size(); }); });
    EXPECT_EQ(raced.as_array().size(), 3u);
    other.join();
    EXPECT_EQ(peekedSize, 3u);
}

}  // namespace
}  // namespace bluegray
