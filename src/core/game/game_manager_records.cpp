/*
 * Builds a social link from its configuration entry: an unreadable gold value is logged and leaves
 * Gold at 0, whereas an exception from reading the link itself would reach the caller.
 */
#include "core/game/game_manager_records.hpp"

#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/config/tolerant_json.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

SocialLink::SocialLink(const JsonNode& obj, std::string key) : SocialKey(std::move(key)) {
    Link = ConvertJson::ToString(DictionaryExtensions::GetValue(obj, "link"));
    try {
        Gold = ConvertJson::ToUInt32(DictionaryExtensions::GetValue(obj, "gold"));
    } catch (const std::exception& e) {
        log::Warn("social link \"{}\": its gold cannot be read ({}); no reward is shown", SocialKey,
                  e.what());
    }
}

}  // namespace bluegray
