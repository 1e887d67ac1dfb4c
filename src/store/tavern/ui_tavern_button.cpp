/*
 * Shows on the tavern building how long until the next chest is ready, and a shaking marker while
 * one is free. One ticker runs while the button is enabled: with _timeLeft above zero it counts
 * down through UpdateTimer, otherwise it has SetTavernTimer look at the chests again. Both paths
 * end up in CheckForFreeChest, which starts or stops the marker. OnDisable stops the ticker, the
 * shaking and the running tween, and OnEnable sets the countdown up again from the server time.
 */
#include "store/tavern/ui_tavern_button.hpp"

#include <algorithm>
#include <chrono>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/tavern/tavern_chests.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// Returns copies of the chests worth counting down to; the list is empty before there is a tavern
// state. Every date in it lies strictly after `currentTime`, so the wait SetTavernTimer computes
// is above zero.
std::vector<TavernChestState> UITavernButton::GetTimers(Clock::TimePoint currentTime) {
    std::vector<TavernChestState> waiting;
    const Game& game = Game::Instance();
    if (!game.TavernState) return waiting;
    for (const auto& [kind, chest] : game.TavernState->Chests) {
        if (!chest || chest->AvailableDate <= currentTime) continue;
        // A mystery chest counts whenever its date is ahead, a secret chest only while free
        // openings remain today: with 5 of 5 opened, it is left out.
        if (kind == TavernState::ChestKind::Mystery ||
            (kind == TavernState::ChestKind::Secret && chest->OpenedCount < chest->DailyCount))
            waiting.push_back(*chest);
    }
    return waiting;
}

void UITavernButton::OnEnable() {
    SetTavernTimer();
    // One ticker while the button is shown: the countdown while a chest waits, else a look at the
    // chests (a chest the push or an opening changed, the game finishing its load).
    const Weak<UITavernButton> self(this);
    // Without `tickAtStart`, as SetTavernTimer has just done the first look.
    TimerOptions options;
    options.owner = &Object();
    options.stopOnDisable = true;
    countdown_ = Interval(
        1.0,
        [self](std::int64_t) {
            UITavernButton* button = self.Get();
            if (button == nullptr) return;
            if (button->_timeLeft > 0) {
                button->UpdateTimer();
            } else {
                button->SetTavernTimer();
            }
        },
        options);
}

void UITavernButton::OnDisable() {
    countdown_.Dispose();
    StopIndicator();
}

// Works out the countdown afresh from the chests and the server clock. The earliest date wins, and
// with no chest waiting _timeLeft stays 0, which hides the holder and makes the ticker come back
// here every second.
void UITavernButton::SetTavernTimer() {
    _timeLeft = 0;
    const Clock::TimePoint now = Clock::ServerNow();
    std::vector<TavernChestState> waiting = GetTimers(now);
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const auto& a, const auto& b) { return a.AvailableDate < b.AvailableDate; });
    if (!waiting.empty())
        _timeLeft = std::chrono::duration<double>(waiting.front().AvailableDate - now).count();
    views::Show(timerHolder, _timeLeft > 0);
    if (_timeLeft > 0) views::SetText(timer, Utils::FormatTime(_timeLeft));
    CheckForFreeChest();
}

// Takes one second off per tick without reading the clock, so 2.5 goes to 1.5, 0.5 and then below
// zero, where SetTavernTimer measures again and picks the next waiting chest.
void UITavernButton::UpdateTimer() {
    _timeLeft -= 1;
    if (_timeLeft <= 0) {
        _timeLeft = 0;
        SetTavernTimer();
        return;
    }
    CheckForFreeChest();
    views::SetText(timer, Utils::FormatTime(_timeLeft));
}

void UITavernButton::CheckForFreeChest() {
    // Nothing shows before the game is loaded or while the tutorial runs; the next tick looks again.
    const Game& game = Game::Instance();
    if (!game.GameLoaded || Ports::Get<TutorialPort>().IsTutorialActive()) return;
    bool anyFree = false;
    if (game.TavernState) {
        for (const auto& [kind, chest] : game.TavernState->Chests)
            anyFree = anyFree || (chest && chest->IsAvailableFree());
    }
    if (anyFree) {
        // A punch still running is left alone: restarting the interval ticks at once, and Animate
        // would then cut the punch short.
        if (seq && seq->IsActive()) return;
        views::Show(freeIndicator, true);
        shaking_.Dispose();
        const Weak<UITavernButton> self(this);
        TimerOptions options;
        options.owner = &Object();
        options.stopOnDisable = true;
        options.tickAtStart = true;
        shaking_ = Interval(
            5.0,
            [self](std::int64_t) {
                if (UITavernButton* button = self.Get()) button->Animate();
            },
            options);
        return;
    }
    StopIndicator();
}

// Can be called repeatedly, as happens on each tick without a free chest: after the first call
// there is no tween left to kill.
void UITavernButton::StopIndicator() {
    views::Show(freeIndicator, false);
    shaking_.Dispose();
    if (seq) {
        seq->Kill(true);
        seq.reset();
    }
}

void UITavernButton::Animate() {
    if (seq) seq->Kill(true);
    SceneObject* indicator = freeIndicator.Get();
    auto* rect = indicator != nullptr ? indicator->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // Puts the size back to normal before the new punch, so that scaling left by the previous one
    // doesn't build up.
    rect->localScale = Vector3::One();
    seq = PunchScale(*rect, {0.4f, 0.4f, 0}, 0.5f, 2);
    seq->SetLoops(3, LoopType::Yoyo);
}

// The metric is skipped when there is no game manager, but the window opens either way.
void UITavernButton::OnOpenTavernWindow() {
    if (GameManager* controller = GameManager::Instance()) controller->LogMetric("tapCityTavernButton");
    tavern::OpenTavernWindow();
}

// Adds the button to an existing building object, with the timer and the marker hidden until there
// is something to show. Sprite and tap are set up only if the building already has an Image and a
// Button; neither is created here.
UITavernButton* UITavernButton::Attach(SceneObject& building) {
    using namespace views;
    auto* button = building.AddComponent<UITavernButton>();
    SceneObject* holder = MakeRect("Timer Holder", &building, {240, 44}, {0, -60});
    holder->AddComponent<Image>()->color = Color{0, 0, 0, 0.75f};
    button->timer = Weak<Text>(Label("Timer", holder, {230, 40}, {}, 26));
    button->timerHolder = Weak<SceneObject>(holder);
    holder->SetActive(false);
    Image* indicator = Picture("Free Indicator", &building, {60, 60}, {100, 60}, "notification_icon");
    indicator->color = Color{1, 0.3f, 0.2f, 1};
    button->freeIndicator = Weak<SceneObject>(&indicator->Object());
    indicator->Object().SetActive(false);
    if (Image* image = building.GetComponent<Image>()) image->spriteName = "tavern_building";
    if (Button* tap = building.GetComponent<Button>()) {
        const Weak<UITavernButton> self(button);
        tap->onClick.AddPersistentListener([self] {
            if (UITavernButton* b = self.Get()) b->OnOpenTavernWindow();
        });
    }
    return button;
}

}  // namespace bluegray
