#include "ui/core/interface_hooks.hpp"

namespace bluegray {

InterfaceHooks& InterfaceHooks::Instance() {
    static InterfaceHooks hooks;
    return hooks;
}

}  // namespace bluegray
