// The event variants' records that travel inside an event entry (a tasks event's task is the
// model's, model/state/tasks_event_task.hpp; the wheel of a wheel-of-fortune event is the wheel's,
// events/variants/wheel/): a cross-promotion task (an alliance-versus-alliance building
// requirement is the model's, model/state/ava_map_data.hpp). Each keeps the node it was read from;
// the variants' own rules read the rest of it. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "events/variants/wheel/wheel_of_fortune_data.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/tasks_event_task.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

class GameEventExternalTask {
  public:
    explicit GameEventExternalTask(const JsonNode& json);
    std::int32_t Id = 0;
    JsonNode Json;  // the task as sent
    // A push's newer form of the task.
    void Update(const JsonNode& json) { Json = json; }
    // Stores a new status (NotStarted 0, Active 1, Completed 2, Collected 3) in the task's entry.
    void UpdateStatus(std::int32_t status);
};

}  // namespace bluegray
