/*
 * Builds and fills the event calendar, and the cell that opens it. Opening runs the event loading
 * first; its callback shows the window, which writes the texts, rebuilds the rows and then dates
 * the column headers. Rows come from the game state's event lists, and each bar keeps a shared
 * pointer to its event, from which it works out place, colour, icon and name. Headers and rows
 * share one width of 1008, so a bar lines up with the days above it. Callbacks hold weak
 * references, because a window or bar can be destroyed before they run.
 */
#include "events/ui/ui_window_event_calendar.hpp"

#include <chrono>
#include <utility>

#include "core/game/game_manager.hpp"
#include "events/loading/event_loading.hpp"
#include "events/ui/event_listing_rules.hpp"
#include "events/ui/ui_event_calendar_popup.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_utils.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using event_calendar::BarColour;
constexpr float kCalendarWidth = 1008;  // seven columns of 144

// Waits for the end of the frame, then runs the callback if the bar still exists. Both parameters
// are taken by value because they must live on in the coroutine after the caller has returned.
Routine CalendarAtEndOfFrame(Weak<UIEventCalendarDurationVisualizer> bar, std::function<void()> then) {
    co_await EndOfFrame{};
    if (bar.Get() != nullptr) then();
}

// Falls back to North while no user is loaded, so an icon can still be chosen.
PlayerSide CalendarSide() {
    const auto& user = Game::Instance().m_User;
    return user ? user->GetPlayerSide() : PlayerSide::North;
}

// Turns a count of days since 1 January 1970 into a weekday or a "day/month" text. Day 0 gives
// "Thu" or "01/01", and day 19 gives "Tue" or "20/01".
std::string CalendarDayText(std::int64_t day, bool weekday) {
    const std::chrono::sys_days date{std::chrono::days{day}};
    if (weekday) {
        static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        // c_encoding counts from Sunday as 0, so the table has to start with "Sun".
        return kDays[std::chrono::weekday{date}.c_encoding()];
    }
    const std::chrono::year_month_day ymd{date};
    char text[16];
    std::snprintf(text, sizeof text, "%02u/%02u", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()));
    return text;
}

}  // namespace

// ---- a bar

void UIEventCalendarDurationVisualizer::SetEventDurationVisualizer(std::shared_ptr<GameEvent> gameEvent) {
    // A null event leaves the bar as it was, with its earlier event if it had one.
    if (!gameEvent) return;
    _gameEvent = std::move(gameEvent);
    const GameEvent& event = *_gameEvent;
    // An event without a calendar type keeps the type already stored, which is Misc on a new bar.
    if (const auto type = event_calendar::CalendarDisplayType(event)) _type = *type;
    const UIEventListing::Parts parts = UIEventListing::PartsOf(event);
    // These are plain pointers obtained for this event, so they have to be replaced together with
    // _gameEvent.
    SoloEventDetails = parts.solo;
    AllianceEventDetails = parts.alliance;
    KingdomEventDetails = parts.kingdom;
    _activeEventDetails = parts.active;
    if (Image* icon = _eventIcon.Get())
        icon->spriteName =
            event_calendar::CalendarIcon(event, _type, CalendarSide(),
                                         ZOLT::GameSwitcher::GameSwitcherSettings::IsEbf() ||
                                             ZOLT::GameSwitcher::GameSwitcherSettings::IsDsk());
    views::SetText(_eventName, Utils::EscapeRichText(event_calendar::CalendarTitle(event)));
    if (Button* button = _openEventButton.Get()) {
        // Clearing first keeps one listener on the button when the bar is set again; otherwise a
        // tap would open the popup once per call.
        button->onClick.RemoveAllListeners();
        Weak<UIEventCalendarDurationVisualizer> self(this);
        button->onClick.AddListener([self] {
            if (auto* bar = self.Get()) bar->OpenEventDetailsPopup();
        });
    }
    SetPositionAndColour();
}

// Works from the stored event and the current server time, so it can be run again at any moment.
// It runs once when the event is set and again at the end of the frame in which the bar is
// enabled.
void UIEventCalendarDurationVisualizer::SetPositionAndColour() {
    if (!_gameEvent) return;
    RectTransform* holder = _holderRect.Get();
    RectTransform* rect = _rect.Get();
    // Without a row to measure, the sizes that AddRow gives a row are used: 1008 by 110.
    const float width = holder != nullptr ? holder->sizeDelta.x : kCalendarWidth;
    const float height = holder != nullptr ? holder->sizeDelta.y : UIWindowEventCalendar::kRowHeight;
    _place = event_calendar::PlaceBar(_gameEvent->StartDate, event_calendar::BarEnd(*_gameEvent),
                                      Clock::ServerNow(), width);
    if (rect != nullptr) {
        // Anchor and pivot sit at the middle of the row's left edge, so the x from PlaceBar is a
        // distance from where the first day column begins.
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
        rect->pivot = {0, 0.5f};
        rect->anchoredPosition.x = _place.x;
        // The bar takes three quarters of the row height: 82.5 in a row of 110.
        rect->sizeDelta = {_place.width, height - 0.25f * height};
    }
    // Has to follow PlaceBar, because it decides by the width just stored in _place.
    FitNameToBar();
    _colour = event_calendar::ColourAt(*_gameEvent, Clock::ServerNow());
    if (Image* bar = _visualizer.Get()) {
        switch (_colour) {
            case BarColour::Announced:
                bar->color = _announcedStateColor;
                break;
            case BarColour::Active:
                bar->color = _activeStateColor;
                break;
            case BarColour::Claim:
                bar->color = _claimStateColor;
                break;
            case BarColour::Finished:
                bar->color = _finishedStateColor;
                break;
        }
    }
}

void UIEventCalendarDurationVisualizer::FitNameToBar() {
    // A bar of one or two days leaves the name beside the icon too little room to be read: there
    // the icon gives way and the name takes the whole bar, over two lines when it needs them.
    const bool narrow = _place.width < kNarrowBarWidth;
    if (Image* icon = _eventIcon.Get()) icon->Object().SetActive(!narrow);
    Text* name = _eventName.Get();
    RectTransform* nameRect = name != nullptr ? name->Object().GetComponent<RectTransform>() : nullptr;
    if (nameRect == nullptr) return;
    // The name's anchors span the bar, so these sizes are added to the bar's own. A bar 400 wide
    // leaves the name 320, shifted 35 to the right to clear the icon; a bar 200 wide leaves 188,
    // centred.
    nameRect->sizeDelta = {narrow ? -12.0f : -80.0f, -10};
    nameRect->anchoredPosition = {narrow ? 0.0f : 35.0f, 0};
    name->alignment = narrow ? Text::Alignment::Center : Text::Alignment::TopLeft;
}

// Places the bar again once the frame's layout is done. A bar without an event schedules nothing,
// so the event has to be set before the object is activated, as AddRow does.
void UIEventCalendarDurationVisualizer::OnEnable() {
    if (!_gameEvent) return;
    Weak<UIEventCalendarDurationVisualizer> self(this);
    StartRoutine(CalendarAtEndOfFrame(self, [self] {
        if (auto* bar = self.Get()) bar->SetPositionAndColour();
    }));
}

void UIEventCalendarDurationVisualizer::OpenEventDetailsPopup() {
    if (!_gameEvent) return;
    const GameEvent& event = *_gameEvent;
    // The tap is logged before the screen is looked up, so it is counted even when the popup
    // cannot be shown.
    if (GameManager* manager = GameManager::Instance())
        manager->LogMetric(
            "tapOnEventCalendarOpenPopup",
            {{"eventType", event.Type},
             {"eventTheme", event_listing::ThemeName(event.EventTheme)},
             {"status", std::string(event_listing::StateName(event.GetEventStateForCalendar()))}});
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr || !screens->HasScreen(UIEventCalendarPopup::kScreenName)) {
        log::Error("[events] \"{}\" cannot show here", UIEventCalendarPopup::kScreenName);
        return;
    }
    BaseScreen* screen = screens->ShowScreen(UIEventCalendarPopup::kScreenName, false);
    UIEventCalendarPopup* popup =
        screen != nullptr ? screen->Object().GetComponent<UIEventCalendarPopup>() : nullptr;
    const Image* icon = _eventIcon.Get();
    // The popup reuses the sprite name the bar has already chosen. A narrow bar only deactivates
    // its icon object, so the name is still there to pass on.
    if (popup != nullptr)
        popup->Set(_gameEvent, _activeEventDetails, icon != nullptr ? icon->spriteName : std::string(),
                   event.ShowRewards);
}

// ---- the window

void UIWindowEventCalendar::Awake() {
    BaseScreen::Awake();
    Weak<UIWindowEventCalendar> self(this);
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            UIWindowEventCalendar* window = self.Get();
            if (window == nullptr) return;
            if (ScreenManager* manager = window->screenManager.Get()) manager->Hide();
        });
}

void UIWindowEventCalendar::OnShow() {
    BaseScreen::OnShow();
    Ports::Get<ChatPort>().HidePreview();
}

void UIWindowEventCalendar::OnHide() {
    Ports::Get<ChatPort>().ShowPreview();
}

// Needs the event lists to be loaded already, since the rows are built from whatever the game
// state holds now; OpenCalendar takes care of that order.
void UIWindowEventCalendar::SetEventCalendar() {
    views::SetText(_headerTitle, texts::Term("EventCalendarTitle"));
    views::SetText(_calendarTitle, texts::Term("EventCalendarTitle"));
    views::SetText(_calendarDescription, texts::Term("EventCalendarDescription"));
    views::SetText(_calendarDisclaimer, texts::Term("EventCalendarDisclaimer"));
    AddEventCalendarRows();
    SetDates();
}

void UIWindowEventCalendar::SetDates() {
    SceneObject* holder = _datesHolder.Get();
    if (holder == nullptr) return;
    const auto now = Clock::ServerNow();
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // Rounds down to whole UTC days, also before 1970: -1 second gives (-1 - 86399) / 86400 = -1,
    // while plain division would give 0.
    const std::int64_t today = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    std::int64_t i = 0;
    for (SceneObject* header : holder->Children()) {
        // The headers are dated in child order: the first is today - 2, the third today, and the
        // seventh today + 4.
        const std::int64_t day = today + (i - 2);
        if (SceneObject* dayText = header->Find("Day"))
            if (auto* text = dayText->GetComponent<Text>()) text->text = CalendarDayText(day, true);
        if (SceneObject* dateText = header->Find("Date"))
            if (auto* text = dateText->GetComponent<Text>()) text->text = CalendarDayText(day, false);
        ++i;
    }
}

// Adds one striped row at the given position, counted from 0. A null event stops after the stripe,
// which makes the empty filler rows.
void UIWindowEventCalendar::AddRow(const std::shared_ptr<GameEvent>& event, std::int32_t counter) {
    using namespace views;
    SceneObject* holder = _rowHolderTransform.Get();
    SceneObject* row = MakeRect(event ? "Row " + std::to_string(event->Id) : "Empty Row", holder,
                                {kCalendarWidth, kRowHeight});
    auto* rect = row->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    // Rows hang from the holder's top edge, half a row in: row 0 sits at -55, row 1 at -165. No
    // layout component is involved, so the counter must run on without gaps.
    rect->anchoredPosition = {0, -kRowHeight * (static_cast<float>(counter) + 0.5f)};
    Image* stripe = row->AddComponent<Image>();
    stripe->color = counter % 2 == 0 ? Utils::HexToColor("2A241B") : Utils::HexToColor("3A3226");
    if (!event) return;
    SceneObject* barObject = MakeRect("Bar", row, {144, 80});
    // The bar stays inactive while it is put together. Enabled now, it would have no event yet,
    // and OnEnable would return without scheduling the placement at the end of the frame.
    barObject->SetActive(false);
    auto* bar = barObject->AddComponent<UIEventCalendarDurationVisualizer>();
    bar->_rect = Weak<RectTransform>(barObject->GetComponent<RectTransform>());
    // The bar measures its row through this reference, so the row's size decides the scale of the
    // days.
    bar->_holderRect = Weak<RectTransform>(rect);
    Image* image = barObject->AddComponent<Image>();
    bar->_visualizer = Weak<Image>(image);
    // The four colours must be in place before the event is set, because that call already paints
    // the bar.
    bar->_activeStateColor = Utils::HexToColor("3E8E41");
    bar->_claimStateColor = Utils::HexToColor("C9962B");
    bar->_announcedStateColor = Utils::HexToColor("3B6FA8");
    bar->_finishedStateColor = Utils::HexToColor("6D6D6D");
    auto* button = barObject->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(image);
    bar->_openEventButton = Weak<Button>(button);
    Image* icon = Picture("Icon", barObject, {60, 60}, {0, 0});
    auto* iconRect = icon->Object().GetComponent<RectTransform>();
    iconRect->anchorMin = iconRect->anchorMax = {0, 0.5f};
    iconRect->anchoredPosition = {36, 0};
    bar->_eventIcon = Weak<Image>(icon);
    Text* name = Label("Name", barObject, {100, 60}, {0, 0}, 20);
    auto* nameRect = name->Object().GetComponent<RectTransform>();
    nameRect->anchorMin = {0, 0};
    nameRect->anchorMax = {1, 1};
    nameRect->sizeDelta = {-80, -10};
    nameRect->anchoredPosition = {35, 0};
    name->enableAutoSizing = true;
    name->fontSizeMin = 12;
    name->fontSizeMax = 22;
    bar->_eventName = Weak<Text>(name);
    // Needs all the references above, as it fills the icon, name and button and places the bar in
    // one go.
    bar->SetEventDurationVisualizer(event);
    barObject->SetActive(true);
    _bars.emplace_back(bar);
}

// Replaces all rows: the events first, then empty ones, with one counter running through both so
// that positions and stripes continue. Without a holder nothing changes.
void UIWindowEventCalendar::AddEventCalendarRows() {
    SceneObject* holder = _rowHolderTransform.Get();
    if (holder == nullptr) return;
    // The old rows go at once, so that they neither overlap the new ones nor count in RowCount.
    for (SceneObject* child : holder->Children()) DestroyImmediate(child);
    _bars.clear();
    const Game& game = Game::Instance();
    event_calendar::Events shops;
    // The shop list may be absent; CalendarRows then gets an empty list.
    if (game.ShopEvents)
        for (const auto& shop : *game.ShopEvents) shops.push_back(shop);
    const auto rows = event_calendar::CalendarRows(game.m_GameEvents, &shops, game.CalendarEvents);
    std::int32_t counter = 0;
    for (const auto& event : rows) AddRow(event, counter++);
    const ScrollRect* scroll = _scroll.Get();
    const auto* frame = scroll != nullptr ? scroll->Object().GetComponent<RectTransform>() : nullptr;
    const float visible = frame != nullptr ? frame->sizeDelta.y : 0;
    // The view that Build makes is 1320 high and holds 12 rows of 110. Without a scroll frame the
    // visible height passed here is 0.
    const std::int32_t empty = event_calendar::EmptyRows(counter, visible, kRowHeight);
    for (std::int32_t i = 0; i < empty; ++i) AddRow(nullptr, counter++);
    // The holder is made as high as its rows, which sets how far the list scrolls: 15 rows give
    // 1650, or 330 more than a view of 1320.
    if (auto* rect = holder->GetComponent<RectTransform>())
        rect->sizeDelta.y = kRowHeight * static_cast<float>(counter);
}

// Returns the bars that still exist, in row order. Empty rows have none, so this can be shorter
// than RowCount.
std::vector<UIEventCalendarDurationVisualizer*> UIWindowEventCalendar::Bars() const {
    std::vector<UIEventCalendarDurationVisualizer*> bars;
    for (const auto& weak : _bars)
        if (auto* bar = weak.Get()) bars.push_back(bar);
    return bars;
}

// Counts the empty filler rows as well, and gives 0 without a holder.
std::int32_t UIWindowEventCalendar::RowCount() const {
    SceneObject* holder = _rowHolderTransform.Get();
    return holder != nullptr ? static_cast<std::int32_t>(holder->Children().size()) : 0;
}

// Creates the window's objects and wires its references, but leaves dates, rows and most texts to
// SetEventCalendar.
SceneObject* UIWindowEventCalendar::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->spriteName = "window_background";
    auto* window = root->AddComponent<UIWindowEventCalendar>();
    window->_headerTitle = Weak<Text>(Label("Header Title", root, {800, 80}, {0, 880}, 44));
    window->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 880}, "X"));
    window->_calendarTitle =
        Weak<Text>(Label("Title", root, {1000, 60}, {0, 780}, 36, Utils::HexToColor("FFCE54")));
    window->_calendarDescription = Weak<Text>(Label("Description", root, {1000, 90}, {0, 700}, 24));
    SceneObject* dates = MakeRect("Dates", root, {kCalendarWidth, 90}, {0, 600});
    for (int i = 0; i < 7; ++i) {
        // Centres the headers on columns of 144: -504 + 72 gives -432 for the first, 0 for the
        // fourth and 432 for the seventh.
        SceneObject* header = MakeRect("Date " + std::to_string(i), dates, {144, 90},
                                       {-kCalendarWidth / 2 + 72 + 144.0f * static_cast<float>(i), 0});
        // SetDates finds the two labels by the names "Day" and "Date", so renaming them here would
        // leave the headers undated.
        Text* day = Label("Day", header, {140, 40}, {0, 20}, 24, Utils::HexToColor("FFCE54"));
        day->alignment = Text::Alignment::Center;
        Text* date = Label("Date", header, {140, 40}, {0, -22}, 22);
        date->alignment = Text::Alignment::Center;
    }
    window->_datesHolder = Weak<SceneObject>(dates);
    ScrollRect* scroll =
        MakeVerticalScroll("Scroll", root, {kCalendarWidth, 1320}, {0, -110}, kCalendarWidth);
    window->_scroll = Weak<ScrollRect>(scroll);
    // Rows go into the scroll's content, so that they move with it while the date headers stay in
    // place.
    window->_rowHolderTransform = Weak<SceneObject>(&scroll->content.Get()->Object());
    window->_calendarDisclaimer = Weak<Text>(Label("Disclaimer", root, {1000, 60}, {0, -820}, 22));
    return root;
}

void UIEventCalendarListing::SetCalendarListing() {
    views::SetText(_title, texts::Term("EventCalendarTitle"));
    views::SetText(_description, texts::Term("EventCalendarDescription"));
    if (Button* button = _button.Get()) {
        // The cell can be filled repeatedly; clearing first keeps one press from starting several
        // openings.
        button->onClick.RemoveAllListeners();
        Weak<UIEventCalendarListing> self(this);
        button->onClick.AddListener([self] {
            if (auto* cell = self.Get()) cell->OpenCalendar();
        });
    }
}

void UIEventCalendarListing::OpenCalendar() {
    // The namespace is needed: the bare name would find this method and call itself without end.
    event_calendar_windows::OpenCalendar();
}

UIEventCalendarListing* UIEventCalendarListing::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* object = MakeRect("Event Calendar", &parent, {1000, 160});
    auto* cell = object->AddComponent<UIEventCalendarListing>();
    Image* background = object->AddComponent<Image>();
    background->spriteName = "event_calendar_cell";
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    cell->_button = Weak<Button>(button);
    Picture("Icon", object, {110, 110}, {-420, 0}, "event_calendar_icon");
    cell->_title = Weak<Text>(Label("Title", object, {780, 50}, {60, 35}, 32, Utils::HexToColor("FFCE54")));
    cell->_description = Weak<Text>(Label("Description", object, {780, 60}, {60, -30}, 22));
    return cell;
}

namespace event_calendar_windows {

// Returns once the loading routine is started; the window opens later, from that routine's
// callback.
void OpenCalendar(std::function<void(UIWindowEventCalendar&)> then) {
    screen_opener::Start(GameEventLoading::GetEventCalendarEvents([then = std::move(then)] {
        using S = UIWindowEventCalendarSetup;
        screen_opener::Open<S>(UIWindowEventCalendar::kScreenName, false, "SetEventCalendar()", [then](S& s) {
            // The window is filled before `then` runs, so the caller finds the rows and bars in
            // place. If the opened screen is of another class, it is still filled but `then` is
            // skipped.
            s.SetEventCalendar();
            if (auto* window = dynamic_cast<UIWindowEventCalendar*>(&s); window != nullptr && then)
                then(*window);
        });
    }));
}

}  // namespace event_calendar_windows
}  // namespace bluegray
