// The game's side of push messaging: the check whether the messaging and analytics services can
// run, the device's push token (kept in the secure preferences, so the last one known goes with
// the next login even before the service answers), the data of the notification the player opened
// (sent once with the next login), and the notification permission with its metrics. Its status
// gates the analytics calls that need the service. Owned by the services' module. Main thread only.
//
// Points of attention:
// - The token is a device secret: it goes to the secure preferences and the attribution service,
//   never to a log or a crash report (the crash key "FirebaseToken" only says that it was set).
// - The opened message's data is kept until a login answer clears it (ResetPushMessageData).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/standins/push_messaging.hpp"
#include "services/services_routines.hpp"

namespace bluegray::services {

class PushMessagingManager {
  public:
    using Status = PushMessaging::DependencyStatus;
    // The start-path metric (StartSceneManager::LogMetric's path).
    using StartMetric =
        std::function<void(const std::string& name, const std::string& key, const std::string& value)>;

    static constexpr const char* TokenKey = "firebaseToken";
    static constexpr const char* PermissionMetric = "loadingScreen";
    static constexpr const char* PermissionKey = "NotificationPermission";

    explicit PushMessagingManager(StartMetric metric);
    ~PushMessagingManager();
    PushMessagingManager(const PushMessagingManager&) = delete;
    PushMessagingManager& operator=(const PushMessagingManager&) = delete;

    // Creation and start, as the component's life cycle runs them.
    void Awake();
    void Start();
    // A login with new credentials: check again and fetch a fresh token.
    void DoAwake(bool forceToken);

    Status DependencyStatus() const { return dependencyStatus_; }
    bool Available() const { return dependencyStatus_ == Status::Available; }
    bool FirebaseFinished() const { return _finished; }
    // The token, else the one saved in the secure preferences.
    std::string Token() const;
    const std::string& PushMessage() const { return _pushMessage; }
    void ResetPushMessageData() { _pushMessage.clear(); }

    std::function<void(bool, const std::string&)> tokenReceivedCallback;

  private:
    Routine IDoAwake(bool forceToken);
    Routine IRequestNotificationPermission();
    void RegisterHandlers();
    void RemoveHandlers();
    void GetToken();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessaging::Message& message);

    StartMetric metric_;
    Status dependencyStatus_ = Status::UnavailableOther;
    bool _finished = false;
    std::string _token;
    std::string _pushMessage;
    std::vector<std::uint64_t> handlerIds_;
    Routines routines_;
};

}  // namespace bluegray::services
