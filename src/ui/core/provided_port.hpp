// How the interface finds the provider of one of its ports: the subsystem that owns the answers
// registers its implementation in the service locator under the port's type; until one does (or
// after it leaves), the port's own defaults answer as a game without that subsystem would, and
// that is logged once per port. Main thread only.
#pragma once

#include "foundation/engine/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/type_name.hpp"

namespace bluegray {

template <typename P>
P& ProvidedPort() {
    if (ServiceLocator::Has<P>()) {
        if (P* provider = ServiceLocator::Get<P>()) return *provider;
    }
    static P neutral;
    static bool logged = false;
    if (!logged) {
        logged = true;
        log::Info("no provider of {}: its questions get the answers of a game without it", TypeName<P>());
    }
    return neutral;
}

}  // namespace bluegray
