// The handlers of the push routes and their registration on a connection. On every accepted login
// the controller registers all 144 routes of the route list (push_routes.hpp) on the new
// connection, in the list's order. Each route has one handler: the one its domain set, else the
// built-in one (the controller's player-record routes), else a stand-in that reads nothing and logs
// its route the first time a push arrives on it.
//
// Threads: handlers run on the main thread, one push at a time in arrival order: the connection's
// receive thread decodes each push and posts it once. The registry itself is used on the main thread.
//
// Points of attention:
// - A domain can only set handlers of routes on the list, and only of routes no other domain owns,
//   so it can neither add a route nor take one from another domain, and the order stays the list's.
//   A route another domain owns already stops the start (OwnershipClash, naming both).
// - A handler that throws is logged and reported; the pushes after it are still handled.
#pragma once

#include "platform/json/json.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bluegray {

class PomeloClient;

using PushHandler = std::function<void(const JsonNode&)>;

// Where handlers are registered: one connection.
class PushRouteTarget {
  public:
    virtual ~PushRouteTarget() = default;
    virtual void On(const std::string& route, PushHandler handler) = 0;
};

// A protocol client as a push route target: each push is posted to the main thread, where the
// handler runs.
class ClientPushTarget final : public PushRouteTarget {
  public:
    explicit ClientPushTarget(PomeloClient& client) : client_(client) {}
    void On(const std::string& route, PushHandler handler) override;

  private:
    PomeloClient& client_;
};

class PushRegistry {
  public:
    // Every route with its built-in handler or stand-in.
    PushRegistry();

    // Sets the handler of `route` for the domain `owner`. False (logged), and nothing changes, for
    // a route not on the list or an empty handler; OwnershipClash for a route another domain owns.
    bool SetHandler(std::string_view route, PushHandler handler, std::string_view owner);
    // Back to the built-in handler, when `owner` holds the route.
    void ClearHandler(std::string_view route, std::string_view owner);
    // The domain that set the route's handler; empty for a built-in one or a stand-in.
    std::string Owner(std::string_view route) const;
    bool IsStandIn(std::string_view route) const;

    // Registers every route on `target`, in the list's order.
    void DefineAll(PushRouteTarget& target) const;

  private:
    struct Entry {
        PushHandler handler;
        std::string owner;
        bool standIn = false;
    };
    const Entry* Find(std::string_view route) const;
    Entry* Find(std::string_view route);
    static Entry BuiltIn(const std::string& route);

    std::vector<Entry> entries_;  // by the route's place in AllPushRoutes()
    std::unordered_map<std::string, std::size_t> index_;
};

// A handler that reads nothing and logs its route the first time a push arrives on it.
PushHandler StandInPushHandler(std::string route);

// The controller's built-in handler of a route (the player-record pushes), or none.
PushHandler BuiltInControllerHandler(const std::string& route);

}  // namespace bluegray
