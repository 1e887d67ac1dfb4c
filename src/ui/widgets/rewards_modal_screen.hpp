// The rewards modal's screen ("Modal - Rewards", ui/widgets/ui_window_rewards.hpp) as the main scene
// places it under its screen manager, and the one way to show a batch in it: show the screen, then,
// a frame and 0.01 s later, fill it. The tiles are the items subsystem's cells (RewardCellsPort).
// Main thread only.
#pragma once

#include <vector>

#include "model/state/item_model.hpp"

namespace bluegray {

class SceneObject;

namespace RewardsModalScreen {

void RegisterBuilder();
// Builds the screen as the last child of `parent`, inactive.
SceneObject* Build(SceneObject& parent);
// Shows the batch (the chapter book's chests, the event prizes, the tavern's loot). False, and
// logged, when the main scene has no rewards modal.
bool ShowRewards(std::vector<ItemModel> items, bool isTavern, bool isEvent);

}  // namespace RewardsModalScreen
}  // namespace bluegray
