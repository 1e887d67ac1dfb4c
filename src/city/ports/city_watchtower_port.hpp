// What the watchtower asks of marches, rallies and reinforcements: the marches coming at the player,
// the enemy rallies being prepared against the player or a wonder, the map's names and moves, and
// the details modal of an entry. Provided by the marches subsystem; without it nothing is coming,
// no rally is prepared and the details open nothing. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/state/neighbour_records.hpp"
#include "platform/clock/clock.hpp"

namespace bluegray {

// One march coming at the player (IncomingMarch), as the watchtower lists it.
struct WatchtowerMarch {
    std::string Id;  // the march's id: the row's key between two refreshes
    March::Type Type = March::Type::None;
    std::optional<GridVector> TargetCoordinates;  // none: the march has no target coordinates
    bool IsWonderMarch = false;
    std::int32_t TargetOwnType = 0;  // the wonder kind of a wonder march
    std::string StartTime;           // IncomingMarch::GetStartTime()

    bool operator==(const WatchtowerMarch&) const = default;
};

// One of the game's defensive rallies (Game::m_DefensiveRallies), in map order.
struct WatchtowerRally {
    std::uint64_t Id = 0;
    Clock::TimePoint StartTime = kMinDateTime;
    Clock::TimePoint InitTime = kMinDateTime;
    GridVector TargetDisplayCoordinates;
    bool IsWonderRally = false;  // a wonder or mini-wonder rally
    std::int32_t TargetSpecificType = 0;
    std::string TargetAllianceAcronym;
    std::string TargetName;
    // ReinforcementsManager::AreReinforcementsInMiniWonderOrWonder: one of the player's sent
    // reinforcements stands at the rally's target wonder.
    bool ReinforcementsAtTarget = false;

    bool operator==(const WatchtowerRally&) const = default;
};

class CityWatchtowerPort {
  public:
    virtual ~CityWatchtowerPort() = default;

    // GameManager::m_PlayerIncomingMarches, in list order.
    virtual std::vector<WatchtowerMarch> IncomingMarches() const { return {}; }
    virtual std::vector<WatchtowerRally> DefensiveRallies() const { return {}; }
    // Game::GetWonderName of a wonder kind.
    virtual std::string WonderName(std::int32_t /*type*/) const { return {}; }
    // KingdomsHandler::GetDisplayCoordinatesWithKingdomString of a march's target.
    virtual std::string DisplayCoordinatesWithKingdom(GridVector coordinates) const;
    // Centres the kingdom map on the player's own march that the incoming march is heading for,
    // where it stands now along its path; nothing when there is none.
    virtual void GoToMarch(const WatchtowerMarch& /*march*/) {}
    // "Modal - Incoming March" with the march, or with the rally being prepared.
    virtual void ShowIncomingMarchDetails(const WatchtowerMarch& /*march*/) {}
    virtual void ShowPreparingRallyDetails(const WatchtowerRally& /*rally*/) {}
};

}  // namespace bluegray
