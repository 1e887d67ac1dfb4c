// The rally tables' answers to the shield, the items and the watchtower.
#include "marches/rallies/rally_queries.hpp"

#include "foundation/engine/ports.hpp"
#include "map/ports/map_targets_port.hpp"
#include "marches/reinforcements/reinforcements_reading.hpp"
#include "model/state/game.hpp"
#include "model/state/rally.hpp"

namespace bluegray::rallies {

// Answers questions from the rally tables of the game model, walking the table afresh on each call
// and keeping no copy. The shield count reads the offensive table and the watchtower rows the
// defensive one; both pass over null entries. Mini wonder positions come from the map port at the
// time of the call.
std::int32_t RalliesForbiddingShield() {
    std::int32_t count = 0;
    for (const auto& [id, rally] : Game::Instance().OffensiveRallies()) {
        // A rally with no target is not taken for a fort, so it still counts when CountsAsMarch is
        // set.
        const bool fort = rally && rally->Target && rally->Target->Type == ReportTargetType::Fort;
        if (rally && rally->CountsAsMarch && !fort) ++count;
    }
    return count;
}

bool IsMiniWonderRally(const Rally& rally) {
    return rally.IsMiniWonderRally(Ports::Get<MapTargetsPort>().MiniWonderPositions());
}

std::vector<WatchtowerRally> WatchtowerRallies() {
    std::vector<WatchtowerRally> list;
    // Fetched once before the loop, so every row is judged against the same positions.
    const std::vector<GridVector> miniWonders = Ports::Get<MapTargetsPort>().MiniWonderPositions();
    for (const auto& [id, rally] : Game::Instance().DefensiveRallies()) {
        if (!rally) continue;
        WatchtowerRally row;
        row.Id = rally->ID;
        row.StartTime = rally->StartTime;
        row.InitTime = rally->InitTime;
        row.IsWonderRally = rally->IsWonderRally() || rally->IsMiniWonderRally(miniWonders);
        row.ReinforcementsAtTarget =
            reinforcements::AreReinforcementsInMiniWonderOrWonder(*Game::Instance().Reinforcements, *rally);
        // A rally without a target is still listed; its four target fields just keep their
        // defaults.
        if (rally->Target) {
            row.TargetDisplayCoordinates = rally->Target->DisplayCoordinates;
            row.TargetSpecificType = rally->Target->TargetSpecificType;
            row.TargetAllianceAcronym = rally->Target->AllianceAcronym;
            row.TargetName = rally->Target->Name;
        }
        list.push_back(std::move(row));
    }
    return list;
}

}  // namespace bluegray::rallies
