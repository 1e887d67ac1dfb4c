// The tavern's chests as the game keeps them: the player data's chests and the push
// "onUpdateLootCrate" (each chest record replaced whole, its wait shown in the queue display), the
// free opening "city.lootCratesHandler.collect" with its loot handed to the tavern window, and the
// openings' outcome signals the windows wait on. Main thread only.
//
// Points of attention:
// - Only a 200 reply is a success: any other code (0 included, a request whose connection was
//   replaced) changes no chest, hands over no loot and raises OpeningFailed, so that a window
//   waiting for the loot gives up and lets the player tap again.
#pragma once

#include <functional>

#include "core/net/response.hpp"
#include "model/state/tavern_state.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray::tavern {

// The player data's chests (an array of chest objects): a new tavern state, each chest's wait shown.
void ReadTavernState(const JsonNode& chests);
// The player object's "lootCrates": an array of chest objects or an object of them, read as
// ReadTavernState reads an array, in document order (another shape: nothing; the loader reported it).
void ReadLootCrates(const JsonNode& crates);
// TavernState::UpdateChest on the game's state, and the chest's wait in the queue display while it
// runs (its progress against the chest's full wait).
void UpdateChest(const JsonNode& crate);

// "city.lootCratesHandler.collect" {"type": the kind as an integer}; `done` gets the reply once,
// on the main thread (code 0 when it could not be sent).
void RequestCollectTavernChest(TavernState::ChestKind kind, std::function<void(Response)> done);
// GameManager::CollectTavernChest: the free opening. The attribution event is counted whatever the
// reply; a 200 reply's "lootCrate" updates the chest and its "loot" goes to the tavern window.
void CollectTavernChest(TavernState::ChestKind kind, bool isMultiple);

// The loot of an opening for the tavern window the remote flag "NewTavern" picks.
void HandOverLoot(const JsonNode& loot);
// An opening was refused or failed: the windows stop waiting for its loot.
inline Event<> OpeningFailed;

// RemoteConfigManager::NewTavernEnabled; false without the remote configuration.
bool NewTavernEnabled();
// Opens the tavern window the flag picks, every other screen hidden first.
void OpenTavernWindow();

}  // namespace bluegray::tavern
