// When the player last acted on the interface: a click, a submitted edit, a key press, a button
// pressed on the player's behalf. What reacts to the server's answers tells by it a request the
// player's own action sent from one the game sends by itself (a refresh, a metric, a map cell).
// Main thread only.
#pragma once

namespace bluegray::PlayerAction {

// The player acted now (the engine's unscaled time; none without an engine).
void Stamp();
// The player acted within the last `seconds` of the engine's unscaled time; false before any action.
bool Within(double seconds);
// Forgets the last action (a new game, a test's start).
void Reset();

}  // namespace bluegray::PlayerAction
