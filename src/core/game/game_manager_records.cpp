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

void IncomingMarch::UpdateObject(const JsonNode& json) {
    namespace tj = tolerant_json;
    // Missing keys read as 0 without a word; only a value that cannot be read is logged.
    const auto id = [&json](std::string_view key, std::string_view what) {
        const JsonNode* node = tj::Member(json, key);
        return node != nullptr ? tj::Id64(node, what) : 0;
    };
    Id = id("id", "incoming march id");
    const JsonNode* target = tj::Member(json, "targetCoordinates");
    TargetCoordinates = {static_cast<float>(tj::Int(tj::Member(target, "x"))),
                         static_cast<float>(tj::Int(tj::Member(target, "y")))};
    IsWonderMarch = tj::Text(tj::Member(json, "target")) == "wonder";
    MarchType = static_cast<March::Type>(tj::Int(tj::Member(json, "type")));
    TargetOwner = id("targetOwner", "incoming march target owner");
    TargetDefender = id("targetDefender", "incoming march target defender");
    Data = json;
}

}  // namespace bluegray
