// The push routes the main-scene controller registers on every new connection, and the place where
// each subsystem puts its handlers for them.
//
// On every accepted login the controller registers 144 routes on the new connection, in a fixed
// order: nine domain registrars (timers, map, quests, commander equipment, commander supplies,
// alliance research, commanders, reinforcements, achievements), then 61 routes of its own. A
// subsystem that is not built yet is represented by stand-in handlers that read nothing and log
// their route once; a subsystem replaces them with SetDomainRegistrar (its nine-registrar slot) or
// SetControllerRouteHandler (its routes among the controller's own 61), keeping the order.
//
// Threads: handlers are called on the connection's receive thread, one push at a time in arrival
// order. They read the push there and hand all work that touches the model, the interface or an
// event to the main thread with GameManager::ScheduleTask. The tables here are set and read on the
// main thread.
#pragma once

#include "platform/json/json.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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

// A protocol client as a push route target.
class ClientPushTarget final : public PushRouteTarget {
  public:
    explicit ClientPushTarget(PomeloClient& client) : client_(client) {}
    void On(const std::string& route, PushHandler handler) override;

  private:
    PomeloClient& client_;
};

enum class PushDomain : std::size_t {
    Timers,
    Map,
    Quests,
    HeroEquipment,
    HeroSupplies,
    AllianceResearch,
    MultipleCommanders,
    Reinforcements,
    Achievements,
};
inline constexpr std::size_t PushDomainCount = 9;

using DomainRegistrar = std::function<void(PushRouteTarget&)>;

// The routes of one domain registrar, in registration order.
const std::vector<std::string>& DomainPushRoutes(PushDomain domain);
// The controller's own 61 routes, in registration order.
const std::vector<std::string>& ControllerPushRoutes();

// A handler that reads nothing and logs its route the first time a push arrives on it.
PushHandler StandInPushHandler(std::string route);
// Registers the domain's routes with stand-in handlers.
void RegisterStandInRoutes(PushRouteTarget& target, const std::vector<std::string>& routes);

class PushRegistry {
  public:
    // Replaces a domain's registrar (an empty one returns to the stand-in).
    static void SetDomainRegistrar(PushDomain domain, DomainRegistrar registrar);
    // Replaces the handler of one of the controller's own routes (an empty one returns to the
    // stand-in). False, and nothing changes, for a route that is not one of them.
    static bool SetControllerRouteHandler(std::string_view route, PushHandler handler);
    // Every slot back to its built-in handlers (the player-record routes included).
    static void Reset();

    // Registers all routes on `target`, in order.
    static void DefineAll(PushRouteTarget& target);

  private:
    struct Tables {
        std::array<DomainRegistrar, PushDomainCount> domains;
        std::vector<PushHandler> controller;  // by the route's place in ControllerPushRoutes()
    };
    static Tables& Get();
    static void Fill(Tables& tables);
};

// The stand-in registrars of the nine domains, one per file (push_routes_<domain>.cpp).
void DefineGameEventDelegatesTimers(PushRouteTarget& target);
void DefineGameEventDelegatesMap(PushRouteTarget& target);
void DefineGameEventDelegatesQuests(PushRouteTarget& target);
void DefineGameEventDelegatesHeroEquipment(PushRouteTarget& target);
void DefineGameEventDelegatesHeroSupplies(PushRouteTarget& target);
void DefineGameEventDelegatesAllianceResearch(PushRouteTarget& target);
void DefineGameEventDelegatesMultipleCommanders(PushRouteTarget& target);
void DefineGameEventDelegatesReinforcements(PushRouteTarget& target);
void DefineGameEventDelegatesAchievements(PushRouteTarget& target);

// The controller's built-in handler of one of its own routes: the player-record pushes, else the
// stand-in.
PushHandler BuiltInControllerHandler(const std::string& route);

}  // namespace bluegray
