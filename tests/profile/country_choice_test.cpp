// The rows the country choice lists from the country table.
#include <gtest/gtest.h>

#include "model/country/country_data.hpp"
#include "profile/country/ui_modal_set_country.hpp"

namespace bluegray {
namespace {

TEST(CountryChoiceTest, WithoutAFlagsAtlasEveryRowIsListedInTableOrder) {
    const auto rows = UIModalSetCountry::FlaggedCountries();
    ASSERT_EQ(rows.size(), CountryData::Shared().countryInfo().size());
    EXPECT_EQ(rows[1].countryCode, "AE");
    EXPECT_EQ(rows.back().countryCode, "XX");
}

}  // namespace
}  // namespace bluegray
