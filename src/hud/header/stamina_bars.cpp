/*
 * Shows the hero's stamina in two bars, one with amounts, a refill button and a tooltip, the other
 * a plain fill. Both read the model anew at each paint and repaint on the stamina refresh event.
 * Below full they also run a timer, every second for the first and every minute for the second,
 * which the paint method stops once the bar is full. The second bar starts its timer from a
 * routine that first waits for the game to load.
 */
#include "hud/header/stamina_bars.hpp"

#include <algorithm>

#include "core/game/game_manager.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/items_windows.hpp"
#include "model/state/game.hpp"
#include "platform/localization/localization.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/tooltips.hpp"

namespace bluegray {
namespace {

// The pointer is borrowed from the model, so callers fetch it again each time instead of storing
// it.
const HeroStamina* Stamina() {
    const auto& heroes = Game::Instance().HeroHandler;
    return heroes && heroes->Stamina ? heroes->Stamina.get() : nullptr;
}

std::string StaminaTerm(std::string_view key) {
    return Localization::Instance().Get(key);
}

constexpr std::int32_t kHeroStaminaItems = 5;  // the resources window's item category of stamina items

}  // namespace

namespace stamina_bars {

// A capacity of 0 counts as full, which also keeps the timers from starting. The ratio may exceed
// 1; the paint methods cap the fill.
float Ratio(const HeroStamina& stamina) {
    if (stamina.Capacity == 0) return 1.0f;
    return static_cast<float>(static_cast<double>(stamina.Amount()) / static_cast<double>(stamina.Capacity));
}

std::string TimeToFull(const HeroStamina& stamina) {
    // Production is divided down to whole units per second: 7200 gives 2, so going from 40 to 100
    // takes 60 / 2 = 30 seconds.
    const std::uint32_t rate = stamina.Production / 3600u;
    const std::uint32_t amount = stamina.Amount();
    // Keeps the unsigned subtraction below from wrapping when the amount is over capacity, and the
    // division from meeting a rate of 0. The amount is read once so that test and subtraction
    // agree.
    if (amount >= stamina.Capacity || rate == 0) return Utils::FormatTime(0.0);
    return Utils::FormatTime(static_cast<double>((stamina.Capacity - amount) / rate));
}

std::string TooltipBody(const HeroStamina& stamina) {
    return StaminaTerm("staminaRecoverySpeedBoosterTitle") + ": " +
           std::to_string(stamina.Production / 3600u) + " / " + StaminaTerm("Second") + "\n" +
           StaminaTerm("FullStaminaRecovery") + ": " + TimeToFull(stamina);
}

}  // namespace stamina_bars

// ---- stamina bar

void UIComponentStaminaBar::Awake() {
    if (Button* b = _addStaminaButton.Get()) b->onClick.AddListener([this] { GetMoreStamina(); });
    if (Button* b = _staminaTooltipButton.Get()) b->onClick.AddListener([this] { ShowTooltip(); });
}

void UIComponentStaminaBar::OnEnable() {
    pushes_ = GameManager::OnRefreshPlayerStamina.Subscribe([this] { SetStaminaBarUi(); });
    SetStaminaBarUi();
    const HeroStamina* stamina = Stamina();
    // Checked after the first paint, so a bar that is already full gets no timer.
    if (stamina != nullptr && stamina_bars::Ratio(*stamina) < 1.0f) {
        _staminaObservable = Interval(
            1.0, [this](std::int64_t) { SetStaminaBarUi(); },
            TimerOptions{TimeMode::Unscaled, true, &Object(), true});
    }
}

void UIComponentStaminaBar::OnDisable() {
    pushes_ = {};
    _staminaObservable = {};
}

void UIComponentStaminaBar::OnDestroy() {
    OnDisable();
}

void UIComponentStaminaBar::SetStaminaBarUi() {
    const HeroStamina* stamina = Stamina();
    if (stamina == nullptr) return;
    const float ratio = stamina_bars::Ratio(*stamina);
    // Ends the timer, possibly from within its own tick, as soon as there is nothing left to
    // recover.
    if (ratio >= 1.0f) _staminaObservable = {};
    if (Text* label = _staminaValue.Get()) {
        // The label shows the true amount even above capacity, while the fill stops at 1: 150 of
        // 120 reads as such beside a full bar.
        label->text = Utils::FormatNumber(static_cast<std::uint64_t>(stamina->Amount())) + " / " +
                      Utils::FormatNumber(static_cast<std::uint64_t>(stamina->Capacity));
    }
    if (Image* bar = _staminaBar.Get()) bar->fillAmount = std::min(ratio, 1.0f);
}

void UIComponentStaminaBar::GetMoreStamina() {
    UIWindow::ShowClean(nullptr, false, false);
    if (ServiceLocator::Has<ScreenManager>()) {
        items_windows::OpenResourcesWindow(static_cast<ItemCategoryTypeNames>(kHeroStaminaItems), 0);
    }
}

std::string UIComponentStaminaBar::CalculateStaminaTimeToFull() const {
    const HeroStamina* stamina = Stamina();
    return stamina != nullptr ? stamina_bars::TimeToFull(*stamina) : Utils::FormatTime(0.0);
}

void UIComponentStaminaBar::ShowTooltip() {
    Button* button = _staminaTooltipButton.Get();
    const HeroStamina* stamina = Stamina();
    if (button == nullptr || stamina == nullptr) return;
    // The texts are set at each tap, before showing, so the time to full is that of the tap.
    TooltipTrigger& trigger =
        SetTextTooltipOptions(button->Object(), "CleanSimpleTitle", TooltipPosition::Above);
    trigger.SetText("TitleText", StaminaTerm("Stamina"));
    trigger.SetText("BodyText", stamina_bars::TooltipBody(*stamina));
    trigger.ShowTooltip();
}

// ---- avatar stamina bar

void UIComponentAvatarStaminaBar::Start() {
    // OnEnable only paints; the first timer comes from this routine.
    StartRoutine(ShowAvatarStaminaBar());
}

void UIComponentAvatarStaminaBar::OnEnable() {
    pushes_ = GameManager::OnRefreshPlayerStamina.Subscribe([this] { RefreshStaminaAvatarBar(); });
    SetAvatarStaminaBarUi();
}

void UIComponentAvatarStaminaBar::OnDisable() {
    pushes_ = {};
    _staminaObservable = {};
}

void UIComponentAvatarStaminaBar::OnDestroy() {
    OnDisable();
}

void UIComponentAvatarStaminaBar::RefreshStaminaAvatarBar() {
    if (Object().ActiveInHierarchy()) StartRoutine(ShowAvatarStaminaBar());
}

Routine UIComponentAvatarStaminaBar::ShowAvatarStaminaBar() {
    while (!Game::Instance().GameLoaded) co_await NextFrame{};
    // Looked up only after the wait, since the model may hold no stamina before loading ends.
    const HeroStamina* stamina = Stamina();
    if (stamina != nullptr && stamina_bars::Ratio(*stamina) < 1.0f) {
        // Several runs can overlap, as each refresh event starts one; stopping the old timer first
        // leaves a single one.
        _staminaObservable = {};
        _staminaObservable = Interval(
            60.0, [this](std::int64_t) { SetAvatarStaminaBarUi(); },
            TimerOptions{TimeMode::Unscaled, true, &Object(), true});
    }
    // Also needed at full stamina, where this call stops a timer left from an earlier run.
    SetAvatarStaminaBarUi();
}

void UIComponentAvatarStaminaBar::SetAvatarStaminaBarUi() {
    const HeroStamina* stamina = Stamina();
    if (stamina == nullptr) return;
    const float ratio = stamina_bars::Ratio(*stamina);
    if (ratio >= 1.0f) _staminaObservable = {};
    if (Image* bar = _staminaBar.Get()) bar->fillAmount = std::min(ratio, 1.0f);
}

}  // namespace bluegray
