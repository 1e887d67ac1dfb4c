// The event calendar ("Window - Event Calendar"): seven day columns (two days back, today, four
// days ahead, in UTC days of the server-corrected clock) under their date headers, one row per
// event with a bar across the days it covers, coloured by its state and labelled with its icon and
// name; a tap on a bar opens the details popup ("Modal - Event Calendar Details"). Empty striped rows
// fill the visible height, up to 20 rows in all. The calendar cell at the top of the events window
// refreshes the calendar's own list from the server first (UIEventCalendarListing).
//
// Points of attention:
// - Rows are built anew on every opening; bars place and colour themselves again each time they are
//   enabled, at the end of that frame, on the final layout.
// - While the window shows, the HUD's chat preview is hidden.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/ui/event_calendar_rules.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Image;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
class GameEventComponent;

class UIWindowEventCalendarSetup {
  public:
    virtual ~UIWindowEventCalendarSetup() = default;
    virtual void SetEventCalendar() = 0;
};

class UIEventCalendarDurationVisualizer final : public Component {
  public:
    Weak<RectTransform> _rect, _holderRect;
    Weak<Image> _eventIcon, _visualizer;
    Weak<Text> _eventName;
    Weak<Button> _openEventButton;
    Color _activeStateColor, _claimStateColor, _announcedStateColor, _finishedStateColor;
    const GameEventComponent* SoloEventDetails = nullptr;
    const GameEventComponent* AllianceEventDetails = nullptr;
    const GameEventComponent* KingdomEventDetails = nullptr;

    void SetEventDurationVisualizer(std::shared_ptr<GameEvent> gameEvent);
    void OpenEventDetailsPopup();
    const std::shared_ptr<GameEvent>& Event() const { return _gameEvent; }
    EventListingType Type() const { return _type; }
    const GameEventComponent* ActiveEventDetails() const { return _activeEventDetails; }
    const event_calendar::BarPlace& Place() const { return _place; }
    event_calendar::BarColour Colour() const { return _colour; }

  protected:
    void OnEnable() override;

  private:
    // Bars narrower than this show their name without the icon.
    static constexpr float kNarrowBarWidth = 280;
    void SetPositionAndColour();
    void FitNameToBar();
    std::shared_ptr<GameEvent> _gameEvent;
    const GameEventComponent* _activeEventDetails = nullptr;
    EventListingType _type = EventListingType::Misc;
    event_calendar::BarPlace _place;
    event_calendar::BarColour _colour = event_calendar::BarColour::Announced;
};

class UIWindowEventCalendar final : public BaseScreen, public UIWindowEventCalendarSetup {
  public:
    static constexpr const char* kScreenName = "Window - Event Calendar";
    static constexpr float kRowHeight = 110;

    Weak<Text> _headerTitle, _calendarTitle, _calendarDescription, _calendarDisclaimer;
    Weak<SceneObject> _rowHolderTransform, _datesHolder;
    Weak<ScrollRect> _scroll;
    Weak<Button> _closeButton;

    void SetEventCalendar() override;
    std::vector<UIEventCalendarDurationVisualizer*> Bars() const;
    std::int32_t RowCount() const;

    void OnShow() override;
    void OnHide() override;
    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;

  private:
    void AddEventCalendarRows();
    void AddRow(const std::shared_ptr<GameEvent>& event, std::int32_t counter);
    void SetDates();
    std::vector<Weak<UIEventCalendarDurationVisualizer>> _bars;
};

// The calendar cell at the top of the events window.
class UIEventCalendarListing final : public Component {
  public:
    Weak<Button> _button;
    Weak<Text> _title, _description;
    void SetCalendarListing();
    void OpenCalendar();
    // The cell (1000 x 160).
    static UIEventCalendarListing* Build(SceneObject& parent);
};

namespace event_calendar_windows {

// The calendar cell's press: refreshes the calendar list, then opens the window; `then` runs on the
// filled window.
void OpenCalendar(std::function<void(UIWindowEventCalendar&)> then = {});

}  // namespace event_calendar_windows
}  // namespace bluegray
