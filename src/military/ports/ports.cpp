// The neutral answers of the military ports that are more than a constant.
#include "military/ports/military_services_port.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"

namespace bluegray::military {

// Joins the texts with " / " in the order given: "Research", "Start Research" and "3" become
// "Research / Start Research / 3". The separator depends on the line built so far, so empty texts
// at the front leave no separator behind.
void MilitaryServicesPort::LogActionCityView(const std::vector<std::string>& texts) {
    std::string line;
    for (const std::string& text : texts) line += (line.empty() ? "" : " / ") + text;
    log::Info("[metric] actionCityView {}", line);
}

void MilitaryServicesPort::SendAttributionEvent(const std::string& name,
                                                const std::map<std::string, std::string>& values) {
    std::string line;
    // The map iterates in key order, so the pairs are logged sorted by key, whatever order the
    // caller added them in. Without values only the event's name is logged.
    for (const auto& [key, value] : values) line += " " + key + "=" + value;
    log::Info("[attribution] {}{}", name, line);
}

void MilitaryServicesPort::CountValuePlayerEvent(const std::string& name) {
    log::Info("[attribution] value player {}", name);
}

void MilitaryServicesPort::UnlockAchievement(const std::string& achievementId) {
    GameManager::UnlockAchievement(achievementId);
}

}  // namespace bluegray::military
