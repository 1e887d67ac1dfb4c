/*
 * Translates between event theme values and their names by a linear search of one table, exact by
 * value and ignoring letter case by name.
 */
#include "model/state/event_themes.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

namespace bluegray {
namespace {

// A theme added to the enumeration needs a row here too, or it has no name and cannot be found by
// one.
constexpr std::pair<std::string_view, std::int32_t> kThemes[] = {
    {"Generic", 0},       {"Halloween", 1},   {"Christmas", 2},    {"ThanksGiving", 3}, {"Chinese", 4},
    {"stPatrick", 5},     {"easter", 6},      {"fourthofjuly", 7}, {"supershop", 8},    {"gettysburg", 9},
    {"BlackFriday", 10},  {"Valentine", 12},  {"Spring", 13},      {"chickamagua", 14}, {"NewPlayer", 15},
    {"fisherBattle", 16}, {"Wilderness", 17}, {"MemorialDay", 18}, {"FathersDay", 19},  {"Anniversary", 20},
    {"Veldtrek", 21},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // characters are taken as unsigned char since std::tolower is undefined for negative values.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

// The returned view points to a string literal, so it stays valid for the whole run.
std::string_view EventThemeName(EventTheme theme) {
    for (const auto& [name, value] : kThemes) {
        if (value == static_cast<std::int32_t>(theme)) return name;
    }
    return {};
}

std::optional<EventTheme> EventThemeFromName(std::string_view name) {
    for (const auto& [member, value] : kThemes) {
        if (SameIgnoringCase(member, name)) return static_cast<EventTheme>(value);
    }
    return std::nullopt;
}

}  // namespace bluegray
