/*
 * Holds one scripted device state and answers from it at once, while DeliverToken and
 * DeliverMessage play the service's part and call the registered handlers. A delivered token is
 * stored before the handlers hear of it, so GetToken already returns it inside them if the status
 * is Available. Handlers run in the order they were added, because the map is sorted by their
 * rising ids.
 */
#include "platform/standins/push_messaging.hpp"

#include "platform/log/log.hpp"

namespace bluegray {

PushMessaging& PushMessaging::Instance() {
    static PushMessaging instance;
    return instance;
}

void PushMessaging::CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) const {
    if (done) done(status_);
}

void PushMessaging::GetToken(const std::function<void(bool, const std::string&)>& done) const {
    // Both conditions must hold: a token set while the service is unavailable is withheld.
    const bool ok = status_ == DependencyStatus::Available && !token_.empty();
    if (done) done(ok, ok ? token_ : std::string());
}

std::uint64_t PushMessaging::AddHandlers(TokenHandler onToken, MessageHandler onMessage) {
    // Ids count up from 1, and a removed one is not reused until Reset starts the count anew.
    const std::uint64_t id = nextId_++;
    handlers_.emplace(id, std::make_pair(std::move(onToken), std::move(onMessage)));
    return id;
}

void PushMessaging::RemoveHandlers(std::uint64_t id) {
    handlers_.erase(id);
}

void PushMessaging::AskPermission() {
    ++asks_;
    log::Info("[push] the notification permission is asked for");
    // Without a scripted answer the permission stays as it was, though the request is still
    // counted.
    if (answer_) permission_ = *answer_;
}

void PushMessaging::DeliverToken(const std::string& token) {
    token_ = token;
    log::Info("[push] a token was issued");
    // Copied: a handler may add or remove handlers.
    const auto handlers = handlers_;
    for (const auto& [id, pair] : handlers)
        if (pair.first) pair.first(token);
}

void PushMessaging::DeliverMessage(const Message& message) {
    log::Info("[push] a message arrived ({} data entries, opened: {})", message.data.size(),
              message.notificationOpened);
    // Copied as in DeliverToken; a handler removed during the round is still called in it.
    const auto handlers = handlers_;
    for (const auto& [id, pair] : handlers)
        if (pair.second) pair.second(message);
}

void PushMessaging::Reset() {
    *this = PushMessaging();
}

std::string_view PermissionStatusName(PushMessaging::PermissionStatus status) {
    using S = PushMessaging::PermissionStatus;
    switch (status) {
        case S::RequestPending:
            return "RequestPending";
        case S::NotRequested:
            return "NotRequested";
        case S::Allowed:
            return "Allowed";
        case S::Denied:
            return "Denied";
        case S::DeniedDontAskAgain:
            return "DeniedDontAskAgain";
        case S::NotificationsBlockedForApp:
            return "NotificationsBlockedForApp";
    }
    return "NotRequested";
}

}  // namespace bluegray
