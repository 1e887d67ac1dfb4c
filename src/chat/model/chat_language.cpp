/*
 * Keeps the chat language in the local settings. ActiveLanguageChat reads through
 * SelectedLanguageChat, so even asking for the bare name can write and save the setting on first
 * use.
 */
#include "chat/model/chat_language.hpp"

#include <utility>

#include "platform/standins/device_info.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::chat {
namespace {

constexpr std::string_view kPrefix = "language_";

DeviceLanguageSource& DeviceLanguage() {
    static DeviceLanguageSource source;
    return source;
}

}  // namespace

void SetDeviceLanguageSource(DeviceLanguageSource source) {
    DeviceLanguage() = std::move(source);
}

std::string SelectedLanguageChat() {
    Settings& settings = Settings::Instance();
    // A stored choice wins, so a later change of the device language has no effect here.
    if (settings.HasKey(kSelectedLanguageChatKey)) return settings.GetString(kSelectedLanguageChatKey);
    const std::string device =
        DeviceLanguage() ? DeviceLanguage()() : DeviceInfo::Instance().SystemLanguage();
    const std::string chosen = std::string(kPrefix) + (device.empty() ? std::string("English") : device);
    settings.SetString(kSelectedLanguageChatKey, chosen);
    settings.Save();
    return chosen;
}

void SetSelectedLanguageChat(std::string_view languageName) {
    Settings& settings = Settings::Instance();
    settings.SetString(kSelectedLanguageChatKey, std::string(kPrefix) + std::string(languageName));
    settings.Save();
}

std::string ActiveLanguageChat() {
    std::string selected = SelectedLanguageChat();
    // Only a leading prefix is cut: "language_German" gives "German", and a stored value without
    // the prefix comes back whole.
    if (selected.rfind(kPrefix, 0) == 0) selected.erase(0, kPrefix.size());
    return selected;
}

}  // namespace bluegray::chat
