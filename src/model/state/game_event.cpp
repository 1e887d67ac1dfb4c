/*
 * Works out an event's state from its dates and the server clock at the moment of the call, and
 * looks up the points an action earns.
 */
#include "model/state/game_event.hpp"

#include <algorithm>

namespace bluegray {

GameEvent::GameEvent(std::string headerText) {
    Title = std::move(headerText);
    IsEmpty = true;
}

GameEvent::EventState GameEvent::StateAt(Clock::TimePoint start, Clock::TimePoint finish,
                                         Clock::TimePoint now) {
    if (start > now) return EventState::Announced;
    if (finish < now) return EventState::Finished;
    return EventState::Active;
}

GameEvent::EventState GameEvent::State() const {
    return StateAt(StartDate, FinishDate, Clock::ServerNow());
}

GameEvent::EventState GameEvent::GetEventStateForCalendar() const {
    const Clock::TimePoint now = Clock::ServerNow();
    const bool ownClock =
        GameEventScope == EventScope::SuperWonder || GameEventScope == EventScope::ShopEvent;
    // This shortcut comes before the announcement test, so a started event whose AnnouncedAtDate
    // still lies ahead shows as Active. The two excepted scopes skip it and would show as
    // Announced. A ClaimByDate left at kMinDateTime also fails it, and the plain date tests below
    // decide.
    if (now > StartDate && now < ClaimByDate && now < FinishDate && !ownClock) return EventState::Active;
    if (AnnouncedAtDate > now) return EventState::Announced;
    if (FinishDate < now) return EventState::Finished;
    return EventState::Active;
}

std::optional<float> GameEvent::RequirementOf(std::string_view key) const {
    const auto it = std::find_if(Requirements.begin(), Requirements.end(),
                                 [key](const auto& entry) { return entry.first == key; });
    if (it == Requirements.end()) return std::nullopt;
    return it->second;
}

}  // namespace bluegray
