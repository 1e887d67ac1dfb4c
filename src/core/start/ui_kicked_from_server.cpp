/*
 * Runs the overlay for a session the server ended. ShowKickPanel shows the panel at once for a
 * kick; otherwise it starts a one-second tick that holds the panel back while the game
 * initialises. TryAgain hides the overlay and restarts the session, and disabling the overlay
 * clears the global kicked flag.
 */
#include "core/start/ui_kicked_from_server.hpp"

#include "core/game/game_manager.hpp"
#include "core/net/network_connection_manager.hpp"
#include "core/start/session_restart.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray {

void UIKickedFromServer::ShowKickPanel(bool isKick) {
    Object().SetActive(true);
    if (isKick) {
        if (SceneObject* panel = actualPanel.Get()) panel->SetActive(true);
        return;
    }
    // The count and the old routine are reset first, so a repeated call gets the full wait and
    // never two tickers.
    timerTimeOut = 0;
    ticks_.Stop();
    ticks_ = StartRoutine(Ticks());
}

Routine UIKickedFromServer::Ticks() {
    co_await WaitSeconds(0.001);
    while (true) {
        UpdateTimer();
        co_await WaitSeconds(1.0);
    }
}

void UIKickedFromServer::UpdateTimer() {
    SceneObject* panel = actualPanel.Get();
    // Ten ticks at most can hide the panel; with the count at 10 it shows even if initialising
    // goes on, about ten seconds in.
    if (GameManager::isInitialising && timerTimeOut < MaxHiddenTicks) {
        ++timerTimeOut;
        if (panel != nullptr) panel->SetActive(false);
        return;
    }
    if (panel != nullptr) panel->SetActive(true);
}

void UIKickedFromServer::TryAgain() {
    NetworkConnectionManager* monitor = NetworkConnectionManager::Instance();
    if (monitor != nullptr && monitor->HasInternetConnection()) {
        Object().SetActive(false);
        RestartSessionFromGate();
        return;
    }
    if (UINotification* toasts = UINotification::Instance()) {
        const Localization& terms = Localization::Instance();
        toasts->Show(terms.Get("NoInternetConnectionTitle"), terms.Get("NoInternetConnectionDescription"),
                     "error_icon");
    }
}

void UIKickedFromServer::OnDisable() {
    GameManager::isKickedActive = false;
}

}  // namespace bluegray
