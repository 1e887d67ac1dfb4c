#include "platform/json/json_quick_parse.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace bluegray {
namespace {

// Equal trees of equal kinds all the way down (the nodes' own == takes 1 and 1u as equal).
bool SameTree(const JsonNode& a, const JsonNode& b) {
    if (a.kind() != b.kind()) return false;
    if (a.is_object()) {
        const JsonObject& x = a.get_object();
        const JsonObject& y = b.get_object();
        if (x.size() != y.size()) return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j) {
            if (i->key() != j->key() || !SameTree(i->value(), j->value())) return false;
        }
        return true;
    }
    if (a.is_array()) {
        const JsonArray& x = a.get_array();
        const JsonArray& y = b.get_array();
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!SameTree(x[i], y[i])) return false;
        }
        return true;
    }
    return a == b;
}

std::string Deep(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + "1" +
           std::string(static_cast<std::size_t>(levels), ']');
}

TEST(JsonQuickParseTest, TheCommonShapesGiveTheGeneralParsersTree) {
    const std::vector<std::string> texts = {
        R"({"gold":{"amount":760}})",
        R"([1,-2,0,true,false,null,"",{}])",
        " \t\r\n{ \"a\" : [ ] , \"b\" : { } }\n",
        R"("a lone string that is longer than a string's own small buffer")",
        R"({"s":"quote \" backslash \\ slash \/ controls \b\f\n\r\t end"})",
        R"({"k\"ey":1,"plain":2})",
        "{\"name\":\"J\xC3\xBCrgen \xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80 \xEF\xBF\xBE\"}",
        R"({"k":1,"k":2})",  // a repeated key, kept as the general parser keeps it
        "123456789012345678",
        "-123456789012345678",
        Deep(16),
    };
    for (const std::string& text : texts) {
        const std::optional<JsonNode> quick = QuickParseJson(text, {});
        ASSERT_TRUE(quick.has_value()) << text;
        EXPECT_TRUE(SameTree(*quick, boost::json::parse(text))) << text;
    }
}

TEST(JsonQuickParseTest, WhatItMightReadOtherwiseOrIsNoJsonIsLeftToTheGeneralParser) {
    const std::vector<std::string> texts = {
        // Valid, but left to the general parser.
        "1.5",
        "1e3",
        "2E-1",
        "-0",
        "1234567890123456789",
        R"("\u00e9")",
        Deep(17),
        // Not JSON.
        "",
        " ",
        "{\"a\":1,}",
        "[1 2]",
        "01",
        "-",
        "{\"a\"}",
        "{\"a\":}",
        "[1,2]]",
        "{\"a\":1} x",
        "tru",
        "nul",
        "\"abc",
        "\"tab\there\"",
        "\"bad \\x escape\"",
        "{'a':1}",
        "[1,]",
        // Not UTF-8: overlong, a surrogate, beyond U+10FFFF, cut short, a lone continuation byte.
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE6\xBC\"",
        "\"\x80\"",
    };
    for (const std::string& text : texts) EXPECT_FALSE(QuickParseJson(text, {}).has_value()) << text;
}

// Strings read many bytes at a time: every length, with a byte that needs a look at every place,
// near the start and near the end of the text. A valid text is taken with the general parser's tree,
// one the general parser refuses is not taken.
TEST(JsonQuickParseTest, StringsOfEveryLengthWithASpecialByteAnywhere) {
    const std::vector<std::string> specials = {
        "\\\"", "\\\\", "\\n",  "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",  // valid
        "\x01", "\t",   "\x80", "\xFF",     "\xC3",                              // not JSON
    };
    const std::vector<std::pair<std::string, std::string>> around = {{"\"", "\""},
                                                                     {"{\"k\":\"", "\"}"},
                                                                     {"[\"", "\",1]"},
                                                                     {"{\"", "\":true}"},
                                                                     {"[\"", "\", \"tail of the text\"]"}};
    int checked = 0;
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
            for (const std::string& special : specials) {
                for (const auto& [before, after] : around) {
                    const std::string text =
                        before + std::string(at, 'a') + special + std::string(length - at, 'b') + after;
                    boost::system::error_code ec;
                    const JsonNode general = boost::json::parse(text, ec);
                    const std::optional<JsonNode> quick = QuickParseJson(text, {});
                    if (ec) {
                        ASSERT_FALSE(quick.has_value()) << text;
                    } else {
                        ASSERT_TRUE(quick.has_value()) << text;
                        ASSERT_TRUE(SameTree(*quick, general)) << text;
                    }
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 40000);
}

// Integers read eight digits at a time: every count of digits, followed by every kind of byte. Up
// to 18 digits an integer is taken with the general parser's value; longer ones, fractions and
// exponents are left to it.
TEST(JsonQuickParseTest, IntegersOfEveryLengthFollowedByAnyByte) {
    std::mt19937 rng(3);
    const std::vector<std::string> follows = {"",   ",",   "}", "]",  " ", "0", ".5",
                                              "e3", "E-2", "x", "\"", ":", "/"};
    const std::vector<std::pair<std::string, std::string>> around = {
        {"", ""}, {"[", "]"}, {"{\"k\":", "}"}, {"[", ",123456789]"}};
    for (std::size_t digits = 1; digits <= 21; ++digits) {
        for (int sample = 0; sample < 20; ++sample) {
            std::string number(1, static_cast<char>('1' + rng() % 9));
            for (std::size_t i = 1; i < digits; ++i) number += static_cast<char>('0' + rng() % 10);
            for (const std::string sign : {"", "-"}) {
                for (const std::string& follow : follows) {
                    for (const auto& [before, after] : around) {
                        const std::string text = before + sign + number + follow + after;
                        boost::system::error_code ec;
                        const JsonNode general = boost::json::parse(text, ec);
                        const std::optional<JsonNode> quick = QuickParseJson(text, {});
                        const bool integer = follow.find_first_of(".eE") == std::string::npos;
                        const std::size_t length = digits + (follow == "0" ? 1 : 0);
                        if (!ec && integer && length <= 18) {
                            ASSERT_TRUE(quick.has_value()) << text;
                            ASSERT_TRUE(SameTree(*quick, general)) << text;
                        } else {
                            ASSERT_FALSE(quick.has_value()) << text;
                        }
                    }
                }
            }
        }
    }
}

// Texts built at random from the pieces JSON is made of, and bytes of them changed at random: a
// text the quick parse takes is one the general parser takes, with the same tree.
TEST(JsonQuickParseTest, ATextItTakesIsOneTheGeneralParserTakesTheSameWay) {
    std::mt19937 rng(7);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const std::vector<std::string> atoms = {
        "0",
        "7",
        "-3",
        "42",
        "999999999999999999",
        "-0",
        "1.0",
        "1e2",
        "true",
        "false",
        "null",
        "\"\"",
        "\"text\"",
        "\"a\\\"b\"",
        "\"\\u0041\"",
        "\"\\n\"",
        "\"\xC3\xA9\"",
        "\"\xE2\x82\xAC\"",
        "\"\xF0\x9F\x98\x80\"",
        "\"\xC3\"",
        "\"\xFF\"",
        "[]",
        "{}",
    };
    std::function<std::string(int)> value = [&](int depth) -> std::string {
        const int kind = depth > 4 ? 2 : pick(4);
        if (kind == 0) {
            std::string out = "{";
            const int members = pick(4);
            for (int i = 0; i < members; ++i) {
                if (i > 0) out += ',';
                out +=
                    "\"k" + std::to_string(pick(3)) + "\"" + (pick(2) == 0 ? ":" : " : ") + value(depth + 1);
            }
            return out + "}";
        }
        if (kind == 1) {
            std::string out = "[";
            const int elements = pick(4);
            for (int i = 0; i < elements; ++i) out += (i > 0 ? "," : "") + value(depth + 1);
            return out + "]";
        }
        return atoms[static_cast<std::size_t>(pick(static_cast<int>(atoms.size())))];
    };
    const std::string bytes = "{}[]\":,.-+eE0129 \\\tx\x80\xC3";
    int taken = 0;
    int changed = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = value(0);
        if (round % 2 == 1 && !text.empty()) {
            // Change, insert or remove a byte.
            const auto at = static_cast<std::size_t>(pick(static_cast<int>(text.size())));
            const char byte = bytes[static_cast<std::size_t>(pick(static_cast<int>(bytes.size())))];
            const int how = pick(3);
            if (how == 0) text[at] = byte;
            if (how == 1) text.insert(at, 1, byte);
            if (how == 2) text.erase(at, 1);
            ++changed;
        }
        const std::optional<JsonNode> quick = QuickParseJson(text, {});
        boost::system::error_code ec;
        const JsonNode general = boost::json::parse(text, ec);
        if (!quick) continue;
        ++taken;
        ASSERT_FALSE(ec) << text;
        ASSERT_TRUE(SameTree(*quick, general)) << text;
    }
    // Both plain and changed texts were met, and most plain ones taken.
    EXPECT_GT(changed, 1000);
    EXPECT_GT(taken, 1000);
}

}  // namespace
}  // namespace bluegray
