/*
 * Checks helpers for letter case, substrings, labels, character classes, number parsing and the
 * clipboard. Letter case and number parsing can depend on the current language, which the
 * Localization singleton holds for the whole process. Tests that switch it use the fixture, which
 * loads the languages beforehand and clears them afterwards so that later tests are not affected.
 */
#include <gtest/gtest.h>

#include "foundation/text/string_helpers.hpp"
#include "platform/localization/localization.hpp"
#include "platform/standins/clipboard.hpp"

namespace bluegray {
namespace {

class TextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Localization::Instance().Clear();
        // A header row without any texts is enough here: it makes the three languages known, so
        // that SetLanguage can select them.
        Localization::Instance().ImportCsv("Key,English [en],German [de],Turkish [tr]\n");
    }
    void TearDown() override { Localization::Instance().Clear(); }
};

TEST_F(TextTest, FirstCharacterCase) {
    EXPECT_EQ(StringExtensions::FirstCharToUpper("hello"), "Hello");
    EXPECT_EQ(StringExtensions::FirstCharToLower("Hello"), "hello");
    // The first character is two bytes long in UTF-8 and has to be changed as a whole, while the é
    // at the end stays small.
    EXPECT_EQ(StringExtensions::FirstCharToUpper("\u00e9t\u00e9"), "\u00c9t\u00e9");
    EXPECT_EQ(StringExtensions::FirstCharToUpper(""), "");
    EXPECT_EQ(Utils::UppercaseFirst("iz"), "Iz");
    // Turkish turns a small i into the dotted capital U+0130, which tells the culture-dependent
    // operation from the invariant one.
    Localization::Instance().SetLanguage("Turkish");
    EXPECT_EQ(zolt::StringExtensions::FirstCharToUpper("iz"), "\u0130z");  // current culture
    EXPECT_EQ(Utils::UppercaseFirst("iz"), "Iz");                          // invariant
}

TEST(TextHelpers, UnicodeSafeSubstringKeepsWholeElements) {
    const std::string pair = "\U0001F600";  // two UTF-16 units
    // Start and length count UTF-16 units. After ab one unit is left, the emoji needs two and is
    // left out, and the c behind it still fits.
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("ab" + pair + "c", 0, 3), "abc");
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("ab" + pair, 0, 3), "ab");
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("ab" + pair, 0, 4), "ab" + pair);
    // Unit 3 is the second half of the emoji, so the emoji is skipped whole and the result starts
    // with c.
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("ab" + pair + "c", 3, 2), "c");  // starts mid pair
    // "e" + combining acute, then "x": a start on the mark skips it.
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("e\u0301x", 1, 2), "x");
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("e\u0301x", 0, 1), "x");  // e+mark needs 2
    // A negative start, a zero length and a start past the end give an empty text and no error.
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("abc", -1, 2), "");
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("abc", 0, 0), "");
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("abc", 4, 1), "");
    // A length that reaches past the end is cut to what is there.
    EXPECT_EQ(StringExtensions::UnicodeSafeSubstring("abc", 1, 10), "bc");
}

TEST(TextHelpers, CamelCaseLabels) {
    EXPECT_EQ(Utils::FormatCamelCaseStrings("collectionLimit", false), "collection limit");
    // The flag makes the first letter a capital, and this also puts a space in front of it.
    EXPECT_EQ(Utils::FormatCamelCaseStrings("collectionLimit", true), " Collection limit");
    EXPECT_EQ(Utils::FormatCamelCaseStrings("Max Level", false), "Max Level");  // word starts stay
    // Every capital inside a word starts a new one, so an abbreviation falls apart into single
    // letters.
    EXPECT_EQ(Utils::FormatCamelCaseStrings("maxHP", false), "max h p");
}

// The three checks are independent of each other. An underscore is both alphanumeric and a symbol,
// a tab is neither, and é counts as a symbol because it lies outside the ASCII letters. Blank also
// covers the no-break space and the ideographic space.
TEST(TextHelpers, CharacterClasses) {
    const struct {
        const char* text;
        bool alphaNumeric, symbols, blank;
    } cases[] = {
        {"", true, false, true},
        {"Player_1 two", true, true, false},
        {"abc 123", true, false, false},
        {"a\tb", false, false, false},
        {"hi!", false, true, false},
        {"caf\u00e9", false, true, false},
        {" \t\u00a0\u3000", false, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::IsAlphaNumberic(c.text), c.alphaNumeric) << c.text;
        EXPECT_EQ(Utils::ContainsSymbols(c.text), c.symbols) << c.text;
        EXPECT_EQ(Utils::IsEmptyOrWhiteSpace(c.text), c.blank) << c.text;
    }
    EXPECT_EQ(Utils::RemoveWhiteSpaces(" a b\t\nc\u00a0d "), "abcd");
    EXPECT_TRUE(StringExtensions::equals("A", "A"));
    EXPECT_FALSE(StringExtensions::equals("A", "a"));
    EXPECT_TRUE(StringExtensions::emptyOrNull(""));
}

TEST_F(TextTest, ParsingFollowsTheCurrentCulture) {
    EXPECT_EQ(IntExtensions::TryIntParse(" -42 "), -42);
    EXPECT_EQ(IntExtensions::TryIntParse("+7"), 7);
    // One more than the largest 32-bit integer gives no value instead of wrapping round.
    EXPECT_EQ(IntExtensions::TryIntParse("2147483648"), std::nullopt);
    // Written as a difference because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    EXPECT_EQ(IntExtensions::TryIntParse("-2147483648"), -2147483647 - 1);
    // Integers take no group separators, unlike the doubles below.
    EXPECT_EQ(IntExtensions::TryIntParse("1,000"), std::nullopt);
    EXPECT_EQ(IntExtensions::TryIntParse("x"), std::nullopt);
    EXPECT_EQ(DoubleExtensions::TryDoubleParse("1,234.5"), 1234.5);
    EXPECT_EQ(DoubleExtensions::TryDoubleParse("-1.5e3"), -1500.0);
    // A number too large for a double becomes infinity and does not count as a failure, unlike an
    // integer overflow.
    EXPECT_EQ(DoubleExtensions::TryDoubleParse("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(DoubleExtensions::TryDoubleParse("1.2.3"), std::nullopt);
    EXPECT_EQ(DoubleExtensions::TryDoubleParse(""), std::nullopt);
    EXPECT_EQ(FloatExtensions::TryFloatParse("0.5"), 0.5f);
    Localization::Instance().SetLanguage("German");
    // German swaps the two separators: the dot groups and the comma starts the fraction. The
    // fractions in these checks are exact in binary, so they can be compared for equality.
    EXPECT_EQ(DoubleExtensions::TryDoubleParse("1.234,5"), 1234.5);
    EXPECT_EQ(DoubleExtensions::TryDoubleParse("1,5"), 1.5);
    EXPECT_EQ(FloatExtensions::TryFloatParse("0,25"), 0.25f);
}

TEST(TextHelpers, CopyToClipboard) {
    StringExtensions::CopyToClipboard("code-123");
    EXPECT_EQ(Clipboard::Instance().Text(), "code-123");
}

}  // namespace
}  // namespace bluegray
