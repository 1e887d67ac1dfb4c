#include "events/ports/events_windows.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::events_windows {

using screen_opener::Open;
using screen_opener::StepText;

void OpenEventsWindow(std::int32_t eventId) {
    using S = UIWindowEventsSetup;
    if (eventId == 0) return Open(events_screens::Events, false);
    Open<S>(events_screens::Events, false, StepText("OpenEventViewWithEventId", eventId),
            [eventId](S& s) { s.OpenEventViewWithEventId(eventId); });
}

void OpenEventsWindow(EventListingType eventType) {
    using S = UIWindowEventsSetup;
    Open<S>(events_screens::Events, false, StepText("OpenEventView", eventType),
            [eventType](S& s) { s.OpenEventView(eventType); });
}

}  // namespace bluegray::events_windows
