// The built-in country table and the rows the country choice lists from it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/state/country_table.hpp"
#include "profile/country/ui_modal_set_country.hpp"

namespace bluegray {
namespace {

// Checks the built-in country table row by row, then the lookups by code and by index, and last
// the rows the country choice takes from it. Codes are turned into an index first and the index
// into a name, so an unmatched code ends at the Unknown row's texts.
TEST(CountryTableTest, TheTableHoldsItsRowsByCodeWithUnknownLast) {
    const auto& table = CountryData::Table();
    ASSERT_EQ(table.size(), 251u);
    EXPECT_EQ(table.front().countryCode, "AD");
    EXPECT_EQ(table.back().countryCode, "XX");
    // The bound leaves out the last row, so XX is not held to the sort order. Strictly less also
    // rules out a code listed twice.
    for (std::size_t i = 1; i + 1 < table.size(); ++i)
        EXPECT_LT(table[i - 1].countryCode, table[i].countryCode) << table[i].countryCode;
    std::map<std::string, int> continents;
    for (const CountryInfo& row : table) ++continents[row.continentName];
    // The counts add up to the 251 rows, so a row moved to another continent changes two of them.
    EXPECT_EQ(continents, (std::map<std::string, int>{{"Africa", 58},
                                                      {"Antarctica", 5},
                                                      {"Asia", 52},
                                                      {"Europe", 53},
                                                      {"North America", 41},
                                                      {"Oceania", 27},
                                                      {"South America", 14},
                                                      {"Unknown", 1}}));
}

TEST(CountryTableTest, LookupsAreExactAndUnknownOutsideTheTable) {
    struct Case {
        const char* code;
        const char* name;
    };
    for (const Case& c : {Case{"GB", "United Kingdom"}, Case{"XK", "Kosovo"}, Case{"gb", "Unknown"},
                          Case{"BL", "Unknown"}, Case{"", "Unknown"}}) {
        EXPECT_EQ(CountryData::GetCountryName(CountryData::GetCountryID(c.code)), c.name) << c.code;
    }
    EXPECT_EQ(CountryData::GetContinentName(CountryData::GetCountryID("CW")), "North America");
    // Valid indexes run from 0 to 250, so 251 is the first one past the end.
    EXPECT_EQ(CountryData::GetContinentName(251), "Unknown");
}

TEST(CountryTableTest, WithoutAFlagsAtlasEveryRowIsListedInTableOrder) {
    const auto rows = UIModalSetCountry::FlaggedCountries();
    ASSERT_EQ(rows.size(), CountryData::Table().size());
    EXPECT_EQ(rows[1].countryCode, "AE");
    EXPECT_EQ(rows.back().countryCode, "XX");
}

}  // namespace
}  // namespace bluegray
