// The neutral answers of the city's ports that are more than a constant.
#include "city/ports/city_alliance_port.hpp"
#include "city/ports/city_marches_port.hpp"
#include "city/ports/city_screens.hpp"
#include "city/ports/city_services_port.hpp"
#include "city/ports/military_city_port.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "city/model/instant_build_costs.hpp"
#include "model/state/game.hpp"
#include "model/state/neighbour_records.hpp"
#include "platform/log/log.hpp"
#include "platform/store/settings.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {

bool CityServicesPort::CityAnimationsEnabled() const {
    // Stored as "True" or "False"; anything else, or nothing, is off.
    std::string value = Settings::Instance().GetString("cityAnimationsEnabled");
    // Lower-cases in place so that "TRUE" and "True" both match below. The lambda takes unsigned
    // char because std::tolower is undefined for negative char values.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "true";
}

void CityServicesPort::Log_StartBuild(const std::string& stringId, const std::string& level) {
    log::Info("[metric] startBuild {} {}", stringId, level);
}
void CityServicesPort::Log_InstantBuild(const std::string& stringId, const std::string& level,
                                        std::int32_t gold) {
    log::Info("[metric] instantBuild {} {} gold {}", stringId, level, gold);
}
void CityServicesPort::Log_ActionCityView(const std::string& action, const std::string& detail) {
    log::Info("[metric] actionCityView {}: {}", action, detail);
}
void CityServicesPort::CountValuePlayerEvent(const std::string& name) {
    log::Info("[attribution] value player {}", name);
}
void CityServicesPort::CountCastleLevelUp(std::int32_t level) {
    log::Info("[attribution] castleLevelUp {}", level);
}

// The level is ignored: the caller gets a new default-constructed object on each call, not a null
// pointer.
std::shared_ptr<EmbassyBuildingDetails> CityMarchesPort::MakeEmbassyDetails(std::int32_t /*level*/) {
    return std::make_shared<EmbassyBuildingDetails>();
}

// The co_return makes this body a coroutine, so awaiting it simply completes with nothing sent.
Task<> CityMarchesPort::SendReinforcementsHome() {
    co_return;
}

// The result is dropped here; a missing screen shows up only as the warning the callee logs.
void CityMarchesPort::OpenRallyWindowWithTab(std::int32_t rallyType) {
    city_screens::ShowBuildingDetailsOnRallyTab(rallyType);
}

bool city_screens::ShowBuildingDetailsOnRallyTab(std::int32_t rallyType) {
    ScreenManager* screens = ScreenManager::Find();
    // Checked before anything is shown, so a false answer means the display is unchanged.
    if (screens == nullptr || !screens->HasScreen(BuildingDetails)) {
        log::Warn("[city] no \"{}\" screen for the rally window", BuildingDetails);
        return false;
    }
    BaseScreen* shown = screens->ShowScreen(BuildingDetails, true);
    if (rallyType != 0) {
        // The cast gives null when no screen came back or when it has no rally tabs; the tab is
        // then left alone and the answer is still true. So true means the window was asked for,
        // not that the tab changed.
        if (auto* tabs = dynamic_cast<BuildingDetailsRallyTabs*>(shown))
            tabs->SetRallyWindowActiveTab(rallyType);
    }
    return true;
}

// Neither argument is used: `done` is not run, so a caller cannot rely on it to continue.
void CityAlliancePort::RequestHelp(const std::shared_ptr<QueueTimer>& /*timer*/,
                                   std::function<void()> /*done*/) {
    log::Info("[city] no alliance to ask for help");
}

}  // namespace bluegray

namespace bluegray::military {

std::uint32_t MilitaryCityPort::GetGoldNeeded(std::int32_t seconds) const {
    const auto& costs = Game::Instance().m_InstantBuildCosts;
    const std::int32_t gold = costs ? costs->getGoldNeeded(seconds) : 0;
    // Clamped before the cast to unsigned, where a price of -1 would turn into 4294967295. A
    // missing price table also ends as 0, so 0 does not prove that finishing is free.
    return gold > 0 ? static_cast<std::uint32_t>(gold) : 0;
}

}  // namespace bluegray::military
