/*
 * Keeps booleans as words in the text settings store. Writers produce "True" or "False", the
 * default writer lower case, and ReadBoolSetting folds case so that both spellings read back
 * alike.
 */
#include "foundation/text/bool_setting.hpp"

#include <algorithm>
#include <cctype>

#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::Utils {

std::string BoolSettingText(bool value) {
    return value ? "True" : "False";
}

bool ReadBoolSetting(const Settings& settings, std::string_view key, bool fallback) {
    if (!settings.HasKey(key)) return fallback;
    const std::string stored = settings.GetString(key);
    // A boolean word in any letter case, blanks around it ignored.
    const auto begin = stored.find_first_not_of(" \t\r\n");
    const auto end = stored.find_last_not_of(" \t\r\n");
    // A text of blanks alone gives an empty word, which matches neither test below and is reported
    // like other damage.
    std::string word = begin == std::string::npos ? std::string() : stored.substr(begin, end - begin + 1);
    // The unsigned char parameter matters: tolower is undefined for negative char values, which
    // bytes beyond ASCII can be.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true") return true;
    if (word == "false") return false;
    // A damaged value must not switch music, effects or haptics off without a word.
    const std::string text = "local setting \"" + std::string(key) + "\" holds \"" + stored +
                             "\", not a boolean word; its default " + BoolSettingText(fallback) + " is used";
    log::Error("{}", text);
    CrashReporter::Instance().RecordException("FormatException: " + text);
    return fallback;
}

void WriteBoolSetting(Settings& settings, std::string_view key, bool value) {
    settings.SetString(key, BoolSettingText(value));
}

void WriteBoolSettingDefault(Settings& settings, std::string_view key, bool value) {
    // A damaged value counts as stored too, so it stays in place and ReadBoolSetting goes on
    // reporting it.
    if (!settings.HasKey(key)) settings.SetString(key, value ? "true" : "false");
}

}  // namespace bluegray::Utils
