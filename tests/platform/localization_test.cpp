/*
 * Imports small CSV term tables into a Localization and checks the lookup of terms, the switch of
 * language and the culture that follows it, then the number and date formatting of Culture by
 * itself. The fixture loads the same table into a fresh object before each of its tests, so a test
 * may replace terms or change the language without touching the others. After that import English,
 * the first language column, is current until SetLanguage succeeds.
 */
#include "platform/localization/localization.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

// A header cell gives a language's name and, in brackets, its code; a leading $ marks the language
// as disabled. The Greeting row covers quoting: a comma and a line break inside quotes belong to
// the field, and a doubled quote stands for one, so a record can span two lines.
constexpr std::string_view kTable =
    "Key,Type,Desc,English [en],German [de],$Klingon [tlh]\n"
    "Days,Text,,Days,Tage,\n"
    "Greeting,Text,\"a greeting, quoted\",\"Hello, \"\"friend\"\"\",\"Hallo\nFreund\",\n"
    "OnlyEnglish,Text,,Yes,,\n";

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override { loc.ImportCsv(kTable); }
    Localization loc;
};

TEST_F(LocalizationTest, ReadsTermsPerLanguage) {
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_EQ(loc.Get("Days"), "Days");
    EXPECT_EQ(loc.Get("Greeting"), "Hello, \"friend\"");
    ASSERT_TRUE(loc.SetLanguage("German"));
    EXPECT_EQ(loc.CurrentLanguageCode(), "de");
    EXPECT_EQ(loc.Get("Days"), "Tage");
    EXPECT_EQ(loc.Get("Greeting"), "Hallo\nFreund");
    EXPECT_EQ(loc.Get("OnlyEnglish"), "");
    // German has no text for this term, yet the key exists. Get answers the same for both cases,
    // so only Has tells an untranslated term from a missing one.
    EXPECT_TRUE(loc.Has("OnlyEnglish"));
    EXPECT_FALSE(loc.Has("Missing"));
    EXPECT_EQ(loc.Get("Missing"), "");
}

TEST_F(LocalizationTest, ListsLanguagesInTableOrderWithEnabledFlag) {
    ASSERT_EQ(loc.Languages().size(), 3u);
    EXPECT_EQ(loc.Languages()[0].Name, "English");
    EXPECT_EQ(loc.Languages()[1].Code, "de");
    EXPECT_EQ(loc.Languages()[2].Name, "Klingon");
    EXPECT_FALSE(loc.Languages()[2].Enabled);
}

TEST_F(LocalizationTest, UnknownLanguageChangesNothing) {
    EXPECT_FALSE(loc.SetLanguage("Elvish"));
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_TRUE(loc.SetLanguage("de"));  // by code
    EXPECT_EQ(loc.CurrentLanguage(), "German");
}

TEST_F(LocalizationTest, ReplaceDropsOldTermsMergeKeepsThem) {
    // The second argument chooses between adding to the loaded terms (false) and replacing them
    // (true).
    loc.ImportCsv("Key,English [en]\nNew,N\n", false);
    EXPECT_TRUE(loc.Has("Days"));
    EXPECT_EQ(loc.Get("New"), "N");
    loc.ImportCsv("Key,English [en]\nOther,O\n", true);
    EXPECT_FALSE(loc.Has("Days"));
    EXPECT_EQ(loc.Get("Other"), "O");
}

TEST_F(LocalizationTest, TableWithoutKeyColumnIsRejectedAndChangesNothing) {
    EXPECT_THROW(loc.ImportCsv("Name,English [en]\nA,B\n"), TermTableError);
    EXPECT_THROW(loc.ImportCsv(""), TermTableError);
    // A refused table must leave the earlier terms in place, so the header has to be checked
    // before anything is dropped.
    EXPECT_EQ(loc.Get("Days"), "Days");
}

TEST_F(LocalizationTest, CultureFollowsLanguage) {
    // The comma in the pattern asks for grouping and is not printed as such: the culture supplies
    // the separator, hence 12.345 for German.
    EXPECT_EQ(loc.CurrentCulture().FormatCustom(std::int64_t{12345}, "#,0"), "12,345");
    loc.SetLanguage("German");
    EXPECT_EQ(loc.CurrentCulture().FormatCustom(std::int64_t{12345}, "#,0"), "12.345");
    // No culture for this code: numbers fall back to the invariant culture.
    loc.SetLanguage("Klingon");
    EXPECT_EQ(loc.CurrentCulture().FormatCustom(std::int64_t{12345}, "#,0"), "12,345");
}

TEST_F(LocalizationTest, ListenersReapplyTextsInOrder) {
    std::string calls;
    int a = loc.AddLocalizeListener([&] { calls += "a"; });
    loc.AddLocalizeListener([&] { calls += "b"; });
    loc.LocalizeAll();
    loc.RemoveLocalizeListener(a);
    loc.LocalizeAll();
    // The first pass adds "ab", and the second, with the first listener removed, adds only "b".
    EXPECT_EQ(calls, "abb");
}

TEST(LocalizationRtl, ArabicIsShapedAndReversedOnlyForRtlLanguages) {
    Localization loc;
    // "salam" in Arabic letters: seen, lam, alef, meem.
    loc.ImportCsv("Key,Arabic [ar],English [en]\nHi,\u0633\u0644\u0627\u0645,Hi\n");
    loc.SetLanguage("Arabic");
    EXPECT_TRUE(loc.IsRightToLeft());
    std::string fixedText = loc.Get("Hi");
    EXPECT_NE(fixedText, "\u0633\u0644\u0627\u0645");
    // Passing false returns the stored text as imported, without the right-to-left treatment that
    // Get applies by default.
    EXPECT_EQ(loc.Get("Hi", false), "\u0633\u0644\u0627\u0645");
    // Latin text is left as it is.
    EXPECT_EQ(Localization::FixRTL("abc 12"), "abc 12");
    loc.SetLanguage("English");
    EXPECT_FALSE(loc.IsRightToLeft());
}

struct NumberCase {
    const char* code;
    double value;
    const char* pattern;
    const char* expected;
};

class CultureFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CultureFormat, Custom) {
    const auto& c = GetParam();
    EXPECT_EQ(Culture::FromLanguageCode(c.code).FormatCustom(c.value, c.pattern), c.expected);
}

// In a pattern 0 always prints a digit and # only one that is needed: with "0.##k", 45.68 keeps
// both decimals, while 10.0 loses them and the separator too. The value 1.25 is exact in binary,
// so it is a true tie at one decimal and becomes 1,3; rounding to even would give 1,2.
INSTANTIATE_TEST_SUITE_P(
    Patterns, CultureFormat,
    ::testing::Values(NumberCase{"en", 1234567, "#,0", "1,234,567"},
                      NumberCase{"de", 1234567, "#,0", "1.234.567"},
                      NumberCase{"en", 12.5, "0", "13"},  // half away from zero
                      NumberCase{"en", -12.5, "0", "-13"}, NumberCase{"en", 45.68, "0.##k", "45.68k"},
                      NumberCase{"de", 45.68, "0.##k", "45,68k"}, NumberCase{"en", 10.0, "0.##k", "10k"},
                      NumberCase{"en", 1.5, "0.0#", "1.5"}, NumberCase{"fr", 1.25, "0.0", "1,3"},
                      NumberCase{"ar", 1234, "#,0", "1,234"}));  // Latin digits

TEST(Culture, StandardNumberFormat) {
    EXPECT_EQ(Culture::FromLanguageCode("en").FormatN(1234.5, 0), "1,235");
    EXPECT_EQ(Culture::FromLanguageCode("en").FormatN(2.5, 0), "3");
    EXPECT_EQ(Culture::FromLanguageCode("de").FormatN(1234.5, 2), "1.234,50");
    // The largest 64-bit signed integer has no exact double, so a detour through double would
    // change its last digits.
    EXPECT_EQ(Culture::FromLanguageCode("en").FormatN(std::int64_t{9223372036854775807}),
              "9,223,372,036,854,775,807");
    EXPECT_EQ(Culture::FromLanguageCode("pt-BR").DecimalSeparator(), ",");
    EXPECT_EQ(Culture::Invariant().GroupSeparator(), ",");
}

// Asked directly, an unknown code throws; a Localization whose current language is Klingon falls
// back to the invariant culture instead.
TEST(Culture, UnknownCodeRaisesCultureError) {
    EXPECT_THROW(Culture::FromLanguageCode("tlh"), CultureNotFoundError);
    EXPECT_THROW(Culture::FromLanguageCode(""), CultureNotFoundError);
    EXPECT_THROW(Culture::FromLanguageCode("zz"), CultureNotFoundError);
}

TEST(Culture, DatesUseMonthNamesOfTheCulture) {
    using namespace std::chrono;
    // Letter case matters in the patterns below: MMM is the month's short name, mm the minutes,
    // and a single d prints the day without a leading zero.
    DateTime t = UtcDateTime(2024, 5, 3, 14, 5);
    EXPECT_EQ(Culture::FromLanguageCode("en").FormatDate(t, "d MMM - HH:mm"), "3 May - 14:05");
    EXPECT_EQ(Culture::FromLanguageCode("de").FormatDate(t, "d MMM yyyy"), "3 Mai 2024");
    EXPECT_EQ(Culture::FromLanguageCode("en").FormatDate(UtcDateTime(2024, 1, 9), "d MMM yyyy"),
              "9 Jan 2024");
}

}  // namespace
}  // namespace bluegray
