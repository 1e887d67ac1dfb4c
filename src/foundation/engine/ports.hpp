// Ports: the small interfaces through which code asks a question of a subsystem that sits above it
// (or beside it) without including it. Each port is declared in the lowest layer that calls it, one
// header each, as a class whose virtual methods give the neutral answer of a game without that
// subsystem; the subsystem that owns the answer derives from it and provides its implementation
// here, through the service locator. Main thread only.
//
// Points of attention:
// - A port nobody provides answers with its neutral base, and that is logged once per port type.
// - One port type has one provider: a second Provide of the same type is logged as an error by the
//   service locator and replaces the first (one question, one answer).
// - Withdraw only removes the provider that is still installed, so a late withdraw of a replaced
//   provider leaves the new one alone.
#pragma once

#include "foundation/engine/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/type_name.hpp"

#include <type_traits>

namespace bluegray {

class Ports {
  public:
    // The provided implementation of P, else P's neutral base (logged the first time).
    template <typename P>
    static P& Get() {
        static_assert(std::is_default_constructible_v<P>, "a port's base class gives its neutral answers");
        if (ServiceLocator::Has<P>()) return *ServiceLocator::Get<P>();
        static bool reported = false;
        if (!reported) {
            reported = true;
            log::Info("{}: nothing provides it here; neutral answers are used", TypeName<P>());
        }
        static P neutral;
        return neutral;
    }
    template <typename P>
    static bool IsProvided() {
        return ServiceLocator::Has<P>();
    }
    // `provider` must outlive its installation; withdraw it before it goes.
    template <typename P>
    static void Provide(P& provider) {
        ServiceLocator::Register<P>(&provider);
    }
    template <typename P>
    static void Withdraw(P& provider) {
        if (ServiceLocator::Has<P>() && ServiceLocator::Get<P>() == &provider)
            ServiceLocator::Unregister<P>();
    }
};

}  // namespace bluegray
