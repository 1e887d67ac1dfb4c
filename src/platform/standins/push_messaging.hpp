// Stand-in for the push-messaging service and the platform's notification permission: the check
// whether the service can run on the device, the device's push token, the handlers of a renewed
// token and of a received message, and the permission request. It answers as a device without
// the service: the check answers "unavailable", no token is ever issued and the permission stays
// not requested. Tests and the terminal script another device: an available service, a token, an
// opened notification, a granted or denied permission. Tokens are never logged. Main thread only.
//
// A deployment puts the real messaging client and the platform's notification service behind
// this interface.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bluegray {

class PushMessaging {
  public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };
    enum class PermissionStatus {
        RequestPending,
        NotRequested,
        Allowed,
        Denied,
        DeniedDontAskAgain,
        NotificationsBlockedForApp
    };
    // A message the service delivered: its data entries (a value may be missing) and whether the
    // player opened its notification.
    struct Message {
        bool notificationOpened = false;
        std::vector<std::pair<std::string, std::optional<std::string>>> data;
    };
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const Message& message)>;

    static PushMessaging& Instance();

    // The service's check of what it needs on the device; `done` runs at once with the answer.
    void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) const;
    // The token request: `done(true, token)` when a token is there, else `done(false, "")`.
    void GetToken(const std::function<void(bool ok, const std::string& token)>& done) const;
    // The handlers of new tokens and of messages; each AddHandlers has its own id.
    std::uint64_t AddHandlers(TokenHandler onToken, MessageHandler onMessage);
    void RemoveHandlers(std::uint64_t id);
    std::size_t HandlerCount() const { return handlers_.size(); }

    bool PermissionGranted() const { return permission_ == PermissionStatus::Allowed; }
    // Asks the platform for the permission (the scripted answer, if any, then holds).
    void AskPermission();
    PermissionStatus RequestStatus() const { return permission_; }
    std::size_t PermissionAsks() const { return asks_; }

    // How much the service logs (a debug build sets it; none is set otherwise).
    enum class LogLevel { Unset, Debug, Verbose };
    void SetLogLevel(LogLevel level) { logLevel_ = level; }
    LogLevel GetLogLevel() const { return logLevel_; }

    // ---- scripting another device (tests, the terminal)
    void SetDependencyStatus(DependencyStatus status) { status_ = status; }
    void SetToken(std::string token) { token_ = std::move(token); }
    void SetPermission(PermissionStatus status) { permission_ = status; }
    // The answer the next AskPermission gives.
    void SetPermissionAnswer(PermissionStatus status) { answer_ = status; }
    // The service issues or renews the token: every token handler hears it.
    void DeliverToken(const std::string& token);
    void DeliverMessage(const Message& message);
    // Back to a device without the service, no handlers.
    void Reset();

  private:
    DependencyStatus status_ = DependencyStatus::UnavailableMissing;
    std::string token_;
    PermissionStatus permission_ = PermissionStatus::NotRequested;
    std::optional<PermissionStatus> answer_;
    std::size_t asks_ = 0;
    LogLevel logLevel_ = LogLevel::Unset;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, std::pair<TokenHandler, MessageHandler>> handlers_;
};

std::string_view PermissionStatusName(PushMessaging::PermissionStatus status);

}  // namespace bluegray
