/*
 * Adds in place to the Game singleton's user record; a negative amount subtracts.
 */
#include "core/net/player_power.hpp"

#include "model/state/game.hpp"

namespace bluegray {

void AddPlayerPower(std::int64_t amount) {
    if (auto& user = Game::Instance().m_User) user->Power += amount;
}

}  // namespace bluegray
