/*
 * Words the error that Ports::Provide raises through Refuse, naming the port, its present provider
 * and the one turned away.
 */
#include "foundation/engine/ports.hpp"

namespace bluegray {

PortAlreadyProvided::PortAlreadyProvided(const std::type_info& port, const std::type_info& provided,
                                         const std::type_info& second)
    : std::logic_error(TypeName(port) + " is provided by " + TypeName(provided) + " already; " +
                       TypeName(second) + " cannot provide it too (one port has one provider)") {}

}  // namespace bluegray
