// The events window as the events' own screens and the domains above them open it: its name, its
// set-up interface and its openers. The domains below the events reach it through EventsPort
// (core/ports/events_port.hpp). Main thread only.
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
// The event calendar, its list refreshed from the server first.
void OpenEventCalendar();
// The rewards list in its referral mode: every level of the referral reward table.
void OpenReferralRewards();

}  // namespace events_windows
}  // namespace bluegray
