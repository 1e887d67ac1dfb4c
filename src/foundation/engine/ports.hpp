// Ports: the small interfaces through which code asks a question of a subsystem that sits above it
// (or beside it) without including it. Each port is declared in the lowest layer that calls it, one
// header each, as a class whose virtual methods give the neutral answer of a game without that
// subsystem; the subsystem that owns the answer derives from it and provides its implementation
// here, through the service locator. Main thread only (checked in debug and test builds).
//
// Points of attention:
// - A port nobody provides answers with its neutral base, and that is logged once per port type.
// - One port type has one provider: a second Provide of the same type throws PortAlreadyProvided,
//   naming the port and both providers (one question, one answer; a second domain answering it
//   would otherwise take the first one's answers away without a word).
// - Only a test replaces a provider, through testing::ScopedPort (tests/support/scoped_port.hpp),
//   which puts the one it hid back when it goes. A provider provided while a test's replacement
//   stands goes underneath it and answers once the replacement is gone.
// - Withdraw only removes the provider that is still installed, so a late withdraw of a replaced
//   provider leaves the new one alone.
#pragma once

#include "foundation/engine/port_catalog.hpp"
#include "foundation/engine/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/main_thread_check.hpp"
#include "platform/scene/type_name.hpp"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace bluegray {

namespace testing {
template <typename P>
class ScopedPort;
}

// A second provider of a port type that already has one.
class PortAlreadyProvided : public std::logic_error {
  public:
    PortAlreadyProvided(const std::type_info& port, const std::type_info& provided,
                        const std::type_info& second);
};

class Ports {
  public:
    // The provided implementation of P, else P's neutral base (logged the first time).
    template <typename P>
    static P& Get() {
        static_assert(std::is_default_constructible_v<P>, "a port's base class gives its neutral answers");
        BLUEGRAY_MAIN_THREAD_ONLY("Ports::Get");
        (void)Declared<P>;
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
        (void)Declared<P>;
        return ServiceLocator::Has<P>();
    }
    // `provider` must outlive its installation; withdraw it before it goes. Throws
    // PortAlreadyProvided when another provider answers P already.
    template <typename P>
    static void Provide(P& provider) {
        BLUEGRAY_MAIN_THREAD_ONLY("Ports::Provide");
        (void)Declared<P>;
        std::vector<P*>& hidden = Hidden<P>();
        if (!hidden.empty()) {
            // A test's replacement stands: the provider waits underneath it.
            if (hidden.front() != nullptr && hidden.front() != &provider) Refuse(*hidden.front(), provider);
            hidden.front() = &provider;
            return;
        }
        if (ServiceLocator::Has<P>()) {
            P* current = ServiceLocator::Get<P>();
            if (current == &provider) return;
            Refuse(*current, provider);
        }
        ServiceLocator::Register<P>(&provider);
    }
    template <typename P>
    static void Withdraw(P& provider) {
        BLUEGRAY_MAIN_THREAD_ONLY("Ports::Withdraw");
        for (P*& underneath : Hidden<P>()) {
            if (underneath == &provider) underneath = nullptr;
        }
        if (ServiceLocator::Has<P>() && ServiceLocator::Get<P>() == &provider)
            ServiceLocator::Unregister<P>();
    }

  private:
    template <typename P>
    friend class testing::ScopedPort;

    // The type name of P's provider, empty when nobody provides it (the catalog's probe).
    template <typename P>
    static std::string ProviderName() {
        return ServiceLocator::Has<P>() ? TypeName(typeid(*ServiceLocator::Get<P>())) : std::string();
    }
    // Puts P in the catalog while the library that uses it initialises, before any provider.
    template <typename P>
    static inline const bool Declared = PortCatalog::Declare(typeid(P), &ProviderName<P>);

    // The providers that tests' replacements of P hide, outermost first (none for a replacement
    // of a port nobody provided).
    template <typename P>
    static std::vector<P*>& Hidden() {
        static std::vector<P*> hidden;
        return hidden;
    }
    template <typename P>
    [[noreturn]] static void Refuse(P& provided, P& second) {
        PortAlreadyProvided error(typeid(P), typeid(provided), typeid(second));
        log::Error("{}", error.what());
        throw error;
    }
    // A test's replacement of P: `replacement` answers until Restore.
    template <typename P>
    static void Replace(P& replacement) {
        P* current = ServiceLocator::Has<P>() ? ServiceLocator::Get<P>() : nullptr;
        Hidden<P>().push_back(current);
        if (current != nullptr) ServiceLocator::Unregister<P>();  // replaced on purpose, not an error
        ServiceLocator::Register<P>(&replacement);
    }
    // Puts back what the innermost replacement hid (replacements end last first).
    template <typename P>
    static void Restore(P& replacement) {
        std::vector<P*>& hidden = Hidden<P>();
        if (hidden.empty()) return;
        P* underneath = hidden.back();
        hidden.pop_back();
        if (ServiceLocator::Has<P>() && ServiceLocator::Get<P>() != &replacement) return;
        ServiceLocator::Unregister<P>();
        if (underneath != nullptr) ServiceLocator::Register<P>(underneath);
    }
};

}  // namespace bluegray
