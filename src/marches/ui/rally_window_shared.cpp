/*
 * Reads the user and the screen manager afresh at each call and keeps nothing, so callers get the
 * present state and need no null checks.
 */
#include "marches/ui/rally_window_shared.hpp"

#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::rally_window_ui {

std::uint64_t PlayerId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

bool InAlliance() {
    const auto& user = Game::Instance().m_User;
    return user && user->IsInAlliance();
}

void HideTopScreen() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
}

}  // namespace bluegray::rally_window_ui
