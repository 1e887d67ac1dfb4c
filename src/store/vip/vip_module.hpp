// The VIP's share of the store module: its answers to the item windows, the push "onRefreshVip",
// the player data's VIP state and the header refresh after it, and the VIP window "VIP". The store
// module installs it with one call. Main thread only.
#pragma once

#include "core/game/domain_module.hpp"
#include "store/vip/vip_answers.hpp"

namespace bluegray::vip {

void Install(DomainContext& context, VipAnswers& answers);
// GameManager::RefreshVip: the new state replaces the old, the player's profile keeps its
// (level, active) copy, and the header's badge refreshes.
void RefreshVip(const JsonNode& body);

}  // namespace bluegray::vip
