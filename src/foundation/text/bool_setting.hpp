// Boolean local settings are stored as text: defaults written at first start are "true", values
// written later "True" or "False"; reading accepts either letter case. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace bluegray {

class Settings;

namespace Utils {

// "True" or "False".
std::string BoolSettingText(bool value);
// "true" or "false" in any letter case (blanks around ignored); `fallback` when the key is not
// stored, and also, reported to the log and the crash reporter, when it holds anything else.
bool ReadBoolSetting(const Settings& settings, std::string_view key, bool fallback);
// Stores "True" or "False".
void WriteBoolSetting(Settings& settings, std::string_view key, bool value);
// Stores the first-start default "true" or "false" unless the key is stored already.
void WriteBoolSettingDefault(Settings& settings, std::string_view key, bool value);

}  // namespace Utils

}  // namespace bluegray
