// The neutral answers of the model layer's ports that are more than a constant.
#include "model/ports/boosters_port.hpp"
#include "model/ports/buildings_port.hpp"
#include "model/ports/player_loader_events_port.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/state/game.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

std::string_view PlayerLoaderEventName(PlayerLoaderEvent event) {
    switch (event) {
        case PlayerLoaderEvent::UpdateEventPoints:
            return "UpdateEventPoints";
        case PlayerLoaderEvent::UpdateDailyTaskPoints:
            return "UpdateDailyTaskPoints";
        case PlayerLoaderEvent::UpdateUnreadThreads:
            return "UpdateUnreadThreads";
        case PlayerLoaderEvent::UpdateGoldAmount:
            return "UpdateGoldAmount";
        case PlayerLoaderEvent::UpdateHelpRequestsView:
            return "UpdateHelpRequestsView";
        case PlayerLoaderEvent::UpdateMarchMenu:
            return "UpdateMarchMenu";
        case PlayerLoaderEvent::UpdateIncomingMarches:
            return "UpdateIncomingMarches";
        case PlayerLoaderEvent::UpdateReinforcements:
            return "UpdateReinforcements";
        case PlayerLoaderEvent::UpdateUserCountry:
            return "UpdateUserCountry";
        case PlayerLoaderEvent::CommandersRefreshed:
            return "CommandersRefreshed";
    }
    // Reached only for a value that matches no enumerator.
    return "?";
}

// A given time restarts the booster with that many seconds and its own bonus value passed back in;
// without one, the booster goes to the game with the timing it arrived with. The booster is taken
// by value, so the caller's object is not altered.
void BoostersPort::AddActiveBoost(Game& game, Booster booster, std::optional<std::uint32_t> secondsLeft) {
    if (secondsLeft) booster.SetupBooster(*secondsLeft, booster.BonusValue);
    game.AddActiveBoost(std::make_shared<Booster>(std::move(booster)));
}

void BoostersPort::AddActiveBoostWarFrenzy(Game& game, Booster booster) {
    game.AddActiveBoostWarFrenzy(std::make_shared<Booster>(std::move(booster)));
}

std::shared_ptr<Building> BuildingsPort::MakeBuilding(std::int32_t type, std::int32_t tile) const {
    return std::make_shared<Building>(type, tile);
}

// A null building is ignored without a log line. The range check comes before the cast to size_t,
// since a negative tile would turn into a huge index.
void BuildingsPort::AddBuilding(Game& game, const std::shared_ptr<Building>& building) const {
    if (!building) return;
    const std::int32_t tile = building->Tile();
    if (tile < 0 || tile >= static_cast<std::int32_t>(game.m_Buildings.size())) {
        log::Error("AddBuilding: tile {} is not a tile of the city", tile);
        return;
    }
    game.m_Buildings[static_cast<std::size_t>(tile)] = building;
    // try_emplace leaves an existing entry alone, so the first building of a kind records its
    // level and later ones can only raise it: levels 5, 3, 7 leave 5, 5, 7. Replacing a building
    // on its tile therefore never lowers the highest level.
    auto [entry, added] = game.m_BuildingsMaxLevel.try_emplace(building->Type(), building->Level());
    if (!added && entry->second < building->Level()) entry->second = building->Level();
}

std::string BuildingsPort::BuildingName(std::int32_t type) const {
    // The kind number is the index, so the order is part of the data: 6 gives "farm" and 17
    // "hall_of_war", while 18 or -1 gives an empty name. An entry inserted in the middle would
    // shift the names of all later kinds.
    static constexpr std::string_view kStringIds[] = {
        "",         "castle",      "walls",       "prison_camp", "storehouse", "house",
        "farm",     "lumber_camp", "iron_mine",   "quarry",      "barracks",   "university",
        "hospital", "watchtower",  "marketplace", "gold_mine",   "embassy",    "hall_of_war",
    };
    return type >= 0 && type < static_cast<std::int32_t>(std::size(kStringIds))
               ? std::string(kStringIds[type])
               : std::string();
}

}  // namespace bluegray
