// The tavern's share of the store module: its answers to the items and the HUD, the push
// "onUpdateLootCrate", the player data's chests, and the windows "Window - Tavern", "Tavern
// Window" and "Modal - Tavern Gifts". The store module installs it with one call. Main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "store/tavern/tavern_answers.hpp"

namespace bluegray::tavern {

void Install(DomainContext& context, TavernAnswers& answers);

}  // namespace bluegray::tavern
