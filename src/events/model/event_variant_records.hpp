// The event variants' records that travel inside an event entry, gathered for the event parts that
// hold them: a tasks event's task (model/state/tasks_event_task.hpp), the wheel of a
// wheel-of-fortune event (events/variants/wheel/), a cross-promotion task
// (model/state/game_event_external_task.hpp) and an alliance-versus-alliance building requirement
// (model/state/ava_map_data.hpp). Main thread only.
#pragma once

#include "events/variants/wheel/wheel_of_fortune_data.hpp"
#include "model/state/ava_map_data.hpp"
#include "model/state/game_event_external_task.hpp"
#include "model/state/tasks_event_task.hpp"
#include "platform/json/json.hpp"
