// The neutral answers of the items' ports that read the game model.
#include "items/ports/item_ads_port.hpp"

#include "model/state/game.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {

bool ItemAdsPort::CanShowVideoAd() const {
    const Game& game = Game::Instance();
    return Clock::UtcNow() - game.LastViewedVideoAd >= game.VideoAdsInterval;
}

}  // namespace bluegray
