/*
 * Opens the events window, the event calendar and the referral rewards. To start on a given event
 * or listing type, it hands the screen opener a set-up step that calls the window through
 * UIWindowEventsSetup.
 */
#include "events/ports/events_windows.hpp"

#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_ranking_rows.hpp"
#include "events/ui/ui_window_event_calendar.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray::events_windows {

using screen_opener::Open;
using screen_opener::StepText;

void OpenEventsWindow(std::int32_t eventId) {
    using S = UIWindowEventsSetup;
    if (eventId == 0) return Open(events_screens::Events, false);
    // The id is captured by value, so the step does not depend on this call's argument when it
    // runs.
    Open<S>(events_screens::Events, false, StepText("OpenEventViewWithEventId", eventId),
            [eventId](S& s) { s.OpenEventViewWithEventId(eventId); });
}

void OpenEventsWindow(EventListingType eventType) {
    using S = UIWindowEventsSetup;
    Open<S>(events_screens::Events, false, StepText("OpenEventView", eventType),
            [eventType](S& s) { s.OpenEventView(eventType); });
}

void OpenEventCalendar() {
    event_calendar_windows::OpenCalendar();
}

void OpenReferralRewards() {
    events_screens::OpenModalEventRewards(EventRewardType::Referral, 0, 0);
}

}  // namespace bluegray::events_windows
