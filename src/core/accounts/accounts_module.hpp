// The accounts of the game core, installed by the composition root before the domain modules: the
// account manager's answers to the session manager and the controller (AccountsPort), the Google
// Play Games service's answers to the game (PlayGamesPort), and the components of the sign-in
// providers, kept across scene loads. Uninstalling removes the components and forgets the
// accounts' state. Main thread only; install it on a running engine.
#pragma once

#include <memory>

#include "core/game/domain_module.hpp"

namespace bluegray {

std::unique_ptr<DomainModule> MakeAccountsModule();

}  // namespace bluegray
