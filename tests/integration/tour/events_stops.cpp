// The events' tour stops: the calendar after its list is refreshed, and the details popup of the
// calendar's first bar over it.
#include <memory>

#include "events/ui/ui_event_calendar_popup.hpp"
#include "events/ui/ui_window_event_calendar.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/reactive/subscription.hpp"

namespace bluegray::integration::tour {
namespace {

// The popup's tap on the first bar, kept until it has run.
Subscription& PopupTap() {
    static Subscription tap;
    return tap;
}

bool OpenCalendarPopup() {
    if (Game::Instance().m_GameEvents.empty() && Game::Instance().CalendarEvents.empty()) return false;
    // The popup opens over the calendar once the calendar shows, as a tap on its first bar.
    event_calendar_windows::OpenCalendar([](UIWindowEventCalendar& window) {
        Weak<UIWindowEventCalendar> shown(&window);
        PopupTap() = After(0.3, [shown] {
            UIWindowEventCalendar* calendar = shown.Get();
            const auto bars = calendar != nullptr ? calendar->Bars() : decltype(calendar->Bars()){};
            if (!bars.empty()) bars.front()->OpenEventDetailsPopup();
        });
    });
    return true;
}

}  // namespace

std::vector<ScreenStops> EventsStops() {
    return {
        {UIWindowEventCalendar::kScreenName,
         {[] {
              event_calendar_windows::OpenCalendar();
              return true;
          },
          [] { return CurrentIs(UIWindowEventCalendar::kScreenName); }},
         {}},
        {UIEventCalendarPopup::kScreenName,
         {&OpenCalendarPopup, [] { return CurrentIs(UIEventCalendarPopup::kScreenName); }},
         {}},
    };
}

const StopsRegistration kEventsStopsJoin("events", &EventsStops);

}  // namespace bluegray::integration::tour
