// Scanning JSON texts without decoding them: the length of a value, one text or not (with the
// errors a decode reports), and an object's members or an array's elements, each as its text.
#include "platform/json/json_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/json/json.hpp"

namespace bluegray {
namespace {

// No entry says whether it is valid: the Boost decode of the same text is the yardstick, so a text
// can be added to the list without an expected result.
TEST(JsonText, AcceptsWhatADecodeAcceptsAndRefusesWithItsError) {
    const std::vector<std::string> texts = {
        "{}",
        "[]",
        "0",
        "-12.5e3",
        "1e999",
        "\"\\u00e9\\ud83d\\ude00\"",
        "true",
        "null",
        " \n[ 1 , 2 ]\t",
        R"({"a":[1,{"b":"x"}],"a":2})",
        "{",
        "[1,2",
        "tru",
        "{\"a\" 1}",
        "[1,]",
        "1 2",
        "\"\\x\"",
        "",
        "\"\x01\"",
        "{\"a\":1}}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        boost::system::error_code decodeError;
        boost::json::parse(text, decodeError);
        boost::system::error_code scanError;
        EXPECT_EQ(json_text::IsJsonText(text, scanError), !decodeError);
        // On a valid text both codes are clear, so this also checks that a successful scan leaves
        // no error behind.
        EXPECT_EQ(scanError, decodeError);
    }
}

TEST(JsonText, AValueEndsWhereItsTextEnds) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"x":[1,2]}, 3)", R"({"x":[1,2]})"},
        {R"("a\"b" : 1)", R"("a\"b")"},
        {"[[],{}]]", "[[],{}]"},
        {"12,", "12"},
        {"  null", "null"},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        boost::system::error_code ec;
        // The length counts from the start of the text, leading blanks included: for "  null" it
        // has to be 6, not 4, and Trimmed then takes the two blanks off. In "[[],{}]]" the scan
        // stops at the bracket that closes the outer array and leaves the last one over.
        const std::size_t length = json_text::ValueLength(text, ec);
        ASSERT_FALSE(ec);
        EXPECT_EQ(json_text::Trimmed(std::string_view(text).substr(0, length)), value);
    }
    boost::system::error_code ec;
    EXPECT_EQ(json_text::ValueLength("[1,", ec), 0u);
    EXPECT_TRUE(ec);
}

TEST(JsonText, MembersComeInOrderWithTheirKeysDecodedAndTheirValuesAsText) {
    const std::string object = R"( { "a" : 1 , "b\"c\u0041": {"n": [1, "}"]}, "": "", "a": null } )";
    std::vector<std::pair<std::string, std::string>> members;
    boost::system::error_code ec;
    // The strings copy both views, so the comparison below doesn't depend on how long the views
    // stay valid. The repeated key "a" has to arrive twice, unmerged, and the brace inside the
    // string "}" must not end the object.
    EXPECT_TRUE(json_text::ForEachMember(
        object, [&](std::string_view key, std::string_view value) { members.emplace_back(key, value); }, ec));
    EXPECT_FALSE(ec);
    EXPECT_EQ(members, (std::vector<std::pair<std::string, std::string>>{
                           {"a", "1"}, {"b\"cA", R"({"n": [1, "}"]})"}, {"", R"("")"}, {"a", "null"}}));

    std::vector<std::string> elements;
    EXPECT_TRUE(json_text::ForEachElement(R"([ 1, [2, 3] ,"x" ])",
                                          [&](std::string_view value) { elements.emplace_back(value); }, ec));
    EXPECT_EQ(elements, (std::vector<std::string>{"1", "[2, 3]", R"("x")"}));
    EXPECT_TRUE(json_text::ForEachElement(
        "[]", [&](std::string_view) { FAIL(); }, ec));
}

// The result and the error code answer different questions: false means the text is not of the
// asked kind, while true with an error set means it began as that kind and then broke.
TEST(JsonText, AnotherKindCallsNothingAndADamagedObjectStopsWithItsError) {
    boost::system::error_code ec;
    int calls = 0;
    const auto count = [&calls](std::string_view, std::string_view) { ++calls; };
    EXPECT_FALSE(json_text::ForEachMember("[1]", count, ec));
    EXPECT_FALSE(json_text::ForEachMember("  ", count, ec));
    EXPECT_FALSE(json_text::ForEachElement(
        "{}", [&](std::string_view) { ++calls; }, ec));
    // Checked before the damaged objects, as a scan of those may report a member, such as "a" in
    // the first, ahead of the damage.
    EXPECT_EQ(calls, 0);
    for (const char* damaged : {R"({"a":1,)", R"({"a":1 "b":2})", R"({"a":})", R"({1:2})", R"({"a")"}) {
        SCOPED_TRACE(damaged);
        EXPECT_TRUE(json_text::ForEachMember(damaged, count, ec));
        EXPECT_TRUE(ec);
    }
}

}  // namespace
}  // namespace bluegray
