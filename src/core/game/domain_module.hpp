// How a domain plugs into the game: one module per domain folder, installed once by the composition
// root in the order of building. Its Install registers the domain's push handlers (only on routes of
// the fixed route list, each route owned by one domain), provides the domain's ports, installs the
// readers of its parts of the initial data and subscribes to the controller's life-cycle events.
// Everything a module does through its context is undone when the module is uninstalled.
//
// Main thread only.
#pragma once

#include "core/game/controller_lifecycle.hpp"
#include "core/game/push_registry.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game_data_readers.hpp"
#include "platform/reactive/subscription.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bluegray {

class DomainContext {
  public:
    DomainContext(std::string domain, PushRegistry& pushes, ControllerLifecycle& lifecycle);
    ~DomainContext();
    DomainContext(const DomainContext&) = delete;
    DomainContext& operator=(const DomainContext&) = delete;

    const std::string& Domain() const { return domain_; }

    // The handler of one route of the route list; false (logged) for a route not on the list or
    // owned by another domain.
    bool HandlePush(std::string_view route, PushHandler handler);
    // `answers` answers each of the ports P... while the module is installed; it must outlive the
    // installation. A port that another provider answers already is refused (PortAlreadyProvided).
    template <typename... P, typename A>
    void Provide(A& answers) {
        static_assert(sizeof...(P) > 0, "name the ports the answers are provided as");
        (ProvideOne<P>(answers), ...);
    }
    // The reader of one part of the initial data; false (logged) when another domain reads it.
    bool ReadGameData(GameDataPart part, GameDataReaders::Reader reader);
    ControllerLifecycle& Lifecycle() { return lifecycle_; }
    // Keeps a subscription (to a life-cycle event or anything else) while the module is installed.
    void Keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

    // Undoes everything above, last first.
    void Uninstall();

  private:
    template <typename P>
    void ProvideOne(P& provider) {
        Ports::Provide<P>(provider);
        undo_.push_back([&provider] { Ports::Withdraw<P>(provider); });
    }

    std::string domain_;
    PushRegistry& pushes_;
    ControllerLifecycle& lifecycle_;
    std::vector<Subscription> subscriptions_;
    std::vector<std::function<void()>> undo_;
};

class DomainModule {
  public:
    virtual ~DomainModule() = default;
    // The domain folder's name ("items", "city", ...).
    virtual std::string_view Name() const = 0;
    virtual void Install(DomainContext& context) = 0;
};

}  // namespace bluegray
