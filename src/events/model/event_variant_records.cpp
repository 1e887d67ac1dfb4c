#include "events/model/event_variant_records.hpp"

#include <array>
#include <utility>

#include "model/config/tolerant_json.hpp"

namespace bluegray {

namespace tj = tolerant_json;

std::optional<std::int32_t> WheelOfFortuneData::FreeSpins() const {
    const JsonNode* spins = tj::Member(Json, "spins");
    if (spins == nullptr || !spins->is_object()) return std::nullopt;
    return tj::Int(tj::Member(*spins, "free"), "the wheel's free spins");
}

std::optional<AvABuildingType> AvABuildingTypeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, AvABuildingType>, 8> kNames{{
        {"TownHall", AvABuildingType::TownHall},
        {"Stables", AvABuildingType::Stables},
        {"Saloon", AvABuildingType::Saloon},
        {"BlockHouse", AvABuildingType::BlockHouse},
        {"Bank", AvABuildingType::Bank},
        {"GeneralStore", AvABuildingType::GeneralStore},
        {"TrainStation", AvABuildingType::TrainStation},
        {"BlacksmithWagon", AvABuildingType::BlacksmithWagon},
    }};
    for (const auto& [member, type] : kNames) {
        if (member == name) return type;
    }
    return std::nullopt;
}

void GameEventExternalTask::UpdateStatus(std::int32_t status) {
    if (!Json.is_object()) Json = JsonObject{};
    Json.as_object()["status"] = status;
}

GameEventExternalTask::GameEventExternalTask(const JsonNode& json) : Json(json) {
    Id = tj::Int(tj::Member(json, "id"), "external task id");
}

}  // namespace bluegray
