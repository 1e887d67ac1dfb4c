// The route lists of the nine domain registrars, each defined beside its stand-in registrar in
// push_routes_<domain>.cpp. Read through DomainPushRoutes (push_registry.hpp).
#pragma once

#include <string>
#include <vector>

namespace bluegray::push_routes {

const std::vector<std::string>& Timers();
const std::vector<std::string>& Map();
const std::vector<std::string>& Quests();
const std::vector<std::string>& HeroEquipment();
const std::vector<std::string>& HeroSupplies();
const std::vector<std::string>& AllianceResearch();
const std::vector<std::string>& MultipleCommanders();
const std::vector<std::string>& Reinforcements();
const std::vector<std::string>& Achievements();
const std::vector<std::string>& Controller();

}  // namespace bluegray::push_routes
