/*
 * Reads the four storage texts out of the product settings file. Load finds and parses the file
 * and hands the tree to FromJson, which picks each member through Text. A failure at one of these
 * steps ends in empty fields, not an exception from the parser.
 */
#include "model/config/config_storage_settings.hpp"

#include <fstream>
#include <sstream>

#include "model/config/game_switcher_settings.hpp"
#include "platform/log/log.hpp"

namespace bluegray {
namespace {

std::string Text(const JsonObject& object, std::string_view key) {
    const JsonNode* value = object.if_contains(key);
    if (value != nullptr && value->is_string()) return std::string(value->get_string());
    // Only the name: the value may be a key.
    if (value != nullptr && !value->is_null())
        log::Warn("product settings: ConfigStorage.{} is not a text", key);
    return {};
}

}  // namespace

ConfigStorageSettings ConfigStorageSettings::FromJson(const JsonNode& productSettings) {
    ConfigStorageSettings settings;
    const JsonNode* storage =
        productSettings.is_object() ? productSettings.get_object().if_contains("ConfigStorage") : nullptr;
    // An absent or non-object section is accepted silently; a member of the wrong kind inside it
    // is logged by Text.
    if (storage == nullptr || !storage->is_object()) return settings;
    const JsonObject& object = storage->get_object();
    settings.Endpoint = Text(object, "Endpoint");
    settings.Bucket = Text(object, "Bucket");
    settings.AWSAccessKey = Text(object, "AWSAccessKey");
    settings.AWSSecretKey = Text(object, "AWSSecretKey");
    return settings;
}

ConfigStorageSettings ConfigStorageSettings::Load() {
    const auto file = ZOLT::GameSwitcher::GameSwitcherSettings::FindSettingsFile();
    if (!file) return {};
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    // A file that cannot be read leaves this text empty, which the parser refuses, so it ends in
    // the error branch below.
    text << in.rdbuf();
    boost::system::error_code error;
    JsonNode document = boost::json::parse(text.str(), error);
    if (error) {
        log::Error("product settings: {} is not JSON: {}", file->string(), error.message());
        return {};
    }
    return FromJson(document);
}

}  // namespace bluegray
