/*
 * Load finds and parses the product settings file, and FromJson picks four texts out of it by
 * group and key. Failure at any step yields empty text, not an error for the caller, so an empty
 * field has to be read as not configured.
 */
#include "model/config/client_service_settings.hpp"

#include <fstream>
#include <sstream>

#include "model/config/game_switcher_settings.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

// A missing group, a missing key and a null give empty text silently; another kind of value, such
// as 42, also logs a warning.
std::string Text(const JsonNode& document, std::string_view member, std::string_view key) {
    const JsonNode* group = document.is_object() ? document.get_object().if_contains(member) : nullptr;
    if (group == nullptr || !group->is_object()) return {};
    const JsonNode* value = group->get_object().if_contains(key);
    if (value != nullptr && value->is_string()) return std::string(value->get_string());
    // Only the name: the value may be a key.
    if (value != nullptr && !value->is_null())
        log::Warn("product settings: {}.{} is not a text", member, key);
    return {};
}

}  // namespace

ClientServiceSettings ClientServiceSettings::FromJson(const JsonNode& productSettings) {
    ClientServiceSettings settings;
    settings.CrashReportSubmissionURL = Text(productSettings, "CrashReports", "SubmissionURL");
    settings.CrashReportSubmissionToken = Text(productSettings, "CrashReports", "SubmissionToken");
    settings.LegacyAccountsKey = Text(productSettings, "SavedAccounts", "LegacyKey");
    settings.LegacyAccountsIV = Text(productSettings, "SavedAccounts", "LegacyIV");
    return settings;
}

ClientServiceSettings ClientServiceSettings::Load() {
    const auto file = ZOLT::GameSwitcher::GameSwitcherSettings::FindSettingsFile();
    if (!file) return {};
    // A file that cannot be opened leaves the text empty, which then fails to parse and ends in
    // the error branch.
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With an error code passed in, malformed JSON is reported through it instead of thrown.
    boost::system::error_code error;
    JsonNode document = boost::json::parse(text.str(), error);
    if (error) {
        log::Error("product settings: {} is not JSON: {}", file->string(), error.message());
        return {};
    }
    return FromJson(document);
}

}  // namespace bluegray
