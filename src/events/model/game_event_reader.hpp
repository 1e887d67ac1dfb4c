// Reading an event from its server entry (the reply of the event list, its push, the calendar) and
// the event's localised texts: title, description, category and difficulty by type and theme.
//
// Points of attention:
// - Reads are tolerant: an absent key gives 0, empty text or false; a bad value is logged and read
//   as 0. Dates that are absent or do not parse are kMinDateTime.
// - A theme value the game does not know is logged and read as Generic.
// - Term keys are built from the theme's declared name with its first letter upper-cased
//   ("stPatrick" gives "StPatrick"), except the special-fort keys, which take it unchanged.
// - Only the tasks texts fall back to their term key when the term has no translation; the login
//   title falls back to the plain login title.
// Main thread only (the localisation and the clock).
#pragma once

#include "model/state/tasks_event_task.hpp"

#include <memory>
#include <string>
#include <string_view>

#include "model/state/game_event.hpp"
#include "platform/json/json.hpp"

namespace bluegray {

// Fills `event` from one server entry: dates, theme, texts, points per action, the spend token and
// what it buys, the pass, the markers, the tasks and the wheel.
void ReadGameEvent(GameEvent& event, const JsonNode& entry);
// A plain event of no scope read from `entry`.
std::shared_ptr<GameEvent> MakeGameEvent(const JsonNode& entry);

// The event's texts; titles and descriptions read the AdditionalInfo of `event`.
std::string GetEventTitle(const GameEvent& event, std::string_view eventType, EventTheme eventTheme);
std::string GetEventDescription(const GameEvent& event, std::string_view eventType, EventTheme eventTheme);
std::string GetEventCategory(std::string_view eventType);
std::string GetEventDifficulty(std::string_view eventDifficulty);

// The tasks' order (OrderTasksList) is the model's: model/state/tasks_event_task.hpp.

}  // namespace bluegray
