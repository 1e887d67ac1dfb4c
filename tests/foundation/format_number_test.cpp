/*
 * Checks how numbers are shortened, grouped and rounded for display, in English and in German. The
 * tables hold values next to each change of unit, since rounding there could otherwise produce
 * texts such as "1000k". Both languages run over the same rows, which shows that the separators
 * follow the language while the unit letters stay the same. Rounding differs between the
 * functions, so the exact halves in the tables are deliberate inputs.
 */
#include <cstdint>

#include "format_fixture.hpp"
#include "foundation/format/number_format.hpp"

namespace bluegray {
namespace {

using testing::FormatTest;

// One input with its expected text in each language.
struct Case {
    std::int64_t n;
    const char* en;
    const char* de;
};

using NumberFormatTest = FormatTest;

// Values below 10000, and negative ones, are only grouped. Above that, about four digits remain
// and trailing zeros go: 45678 is "45.68k" and 123456 is "123.5k". From 999950 rounding would give
// 1000.0, so a fixed "999.9K" appears, with a point even in German.
TEST_F(NumberFormatTest, KiloTable) {
    const Case cases[] = {
        {9999, "9,999", "9.999"},        {10000, "10k", "10k"},           {12300, "12.3k", "12,3k"},
        {45678, "45.68k", "45,68k"},     {99999, "100k", "100k"},         {123456, "123.5k", "123,5k"},
        {999949, "999.9k", "999,9k"},    {999950, "999.9K", "999.9K"},    {1000000, "1M", "1M"},
        {1234567, "1.23M", "1,23M"},     {123456789, "123.5M", "123,5M"}, {999949999, "999.9M", "999,9M"},
        {999950000, "999.9M", "999.9M"}, {1234567890, "1.23B", "1,23B"},  {123456789012, "123.5B", "123,5B"},
        {-12345, "-12,345", "-12.345"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatNumberKilo(c.n), c.en) << c.n;
    German();
    for (const auto& c : cases) EXPECT_EQ(Utils::FormatNumberKilo(c.n), c.de) << c.n;
}

TEST_F(NumberFormatTest, KiloOfUnsignedAboveSignedRangeOverflows) {
    EXPECT_EQ(Utils::FormatNumberKilo(std::uint64_t{1000000}), "1M");
    // This is 2^63, one more than the largest signed 64-bit value; the overload throws rather than
    // turning it negative.
    EXPECT_THROW(Utils::FormatNumberKilo(std::uint64_t{9223372036854775808ull}), std::overflow_error);
}

// The small form shortens from 1000 with one decimal, the plus form marks that a unit has been
// reached, and the indicator gives a bare number without a letter.
TEST_F(NumberFormatTest, SmallPlusIndicatorAndLimit) {
    const struct {
        std::string (*format)(std::int64_t);
        std::int64_t n;
        const char* en;
        const char* de;
    } cases[] = {
        {Utils::FormatNumberKiloSmall, 999, "999", "999"},
        {Utils::FormatNumberKiloSmall, 1250, "1.2k", "1,2k"},  // 1.25 to even
        {Utils::FormatNumberKiloSmall, 9999, "10k", "10k"},
        {Utils::FormatNumberKiloSmall, 12300, "12.3k", "12,3k"},
        {Utils::FormatNumberKiloPlus, 999, "999", "999"},
        {Utils::FormatNumberKiloPlus, 1000, "1K+", "1K+"},
        {Utils::FormatNumberKiloPlus, 1000000, "1M+", "1M+"},
        {Utils::FormatNumberKiloPlus, 1000000000, "1B+", "1B+"},
        {Utils::FormatNumberIndicator, 999, "999", "999"},
        {Utils::FormatNumberIndicator, 2500, "2", "2"},  // half to even
        {Utils::FormatNumberIndicator, 3500, "4", "4"},
        {Utils::FormatNumberIndicator, 150000, "15", "15"},
        {Utils::FormatNumberIndicator, 2500000, "2", "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.format(c.n), c.en) << c.n;
    German();
    for (const auto& c : cases) EXPECT_EQ(c.format(c.n), c.de) << c.n;
}

TEST_F(NumberFormatTest, WithLimit) {
    EXPECT_EQ(Utils::FormatNumberWithLimit(99, 100), "99");
    // At the limit itself the text is already the limit less one with a plus, so 100 never
    // appears; below it, normal grouping applies.
    EXPECT_EQ(Utils::FormatNumberWithLimit(100, 100), "99+");
    EXPECT_EQ(Utils::FormatNumberWithLimit(2500, 100), "99+");
    EXPECT_EQ(Utils::FormatNumberWithLimit(2500, 10000), "2,500");
}

TEST_F(NumberFormatTest, GroupedAndDecimal) {
    EXPECT_EQ(Utils::FormatNumber(std::int64_t{12345}), "12,345");
    // The largest unsigned 64-bit value prints in full, so this overload does not pass through a
    // signed type.
    EXPECT_EQ(Utils::FormatNumber(std::uint64_t{18446744073709551615ull}), "18,446,744,073,709,551,615");
    // Halves move away from zero here, unlike in the shortened forms, where 2500 becomes 2.
    EXPECT_EQ(Utils::FormatNumber(2.5f), "3");  // away from zero
    EXPECT_EQ(Utils::FormatNumber(-2.5f), "-3");
    EXPECT_EQ(Utils::FormatNumberDecimal(1234.5f, 1), "1,234.5");
    // The digit count is exact, so missing decimals are filled with zeros.
    EXPECT_EQ(Utils::FormatNumberDecimal(3.0f, 2), "3.00");
    German();
    EXPECT_EQ(Utils::FormatNumber(std::int64_t{12345}), "12.345");
    EXPECT_EQ(Utils::FormatNumberDecimal(1234.5f, 1), "1.234,5");
}

TEST(NumberHelpers, IsInteger) {
    EXPECT_TRUE(Utils::IsInteger(3.0));
    EXPECT_TRUE(Utils::IsInteger(-0.0));
    EXPECT_FALSE(Utils::IsInteger(3.5));
}

}  // namespace
}  // namespace bluegray
