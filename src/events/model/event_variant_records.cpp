/*
 * Reads a cross-promotion task's id from its JSON entry and writes status changes into the kept
 * copy.
 */
#include "events/model/event_variant_records.hpp"

#include <array>
#include <utility>

#include "model/config/tolerant_json.hpp"

namespace bluegray {

namespace tj = tolerant_json;

void GameEventExternalTask::UpdateStatus(std::int32_t status) {
    // Anything but an object is replaced, which drops its content.
    if (!Json.is_object()) Json = JsonObject{};
    Json.as_object()["status"] = status;
}

GameEventExternalTask::GameEventExternalTask(const JsonNode& json) : Json(json) {
    Id = tj::Int(tj::Member(json, "id"), "external task id");
}

}  // namespace bluegray
