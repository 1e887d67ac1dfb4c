#include "core/game/push_registry.hpp"

#include "core/game/push_routes.hpp"
#include "core/net/pomelo_client.hpp"
#include "platform/log/log.hpp"

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

namespace bluegray {

void ClientPushTarget::On(const std::string& route, PushHandler handler) { client_.on(route, std::move(handler)); }

const std::vector<std::string>& DomainPushRoutes(PushDomain domain) {
    switch (domain) {
        case PushDomain::Timers: return push_routes::Timers();
        case PushDomain::Map: return push_routes::Map();
        case PushDomain::Quests: return push_routes::Quests();
        case PushDomain::HeroEquipment: return push_routes::HeroEquipment();
        case PushDomain::HeroSupplies: return push_routes::HeroSupplies();
        case PushDomain::AllianceResearch: return push_routes::AllianceResearch();
        case PushDomain::MultipleCommanders: return push_routes::MultipleCommanders();
        case PushDomain::Reinforcements: return push_routes::Reinforcements();
        case PushDomain::Achievements: return push_routes::Achievements();
    }
    static const std::vector<std::string> none;
    return none;
}

const std::vector<std::string>& ControllerPushRoutes() { return push_routes::Controller(); }

PushHandler StandInPushHandler(std::string route) {
    // Pushes arrive on the receive thread; the set of routes already reported is shared by all.
    return [route = std::move(route)](const JsonNode&) {
        static std::mutex mutex;
        static std::set<std::string, std::less<>> reported;
        {
            std::lock_guard lock(mutex);
            if (!reported.insert(route).second) return;
        }
        log::Info("push {} arrived; it has no handler yet", route);
    };
}

void RegisterStandInRoutes(PushRouteTarget& target, const std::vector<std::string>& routes) {
    for (const std::string& route : routes) target.On(route, StandInPushHandler(route));
}

PushRegistry::Tables& PushRegistry::Get() {
    static Tables tables = [] {
        Tables made;
        Fill(made);
        return made;
    }();
    return tables;
}

void PushRegistry::Fill(Tables& tables) {
    tables.domains = {
        &DefineGameEventDelegatesTimers,          &DefineGameEventDelegatesMap,
        &DefineGameEventDelegatesQuests,          &DefineGameEventDelegatesHeroEquipment,
        &DefineGameEventDelegatesHeroSupplies,    &DefineGameEventDelegatesAllianceResearch,
        &DefineGameEventDelegatesMultipleCommanders, &DefineGameEventDelegatesReinforcements,
        &DefineGameEventDelegatesAchievements,
    };
    tables.controller.clear();
    for (const std::string& route : ControllerPushRoutes()) tables.controller.push_back(BuiltInControllerHandler(route));
}

void PushRegistry::SetDomainRegistrar(PushDomain domain, DomainRegistrar registrar) {
    Tables& tables = Get();
    const auto slot = static_cast<std::size_t>(domain);
    if (!registrar) {
        Tables builtIn;
        Fill(builtIn);
        registrar = builtIn.domains[slot];
    }
    tables.domains[slot] = std::move(registrar);
}

bool PushRegistry::SetControllerRouteHandler(std::string_view route, PushHandler handler) {
    const auto& routes = ControllerPushRoutes();
    const auto found = std::find(routes.begin(), routes.end(), route);
    if (found == routes.end()) {
        log::Error("{} is not one of the main-scene controller's push routes", route);
        return false;
    }
    if (!handler) handler = BuiltInControllerHandler(*found);
    Get().controller[static_cast<std::size_t>(found - routes.begin())] = std::move(handler);
    return true;
}

void PushRegistry::Reset() { Fill(Get()); }

void PushRegistry::DefineAll(PushRouteTarget& target) {
    Tables& tables = Get();
    for (const DomainRegistrar& registrar : tables.domains) registrar(target);
    const auto& routes = ControllerPushRoutes();
    for (std::size_t i = 0; i < routes.size(); ++i) target.On(routes[i], tables.controller[i]);
}

}  // namespace bluegray
