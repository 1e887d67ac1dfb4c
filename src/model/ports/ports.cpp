// The neutral answers of the model layer's ports that are more than a constant.
#include "model/ports/boosters_port.hpp"
#include "model/ports/player_loader_events_port.hpp"

#include <algorithm>

namespace bluegray {

std::string_view PlayerLoaderEventName(PlayerLoaderEvent event) {
    switch (event) {
        case PlayerLoaderEvent::UpdateEventPoints: return "UpdateEventPoints";
        case PlayerLoaderEvent::UpdateDailyTaskPoints: return "UpdateDailyTaskPoints";
        case PlayerLoaderEvent::UpdateUnreadThreads: return "UpdateUnreadThreads";
        case PlayerLoaderEvent::UpdateGoldAmount: return "UpdateGoldAmount";
        case PlayerLoaderEvent::UpdateHelpRequestsView: return "UpdateHelpRequestsView";
        case PlayerLoaderEvent::UpdateMarchMenu: return "UpdateMarchMenu";
        case PlayerLoaderEvent::UpdateIncomingMarches: return "UpdateIncomingMarches";
        case PlayerLoaderEvent::UpdateReinforcements: return "UpdateReinforcements";
        case PlayerLoaderEvent::UpdateUserCountry: return "UpdateUserCountry";
        case PlayerLoaderEvent::CommandersRefreshed: return "CommandersRefreshed";
    }
    return "?";
}

void BoostersPort::AddActiveBoost(Game& game, Booster booster, std::optional<std::uint32_t> secondsLeft) {
    if (secondsLeft) booster.SetupBooster(*secondsLeft, booster.BonusValue);
    game.AddActiveBoost(std::make_shared<Booster>(std::move(booster)));
}

void BoostersPort::AddActiveBoostWarFrenzy(Game& game, Booster booster) {
    game.AddActiveBoostWarFrenzy(std::make_shared<Booster>(std::move(booster)));
}

}  // namespace bluegray
