// The built-in table of countries: 251 rows (code, English name, continent, an approximate centre
// and the country's language tags), sorted by code with the unknown row "XX" last. The country
// detection reads it for the login's "detectedCountry", the country picker lists its rows.
// Built once when first asked for and never changed; read from any thread once built.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

struct CountryInfo {
    CountryInfo(std::string code, std::string name, std::string continent);
    CountryInfo(std::string code, std::string name, std::string continent, float longitude, float latitude);
    CountryInfo(std::string code, std::string name, std::string continent, float longitude, float latitude,
                std::vector<std::string> languageTags);

    std::string countryCode;    // two capital letters
    std::string countryName;    // English short name
    std::string continentName;  // "Africa" .. "South America", "Unknown" for the last row
    float lng = 0;
    float lat = 0;
    std::vector<std::string> languages;  // never empty; may hold one empty tag
};

class CountryData {
  public:
    static constexpr std::int32_t kCount = 251;
    static constexpr const char* kUnknown = "Unknown";

    CountryData();
    // The table every caller shares.
    static const CountryData& Shared();

    const std::vector<CountryInfo>& countryInfo() const { return countryInfo_; }
    // The index of the first row whose code equals `code` exactly (letter case counts), or -1.
    std::int32_t GetCountryID(std::string_view code) const;
    // The row's name or continent for 0 <= id < kCount, else "Unknown".
    std::string GetCountryName(std::int32_t id) const;
    std::string GetCountryName(std::string_view code) const { return GetCountryName(GetCountryID(code)); }
    std::string GetContinentName(std::int32_t id) const;
    std::string GetContinentName(std::string_view code) const { return GetContinentName(GetCountryID(code)); }
    // The row of that code, or none.
    const CountryInfo* Find(std::string_view code) const;

  private:
    std::vector<CountryInfo> countryInfo_;
};

}  // namespace bluegray
