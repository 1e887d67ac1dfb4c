// What the events domain answers: the event list's load and the main screens' event refresh.
// Provided by EventsModule. Main thread only.
#pragma once

#include "core/ports/events_port.hpp"

namespace bluegray {

class EventsAnswers final : public EventsPort {
  public:
    Task<> LoadEvents() override;
    void UpdateEventsInterface() override;
};

}  // namespace bluegray
