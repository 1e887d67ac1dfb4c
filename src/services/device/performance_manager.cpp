/*
 * Rates the device at start-up, derives the run-time quality from the score and loads atlases by
 * name for whoever asks. `Start` must set a score before `ApplyQualityLevel` turns it into
 * options, frame rate and particle use; the watchdog routine then waits for its flag. Atlas
 * requests come from two sources and meet in one map, where an entry goes from loading to done and
 * stays there. The same score picks the atlas variant.
 */
#include "services/device/performance_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/engine/local_atlases.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "model/config/debug_variables.hpp"
#include "platform/assets/sprite_atlas_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_figures.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::services {

namespace {

constexpr const char* kPowerSaving = "powerSavingMode";
constexpr const char* kCityAnimations = "cityAnimationsEnabled";

// "True" or "False", any case; anything else is off.
bool BoolSetting(const char* key) {
    std::string value = Settings::Instance().GetString(key);
    // The lambda takes an `unsigned char` because `std::tolower` is undefined for negative values,
    // which a plain `char` may hold.
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "true";
}

// A failed save is only logged, and the caller carries on as if the option were set.
void SetBoolSetting(const char* key, bool on) {
    Settings& settings = Settings::Instance();
    settings.SetString(key, on ? "True" : "False");
    if (!settings.TrySave()) log::Warn("[performance] the setting {} could not be saved", key);
}

// Gives the shortest text that reads back as the same float, such as "3.5", where `std::to_string`
// would give "3.500000".
std::string Text(float value) {
    return fmt::format("{}", value);
}

// The atlases bound late that the manager loads when the engine asks for them.
constexpr std::array<std::string_view, 7> kLateAtlasNames{
    "Main UI",           "CityMap Confederate",        "CityMap Union", "Commanders", "City Animations",
    "CityMap Buildings", "CityMap Building Animations"};

}  // namespace

// Both registrations capture `this`, so the destructor has to withdraw them.
PerformanceManager::PerformanceManager(WatchdogFlag watchdogFlag) : watchdogFlag_(std::move(watchdogFlag)) {
    local_atlases::SetLoader(
        [this](const std::string& atlasName, std::function<void(std::shared_ptr<SpriteAtlas>)> loaded) {
            LoadLocalAtlas(atlasName, std::move(loaded));
        });
    // The engine's requests for the late atlases of a scene that activates; other tags are not ours.
    atlasRequests_ = SpriteAtlasManager::Instance().atlasRequested.Subscribe(
        [this](const std::string& tag, const SpriteAtlasManager::Binder& bind) {
            if (std::find(kLateAtlasNames.begin(), kLateAtlasNames.end(), tag) == kLateAtlasNames.end())
                return;
            LoadLocalAtlas(tag, bind);
        });
}

// New requests are cut off first, then the completion handlers of unfinished loads are removed,
// since those capture `this` as well. Callbacks still waiting are destroyed without being called.
PerformanceManager::~PerformanceManager() {
    atlasRequests_.Dispose();
    local_atlases::SetLoader({});
    // Loads still under way tell nobody: their callbacks went with the manager.
    for (auto& [name, entry] : atlases_) {
        if (entry.load) entry.load->RemoveCompleted(entry.handler);
    }
}

// The first request for a name creates its entry and starts the load. Later ones either join the
// waiting list or, once the entry is done, are answered before this call returns. An empty
// `loaded` is allowed and simply loads ahead of need. A name that failed also counts as done, so
// it is answered with null and not tried again.
void PerformanceManager::LoadLocalAtlas(const std::string& atlasName,
                                        std::function<void(std::shared_ptr<SpriteAtlas>)> loaded) {
    if (const auto found = atlases_.find(atlasName); found != atlases_.end()) {
        if (found->second.done) {
            if (loaded) loaded(found->second.atlas);
        } else if (loaded) {
            found->second.waiting.push_back(std::move(loaded));
        }
        return;
    }
    // Later insertions do not move a `std::map` element, so this reference stays valid even if a
    // callback asks for other atlases.
    AtlasLoad& entry = atlases_[atlasName];
    if (loaded) entry.waiting.push_back(std::move(loaded));
    // The variant is chosen once, at the first request: score 2 loads "Commanders (SD)", score 3
    // loads "Commanders". The entry is filed under the plain name, so a later change of score does
    // not load the other variant. Before any rating the score is 0, which selects the SD name.
    const std::string asset = CurrentQualityScore() < SDScore ? atlasName + " (SD)" : atlasName;
    Addressables& catalogue = Addressables::Instance();
    if (!catalogue.Has(asset)) {
        CrashReporter::Instance().Log("[PerformanceManager] Failed to load local atlas: " + asset);
        return FinishAtlas(atlasName, nullptr);
    }
    // Held here too: a load that has already ended answers inside AddCompleted, which drops the
    // entry's handle.
    const AssetLoadHandle load = catalogue.LoadAssetAsync<SpriteAtlas>(asset);
    // Stored before the handler is added, because `FinishAtlas` may run inside `AddCompleted` and
    // resets this field. Storing it afterwards would leave a finished load in the entry.
    entry.load = load;
    entry.handler = load->AddCompleted([this, atlasName](AssetLoad& done) {
        const std::shared_ptr<SpriteAtlas> atlas = done.Result<SpriteAtlas>();
        if (!atlas) {
            // A failed load or an asset of another type: every waiting and later request ends,
            // with no atlas.
            log::Error("[PerformanceManager] atlas {} could not be loaded", done.Key());
            CrashReporter::Instance().RecordException("LoadLocalAtlas: " + done.Key());
        } else if (ResourcesHelper* resources = ResourcesHelper::Instance()) {
            // The shared cache gets the atlas before the waiting callbacks run.
            resources->HandOverAtlas(atlas);
        }
        FinishAtlas(atlasName, atlas);
    });
}

void PerformanceManager::FinishAtlas(const std::string& atlasName, std::shared_ptr<SpriteAtlas> atlas) {
    const auto found = atlases_.find(atlasName);
    if (found == atlases_.end()) return;
    // The entry is marked done before any callback runs, so a callback that asks for the same name
    // again is answered at once instead of joining a list nobody will visit.
    found->second.done = true;
    found->second.atlas = atlas;
    found->second.load.reset();
    // Taken first: a callback may ask for more atlases.
    auto waiting = std::move(found->second.waiting);
    for (auto& callback : waiting) callback(atlas);
}

// `SetQualityLevel` comes last in the `try`, so the device's own score counts only if both the
// rating and the memory figures could be read. A failure in either ends in the `catch`, and the
// quality is applied and the watchdog routine started in both cases.
void PerformanceManager::Start() {
    try {
        _deviceRating.DetectScore();
        CrashReporter& crash = CrashReporter::Instance();
        crash.SetCustomKey("GraphicsScore", Text(_deviceRating.GraphicsScore));
        crash.SetCustomKey("MemoryScore", Text(_deviceRating.MemoryScore));
        crash.SetCustomKey("CPUScore", Text(_deviceRating.CPUScore));
        crash.SetCustomKey("TotalScore", Text(_deviceRating.TotalScore));
        crash.SetCustomKey("AverageScore", Text(_deviceRating.AverageScore));
        crash.SetCustomKey("TotalRam", Text(_deviceRating.TotalRam));
        MemoryInformation memory;
        memory.DetectMemoryInformation();
        crash.SetCustomKey("TotalReservedMemory", std::to_string(memory.TotalReservedMemory));
        crash.SetCustomKey("TotalAllocatedMemory", std::to_string(memory.TotalAllocatedMemory));
        crash.SetCustomKey("TotalMemory", std::to_string(memory.TotalMemory));
        crash.SetCustomKey("AvailableMemory", std::to_string(memory.AvailableMemory));
        // A debug build's console may name the score (0: the rating's own).
        _deviceRating.SetQualityLevel(DebugVariables::DeviceScoreOverride());
    } catch (const std::exception& e) {
        // A device whose figures cannot be read plays at the medium level rather than at none.
        log::Warn("[performance] the device could not be rated ({}); the medium level applies", e.what());
        CrashReporter::Instance().RecordException(std::string("DeviceRating: ") + e.what());
        _deviceRating.SetQualityLevel(MediumScore);
    }
    ApplyQualityLevel();
    routines_.Start(IStartWatchdog());
}

// The frame rate and particle use follow the score alone; the stored power-saving option decides
// `CurrentQualityLevel`, which becomes Low or High here. With neither option stored, score 2 gives
// power saving on, city animations off and 30 frames; score 3 gives power saving off, animations
// on, 30 frames and no particles; score 4 differs from 3 by 60 frames and particles.
void PerformanceManager::ApplyQualityLevel() {
    if (const std::int32_t forced = DebugVariables::DeviceScoreOverride(); forced > 0) {
        _deviceRating.CurrentQualityScore = forced;
    } else if (DeviceInfo::Instance().IsDebugBuild()) {
        // The console shows the score the rating gave.
        DeveloperConsole::Instance().Write(DebugVariables::DeviceScore,
                                           static_cast<std::int64_t>(_deviceRating.CurrentQualityScore));
    }
    const std::int32_t score = _deviceRating.CurrentQualityScore;
    if (Settings::Instance().HasKey(kPowerSaving)) {
        CurrentQualityLevel = PowerSavingMode() ? QualityLevel::Low : QualityLevel::High;
    } else {
        // The setter calls back into this method, and that second pass relies on finding the key
        // now present. Returning here keeps the steps below from running twice.
        return SetPowerSavingMode(score < 3);  // stores the option and applies again
    }
    // Fills in a first value only; a stored choice is kept whatever the score.
    if (!Settings::Instance().HasKey(kCityAnimations)) SetCityAnimationsEnabled(score > 2);
    CrashReporter& crash = CrashReporter::Instance();
    if (score <= 3) {
        crash.Log(score < 3 ? "[DeviceRating] Setting quality level to low"
                            : "[DeviceRating] Setting quality level to medium");
        _canUseParticles = false;
        if (Engine* engine = Engine::TryCurrent()) engine->SetTargetFrameRate(30);
    } else {
        crash.Log("[DeviceRating] Setting quality level to high");
        _canUseParticles = true;
        if (Engine* engine = Engine::TryCurrent()) engine->SetTargetFrameRate(60);
    }
}

bool PerformanceManager::PowerSavingMode() const {
    return BoolSetting(kPowerSaving);
}

// Stores first and applies second, because `ApplyQualityLevel` reads the option back from the
// settings.
void PerformanceManager::SetPowerSavingMode(bool on) {
    SetBoolSetting(kPowerSaving, on);
    ApplyQualityLevel();
}

bool PerformanceManager::CityAnimationsEnabled() const {
    return BoolSetting(kCityAnimations);
}

void PerformanceManager::SetCityAnimationsEnabled(bool on) {
    SetBoolSetting(kCityAnimations, on);
}

// The loop tests whether the optional holds a value, not whether that value is true: none means
// ask again next frame, while false ends the wait with the watchdog off. A missing flag function
// counts as false, so the routine does not wait for ever.
Routine PerformanceManager::IStartWatchdog() {
    std::optional<bool> flag;
    try {
        while (!(flag = watchdogFlag_ ? watchdogFlag_() : std::optional<bool>(false))) co_await NextFrame{};
    } catch (const std::exception& e) {
        // The remote values never came: the watchdog stays off.
        CrashReporter::Instance().RecordException(std::string("Remote config download: ") + e.what());
        co_return;
    }
    if (*flag) StartANRSupervisor();
}

void PerformanceManager::StartANRSupervisor() {
    NotRespondingWatchdog::Instance().Invoke("create");
}

void PerformanceManager::StopANRSupervisor() {
    NotRespondingWatchdog::Instance().Invoke("stop");
}

}  // namespace bluegray::services
