// What research and troops ask of the outside services: the city-view action metric of a player's
// action, the attribution service's events (with their values) and value-player counts, and the
// platform achievements. Provided by the outside-services subsystem; without it each is written to
// the log (an achievement is unlocked through the platform's game services when signed in).
// Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bluegray::military {

class MilitaryServicesPort {
  public:
    virtual ~MilitaryServicesPort() = default;

    // MetricsManagerHandler::Log_ActionCityView with its texts in order.
    virtual void LogActionCityView(const std::vector<std::string>& texts);
    // An attribution event ("startResearch", "trainTroops") with its values.
    virtual void SendAttributionEvent(const std::string& name,
                                      const std::map<std::string, std::string>& values);
    // The attribution service's value-player event ("startTrain", "startHeal").
    virtual void CountValuePlayerEvent(const std::string& name);
    // GameManager::UnlockAchievement (the controller keeps the once-per-run rule).
    virtual void UnlockAchievement(const std::string& achievementId);
};

}  // namespace bluegray::military
