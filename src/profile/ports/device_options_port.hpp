// What the game options ask of the device's performance settings: power saving and the city's
// animations. Provided by the services' performance manager, which also applies the quality level;
// without it the neutral answer reads and writes the stored settings alone ("powerSavingMode",
// "cityAnimationsEnabled", false when absent), which the performance manager reads at the next
// start. Main thread only.
#pragma once

#include "foundation/text/bool_setting.hpp"
#include "platform/store/settings.hpp"

namespace bluegray {

class DeviceOptionsPort {
  public:
    static constexpr const char* PowerSavingKey = "powerSavingMode";
    static constexpr const char* CityAnimationsKey = "cityAnimationsEnabled";

    virtual ~DeviceOptionsPort() = default;
    virtual bool PowerSavingMode() const { return Read(PowerSavingKey); }
    virtual void SetPowerSavingMode(bool on) { Write(PowerSavingKey, on); }
    virtual bool CityAnimationsEnabled() const { return Read(CityAnimationsKey); }
    virtual void SetCityAnimationsEnabled(bool on) { Write(CityAnimationsKey, on); }

  private:
    static bool Read(const char* key) { return Utils::ReadBoolSetting(Settings::Instance(), key, false); }
    static void Write(const char* key, bool on) {
        Settings& settings = Settings::Instance();
        Utils::WriteBoolSetting(settings, key, on);
        settings.TrySave();
    }
};

}  // namespace bluegray
