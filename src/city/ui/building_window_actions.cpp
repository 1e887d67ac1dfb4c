/*
 * Wraps the screen manager for the building windows, looking it up on each call so that a missing
 * manager turns a call into a no-op or a false answer. Hiding happens at once, except behind a
 * popup, where a routine on the game controller's host waits for the popup to go first.
 */
#include "city/ui/building_window_actions.hpp"

#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::building_windows {

ScreenManager* Screens() {
    return ScreenManager::Find();
}

bool ShowScreen(const std::string& name, bool force) {
    ScreenManager* screens = Screens();
    if (screens == nullptr || !screens->HasScreen(name)) {
        log::Warn("[city] no screen \"{}\" to show", name);
        return false;
    }
    screens->ShowScreen(name, force);
    return true;
}

void HideTop() {
    if (ScreenManager* screens = Screens()) screens->Hide();
}

void HideTopBehindPopup() {
    ScreenManager* screens = Screens();
    if (screens == nullptr) return;
    // The wait needs an active host to run on; without one the hide happens immediately.
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr || !host->IsActiveAndEnabled()) {
        screens->Hide();
        return;
    }
    const Weak<BaseScreen> popup = screens->Current;
    const Weak<ScreenManager> manager(screens);
    // The handles are parameters, not captures, because the coroutine outlives this lambda object;
    // parameters are kept in its own frame. They are weak since either object may be destroyed
    // during the wait.
    auto after = [](Weak<ScreenManager> m, Weak<BaseScreen> shown) -> Routine {
        // The popup's own close is applied on the manager's next tick.
        const auto gone = [&m, &shown] {
            // A vanished manager also ends the wait, which is why it is looked up again before the
            // hide.
            return !m || (!m->IsChangePending() && m->Current.Get() != shown.Get());
        };
        co_await WaitUntil{gone};
        if (ScreenManager* s = m.Get(); s != nullptr && s->Current.Get() != nullptr) s->Hide();
    };
    host->StartRoutine(after(manager, popup));
}

void HideAll() {
    if (ScreenManager* screens = Screens()) screens->HideAll();
}

bool CheckIfEnoughGoldAvailable(std::int64_t gold) {
    // Holding exactly the price is enough: 500 gold covers a cost of 500.
    if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) >= gold) return true;
    UIWindowGeneralPopup::ShowGoToStore();
    return false;
}

void OpenSpeedUps(const std::shared_ptr<QueueTimer>& timer, bool force) {
    if (!timer) return;
    // The timer is handed over before the screen is shown.
    Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
    ShowScreen(items_screens::SpeedUps, force);
}

void Popup(const char* headerKey, const char* textKey, std::function<void()> ok,
           std::function<void()> cancel) {
    UIWindowGeneralPopup::ShowGeneral(std::move(ok), std::move(cancel), texts::Term(headerKey),
                                      texts::Term(textKey));
}

// For example, an unmet "3/5" becomes "<color=#CC0000>3/5</color>".
std::string Coloured(bool met, const std::string& text) {
    return std::string("<color=#") + (met ? kMetColour : kUnmetColour) + ">" + text + "</color>";
}

}  // namespace bluegray::building_windows
