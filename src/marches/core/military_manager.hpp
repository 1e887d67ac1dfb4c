// The checks between a tap on a map object (or a march entry) and the start of the action:
// teleporting the city, attacking, scouting, reinforcing, starting a rally or a fort rally, and
// recalling a march. Each
// entry point reads the tapped target, the player's shield and war-frenzy state, the alliance, the
// attack level limit and the free march slots, shows the matching message or confirmation, and
// only then opens the select-troops window or the scout modal, or hands the recall on. Nothing is
// sent to the server from here but the recall.
//
// Points of attention:
// - The after-hide action (reopen the tile popup once the windows close) is set only after every
//   check has passed, so a refusal leaves it as it was.
// - The march-slot check tests "below 1": the slots left can be negative.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "model/state/grid_vector.hpp"
#include "model/state/neighbour_records.hpp"

namespace bluegray {
class Item;
}

namespace bluegray::MilitaryManager {

// The local setting that, once confirmed with the toggle on, stops the war-frenzy warning.
inline constexpr const char* kShowWarFrenzyPopup = "showWarFrenzyPopup";

void StartTeleport();
void ConfirmStartTeleport(std::shared_ptr<Item> itemTeleport, std::int32_t myKingdom,
                          std::int32_t destinationKingdom);
void ConfirmLimitTeleport(std::int32_t myKingdom, std::int32_t destinationKingdom,
                          std::shared_ptr<Item> itemTeleport, bool buyAndUse);
void ShowAttackWindow(March::Type type);
void ShowReinforceWindow(GridVector targetCoordinates, std::uint32_t targetEmbasyCapacity);
void ShowRallyWindow();
void ShowRallyFortWindow(std::int32_t fortLevel);
void StartScout();
// The scout's last checks: a march slot and the scouting research.
void CheckResearchAndMarches();
// The same, from the scout's own confirmations: with `reopenPopup` the tile popup reopens after the
// scout modal closes.
void ScoutLastChecks(bool reopenPopup);
void HandleMarchRecallModal(std::uint64_t marchId, bool isAllianceMarch);

// The march-slot check: false (with the capacity message) when no march slot is left.
bool CheckMarchSlots();

}  // namespace bluegray::MilitaryManager
