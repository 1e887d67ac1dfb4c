// The chat language: the room id of the language channel, kept in the local setting
// "selectedLanguageChat" as "language_" + a language name. Main thread only.
//
// Points of attention:
// - The first read on a device stores the device language's room ("language_English" when the
//   device does not tell its language) and saves the settings.
// - Writers give the bare name ("German"); readers get the room id.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bluegray::chat {

inline constexpr const char* kSelectedLanguageChatKey = "selectedLanguageChat";

std::string SelectedLanguageChat();
void SetSelectedLanguageChat(std::string_view languageName);
// The stored language's name, without "language_".
std::string ActiveLanguageChat();

// The device language as the engine names it ("English"); empty when the device does not tell.
// Tests set another.
using DeviceLanguageSource = std::function<std::string()>;
void SetDeviceLanguageSource(DeviceLanguageSource source);

}  // namespace bluegray::chat
