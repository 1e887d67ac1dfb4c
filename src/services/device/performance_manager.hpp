// The device rating turned into the run-time quality: the target frame rate (30 or 60), whether
// particles may be used, the first values of the power-saving and city-animations options, and the
// not-responding watchdog once the remote flag allows it. Owned by the services' module. Main
// thread only.
//
// Points of attention:
// - A rating that fails applies the medium score 3, so that a device whose figures cannot be read
//   still gets a frame rate and options.
// - Once stored, the two options change only when the player (or the console) sets them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "services/device/device_rating.hpp"
#include "services/services_routines.hpp"

namespace bluegray::services {

class PerformanceManager {
  public:
    enum class QualityLevel : std::int32_t { Low = 0, Medium = 1, High = 2 };
    static constexpr std::int32_t MediumScore = 3;
    static constexpr std::int32_t SDScore = 3;

    // The remote flag "ANRSupervisorEnabled" once the remote values are ready (none until then).
    using WatchdogFlag = std::function<std::optional<bool>()>;

    explicit PerformanceManager(WatchdogFlag watchdogFlag);

    // Rates the device, records the figures and applies the quality; then waits for the remote
    // values to start the watchdog.
    void Start();
    void ApplyQualityLevel();

    std::int32_t CurrentQualityScore() const { return _deviceRating.CurrentQualityScore; }
    std::int32_t AverageScore() const { return static_cast<std::int32_t>(_deviceRating.AverageScore); }
    bool CanUseParticles() const { return _canUseParticles; }
    QualityLevel CurrentQualityLevel = QualityLevel::High;

    bool PowerSavingMode() const;
    void SetPowerSavingMode(bool on);
    bool CityAnimationsEnabled() const;
    void SetCityAnimationsEnabled(bool on);

    static void StartANRSupervisor();
    static void StopANRSupervisor();

  private:
    Routine IStartWatchdog();

    WatchdogFlag watchdogFlag_;
    DeviceRating _deviceRating;
    bool _canUseParticles = false;
    Routines routines_;
};

}  // namespace bluegray::services
