// The pushes a registry registers on a connection, kept as the connection keeps them: every route
// in the order it was registered, with its handler, and a push handed to a route's handlers as the
// main thread would hand it. For the tests of a module's pushes (install the module on a registry,
// define its routes here, push) and of the registration itself. Main thread only.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/push_registry.hpp"

namespace bluegray::testing {

class PushRecorder final : public PushRouteTarget {
  public:
    PushRecorder() = default;
    // Every route of the registry, in its order.
    explicit PushRecorder(const PushRegistry& registry) { registry.DefineAll(*this); }

    void On(const std::string& route, PushHandler handler) override {
        routes.push_back(route);
        handlers.push_back(std::move(handler));
    }
    // Calls every handler registered for `route`; false when there is none.
    bool Push(std::string_view route, const JsonNode& body) const {
        bool found = false;
        for (std::size_t i = 0; i < routes.size(); ++i) {
            if (routes[i] != route) continue;
            handlers[i](body);
            found = true;
        }
        return found;
    }
    // The same with the body as JSON text.
    bool Push(std::string_view route, const char* json) const {
        return Push(route, boost::json::parse(json));
    }
    // The handler last registered for `route`; throws when there is none.
    const PushHandler& Handler(std::string_view route) const {
        for (std::size_t i = routes.size(); i-- > 0;) {
            if (routes[i] == route) return handlers[i];
        }
        throw std::out_of_range("no handler registered for " + std::string(route));
    }

    std::vector<std::string> routes;  // in the order registered
    std::vector<PushHandler> handlers;
};

}  // namespace bluegray::testing
