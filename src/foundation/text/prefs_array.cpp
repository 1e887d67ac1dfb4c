/*
 * Keeps a small fixed-length set of integers as one text setting. Adding reads the whole array,
 * fills a free slot and writes the whole array back; looking up reads and parses it anew, so
 * nothing is cached here. The overloads without a Settings argument work on the shared instance.
 */
#include "foundation/text/prefs_array.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/log/log.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::Utils {

namespace {

constexpr int kFree = -1;
constexpr std::size_t kDefaultLength = 30;

std::string Join(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace

std::vector<int> GetPrefsIntArray(const Settings& settings, std::string_view keyName) {
    std::vector<int> defaults(kDefaultLength, kFree);
    if (!settings.HasKey(keyName)) return defaults;
    std::string text = settings.GetString(keyName);
    std::vector<int> values;
    std::string_view rest = text;
    while (!rest.empty()) {
        auto comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        int value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be a number: an empty piece or a blank, as in "1,,2" or "1, 2",
        // discards the entire list and gives the defaults.
        if (error != std::errc() || end != piece.data() + piece.size()) return defaults;
        values.push_back(value);
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
    }
    // An empty stored text gives no values and also reads as the defaults, so callers never get an
    // empty array.
    return values.empty() ? defaults : values;
}

void AddToPrefsIntArray(Settings& settings, std::string_view keyName, int valueToAdd) {
    std::vector<int> values = GetPrefsIntArray(settings, keyName);
    if (std::find(values.begin(), values.end(), valueToAdd) != values.end()) return;
    if (values.size() < 2) return;
    // The search stops before the last slot, so the default 30 slots take 29 values. A full array
    // drops the new value and keeps the old ones.
    auto free = std::find(values.begin(), values.end() - 1, kFree);
    if (free == values.end() - 1) return;
    *free = valueToAdd;
    SetPrefsIntArray(settings, keyName, values);
}

void SetPrefsIntArray(Settings& settings, std::string_view keyName, const std::vector<int>& values) {
    settings.SetString(keyName, Join(values));
    // A failed save is only logged; the exception does not reach the caller, and the text was
    // already handed to the settings.
    try {
        settings.Save();
    } catch (const std::exception& error) {
        log::Error("seen markers: saving {} failed: {}", keyName, error.what());
    }
}

void AddToPrefsIntArray(std::string_view keyName, int valueToAdd) {
    AddToPrefsIntArray(Settings::Instance(), keyName, valueToAdd);
}

bool PrefsIntArrayHasValue(const Settings& settings, std::string_view keyName, int valueToFind) {
    std::vector<int> values = GetPrefsIntArray(settings, keyName);
    return std::find(values.begin(), values.end(), valueToFind) != values.end();
}

bool PrefsIntArrayHasValue(std::string_view keyName, int valueToFind) {
    return PrefsIntArrayHasValue(Settings::Instance(), keyName, valueToFind);
}

}  // namespace bluegray::Utils
