// What the city asks of the outside services: the metrics of the building actions, the attribution
// service's value-player and castle events, and the device's city-animations setting. Provided by
// the outside-services subsystem; without it each metric and event is written to the log and the
// city animations are off. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace bluegray {

class CityServicesPort {
  public:
    virtual ~CityServicesPort() = default;

    // MetricsManagerHandler: a construction started ("Level n" is the level shown before it).
    virtual void Log_StartBuild(const std::string& stringId, const std::string& level);
    virtual void Log_InstantBuild(const std::string& stringId, const std::string& level, std::int32_t gold);
    virtual void Log_ActionCityView(const std::string& action, const std::string& detail);
    // The attribution service's value-player event ("startUpgrade", "instantBuild").
    virtual void CountValuePlayerEvent(const std::string& name);
    // The attribution service's castle level-up ("castleLevelUp" with the level reached).
    virtual void CountCastleLevelUp(std::int32_t level);
    // Whether the city animates (walking figures, scaffolding, birds): the preference
    // "cityAnimationsEnabled" ("True" or "False", any case), off while unset.
    virtual bool CityAnimationsEnabled() const;
};

}  // namespace bluegray
