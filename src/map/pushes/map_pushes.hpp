// The kingdom map's pushes: "onRefreshTile" (an object on a tile placed, changed or removed), "onMap"
// (the content of a newly subscribed cell, or one march refresh) and "onRefreshKilledMonster" (the
// level of the monster the player just killed).
//
// Points of attention:
// - The handlers run on the main thread in arrival order. What must take effect at once (the
//   onboarding cell count, the closest monster, the killed level and the growth-fund flag) is done
//   in the handler; every key's work is its own task (GameManager::ScheduleTask), in the order of
//   the keys, so the keys of one body take effect in that order.
// - "castle" and "wonder" are upserted even when empty; the other object keys only when they have
//   a member.
// - Each item of a zone is built on its own: a bad one is logged and skipped, the rest and the
//   cell's loaded mark go ahead; the cell is marked loaded after its marches and items.
// Main thread only.
#pragma once

#include "platform/json/json.hpp"

namespace bluegray::map_pushes {

void OnRefreshTile(const JsonNode& body);
void OnMap(const JsonNode& body);
void OnRefreshKilledMonster(const JsonNode& body);

}  // namespace bluegray::map_pushes
