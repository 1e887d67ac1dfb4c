#include "ava/ava_module.hpp"

namespace bluegray {

void AvaModule::Install(DomainContext& /*context*/) {}

}  // namespace bluegray
