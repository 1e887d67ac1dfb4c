/*
 * Fetches feature flags from the remote config service and copies them into plain members that the
 * rest of the game reads. Awake sets the built-in defaults, starts a fetch and listens for
 * updates; a successful fetch is activated, and only then are the members refreshed and the
 * manager marked ready. A fetch that does not succeed is repeated after a pause until one does.
 * Service callbacks are passed through OnMainThread, so the members change on the main thread when
 * an engine is present. A console override, where there is one, is laid over some of the fetched
 * values.
 */
#include "model/config/remote_config_manager.hpp"

#include "foundation/json/dictionary_extensions.hpp"
#include "model/config/convert_json.hpp"
#include "platform/localization/culture.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

namespace {

// Starting and stopping the measurement must use the same name, hence the one constant.
constexpr std::string_view kFetchMetric = "FetchRemoteConfigData";

void CrashLog(const std::string& line) {
    CrashReporter::Instance().Log(line);
}

// The invariant culture keeps the log dates in one form whatever the language of the device.
std::string DateText(Clock::TimePoint time) {
    return Culture::Invariant().FormatDate(time, "yyyy-MM-dd HH:mm:ss");
}

}  // namespace

// Each hook may be left empty; it is tested before every call.
RemoteConfigManager::RemoteConfigManager(RemoteConfigService& service, Hooks hooks)
    : service_(service), hooks_(std::move(hooks)) {}

const std::vector<std::pair<std::string, RemoteConfigValue>>& RemoteConfigManager::Defaults() {
    // Built on the first call and shared afterwards, so the returned reference stays valid until
    // the program ends. A key here only gives the service a fallback; a flag reaches the game when
    // UpdateRemoteConfigValues reads it too.
    static const std::vector<std::pair<std::string, RemoteConfigValue>> defaults = {
        {"power_user", false},
        {"staging_new_alliance", true},
        {"webShop", true},
        {"eventCalendar", true},
        {"resourceTrove", false},
        {"achievements", true},
        {"newPlayerAvatarFrames", true},
        {"new_alliance_research", false},
        {"new_city_view", false},
        {"newMissions", true},
        {"newSendResources", true},
        {"newAlliance", true},
        {"newModals", true},
        {"newFbConnect", true},
        {"newGPlayConnect", true},
        {"newEventRewards", true},
        {"newMail", true},
        {"canUpgradeTroops", false},
        {"client_metrics_tracking_handler", true},
        {"backtraceEnabled", false},
        {"redeem_coupon", false},
        {"assets_city_load_timeout", std::int64_t{30}},
        {"oldOnPauseBehaviour", false},
        {"ANRSupervisorEnabled", true},
        {"ParallelMapSubscribeRequests", std::int64_t{10}},
        {"CampaignId", std::string()},
        {"IntroABTestVideoEnabled", true},
        {"ForceSimulateVeldDeepLink", false},
        {"UseNewStorePacksParsing", false},
    };
    return defaults;
}

void RemoteConfigManager::OnMainThread(std::function<void()> task) {
    // The task holds only a weak reference to the token, so a waiting task does not keep it alive.
    // The token is tested when the task runs, not when it is posted, because the manager may be
    // destroyed in between.
    std::weak_ptr<bool> alive = alive_;
    auto run = [alive, task = std::move(task)] {
        if (!alive.expired()) task();
    };
    if (queue_) {
        queue_->Post(std::move(run));
    } else {
        // Without an engine there is no queue, and the task runs at once on the thread that
        // called.
        run();
    }
}

void RemoteConfigManager::Awake() {
    // The queue must be known before the fetch and the listener are set up, since their answers go
    // through it.
    if (Engine* engine = Engine::TryCurrent()) queue_ = engine->MainThreadShared();
    // Defaults go in ahead of the fetch, so that the service has something to answer with while no
    // remote data is active.
    service_.SetDefaultsAsync(Defaults(), nullptr);  // its completion is of no interest
    FetchDataAsync();
    listener_ = service_.AddUpdateListener([this](RemoteConfigError error, std::vector<std::string>) {
        OnMainThread([this, error] { ConfigUpdateListenerEventHandler(error); });
    });
}

void RemoteConfigManager::OnDestroy() {
    // Zero means that no listener was registered, so destroying a manager that never woke up is
    // harmless, as is a second call.
    if (listener_ != 0) service_.RemoveUpdateListener(listener_);
    listener_ = 0;
    // Dropping the token turns tasks still waiting in the main-thread queue into no-ops; without
    // it they would run on a destroyed manager.
    alive_.reset();
}

void RemoteConfigManager::FetchDataAsync() {
    // Retries pass through here as well, so the start hook is called for each attempt, while the
    // stop hook waits for the activated data.
    if (hooks_.StartTrackEvent) hooks_.StartTrackEvent(kFetchMetric);
    service_.FetchAsync(std::chrono::seconds(0), [this](FetchTaskState state) {
        OnMainThread([this, state] { ApplyRemoteSettings(state); });
    });
}

void RemoteConfigManager::ApplyRemoteSettings(FetchTaskState fetchTask) {
    // The state of the task is only logged. What happens next depends on the fetch status the
    // service reports below.
    switch (fetchTask) {
        case FetchTaskState::Canceled:
            CrashLog("[REMOTE CONFIG] Fetch canceled.");
            break;
        case FetchTaskState::Faulted:
            CrashLog("[REMOTE CONFIG] Fetch encountered an error.");
            break;
        case FetchTaskState::Completed:
            CrashLog("[REMOTE CONFIG] Fetch completed successfully!");
            break;
    }

    FetchInfo info = service_.Info();
    // A pending fetch counts as unsuccessful too and leads to another attempt.
    if (info.LastFetchStatus != FetchStatus::Success) {
        std::string text = std::string("ApplyRemoteSettings was unsuccessful\nLastFetchStatus: ") +
                           ToString(info.LastFetchStatus);
        // The fetch is asked again every second for as long as the service is away: one line in the
        // terminal says so, the repeats go to the debug log and the crash reporter's ring.
        if (!reportedUnreachable_) {
            // Three failures in a row give one warning and two debug lines. A success clears the
            // flag, so the next outage is announced again.
            reportedUnreachable_ = true;
            log::Warn(
                "remote config: the service cannot be reached ({}); the built-in flags hold, asked again "
                "every second",
                ToString(info.LastFetchStatus));
        } else {
            log::Debug("{}", text);
        }
        CrashLog(text);
        // The retry is only scheduled here; the method goes on to log the reason for the failure.
        StartRoutine(RetryFetch());
    } else {
        reportedUnreachable_ = false;
    }

    switch (info.LastFetchStatus) {
        case FetchStatus::Pending:
            CrashLog("[REMOTE CONFIG] Latest Fetch call still pending.");
            break;
        case FetchStatus::Failure:
            CrashLog(std::string("[REMOTE CONFIG]  Last fetch failure reason ") +
                     ToString(info.LastFetchFailureReason));
            if (info.LastFetchFailureReason == FetchFailureReason::Throttled) {
                CrashLog("[REMOTE CONFIG] Fetch throttled until " + DateText(info.ThrottledEndTime));
            } else if (info.LastFetchFailureReason == FetchFailureReason::Error) {
                CrashLog("[REMOTE CONFIG] Fetch failed for unknown reason");
            }
            break;
        case FetchStatus::Success:
            // Fetched values take effect only after activation, so they are read in its completion
            // and not here. The fetch time is copied because info is gone by then.
            service_.ActivateAsync([this, fetchTime = info.FetchTime](bool) {
                OnMainThread([this, fetchTime] {
                    CrashLog("[REMOTE CONFIG] Remote data loaded and ready (last fetch time " +
                             DateText(fetchTime) + ").");
                    UpdateRemoteConfigValues();
                    // Set after the values, so code that waits for this flag finds the fetched
                    // settings in place.
                    IsRemoteConfigReady = true;
                    if (hooks_.StopTrackEvent) hooks_.StopTrackEvent(kFetchMetric);
                });
            });
            break;
    }
}

Routine RemoteConfigManager::RetryFetch() {
    // The pause comes before the fetch, which keeps a service that fails at once from being asked
    // without a break. Each failed answer starts a new routine, so this one needs no loop.
    co_await WaitRealtime{1.0};
    FetchDataAsync();
}

void RemoteConfigManager::ConfigUpdateListenerEventHandler(RemoteConfigError error) {
    // On an error the current values stay in force and the listener remains registered.
    if (error != RemoteConfigError::None) {
        log::Error("Error occurred while listening: {}", ToString(error));
        return;
    }
    // The update is activated without a new fetch from here, and the members are then read again
    // in full, overrides included.
    service_.ActivateAsync([this](bool) { OnMainThread([this] { UpdateRemoteConfigValues(); }); });
}

void RemoteConfigManager::UpdateRemoteConfigValues() {
    CrashLog("[REMOTE CONFIG] Updating remote config values...");
    WebShopEnabled = service_.GetBoolean("webShop");
    CalendarEnabled = service_.GetBoolean("eventCalendar");
    ResourceTroveEnabled = service_.GetBoolean("resourceTrove");
    AchievementsEnabled = service_.GetBoolean("achievements");
    NewPlayerAvatarEnabled = service_.GetBoolean("newPlayerAvatarFrames");
    CanSendTrackingEvents = service_.GetBoolean("client_metrics_tracking_handler");
    RedeemCoupon = service_.GetBoolean("redeem_coupon");
    // The service delivers a whole number; the member is a float, so the default 30 becomes 30.0.
    AssetsCityLoadTimeout = static_cast<float>(service_.GetLong("assets_city_load_timeout"));
    OldOnPauseBehaviour = service_.GetBoolean("oldOnPauseBehaviour");
    IsANRSupervisorEnabled = service_.GetBoolean("ANRSupervisorEnabled");
    ParallelMapSubscribeRequests = static_cast<float>(service_.GetLong("ParallelMapSubscribeRequests"));
    VeldtrekEnabled = service_.GetBoolean("VeldtrekEnabled");
    NewTavernEnabled = service_.GetBoolean("NewTavern");
    CampaignId = service_.GetString("CampaignId");
    IntroABTestVideoEnabled = service_.GetBoolean("IntroABTestVideoEnabled");
    ForceSimulateVeldDeepLink = service_.GetBoolean("ForceSimulateVeldDeepLink");

    CheckForPowerUser();

    for (const auto& [key, value] : service_.AllValues()) CrashLog("[REMOTE CONFIG] " + key + " = " + value);

    // Must come after the service values, or they would overwrite it: with webShop true remotely
    // and false in the console, WebShopEnabled ends up false. Flags not listed below keep the
    // service's value.
    std::optional<ConsoleOverride> console = hooks_.Override ? hooks_.Override() : std::nullopt;
    if (console) {
        WebShopEnabled = console->WebShopEnabled;
        RedeemCoupon = console->RedeemCoupon;
        ParallelMapSubscribeRequests = console->ParallelMapSubscribeRequests;
        VeldtrekEnabled = console->VeldtrekEnabled;
    } else {
        // Read only without a console override; with one, the flag keeps the value it had.
        BacktraceEnabled = service_.GetBoolean("backtraceEnabled");
    }
}

void RemoteConfigManager::CheckForPowerUser() {
    // One check at a time: a check still waiting for the player reads the values active when the
    // player's id arrives, so a second one would only repeat it.
    if (powerUserCheck_.IsRunning()) return;
    // The handle is kept so that the next update can tell whether this check is still running.
    powerUserCheck_ = StartRoutine(PowerUserRoutine());
}

Routine RemoteConfigManager::PowerUserRoutine() {
    // A missing hook gives an empty id, just like a player not yet known, so the routine keeps
    // waiting, looking once per frame.
    auto userId = [this] { return hooks_.UserId ? hooks_.UserId() : std::string(); };
    while (userId().empty()) co_await NextFrame{};
    std::string id = userId();
    try {
        // parse throws on text that is not valid JSON, an empty string included; the catch below
        // takes it, and the log lines after it still run.
        JsonNode powerUsers = boost::json::parse(service_.GetString("power_users"));
        const JsonNode* users = DictionaryExtensions::GetValue(powerUsers, "users");
        if (users != nullptr && users->is_array()) {
            for (const JsonNode& user : users->get_array()) {
                // Both sides are compared as text and must match in full. The flag is only ever
                // raised here, and further entries cannot clear it.
                if (ConvertJson::ToString(user) == id) IsPowerUser = true;
            }
        }
    } catch (const std::exception&) {
        // A value that is not the expected JSON leaves the flag as it was.
    }
    std::string text = IsPowerUser ? "True" : "False";
    CrashLog("[REMOTE CONFIG] Power User = " + text);
    // Attached as a key besides the log line, so that the flag stands on its own in the crash
    // reporter.
    CrashReporter::Instance().SetCustomKey("PowerUser", text);
}

}  // namespace bluegray
