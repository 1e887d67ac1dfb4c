// The member names of the event themes, which item tokens read from their data and build their
// names from. Values are the events' own (Valentine is 12: there is no 11). Stateless; any thread.
#pragma once

#include <optional>
#include <string_view>

#include "model/state/event_theme.hpp"

namespace bluegray {

// The name as the enumeration spells it ("Generic", "stPatrick", ...); empty for a value it lacks.
std::string_view EventThemeName(EventTheme theme);
// The theme whose name equals `name` ignoring letter case; none when no theme has that name.
std::optional<EventTheme> EventThemeFromName(std::string_view name);

}  // namespace bluegray
