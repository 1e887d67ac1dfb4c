/*
 * Shows the AvA event window and keeps its state area in step with the event's stage. Opening
 * subscribes to game events, selects the event tab and calls SetStatus, which picks the state
 * widget and starts the one-second Tick. Each tick hands the stage, the time left and the stage
 * seen before to ava_rules::Tick, and UpdateTimer carries out the answer on the texts, the event
 * tab's buttons and the loop itself. The reward badge runs on a routine of its own. Closing drops
 * the subscriptions and stops both routines.
 */
#include "ava/ui/ui_modal_ava_event_details.hpp"

#include <chrono>

#include <fmt/format.h>

#include "ava/ava_event_kind.hpp"
#include "ava/ui/ava_screen_rules.hpp"
#include "ava/ui/ui_ava_event_tab_content.hpp"
#include "ava/ui/ui_ava_rewards_tab.hpp"
#include "ava/ui/ui_ava_time_slots.hpp"
#include "ava/ui/ui_component_ava_status.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_close_window_button.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// Tags the metric with the event "ava"; without a game manager the tap goes unlogged.
void AvADetailsMetric(const char* name) {
    if (GameManager::HasInstance()) GameManager::Instance()->LogMetric(name, {{"event", "ava"}});
}

}  // namespace

void UIModalAvAEventDetails::OnEnable() {
    // The callbacks hold the modal weakly, so one that fires after the modal is gone finds null
    // and does nothing.
    const Weak<UIModalAvAEventDetails> self(this);
    const auto status = [self] {
        if (UIModalAvAEventDetails* modal = self.Get()) modal->SetStatus();
    };
    whileShown_.push_back(GameManagerEvents::OnAvAMatchmakingFinished.Subscribe(status));
    whileShown_.push_back(GameManagerEvents::OnAvABattleEnd.Subscribe(status));
    // A claim changes the number of rewards left to take, not the stage, so it refreshes the badge
    // and leaves the countdown running.
    whileShown_.push_back(GameManagerEvents::OnClaimedGameEventRewardsAction.Subscribe([self] {
        if (UIModalAvAEventDetails* modal = self.Get()) modal->SetNotificationDot();
    }));
    _selectedTab = ViewType::Event;
    SetStatus();
    // Set without notifying, so that the listeners do not run OnSelectTab and its scale effect on
    // opening; this is why SetTabContent is called directly below.
    if (Toggle* tab = _eventTab.Get()) tab->SetIsOnWithoutNotify(true);
    if (Toggle* tab = _rewardsTab.Get()) tab->SetIsOnWithoutNotify(false);
    SetTabContent();
    const auto& event = Game::Instance().AvAEvent;
    const auto& user = Game::Instance().m_User;
    const AvAStages::Type stage = event ? event->CurrentStage() : AvAStages::Type::Registration;
    // Without an event the stage counts as registration, but the chooser still needs a player in
    // an alliance. It and the description are settled at opening; the tick does not touch them.
    views::Show(_availabilitySelector,
                user && user->IsInAlliance() && stage == AvAStages::Type::Registration);
    views::SetText(_description, texts::Term(fmt::format("AvaEventDescription{}", AvAStageName(stage))));
    SetNotificationDot();
}

// Ends what OnEnable started. The reward dot is hidden here because its next count comes a second
// after opening, and the last visit's badge would show until then.
void UIModalAvAEventDetails::OnDisable() {
    whileShown_.clear();
    _selectedTab = ViewType::Event;
    ticking_ = false;
    timer_.Stop();
    badge_.Stop();
    views::Show(_rewardsNotificationDot, false);
    views::Show(_leaderboardNotificationDot, false);
}

// Shows the board together with the rankings button, or else the announced line, which is also the
// choice without an event. The countdown is stopped before it is started anew, so repeated calls
// from the events never leave two loops running.
void UIModalAvAEventDetails::SetStatus() {
    const auto& event = Game::Instance().AvAEvent;
    const bool stats = event && event->CanSeeActiveBattleStats();
    views::Show(_rankings, stats);
    views::Show(_avaStatus, stats);
    views::Show(_avaAnnouncedStatus, !stats);
    const ava::AvAEventKind* kind = ava::CurrentAvAKind();
    // The dot is a child of the rankings button, so it can be seen only while that button is
    // shown.
    views::Show(_leaderboardNotificationDot,
                kind != nullptr && kind->UserPrizes && kind->UserPrizes->HasClaimableLeaderBoardPrize());
    timer_.Stop();
    if (!event || !Object().ActiveInHierarchy()) return;
    ticking_ = true;
    timer_ = StartRoutine(Tick());
}

// Updates before the first wait, so the text is filled at opening and not a second later.
// UpdateTimer ends the loop by clearing ticking_, which is read straight after it.
Routine UIModalAvAEventDetails::Tick() {
    while (true) {
        UpdateTimer();
        if (!ticking_) co_return;
        co_await WaitSeconds{1.0};
    }
}

void UIModalAvAEventDetails::UpdateTimer() {
    const auto& event = Game::Instance().AvAEvent;
    if (!event) {
        ticking_ = false;
        return;
    }
    const AvAStages::Type stage = event->CurrentStage();
    const auto end = event->Stages.EndOf(stage);
    // Seconds left in the stage, measured against Clock::ServerNow. An end 90 seconds ahead gives
    // 90, so the rules below are told the stage still runs; a stage without an end gets -1 and
    // counts as over.
    const double left = end ? std::chrono::duration<double>(*end - Clock::ServerNow()).count() : -1;
    const std::string countdown =
        fmt::format("{} {}", texts::Term(fmt::format("AvaEventStageTimer{}", AvAStageName(stage))),
                    Utils::FormatTime(left));
    // At this point _currentStage still holds the stage from an earlier tick, which lets the rules
    // compare old and new. It must not be updated before this call.
    const ava_rules::StateTick tick =
        ava_rules::Tick(stage, _currentStage, left < 0, event->CanSeeActiveBattleStats(stage),
                        event->HasEventPass, event->AllianceRegistered, event->AllianceMatched);
    // Once hidden here, both widgets stay so until SetStatus runs again, at the next opening or on
    // the matchmaking-finished or battle-end event.
    if (tick.hideBoth) {
        views::Show(_avaStatus, false);
        views::Show(_avaAnnouncedStatus, false);
    }
    if (tick.refreshRegisterButton)
        if (UIAvAEventTabContent* tab = _eventView.Get()) tab->SetRegisterButton();
    if (tick.refreshBattlefieldButton)
        if (UIAvAEventTabContent* tab = _eventView.Get()) tab->SetBattlefieldButton();
    using Line = ava_rules::StateTick::Line;
    UIComponentAvAStatus* board = _avaStatus.Get();
    UIComponentAvAAnnouncedStatus* announced = _avaAnnouncedStatus.Get();
    switch (tick.line) {
        // The board's line wraps the time in bold red tags; the announced line takes the plain
        // countdown built above.
        case Line::BoardCountdown:
            if (board != nullptr)
                board->SetTime(
                    fmt::format("{} <b><color=red>{}</color></b>",
                                texts::Term(fmt::format("AvaEventStageTimer{}", AvAStageName(stage))),
                                Utils::FormatTime(left)));
            break;
        case Line::BoardText:
            if (board != nullptr) board->SetTime(texts::Term(tick.term));
            break;
        case Line::AnnouncedCountdown:
            if (announced != nullptr) announced->SetTime(countdown);
            break;
        case Line::AnnouncedText:
            if (announced != nullptr) announced->SetTimeAndHideText(texts::Term(tick.term));
            break;
        case Line::Nothing:
            break;
    }
    // With keepStage the old value stays, so the next tick compares against the same earlier stage
    // again.
    if (!tick.keepStage) _currentStage = stage;
    if (tick.stop) ticking_ = false;
}

void UIModalAvAEventDetails::SetTabContent() {
    views::Show(_eventView, _selectedTab == ViewType::Event);
    views::Show(_rewardsView, _selectedTab == ViewType::Rewards);
}

// Reached from the toggle listeners when a tab goes on. The view is stored first because
// SetTabContent reads _selectedTab.
void UIModalAvAEventDetails::OnSelectTab(ViewType view) {
    _selectedTab = view;
    Toggle* toggle = (view == ViewType::Event ? _eventTab : _rewardsTab).Get();
    if (toggle != nullptr) Utils::ScaleTarget(toggle->Object());
    SetTabContent();
}

// Restarts the wait on each call, so claims in quick succession lead to one recount: with claims
// at 0 and 0.4 seconds the first routine is stopped and the count is taken at 1.4.
void UIModalAvAEventDetails::SetNotificationDot() {
    badge_.Stop();
    if (Object().ActiveInHierarchy()) badge_ = StartRoutine(Badge());
}

Routine UIModalAvAEventDetails::Badge() {
    // The count is read after the wait, so it reflects the rewards at that moment. With no kind it
    // is 0 and the dot is hidden, its text along with it.
    co_await WaitSeconds{1.0};
    const ava::AvAEventKind* kind = ava::CurrentAvAKind();
    const std::int32_t count = kind != nullptr ? kind->GetClaimableRewardsCount() : 0;
    views::Show(_rewardsNotificationDot, count > 0);
    if (count > 0) views::SetText(_rewardsNotificationText, std::to_string(count));
}

// ---- the layout

SceneObject* UIModalAvAEventDetails::Build(SceneObject& parent) {
    using namespace views;
    auto* modal = BuildPopupRoot<UIModalAvAEventDetails>(parent);
    SceneObject* root = &modal->Object();
    SceneObject* body = MakeRect("Body", root, {1000, 1700});
    body->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    Text* title = Label("Title", body, {700, 70}, {0, 790}, 38, Utils::HexToColor("FFCE54"));
    Localize(title, "AvaEventTitle");
    Button* close = MakeButton("Close", body, {90, 90}, {440, 790}, "X");
    close->Object().AddComponent<UICloseWindowButton>();
    modal->_closeButton = Weak<Button>(close);
    Button* info = MakeButton("Info", body, {80, 80}, {-450, 790}, "?");
    modal->_infoButton = Weak<Button>(info);
    const Weak<UIModalAvAEventDetails> self(modal);
    info->onClick.AddPersistentListener([] {
        AvADetailsMetric("tapEventInfo");
        Ports::Get<EventKindsPort>().OpenEventModalHowItWorks(Game::Instance().AvAEvent, "ava", {}, "");
    });

    // The state area: the announced line or the score board.
    SceneObject* state = MakeRect("State", body, {960, 200}, {0, 640});
    SceneObject* announcedObject = Stretched("Announced", state);
    // Kept inactive until both texts are assigned, so the component is not enabled while its
    // fields are still empty.
    announcedObject->SetActive(false);
    auto* announced = announcedObject->AddComponent<UIComponentAvAAnnouncedStatus>();
    announced->_startsInTimer = Weak<Text>(Label("Starts In", announcedObject, {900, 50}, {0, 30}, 28));
    Text* note = Label("Registered", announcedObject, {900, 44}, {0, -30}, 24, Utils::HexToColor("7CD34A"));
    Localize(note, "AvaEventAllianceRegistered");
    announced->_allianceRegisteredText = Weak<Text>(note);
    announcedObject->SetActive(true);
    modal->_avaAnnouncedStatus = Weak<UIComponentAvAAnnouncedStatus>(announced);
    modal->_avaStatus = Weak<UIComponentAvAStatus>(BuildAvAStatus(*state, false));

    Button* rankings = MakeButton("Rankings", body, {260, 70}, {340, 505}, TermKey{"Rankings"}, 26);
    modal->_rankings = Weak<Button>(rankings);
    rankings->onClick.AddPersistentListener([] {
        AvADetailsMetric("tapEventRankings");
        // A copy of the shared pointer is moved on, so the game's own AvAEvent stays set. It is
        // read at the tap, not when the modal is built.
        std::shared_ptr<GameEvent> event = Game::Instance().AvAEvent;
        Ports::Get<EventKindsPort>().OpenEventRankingsModal(GameEvent::EventScope::AvA, std::move(event));
    });
    Image* rankingsDot = Picture("Badge", &rankings->Object(), {30, 30}, {115, 25}, "red_dot");
    rankingsDot->color = Utils::HexToColor("C0392B");
    modal->_leaderboardNotificationDot = Weak<SceneObject>(&rankingsDot->Object());
    views::Show(modal->_leaderboardNotificationDot, false);

    Text* description = Label("Description", body, {640, 80}, {-150, 505}, 22);
    // The text differs by stage and language, so its size may shrink from 22 down to 12 to fit the
    // 640 by 80 box.
    description->enableAutoSizing = true;
    description->fontSizeMin = 12;
    description->fontSizeMax = 22;
    modal->_description = Weak<Text>(description);

    // The tabs.
    SceneObject* tabs = MakeRect("Tabs", body, {960, 80}, {0, 420});
    auto* group = tabs->AddComponent<ToggleGroup>();
    Toggle* eventTab = MakeToggle("Event Tab", tabs, {460, 76}, {-240, 0}, TermKey{"AvaEventTabEvent"});
    Toggle* rewardsTab = MakeToggle("Rewards Tab", tabs, {460, 76}, {240, 0}, TermKey{"AvaEventTabRewards"});
    eventTab->SetGroup(group);
    rewardsTab->SetGroup(group);
    modal->_eventTab = Weak<Toggle>(eventTab);
    modal->_rewardsTab = Weak<Toggle>(rewardsTab);
    // A switch turns one toggle off and the other on; testing the new value lets just the one
    // going on act, so OnSelectTab runs once per switch.
    eventTab->onValueChanged.AddPersistentListener([self](bool on) {
        if (UIModalAvAEventDetails* m = self.Get(); m != nullptr && on) m->OnSelectTab(ViewType::Event);
    });
    rewardsTab->onValueChanged.AddPersistentListener([self](bool on) {
        if (UIModalAvAEventDetails* m = self.Get(); m != nullptr && on) m->OnSelectTab(ViewType::Rewards);
    });
    Image* dot = Picture("Badge", &rewardsTab->Object(), {40, 40}, {210, 28}, "red_dot");
    dot->color = Utils::HexToColor("C0392B");
    modal->_rewardsNotificationDot = Weak<SceneObject>(&dot->Object());
    modal->_rewardsNotificationText = Weak<Text>(Label("Count", &dot->Object(), {40, 40}, {}, 22));
    dot->Object().SetActive(false);

    SceneObject* views = MakeRect("Views", body, {960, 760}, {0, -10});
    modal->_eventView = Weak<UIAvAEventTabContent>(UIAvAEventTabContent::Build(*views));
    modal->_rewardsView = Weak<UIAvARewardsTabContent>(UIAvARewardsTabContent::Build(*views));
    modal->_availabilitySelector = Weak<UIAvAUserAvailabilitySelector>(
        UIAvAUserAvailabilitySelector::Build(*body, {960, 300}, {0, -620}));
    return root;
}

}  // namespace bluegray
