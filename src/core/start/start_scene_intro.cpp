// The intro video's side of the start scene: whether the video is due, and its fetch with the
// download shown on the loading bar.
#include <charconv>
#include <cmath>

#include "core/net/pomelo_manager.hpp"
#include "core/start/intro_video_manager.hpp"
#include "core/start/start_scene_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/resource_loader.hpp"
#include "foundation/text/constants.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/config/remote_config_manager.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/store/settings.hpp"
#include "ui/ports/analytics_port.hpp"

namespace bluegray {

namespace {

// Gives a number only if the whole id is a decimal that fits in 32 signed bits. "42" gives 42;
// "42a" gives none because parsing stops before the end, and "3000000000" gives none because it is
// out of range. An empty id or no session also gives none.
std::optional<std::int32_t> PlayerNumber() {
    PomeloManager* session = PomeloManager::Instance();
    if (session == nullptr) return std::nullopt;
    const std::string& id = session->UserId;
    std::int32_t value = 0;
    const char* end = id.data() + id.size();
    const auto [at, error] = std::from_chars(id.data(), end, value);
    if (error != std::errc() || at != end || id.empty()) return std::nullopt;
    return value;
}

}  // namespace

bool StartSceneManager::CanShowIntroVideo() const {
    if (introVideoChosen_) return false;
    if (!ZOLT::GameSwitcher::GameSwitcherSettings::IsBrv()) return false;
    const RemoteConfigManager* remote = Remote();
    if (remote == nullptr || !remote->IntroABTestVideoEnabled) return false;
    // The presence of the key is enough; its stored value is not read.
    if (Settings::Instance().HasKey(Constants::SHOW_INTRO_VIDEO)) return false;
    const std::optional<std::int32_t> player = PlayerNumber();
    // Half of the number range gets the video: player 42 passes, player 43 does not. A player
    // without a usable number is left out.
    if (!player || *player % 2 != 0) return false;
    // An active trail holds the video back until it is completed; with no active trail the video
    // may show.
    return !IsVeldtrekActive() || IsVeldtrekCompleted();
}

// A standard exception ends here with a null clip, so LoadScene, which awaits this task, goes on
// to the intro scene either way.
Task<> StartSceneManager::DownloadIntroVideoAsync() {
    co_await NextFrame{};
    try {
        if (!PlayerNumber()) co_return;
        Ports::Get<AnalyticsPort>().StartTrackEvent("DownloadingIntroVideo");
        _introVideoHandle = Addressables::Instance().LoadAssetAsync<VideoClip>(IntroVideoAsset);
        // The download on the loading bar, each frame until the load ends.
        StartRoutine([](Weak<StartSceneManager> self, AssetLoadHandle load) -> Routine {
            // The manager and the load come in as parameters, not captures: parameters are copied
            // into the coroutine's frame, while captures would end with the temporary lambda.
            while (!load->IsDone()) {
                // Fetched again after each frame, because the manager may be destroyed while the
                // download is still running.
                StartSceneManager* manager = self.Get();
                if (manager == nullptr) co_return;
                const float fraction = load->PercentComplete();
                // In the default rounding mode a fraction of 0.125 is 12.5 and shows as 12%;
                // Percent in the scene load would show 13% for it.
                const long percent = std::lrint(static_cast<double>(fraction) * 100.0);  // halves to even
                manager->SetProgressBarText(
                    Localization::Instance().Get("Downloading") + " " + std::to_string(percent) + "%",
                    fraction);
                co_await NextFrame{};
            }
        }(Weak<StartSceneManager>(this), _introVideoHandle));
        DownloadedIntroVideo = co_await IAsyncOperationExtensions::GetAwaiter<VideoClip>(_introVideoHandle);
        Ports::Get<AnalyticsPort>().StopTrackEvent("DownloadingIntroVideo");
        LogMetricLoadingScreen("IntroVideoDownloaded");
        // The await also returns for a load that did not succeed, so the status decides whether
        // the clip is kept.
        if (_introVideoHandle->Status() != AsyncOperationStatus::Succeeded) {
            CrashReporter::Instance().Log("[Intro Video] Failed to load intro video");
            DownloadedIntroVideo = nullptr;
        }
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(std::string("DownloadIntroVideoAsync: ") + e.what());
        log::Error("DownloadIntroVideoAsync: {}", e.what());
        DownloadedIntroVideo = nullptr;
    }
}

// May be called more than once, and also when no download was started: an empty or already
// released handle is passed over.
void StartSceneManager::ReleaseIntroVideoHandle() {
    if (_introVideoHandle && !_introVideoHandle->Released()) Addressables::Release(_introVideoHandle);
}

}  // namespace bluegray
