/*
 * Sets and reads the power of the player record held by the shared Game instance; a missing record
 * reads as -1.
 */
#include "player_record.hpp"

#include "model/state/game.hpp"

namespace bluegray::testing {

void SetPlayerPower(std::optional<std::int64_t> power) {
    if (!power) {
        Game::Instance().m_User.reset();
        return;
    }
    Game::Instance().m_User = std::make_shared<User>();
    Game::Instance().m_User->Power = *power;
}

std::int64_t PlayerPower() {
    return Game::Instance().m_User ? Game::Instance().m_User->Power : -1;
}

}  // namespace bluegray::testing
