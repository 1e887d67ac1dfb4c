/*
 * Runs the wait as a coroutine on the game controller's routine host and ends stale waits through
 * one shared counter. ShowWelcomeBackModal gives the coroutine the counter's current value,
 * CancelPending raises the counter, and the coroutine compares the two after each frame it has
 * waited. The counter is not locked, so all of this has to stay on one thread.
 */
#include "mail/welcome_back.hpp"

#include <cstdint>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "mail/model/system_message.hpp"
#include "mail/ports/mail_windows.hpp"
#include "mail/ui/ui_modal_welcome_back.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/store_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::mail {
namespace {

// Counts the resets: a wait started before the last one has lost its login.
std::uint64_t& Generation() {
    static std::uint64_t generation = 0;
    return generation;
}

// The letter is taken by value because the coroutine frame must own it across the suspensions; a
// reference could dangle by the next frame.
Routine IShowWelcomeBackModal(std::shared_ptr<MailThreadSystemMessage> systemMessage,
                              std::uint64_t generation) {
    while (!WelcomeBack::IsReady()) {
        co_await NextFrame{};
        // Compared right after resuming, before readiness is asked again, so a cancelled wait ends
        // even if the game has just become ready.
        if (Generation() != generation) co_return;
    }
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) {
        log::Warn("[mail] the welcome-back letter {} is not shown: no screen manager", systemMessage->Id);
        co_return;
    }
    BaseScreen* shown = screens->ShowScreen(mail_screens::WelcomeBack, false);
    // The cast gives null both for no screen and for a screen of another type; the letter is then
    // not set.
    if (auto* modal = dynamic_cast<UIModalWelcomeBack*>(shown)) modal->Set(systemMessage);
}

}  // namespace

bool WelcomeBack::IsReady() {
    const Game& game = Game::Instance();
    const StorePort& store = Ports::Get<StorePort>();
    return Ports::Get<TutorialPort>().IsTutorialCompleted() && game.m_User &&
           game.m_User->PlayerSide != PlayerSide::None && store.ProductsLoaded() &&
           !store.IsFeaturedPackVisible();
}

void WelcomeBack::ShowWelcomeBackModal(std::shared_ptr<MailThreadSystemMessage> systemMessage) {
    if (!systemMessage) return;
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[mail] the welcome-back letter {}: no routine host (no main-scene controller)",
                   systemMessage->Id);
        return;
    }
    host->StartRoutine(IShowWelcomeBackModal(std::move(systemMessage), Generation()));
}

void WelcomeBack::CancelPending() {
    ++Generation();
}

}  // namespace bluegray::mail
