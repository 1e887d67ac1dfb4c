/*
 * Runs the side choice as frame-stepped routines on the main-scene controller's host.
 * SetPlayerSide takes the single pending slot; its routine sends the request, frees the slot,
 * writes an accepted side into the player's data and reports to the callback. A generation number,
 * raised by Reset, tells replies to a forgotten choice from current ones. The selector's opening
 * uses the same host but neither the slot nor the number.
 */
#include "tutorial/side/player_side_choice.hpp"

#include <memory>
#include <utility>

#include "core/net/response.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "tutorial/onboarding/onboarding_requests.hpp"
#include "tutorial/ports/tutorial_screens.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::tutorial {
namespace {

// The pending choice's generation: a Reset makes an older reply's routine change nothing.
std::uint64_t& Generation() {
    static std::uint64_t generation = 0;
    return generation;
}
bool& Pending() {
    static bool pending = false;
    return pending;
}

Routine ISetPlayerSide(std::int32_t side, PlayerSideChoice::Callback callback, std::uint64_t generation) {
    Response response;
    co_await OnboardingRequests::SetPlayerSide(side, response);
    // A choice sent at generation 0 and reset to 1 ends here without its callback. It must not
    // clear Pending either, which may by now belong to a newer choice.
    if (generation != Generation()) co_return;
    // Freed before the callback runs, so the callback can start another choice at once.
    Pending() = false;
    const bool accepted = response.Code() == Response::OK;
    if (accepted) {
        Game& game = Game::Instance();
        if (game.m_User) game.m_User->PlayerSide = static_cast<PlayerSide>(side);
    } else {
        log::Warn("[tutorial] the side {} was refused (code {})", side, response.Code());
    }
    if (callback) callback(accepted);
}

Routine IShowPlayerSideSelector() {
    co_await NextFrame{};
    PlayerSideChoice::LogChooseSideMetric("newUserInit", "fullscreen");
    co_await NextFrame{};
    if (ScreenManager* screens = ScreenManager::Find()) {
        screens->ShowScreen(screen_names::ChoosePlayerSideFullscreen, true);
    } else {
        log::Error("[tutorial] no screen manager to show the side selector on");
    }
}

bool StartOnHost(Routine routine, const char* what) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) {
        log::Error("[tutorial] {}: no routine host (no main-scene controller)", what);
        return false;
    }
    host->StartRoutine(std::move(routine));
    return true;
}

}  // namespace

bool PlayerSideChoice::SetPlayerSide(std::int32_t side, Callback callback) {
    if (Pending()) {
        log::Info("[tutorial] a side choice is pending already; the side {} is not sent", side);
        return false;
    }
    Pending() = true;
    // The current generation is copied into the routine here, at the time of the request. Without
    // a host the slot is given back, or later choices would be refused until a Reset; the callback
    // is not called then, only false returned.
    if (!StartOnHost(ISetPlayerSide(side, std::move(callback), Generation()), "the side choice")) {
        Pending() = false;
        return false;
    }
    return true;
}

bool PlayerSideChoice::IsPending() {
    return Pending();
}

void PlayerSideChoice::Reset() {
    // The request itself is not cancelled; raising the number is what makes its routine stop when
    // the reply comes.
    ++Generation();
    Pending() = false;
}

void PlayerSideChoice::ShowPlayerSideSelector() {
    StartOnHost(IShowPlayerSideSelector(), "the side selector");
}

void PlayerSideChoice::LogChooseSideMetric(const std::string& location, const std::string& type) {
    Ports::Get<GameControllerPort>().LogMetric("showChooseSide", {{"location", location}, {"type", type}});
}

std::string PlayerSideChoice::AdviserName() {
    const Game& game = Game::Instance();
    // With no user loaded, or no side chosen yet, the north's adviser is named.
    const bool south = game.m_User && game.m_User->PlayerSide == PlayerSide::South;
    return texts::Term(south ? "SouthSideAdviserName" : "NorthSideAdviserName");
}

}  // namespace bluegray::tutorial
