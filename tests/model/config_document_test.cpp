// The configuration document kept as text: each table decodes as a decode of the whole would give
// it, tables are read member by member, a damaged text is refused, and merged documents take the
// newer tables in the older places.
#include "model/config/config_document.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/json_ref.hpp"

namespace bluegray {
namespace {

// Parses a text the test takes to be valid. A refusal is recorded as a non-fatal failure with the
// decoder's message, so the calling test still goes on with whatever document came back.
ConfigDocument Document(std::string text) {
    boost::system::error_code ec;
    ConfigDocument document = ConfigDocument::FromText(std::move(text), ec);
    EXPECT_FALSE(ec) << ec.message();
    return document;
}

TEST(ConfigDocument, EachTableIsWhatADecodeOfTheWholeGives) {
    const std::vector<std::string> texts = {
        R"({})",
        R"( {"a": 1, "b": [1, {"c": "x"}], "d": {"e": null}, "s": "t\u00e9"} )",
        R"({"k": 1, "other": true, "k": {"last": 2}})",  // a repeated key: the last value, the first place
        R"({"big": {"1": {"category": "speedUp"}, "2": {"category": "gold", "amount": 100}}})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // The reference is a plain decode of the same text by Boost.JSON, so an expected value is
        // not written out twice. For the empty object both loops below run zero times, and just
        // the kind, the whole node and the empty key list are checked.
        const JsonNode whole = boost::json::parse(text);
        const ConfigDocument document = Document(text);
        EXPECT_TRUE(document.IsObject());
        EXPECT_EQ(document.ToNode(), whole);
        // These views point into the keys of whole, which must outlive them. Comparing vectors
        // checks the order of the keys as well as their presence.
        std::vector<std::string_view> keys;
        for (const auto& member : whole.as_object()) keys.push_back(member.key());
        EXPECT_EQ(document.Keys(), keys);
        for (const auto& member : whole.as_object()) {
            EXPECT_EQ(document.Table(member.key()), member.value());
            EXPECT_EQ(document.Kind(member.key()), member.value().kind());
        }
    }
}

TEST(ConfigDocument, NullCountsAsAbsentAndOtherKindsHaveNoTables) {
    const ConfigDocument document = Document(R"({"none": null, "n": 5})");
    // The key is in the text, yet its null value makes Has answer false, just as for a key that is
    // not there. A caller therefore can't tell the two apart through Has.
    EXPECT_FALSE(document.Has("none"));
    EXPECT_TRUE(document.Table("none").is_null());
    EXPECT_FALSE(document.Has("missing"));
    EXPECT_TRUE(document.Has("n"));
    EXPECT_EQ(document.Kind("none"), boost::json::kind::null);
    // A table of the wrong kind, here the number 5, and an absent one both give false without a
    // call to the reader. FAIL returns from the function it stands in, which works here because
    // the lambda returns void.
    EXPECT_FALSE(document.ForEachMember("n", [](std::string_view, const JsonNode&) { FAIL(); }));
    EXPECT_FALSE(document.ForEachElement("missing", [](const JsonNode&) { FAIL(); }));

    // An array is a document that is neither an object nor none. Its size is 0 in spite of its two
    // elements, so a size of 0 does not mean that there is no document.
    const ConfigDocument array = Document("[1, 2]");
    EXPECT_FALSE(array.IsObject());
    EXPECT_FALSE(array.IsNone());
    EXPECT_EQ(array.size(), 0u);
    EXPECT_TRUE(ConfigDocument().IsNone());
    EXPECT_TRUE(ConfigDocument(JsonNode()).IsNone());
}

TEST(ConfigDocument, ALargeTableIsReadAMemberAtATime) {
    const ConfigDocument document =
        Document(R"({"items": {"1": {"a": 1}, "2": [2], "3": "three"}, "list": [1, {"b": 2}]})");
    // The reader gets its key as a view, so the test copies key and value into pairs of its own
    // before the next member is read.
    std::vector<std::pair<std::string, JsonNode>> members;
    EXPECT_TRUE(document.ForEachMember(
        "items", [&](std::string_view key, const JsonNode& value) { members.emplace_back(key, value); }));
    EXPECT_EQ(
        members,
        (std::vector<std::pair<std::string, JsonNode>>{
            {"1", boost::json::parse(R"({"a": 1})")}, {"2", boost::json::parse("[2]")}, {"3", "three"}}));
    std::vector<std::string> texts;
    EXPECT_TRUE(document.ForEachMemberAndText(
        "items",
        [&](std::string_view, const JsonNode&, std::string_view text) { texts.emplace_back(text); }));
    // The text handed along with a member is its slice of the source, not a rewritten value: the
    // space in {"a": 1} stays, and the string "three" keeps its quotes.
    EXPECT_EQ(texts, (std::vector<std::string>{R"({"a": 1})", "[2]", R"("three")"}));
    std::vector<JsonNode> elements;
    EXPECT_TRUE(
        document.ForEachElement("list", [&](const JsonNode& element) { elements.push_back(element); }));
    EXPECT_EQ(elements, (std::vector<JsonNode>{1, boost::json::parse(R"({"b": 2})")}));
}

// A table large enough to be decoded ahead on a thread of its own: the same members in the same
// order, and a reader that stops with an error stops the decoding.
TEST(ConfigDocument, ALargeTableDecodedAheadGivesTheSameMembersAndStopsWithItsReader) {
    std::string text = R"({"items": {)";
    std::vector<std::pair<std::string, JsonNode>> expected;
    for (int i = 0; i < 3000; ++i) {
        const std::string key = "k\\u00e9" + std::to_string(i);  // an escaped key too
        // The padding runs from 0 to 49 characters, so neighbouring members differ in length.
        // Entry 52, for example, is {"n": 52, "pad": "xx"}.
        const std::string value =
            R"({"n": )" + std::to_string(i) + R"(, "pad": ")" + std::string(i % 50, 'x') + R"("})";
        text += (i ? "," : "") + ("\"" + key + "\":") + value;
        // The expected key goes through the decoder as a quoted string of its own, which turns the
        // escape into the character it stands for. Comparing with the raw key would fail on every
        // entry.
        expected.emplace_back(boost::json::parse("\"" + key + "\"").as_string(), boost::json::parse(value));
    }
    text += "}}";
    const ConfigDocument document = Document(text);
    // The 3000 entries come to roughly 180 KB, well over the 65536 bytes asked for. Should someone
    // shrink the entries, this stops the test instead of letting it pass on a small table.
    ASSERT_GT(document.TableText("items").size(), 64u * 1024);
    std::vector<std::pair<std::string, JsonNode>> read;
    EXPECT_TRUE(document.ForEachMember(
        "items", [&](std::string_view key, const JsonNode& value) { read.emplace_back(key, value); }));
    EXPECT_EQ(read, expected);

    int calls = 0;
    // The error has to reach the caller with its own type. The count of exactly 1000 afterwards
    // shows that none of the remaining 2000 members was handed over once the reader had thrown.
    EXPECT_THROW(document.ForEachMember("items",
                                        [&](std::string_view, const JsonNode&) {
                                            if (++calls == 1000)
                                                throw std::runtime_error("the reader failed");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1000);
}

TEST(ConfigDocument, ATextThatIsNotJsonIsRefusedWithTheDecodersError) {
    // In order: no text at all, an object left open, a trailing comma, something after the end of
    // the document, and a broken literal. The error code must equal the one Boost.JSON gives for
    // the same text, so callers can report either alike.
    for (const char* text : {"", "{", R"({"a": 1,})", R"({"a": 1} x)", R"({"a": tru})"}) {
        SCOPED_TRACE(text);
        boost::system::error_code decodeError;
        boost::json::parse(text, decodeError);
        boost::system::error_code ec;
        EXPECT_TRUE(ConfigDocument::FromText(text, ec).IsNone());
        EXPECT_EQ(ec, decodeError);
    }
}

TEST(ConfigDocument, ATextInsideALargerOneKeepsItsOwnerAliveAndNothingElse) {
    auto reply = std::make_shared<const std::string>(R"({"code": 200, "config": {"a": [1, 2]}})");
    const std::string_view whole = *reply;
    // The inner object is 13 characters long, from its brace to the matching one, leaving out the
    // brace that closes the reply. The view stays good when reply is moved below, since that moves
    // the pointer and not the string.
    const std::string_view text = whole.substr(whole.find(R"({"a")"), 13);
    ASSERT_EQ(text, R"({"a": [1, 2]})");
    // A weak pointer sees whether the string is still alive without keeping it so. As reply is
    // moved into the document, the document is left as the one owner.
    std::weak_ptr<const std::string> watch = reply;
    boost::system::error_code ec;
    ConfigDocument document = ConfigDocument::FromText(std::move(reply), text, ec);
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(document.Text(), text);
    EXPECT_EQ(document.Table("a"), boost::json::parse("[1, 2]"));
    // Assigning an empty document drops the last owner, so text and whole dangle from here on and
    // must not be read.
    document = ConfigDocument();
    EXPECT_TRUE(watch.expired());
}

TEST(ConfigDocument, AKeptPartIsAViewOfTheTextUntilItIsRead) {
    auto reply = std::make_shared<const std::string>(R"({"packs": {"a": {"gold": 5, "items": [1]}}})");
    const std::weak_ptr<const std::string> watch = reply;
    // Declared outside the block so that the kept parts outlive both the document and the string
    // elsewhere.
    std::vector<JsonRef> kept;
    {
        boost::system::error_code ec;
        // The view is taken in a statement of its own, before reply is moved. Written as *reply
        // inside the call, it could be evaluated after the move, as the order of arguments is not
        // fixed.
        const std::string_view text = *reply;
        const ConfigDocument document = ConfigDocument::FromText(std::move(reply), text, ec);
        ASSERT_FALSE(ec);
        document.ForEachMemberAndText("packs",
                                      [&](std::string_view, const JsonNode&, std::string_view value) {
                                          kept.push_back(document.KeptText(value));
                                      });
        // A text that is not part of the document is copied; one that is no JSON is refused.
        const std::string elsewhere = R"({"gold": 6})";
        kept.push_back(document.KeptText(elsewhere));
        // The first five characters, {"pac, end inside a key. The throw comes before anything is
        // pushed, which is why two parts are counted below.
        EXPECT_THROW(document.KeptText(document.Text().substr(0, 5)), std::invalid_argument);
    }
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(watch.expired()) << "the unread part keeps the document's text";
    // The comparison is the first read of this part: it decodes the view and lets go of the text.
    // The order of these checks matters, as an earlier look at kept[0] would make the one above
    // fail.
    EXPECT_EQ(kept[0], boost::json::parse(R"({"gold": 5, "items": [1]})"));
    EXPECT_TRUE(watch.expired()) << "a part read is a tree of its own";
    // A second read, made when the text is gone, is answered from the decoded tree.
    EXPECT_EQ(kept[0]->at("items").as_array().size(), 1u);
    EXPECT_EQ(kept[1], boost::json::parse(R"({"gold": 6})"));
}

TEST(ConfigDocument, AMergedDocumentTakesTheNewerTablesInTheOlderPlaces) {
    // The value of b is replaced whole and stays second, while d, new in the update, goes to the
    // end. The key with an escaped quote shows that names are still matched and written properly
    // when they need escaping.
    const ConfigDocument merged = ConfigDocument::Merged(Document(R"({"a": 1, "b": 2, "c\"": 3})"),
                                                         Document(R"({"b": {"x": 9}, "d": 4})"));
    EXPECT_EQ(merged.ToNode(), boost::json::parse(R"({"a": 1, "b": {"x": 9}, "c\"": 3, "d": 4})"));
    EXPECT_EQ(merged.Keys(), (std::vector<std::string_view>{"a", "b", "c\"", "d"}));
    // An update that is not an object replaces the whole; no base keeps the update.
    EXPECT_EQ(ConfigDocument::Merged(Document(R"({"a": 1})"), Document("[1]")).Text(), "[1]");
    EXPECT_EQ(ConfigDocument::Merged(ConfigDocument(), Document(R"({"a": 1})")).Text(), R"({"a": 1})");
}

}  // namespace
}  // namespace bluegray
