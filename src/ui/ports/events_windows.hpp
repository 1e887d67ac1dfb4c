// The events' screens as the domains below them open them, until the events subsystem exists: the
// events window's name, its set-up interface and its openers. Without the events the name gets a
// placeholder screen, which the openers show with their set-up logged. Main thread only.
#pragma once

#include <cstdint>

namespace bluegray {

enum class EventListingType : std::int32_t;  // the event listing row's display type (the events')

namespace events_screens {

inline constexpr const char* Events = "Window - Events";

}  // namespace events_screens

class UIWindowEventsSetup {
  public:
    virtual ~UIWindowEventsSetup() = default;
    virtual void OpenEventViewWithEventId(std::int32_t eventId) = 0;
    virtual void OpenEventView(EventListingType eventType) = 0;
};

namespace events_windows {

// On the event with that id; 0 opens the window on its own first view.
void OpenEventsWindow(std::int32_t eventId);
void OpenEventsWindow(EventListingType eventType);

}  // namespace events_windows
}  // namespace bluegray
