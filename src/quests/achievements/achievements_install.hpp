// The achievements' share of the quests module: their text sources, their fourteen pushes, the
// platform achievement check of the login data and the per-login reset of the record.
// Main thread only.
#pragma once

#include "core/game/domain_module.hpp"

namespace bluegray::quests {

void InstallAchievements(DomainContext& context);

}  // namespace bluegray::quests
