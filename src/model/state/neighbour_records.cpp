// The few operations of the neighbouring records that the model uses.
#include "model/state/neighbour_records.hpp"

#include <string_view>

#include "foundation/format/date_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/texts.hpp"

namespace bluegray {

std::string TroopTypes::Name(std::int32_t type) {
    static constexpr std::string_view kTerms[] = {"", "InfantryTroops", "RangedTroops", "CavalryTroops",
                                                  "SiegeTroops"};
    return type > 0 && type < static_cast<std::int32_t>(std::size(kTerms)) ? texts::Term(kTerms[type])
                                                                           : std::string();
}

void TroopsData::UpdateFromJson(const JsonNode& json) {
    Counts.clear();
    if (!json.is_object()) {
        return;
    }
    const auto readKey = [](std::string_view key) -> std::optional<std::uint32_t> {
        const JsonNode text(key);
        try {
            const std::uint64_t value = ConvertJson::ToUInt64(&text);
            if (value <= 0xFFFFFFFFu) {
                return static_cast<std::uint32_t>(value);
            }
        } catch (const std::exception&) {
        }
        return std::nullopt;
    };
    for (const auto& [tierKey, types] : json.as_object()) {
        const auto tier = readKey(tierKey);
        if (!tier || !types.is_object()) {
            continue;
        }
        for (const auto& [typeKey, count] : types.as_object()) {
            const auto type = readKey(typeKey);
            if (!type || !count.is_number()) {
                continue;
            }
            try {
                Counts[*tier][*type] = ConvertJson::ToInt64(&count);
            } catch (const std::exception&) {
            }
        }
    }
}

}  // namespace bluegray
