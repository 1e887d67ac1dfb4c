/*
 * Runs two coroutines beside each other. The one from DoAwake waits a frame and asks for the
 * dependency check, whose good answer turns analytics collection on, registers the message
 * handlers and, when a token is forced, asks for one. The one from Start follows the permission
 * question until its status is settled and reports the outcome. A token arrives either as the
 * answer to GetToken, which only keeps it in memory, or through the handler, which also saves it
 * and passes it to the attribution service.
 */
#include "services/push/push_messaging_manager.hpp"

#include <utility>
#include <vector>

#include "model/config/debug_variables.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/standins/analytics_service.hpp"
#include "platform/standins/attribution_service.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/push_messaging.hpp"
#include "platform/store/secure_preferences.hpp"

namespace bluegray::services {

namespace {
constexpr int kAnalyticsTimeoutSeconds = 30 * 60;
}  // namespace

PushMessagingManager::PushMessagingManager(StartMetric metric) : metric_(std::move(metric)) {}

PushMessagingManager::~PushMessagingManager() {
    // Both the coroutines and the registered handlers use this object, so they are ended before
    // its members go.
    routines_.StopAll();
    RemoveHandlers();
}

void PushMessagingManager::Awake() {
    DoAwake(false);
}

void PushMessagingManager::DoAwake(bool forceToken) {
    routines_.Start(IDoAwake(forceToken));
}

Routine PushMessagingManager::IDoAwake(bool forceToken) {
    co_await NextFrame{};
    PushMessaging::Instance().CheckAndFixDependencies([this, forceToken](Status status) {
        dependencyStatus_ = status;
        // Any other status ends the set-up here: collection is not switched on, no handlers are
        // registered and a forced token is not fetched.
        if (status != Status::Available) {
            log::Info("[push] the messaging service is not available on this device");
            return;
        }
        AnalyticsService::Instance().SetCollectionEnabled(true);
        AnalyticsService::Instance().SetSessionTimeoutSeconds(kAnalyticsTimeoutSeconds);
        RegisterHandlers();
        if (forceToken) GetToken();
    });
}

void PushMessagingManager::Start() {
    if (DeviceInfo::Instance().IsDebugBuild()) {
        PushMessaging::Instance().SetLogLevel(DebugVariables::Flag(DebugVariables::VerboseLogs)
                                                  ? PushMessaging::LogLevel::Verbose
                                                  : PushMessaging::LogLevel::Debug);
    }
    RegisterHandlers();
    // The platform's question comes before the request's status is read, so that the status
    // reported is the player's answer.
    PushMessaging& messaging = PushMessaging::Instance();
    // A permission already granted skips the question; the coroutine started below still reports
    // the status.
    if (!messaging.PermissionGranted()) {
        messaging.AskPermission();
        if (metric_) metric_(PermissionMetric, PermissionKey, "requestUserPermission");
    }
    routines_.Start(IRequestNotificationPermission());
}

Routine PushMessagingManager::IRequestNotificationPermission() {
    // Looks once a frame while the request is pending; a status that is already settled passes
    // straight through.
    while (PushMessaging::Instance().RequestStatus() == PushMessaging::PermissionStatus::RequestPending)
        co_await NextFrame{};
    const std::string status(PermissionStatusName(PushMessaging::Instance().RequestStatus()));
    if (metric_) metric_(PermissionMetric, PermissionKey, status);
    CrashReporter::Instance().SetCustomKey(PermissionKey, status);
}

void PushMessagingManager::RegisterHandlers() {
    // The returned id is kept so that RemoveHandlers can later take out these lambdas, which hold
    // `this`.
    handlerIds_.push_back(PushMessaging::Instance().AddHandlers(
        [this](const std::string& token) { OnTokenReceived(token); },
        [this](const PushMessaging::Message& message) { OnMessageReceived(message); }));
}

void PushMessagingManager::RemoveHandlers() {
    for (const std::uint64_t id : handlerIds_) PushMessaging::Instance().RemoveHandlers(id);
    handlerIds_.clear();
}

std::string PushMessagingManager::Token() const {
    if (!_token.empty()) return _token;
    return SecurePreferences::Instance().GetString(TokenKey);
}

void PushMessagingManager::GetToken() {
    PushMessaging::Instance().GetToken([this](bool ok, const std::string& token) {
        if (!ok) return;  // failed or cancelled: the saved token still goes with the login
        // FirebaseFinished() turns true only once a token answer has come; a failed request leaves
        // it unchanged.
        _finished = true;
        _token = token;
        if (tokenReceivedCallback) tokenReceivedCallback(true, Token());
    });
}

void PushMessagingManager::OnTokenReceived(const std::string& token) {
    CrashReporter::Instance().SetCustomKey("FirebaseToken", token.empty() ? "(none)" : "(set)");
    _finished = true;
    _token = token;
    if (tokenReceivedCallback) tokenReceivedCallback(true, Token());
    SecurePreferences& preferences = SecurePreferences::Instance();
    preferences.SetString(TokenKey, token);
    // A failed save must not keep the token from the attribution service below; the token also
    // stays in `_token` for this run.
    try {
        preferences.Save();
    } catch (const std::exception& e) {
        log::Warn("[push] the token could not be saved: {}", e.what());
    }
    AttributionService::Instance().UpdateUninstallToken(token);
}

void PushMessagingManager::OnMessageReceived(const PushMessaging::Message& message) {
    if (!message.notificationOpened) return;  // received while the game ran: not sent
    JsonObject data;
    // A key that came without a value is kept with an empty text, so "id" without a value becomes
    // {"id":""}.
    for (const auto& [key, value] : message.data) data[key] = value.value_or(std::string());
    _pushMessage = boost::json::serialize(data);
}

}  // namespace bluegray::services
