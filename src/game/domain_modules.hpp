// The program's domain modules, in the order of building. Adding a domain adds one line to
// DomainModules() (and its folder to the build).
#pragma once

#include "core/game/domain_module.hpp"

#include <memory>
#include <vector>

namespace bluegray {

std::vector<std::unique_ptr<DomainModule>> DomainModules();

}  // namespace bluegray
