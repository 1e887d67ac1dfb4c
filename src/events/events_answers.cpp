#include "events/events_answers.hpp"

#include "events/loading/event_loading.hpp"

namespace bluegray {

Task<> EventsAnswers::LoadEvents() {
    return GameEventLoading::LoadEvents();
}

void EventsAnswers::UpdateEventsInterface() {
    GameEventLoading::UpdateEventsInterface();
}

}  // namespace bluegray
