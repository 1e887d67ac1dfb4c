// The neutral answers of the item windows' port that read the game model.
#include "items/ports/item_windows_port.hpp"

#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {

bool ItemWindowsPort::CanShowVideoAd() const {
    const Game& game = Game::Instance();
    return Clock::UtcNow() - game.LastViewedVideoAd >= game.VideoAdsInterval;
}

}  // namespace bluegray
