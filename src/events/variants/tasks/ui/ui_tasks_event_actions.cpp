/*
 * Fills and shows the header above a tasks event's day tabs. The hook finds or builds one header
 * under the tasks row, activates it and hands it the event; SetEvent stores that event and writes
 * the description, art and prize bar from it. While enabled, the component listens for point
 * changes and repeats the art and prize bar part from the stored event. The information pane is
 * hidden again on enabling and whenever an event is set.
 */
#include "events/variants/tasks/ui/ui_tasks_event_actions.hpp"

#include "core/game/domain_module.hpp"

#include "core/game/game_manager_events.hpp"
#include "events/model/game_event_kinds.hpp"
#include "events/ui/event_information_panel.hpp"
#include "events/ui/events_screens.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/variants/tasks/tasks_event_days.hpp"
#include "events/variants/tasks/ui/ui_tasks_event_prizes.hpp"
#include "foundation/text/interface_utils.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

// Handed to the prize bar's builder; at 700 of the header's 1040 units the bar stays narrower than
// the header.
constexpr float kTasksBarWidth = 700;

}  // namespace

// Both listeners hold a weak reference and look the component up at each tap, so a tap that comes
// after it is gone does nothing.
void UITasksEventActions::Start() {
    Weak<UITasksEventActions> self(this);
    if (Button* info = _infoButton.Get())
        info->onClick.AddListener([self] {
            if (UITasksEventActions* actions = self.Get()) actions->ShowEventInformation();
        });
    if (Button* background = _informationBackgroundButton.Get())
        background->onClick.AddListener([self] {
            if (UITasksEventActions* actions = self.Get()) actions->HideInformation();
        });
}

void UITasksEventActions::OnEnable() {
    Weak<UITasksEventActions> self(this);
    _points = GameManagerEvents::UpdateEventPoints.Subscribe([self] {
        if (UITasksEventActions* actions = self.Get()) actions->OnEventPointsUpdated();
    });
    HideInformation();
}

void UITasksEventActions::OnDisable() {
    // Assigning an empty Subscription drops the old one, so a hidden header is not refreshed; the
    // next OnEnable subscribes again.
    _points = {};
}

// A null event is ignored and the header keeps what it showed. The event must be stored before
// SetupEventDetails runs, because that method takes no argument and reads _gameEvent.
void UITasksEventActions::SetEvent(std::shared_ptr<GameEvent> gameEvent, const GameEventComponent* details) {
    if (!gameEvent) return;
    _gameEvent = std::move(gameEvent);
    _gameEventDetails = details;
    views::SetText(_informationLabel, _gameEvent->Description);
    HideInformation();
    SetupEventDetails();
}

// Also runs on a points change, which can arrive after enabling but before the first SetEvent,
// hence the null check.
void UITasksEventActions::SetupEventDetails() {
    if (!_gameEvent) return;
    const tasks_event::HeaderSprites sprites = tasks_event::HeaderSpritesOf(*_gameEvent);
    if (Image* background = _eventFullBackground.Get()) background->spriteName = sprites.fullBackground;
    if (Image* icon = _eventIcon.Get()) icon->spriteName = sprites.eventIcon;
    if (Image* token = _tokenIcon.Get()) token->spriteName = sprites.tokenIcon;
    // The prize bar takes only a UserGameEvent; for another kind it is handed null, so it does not
    // keep the previous event.
    if (UITasksEventPrizesStatus* prizes = _prizesStatus.Get())
        prizes->Set(dynamic_cast<UserGameEvent*>(_gameEvent.get()) != nullptr ? _gameEvent : nullptr);
}

void UITasksEventActions::ShowEventInformation() {
    if (_gameEvent) events_screens::OpenEventModalHowItWorks(_gameEvent, _gameEvent->Type, {}, "");
}

bool UITasksEventActions::InformationShown() const {
    const CanvasGroup* holder = _informationHolder.Get();
    return holder != nullptr && holder->Object().ActiveSelf();
}

void UITasksEventActions::ShowInformation() {
    event_information_panel::Show(_informationHolder, _infoButton);
}

void UITasksEventActions::HideInformation() {
    event_information_panel::Hide(_informationHolder, _infoButton);
}

void UITasksEventActions::OnEventPointsUpdated() {
    SetupEventDetails();
}

UITasksEventActions* UITasksEventActions::Build(SceneObject& row) {
    using namespace views;
    // Under the tasks row: the header at 235 below the row's centre, above the day tabs.
    SceneObject* bar = MakeRect("Tasks Actions", &row, {1040, 150}, {0, -235});
    // The bar stays inactive until its parts are in place: OnEnable hides the information pane and
    // Start wires the buttons, and both need the fields below to be filled.
    bar->SetActive(false);
    auto* actions = bar->AddComponent<UITasksEventActions>();
    Image* background = bar->AddComponent<Image>();
    background->color = Utils::HexToColor("1E1A14");
    actions->_eventFullBackground = Weak<Image>(background);
    actions->_eventIcon = Weak<Image>(Picture("Event Icon", bar, {60, 60}, {-480, -30}));
    actions->_tokenIcon = Weak<Image>(Picture("Token", bar, {44, 44}, {-490, 50}));
    actions->_infoButton = Weak<Button>(MakeButton("Info Button", bar, {70, 70}, {-400, -30}, "?", 30));
    actions->_prizesStatus =
        Weak<UITasksEventPrizesStatus>(UITasksEventPrizesStatus::Build(*bar, 3, kTasksBarWidth));

    // The information pane over the header, hidden until asked for.
    const event_information_panel::Parts information = event_information_panel::Build(bar, 130);
    actions->_informationBackgroundButton = information.background;
    actions->_informationLabel = information.label;
    actions->_informationHolder = information.holder;
    bar->SetActive(true);
    return actions;
}

void UITasksEventActions::InstallHook(DomainContext& context) {
    context.SetHook(UIEventDetails::KindHooks, UIEventDetails::KindPanel::TasksActions,
                    [](const UIEventDetails::KindCall& call) {
                        // The search includes inactive children, so a header that was switched off
                        // is found and reused instead of a second one being built.
                        UIEventListing* row = call.panel._tasksEventDetailsListing.Get();
                        if (row == nullptr) return;
                        auto* actions = row->Object().GetComponentInChildren<UITasksEventActions>(true);
                        if (actions == nullptr) actions = Build(row->Object());
                        // Activation comes first, so the subscription is in place before SetEvent
                        // replaces what the previous event left on the header.
                        actions->Object().SetActive(true);
                        actions->SetEvent(call.event, call.part);
                    });
}

}  // namespace bluegray
