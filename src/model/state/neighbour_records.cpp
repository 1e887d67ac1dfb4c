// The few operations of the neighbouring records that the model uses.
#include "model/state/neighbour_records.hpp"

#include <cmath>
#include <string_view>

#include "foundation/format/date_format.hpp"
#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "model/state/texts.hpp"

namespace bluegray {
namespace {

std::string WholeNumber(float value) {
    return std::to_string(static_cast<long long>(std::lround(value)));
}

}  // namespace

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

std::int32_t KingdomsHandler::GetDisplayKingdomId(std::int32_t realKingdomId) const {
    const auto found = DisplayIds.find(realKingdomId);
    return found == DisplayIds.end() ? realKingdomId : found->second;
}

std::string KingdomsHandler::GetDisplayCoordinatesString(float x, float y) {
    return "X:" + WholeNumber(x) + " Y:" + WholeNumber(y);
}

std::string KingdomsHandler::GetDisplayCoordinatesWithKingdomString(float x, float y) {
    return GetDisplayCoordinatesString(x, y);
}

}  // namespace bluegray
