// Stand-ins for the subsystems around the city, as the city's ports ask them: the store's perks
// and VIP allowance, the outside services' metrics and events, the HUD, the marches and the
// accounts; and a level table of the configuration built from a compact text.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "city/model/requirements.hpp"
#include "city/ports/city_hud_port.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_services_port.hpp"
#include "city/ports/city_store_port.hpp"
#include "core/ports/accounts_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/game.hpp"
#include "ui/ports/hud_port.hpp"

namespace bluegray::testing {

// Registers one object as the provider of six ports for as long as it lives, so city code that
// looks up a port reaches the test's own object. Questions such as perks or VIP minutes are
// answered from public fields that a test sets beforehand. Commands change nothing; they append a
// line of text to a shared list in the order they arrive. A test then looks for the exact line
// with Has or counts it with Count.
struct CityNeighbours : CityStorePort, CityServicesPort, CityHudPort, CityMarchesPort, AccountsPort, HudPort {
    std::set<std::string> perks;
    // Empty until a test sets it, which is a different answer from zero minutes.
    std::optional<std::int32_t> vipMinutes;
    bool facebook = false;
    bool animations = false;
    std::vector<std::string> calls;

    // The same object stands behind all six interfaces, so a command through one port and a
    // question through another see the same fields and list.
    CityNeighbours() {
        Ports::Provide<CityStorePort>(*this);
        Ports::Provide<CityServicesPort>(*this);
        Ports::Provide<CityHudPort>(*this);
        Ports::Provide<CityMarchesPort>(*this);
        Ports::Provide<AccountsPort>(*this);
        Ports::Provide<HudPort>(*this);
    }
    // Mirrors the constructor port by port; a registration left behind would refer to an object
    // that no longer exists.
    ~CityNeighbours() override {
        Ports::Withdraw<CityStorePort>(*this);
        Ports::Withdraw<CityServicesPort>(*this);
        Ports::Withdraw<CityHudPort>(*this);
        Ports::Withdraw<CityMarchesPort>(*this);
        Ports::Withdraw<AccountsPort>(*this);
        Ports::Withdraw<HudPort>(*this);
    }
    // Compares whole lines, so "startBuild 10" does not match a recorded "startBuild 10 8".
    bool Has(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    std::size_t Count(const std::string& call) const {
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
    }

    // The set holds std::string with the default ordering, which cannot be searched by a
    // string_view, hence the temporary string.
    bool IsPerkAvailable(std::string_view perk) const override { return perks.contains(std::string(perk)); }
    std::optional<std::int32_t> VipFreeSpeedUpMinutes() const override { return vipMinutes; }
    void Log_StartBuild(const std::string& id, const std::string& level) override {
        calls.push_back("startBuild " + id + " " + level);
    }
    // Gold comes last: id "10", level "8" and 250 gold give "instantBuild 10 8 250".
    void Log_InstantBuild(const std::string& id, const std::string& level, std::int32_t gold) override {
        calls.push_back("instantBuild " + id + " " + level + " " + std::to_string(gold));
    }
    void Log_ActionCityView(const std::string& action, const std::string& detail) override {
        calls.push_back("action " + action + ": " + detail);
    }
    void CountValuePlayerEvent(const std::string& name) override { calls.push_back("value " + name); }
    void CountCastleLevelUp(std::int32_t level) override {
        calls.push_back("castleLevelUp " + std::to_string(level));
    }
    bool CityAnimationsEnabled() const override { return animations; }
    void HideIncomingMarchesButton() override { calls.push_back("hideIncomingMarches"); }
    void InitQueueTimers() override { calls.push_back("initQueueTimers"); }
    void UpdateMarchesCapacity(Game&) override { calls.push_back("updateMarchesCapacity"); }
    // The co_return makes this a coroutine although it awaits nothing; the line is recorded when
    // the body runs.
    Task<> SendReinforcementsHome() override {
        calls.push_back("sendReinforcementsHome");
        co_return;
    }
    bool IsFbAuthenticated() const override { return facebook; }
    // A null timer is recorded as "none" instead of being dereferenced.
    void DisplayTimer(const std::shared_ptr<QueueTimer>& timer) override {
        calls.push_back("displayTimer " + (timer ? timer->GetStringType() : std::string("none")));
    }
};

// The requirements of a configuration's "buildings" (and "researches") text; sets the highest
// construction level to the castle's number of levels, as the configuration event does.
inline std::shared_ptr<Requirements> RequirementsOf(const std::string& buildings) {
    BuildRequirementsData build(boost::json::parse(buildings));
    // Must be read before the next line moves the table away. The value is static, so it stays set
    // after the returned requirements are released.
    Game::constructionMaxLevel = build.GetMaxLevel(1);
    return std::make_shared<Requirements>(std::move(build), ResearchRequirementsData());
}

}  // namespace bluegray::testing
