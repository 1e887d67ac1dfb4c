// The program's domain modules: the one list of them, in the order of building (each domain below
// the ones after it), the order scripts/check-stack holds. Adding a domain is its folder under src/ (which
// joins the build by itself) and one line in DomainModules().
#pragma once

#include "core/game/domain_module.hpp"

#include <memory>
#include <vector>

namespace bluegray {

std::vector<std::unique_ptr<DomainModule>> DomainModules();

}  // namespace bluegray
