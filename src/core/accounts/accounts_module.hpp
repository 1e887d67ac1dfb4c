// The accounts of the game core, installed by the composition root before the domain modules: the
// account manager's answers to the session manager and the controller (AccountsPort), the Google
// Play Games service's answers to the game (PlayGamesPort), the components of the sign-in
// providers, kept across scene loads, and the account windows' screens (the deletion's
// confirmation and the two connect windows), loaded into the main scene when first shown; after a
// loading it shows a connect window again whose choice was left waiting. Uninstalling removes the
// components and the screens' builders and forgets the accounts' state. Main thread only; install
// it on a running engine.
#pragma once

#include <memory>

#include "core/game/domain_module.hpp"

namespace bluegray {

std::unique_ptr<DomainModule> MakeAccountsModule();

}  // namespace bluegray
