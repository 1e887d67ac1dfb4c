#include "foundation/text/bool_setting.hpp"

#include <algorithm>
#include <cctype>

#include "platform/store/settings.hpp"

namespace bluegray::Utils {

std::string BoolSettingText(bool value) { return value ? "True" : "False"; }

bool ReadBoolSetting(const Settings& settings, std::string_view key, bool fallback) {
    if (!settings.HasKey(key)) return fallback;
    std::string text = settings.GetString(key);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

void WriteBoolSetting(Settings& settings, std::string_view key, bool value) {
    settings.SetString(key, BoolSettingText(value));
}

void WriteBoolSettingDefault(Settings& settings, std::string_view key, bool value) {
    if (!settings.HasKey(key)) settings.SetString(key, value ? "true" : "false");
}

}  // namespace bluegray::Utils
