/*
 * Puts one queue timer on a bar and keeps it current until it runs out. A typed Set picks the
 * icon, stores the timer in _timer and, unless a null training timer or a failed condition hides
 * the bar, ends in the plain Set, which switches the bar, writes the description and calls
 * RefreshView. RefreshView starts the one-second interval whose ticks reach UpdateSlider, and
 * redraws the button. CanRequestHelp decides both how the button looks and what a press does, so
 * the two follow one rule.
 */
#include "ui/widgets/ui_component_timer_progress.hpp"

#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/components_color_library.hpp"
#include "ui/ports/alliance_help_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/research_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// An empty pointer matches no type, since dynamic_cast of null gives null; a class derived from T
// matches as well.
template <typename T>
bool Is(const std::shared_ptr<QueueTimer>& timer) {
    return dynamic_cast<const T*>(timer.get()) != nullptr;
}

}  // namespace

void UIComponentTimerProgress::Awake() {
    if (Button* button = _actionButton.Get()) {
        // The listener holds the bar weakly: a press after the bar is gone finds null and does
        // nothing.
        const Weak<UIComponentTimerProgress> self(this);
        button->onClick.AddPersistentListener([self] {
            if (UIComponentTimerProgress* bar = self.Get()) bar->OnClickSpeedup();
        });
    }
}

// _timer is kept, but enabling the bar again does not restart the interval; a Set or RefreshView
// call does.
void UIComponentTimerProgress::OnDisable() {
    _timerObservable.Dispose();
    _isAvAHospital = false;
}

const ComponentsColorLibrary& UIComponentTimerProgress::Colors() const {
    return _colorLibrary ? *_colorLibrary : ComponentsColorLibrary::Instance();
}

void UIComponentTimerProgress::SetIcon(const char* sprite) {
    if (Image* icon = _icon.Get()) {
        icon->atlasName = kIconAtlas;
        icon->spriteName = sprite;
    }
}

// Null is handled here because the icon depends on a field of the timer. The other typed overloads
// need no such test: with null they reach a Set that hides the bar.
void UIComponentTimerProgress::Set(std::shared_ptr<TrainTroopsTimer> timer) {
    if (!timer) {
        _timer.reset();
        Object().SetActive(false);
        return;
    }
    // IsUpgrade is read before the move below, which leaves `timer` empty.
    SetIcon(timer->IsUpgrade ? "upgrade_troops_icon" : "train_icon");
    _timer = std::move(timer);
    Set();
}

void UIComponentTimerProgress::Set(std::shared_ptr<ResearchTimer> timer) {
    SetIcon("research_icon");
    _timer = std::move(timer);
    // The bar shows for exactly one available queue; with 0 or 2 it is hidden, although the timer
    // is already stored and Timer() returns it.
    Set(Ports::Get<ResearchPort>().AvailableResearchesQueues() == 1);
}

void UIComponentTimerProgress::Set(std::shared_ptr<AllianceResearchTimer> timer) {
    SetIcon("alliance_research_general");
    _timer = std::move(timer);
    Set();
}

void UIComponentTimerProgress::Set(std::shared_ptr<HealTroopsTimer> timer, bool isAvAHospital) {
    SetIcon(isAvAHospital ? "ava_heal_troops" : "heal_icon");
    // Stored before Set runs, because Set reaches CanRequestHelp through RefreshView and
    // UpdateButtons, and that reads the flag.
    _isAvAHospital = isAvAHospital;
    _timer = std::move(timer);
    Set();
}

void UIComponentTimerProgress::Set(std::shared_ptr<DailyQuestTimer> timer) {
    SetIcon("quest_icon");
    _timer = std::move(timer);
    Set();
}

void UIComponentTimerProgress::Set(std::shared_ptr<AllianceQuestTimer> timer) {
    SetIcon("quest_icon");
    _timer = std::move(timer);
    Set();
}

void UIComponentTimerProgress::Set(std::shared_ptr<VipQuestTimer> timer) {
    SetIcon("quest_icon");
    _timer = std::move(timer);
    Set();
}

void UIComponentTimerProgress::Set(bool extraCondition) {
    if (extraCondition) {
        Set();
    } else {
        Object().SetActive(false);
    }
}

void UIComponentTimerProgress::Set() {
    // The object is switched first: hiding runs OnDisable, which ends a running interval, and
    // showing makes the owner active before RefreshView ties a new interval to it with
    // stopOnDisable.
    Object().SetActive(_hasActiveTimer());
    // Written on each call, not just for alliance research, so the button comes back when the same
    // bar is given another kind of timer.
    if (Button* button = _actionButton.Get()) button->Object().SetActive(!Is<AllianceResearchTimer>(_timer));
    if (_hasActiveTimer()) {
        if (Text* description = _sliderDescription.Get()) description->text = GetDescription();
    }
    RefreshView();
}

// Covers the types that the Set overloads accept. A new overload needs its timer type here too, or
// its bar shows an empty description.
std::string UIComponentTimerProgress::GetDescription() const {
    if (!_timer) return {};
    if (Is<ResearchTimer>(_timer) || Is<HealTroopsTimer>(_timer) || Is<TrainTroopsTimer>(_timer) ||
        Is<DailyQuestTimer>(_timer) || Is<AllianceQuestTimer>(_timer) || Is<VipQuestTimer>(_timer) ||
        Is<AllianceResearchTimer>(_timer)) {
        return _timer->Description();
    }
    return {};
}

// Also runs when a help request is answered, to redraw the button. With no time left it returns
// early and touches neither the interval nor the button.
void UIComponentTimerProgress::RefreshView() {
    if (!_timer || _timer->TimeLeft() <= 0) return;
    // Ends the previous interval, so repeated calls do not leave several ticking at once.
    _timerObservable.Dispose();
    const Weak<UIComponentTimerProgress> self(this);
    TimerOptions options;
    options.time = TimeMode::Unscaled;
    // Fills the slider and the countdown at the start instead of a second later.
    options.tickAtStart = true;
    options.owner = &Object();
    options.stopOnDisable = true;
    _timerObservable = Interval(
        1.0,
        [self](std::int64_t tick) {
            if (UIComponentTimerProgress* bar = self.Get()) bar->UpdateSlider(tick);
        },
        options);
    // The ticks do not redraw the button, so a change in the help state shows only after another
    // RefreshView or UpdateButtons.
    UpdateButtons();
}

void UIComponentTimerProgress::UpdateButtons() {
    const ComponentsColorLibrary& colors = Colors();
    const bool help = CanRequestHelp();
    if (Text* caption = _actionButtonText.Get())
        caption->text = Localization::Instance().Get(help ? "Help" : "SpeedUp");
    if (Button* button = _actionButton.Get()) {
        if (Graphic* graphic = button->targetGraphic.Get())
            graphic->color = help ? colors.orangeButton : colors.blueButton;
    }
    if (Slider* slider = _slider.Get()) {
        if (RectTransform* fill = slider->fillRect.Get()) {
            if (Image* image = fill->Object().GetComponent<Image>()) image->color = colors.blueSlider;
        }
    }
}

// Reads everything from the timer and ignores the tick number, so a late or skipped tick causes no
// drift.
void UIComponentTimerProgress::UpdateSlider(std::int64_t /*notUsed*/) {
    if (!_timer || _timer->TimeLeft() < 1) {
        // Hiding runs OnDisable, which disposes the very interval this call came from.
        Object().SetActive(false);
        return;
    }
    const std::int32_t timeLeft = _timer->TimeLeft();
    const std::int32_t realTime = _timer->RealTime();
    // With a real time of 600 and 150 left, the fill is (600 - 150) / 600 = 0.75; it grows towards
    // 1 as the time runs out.
    if (Slider* slider = _slider.Get()) {
        // A timer without a known duration shows as just started rather than dividing by zero.
        const float progress =
            realTime > 0 ? static_cast<float>(static_cast<double>(realTime - timeLeft) / realTime) : 0.0f;
        slider->SetValue(progress);
    }
    if (Text* label = _sliderTimer.Get()) label->text = Utils::FormatTime(static_cast<double>(timeLeft));
}

bool UIComponentTimerProgress::CanRequestHelp() const {
    const auto& user = Game::Instance().m_User;
    const bool inAlliance = user && user->IsInAlliance();
    return inAlliance && _timer && !_timer->isHelpRequested() && _canRequest() && !_isAvAHospital;
}

void UIComponentTimerProgress::OnClickSpeedup() {
    if (!_timer) return;
    // Asked again at the press, as the alliance membership or the request may have changed since
    // the button was drawn.
    if (CanRequestHelp()) {
        const Weak<UIComponentTimerProgress> self(this);
        Ports::Get<AllianceHelpPort>().RequestHelp(_timer, [self] {
            if (UIComponentTimerProgress* bar = self.Get()) bar->RefreshView();
        });
        return;
    }
    // Handed over before the screen opens, because ShowScreen carries no timer.
    Ports::Get<ItemsPort>().SetSpeedupTimer(_timer);
    if (ScreenManager* screens = ScreenManager::Instance()) {
        // A KeyNotFoundError ends in a log entry instead of leaving the click handler.
        try {
            screens->ShowScreen(kSpeedUpsScreen, true);
        } catch (const KeyNotFoundError& e) {
            log::Error("the speed-ups cannot open: {}", e.what());
        }
    } else {
        log::Warn("the speed-ups cannot open: there is no screen manager");
    }
}

// Tests the type alone. Training and quest timers are not listed, so their button opens the
// speed-ups.
bool UIComponentTimerProgress::_canRequest() const {
    return Is<HealTroopsTimer>(_timer) || Is<UpgradeBuildingTimer>(_timer) || Is<ResearchTimer>(_timer) ||
           Is<UpgradeHeroEquipmentTimer>(_timer);
}

bool UIComponentTimerProgress::_hasActiveTimer() const {
    return _timer && _timer->TimeLeft() > 0;
}

UIComponentTimerProgress* UIComponentTimerProgress::Build(const std::string& name, SceneObject* parent,
                                                          Vector2 at) {
    SceneObject* bar = views::MakeRect(name, parent, {960, 120}, at);
    // Inactive until the references are set, because Awake reads _actionButton to attach the
    // click.
    bar->SetActive(false);
    auto* progress = bar->AddComponent<UIComponentTimerProgress>();
    // The slider and its texts begin right of the icon (which ends at -385), left of the button.
    progress->_slider = Weak<Slider>(views::MakeSlider("Slider", bar, {600, 30}, {-80, -20}));
    progress->_sliderDescription = Weak<Text>(views::Label("Description", bar, {600, 40}, {-80, 30}));
    progress->_sliderTimer = Weak<Text>(views::Label("Timer", bar, {300, 40}, {-80, -20}));
    progress->_icon = Weak<Image>(views::Picture("Icon", bar, {90, 90}, {-430, 0}));
    // Spans 240 to 460: right of the slider, which ends at 220, and inside the bar's edge at 480.
    Button* action = views::MakeButton("Action", bar, {220, 90}, {350, 0}, "");
    progress->_actionButton = Weak<Button>(action);
    progress->_actionButtonText = Weak<Text>(views::Caption(action));
    return progress;
}

}  // namespace bluegray
