// The device rating turned into the run-time quality: the target frame rate (30 or 60), whether
// particles may be used, the first values of the power-saving and city-animations options, and the
// not-responding watchdog once the remote flag allows it. Owned by the services' module. Main
// thread only.
//
// Points of attention:
// - A rating that fails applies the medium score 3, so that a device whose figures cannot be read
//   still gets a frame rate and options.
// - Once stored, the two options change only when the player (or the console) sets them.
// - It answers the engine's requests for the seven late atlases of the game's scenes while it lives.
// - A watchdog flag that throws (the remote values will never come) is reported as the remote
//   configuration's failure and leaves the watchdog off.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/assets.hpp"
#include "platform/reactive/subscription.hpp"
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
    ~PerformanceManager();
    PerformanceManager(const PerformanceManager&) = delete;
    PerformanceManager& operator=(const PerformanceManager&) = delete;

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

    // The late atlases by name: the " (SD)" variant below SDScore, each loaded once for the life of
    // the manager and handed to the shared atlas caches; a request for one loading or loaded is
    // answered by that load. A name the catalogue lacks is logged and answered with none.
    // The manager answers the game's atlas requests (local_atlases) while it lives.
    void LoadLocalAtlas(const std::string& atlasName,
                        std::function<void(std::shared_ptr<SpriteAtlas>)> loaded);
    // Loads the manager started (each name once).
    std::size_t AtlasLoads() const { return atlases_.size(); }

  private:
    Routine IStartWatchdog();
    struct AtlasLoad {
        bool done = false;
        std::shared_ptr<SpriteAtlas> atlas;
        std::vector<std::function<void(std::shared_ptr<SpriteAtlas>)>> waiting;
        AssetLoadHandle load;
        int handler = 0;
    };
    void FinishAtlas(const std::string& atlasName, std::shared_ptr<SpriteAtlas> atlas);

    WatchdogFlag watchdogFlag_;
    DeviceRating _deviceRating;
    bool _canUseParticles = false;
    Routines routines_;
    std::map<std::string, AtlasLoad, std::less<>> atlases_;
    Subscription atlasRequests_;
};

}  // namespace bluegray::services
