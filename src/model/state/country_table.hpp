// The built-in country table: 251 rows (code, English name, continent), sorted by code except that
// "XX" (unknown) is last; every current two-letter country code except "BL", plus "AN" (Netherlands
// Antilles) and "XK" (Kosovo). The country choice lists it in table order. The rows' approximate
// centres and languages, which the country detection reads, are not held here yet. Any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

struct CountryInfo {
    std::string countryCode;
    std::string countryName;
    std::string continentName;
};

class CountryData {
  public:
    static const std::vector<CountryInfo>& Table();
    // The first row of exactly that code (case-sensitive), or -1.
    static std::int32_t GetCountryID(std::string_view code);
    // The row's name or continent; "Unknown" outside the table.
    static std::string GetCountryName(std::int32_t id);
    static std::string GetContinentName(std::int32_t id);
};

}  // namespace bluegray
