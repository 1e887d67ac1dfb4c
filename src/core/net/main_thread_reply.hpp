// Requests whose reply is handled on the main thread: the reply callback given to the protocol client
// only posts the reply to the engine's main-thread queue, where the handler runs in arrival order.
//
// Points of attention:
// - The reply reaches the handler without a copy of its tree; the handler may move from it.
// - The handler runs exactly once: with the reply, or with nullptr when no reply will come because
//   the connection ended (or was replaced) with the request still waiting. Callers treat nullptr as
//   a reply with code 0 and take their failure path.
// - A reply may first be made into something else on the receive thread (`prepare`): work that need
//   not wait for the main thread, such as taking a large reply apart. What `prepare` raises is
//   contained by the client, and the handler then gets nullptr.
// - Must be called on the main thread (it takes the current engine's queue); errors of the request
//   itself (a route that is too long) are raised to the caller, and then the handler never runs.
#pragma once

#include "core/net/pomelo_client.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/engine.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace bluegray {

namespace detail {

// Shared by every copy of one reply callback. When the client forgets the callback without calling
// it (dispose), the last copy's destruction reports that no reply will come.
template <typename T>
class ReplyRelay {
  public:
    using Handler = std::function<void(T* reply)>;
    ReplyRelay(std::shared_ptr<MainThreadQueue> queue, Handler onReply)
        : queue_(std::move(queue)), onReply_(std::make_shared<Handler>(std::move(onReply))) {}
    ReplyRelay(const ReplyRelay&) = delete;
    ReplyRelay& operator=(const ReplyRelay&) = delete;
    ~ReplyRelay() {
        if (answered_.exchange(true)) return;
        queue_->Post([onReply = onReply_] { (*onReply)(nullptr); });
    }
    // The request was refused before it was recorded: the caller hears of it by the exception.
    void Cancel() { answered_ = true; }
    void Answer(T&& reply) {
        if (answered_.exchange(true)) return;
        queue_->Post([onReply = onReply_, reply = std::move(reply)]() mutable { (*onReply)(&reply); });
    }

  private:
    std::shared_ptr<MainThreadQueue> queue_;
    std::shared_ptr<Handler> onReply_;
    std::atomic<bool> answered_{false};
};

}  // namespace detail

using MainThreadReply = std::function<void(JsonNode* reply)>;

// With ReplyBody::Text the reply is its body's text in one JSON string (message_protocol.hpp).
void RequestOnMainThread(PomeloClient& client, std::string_view route, const JsonNode& msg,
                         MainThreadReply onReply, ReplyBody reply = ReplyBody::Decoded);

// The same with the reply made into a T by `prepare` on the receive thread (see above).
template <typename T>
void RequestOnMainThread(PomeloClient& client, std::string_view route, const JsonNode& msg,
                         std::function<T(JsonNode&& reply)> prepare, std::function<void(T* reply)> onReply,
                         ReplyBody replyBody = ReplyBody::Decoded) {
    auto relay =
        std::make_shared<detail::ReplyRelay<T>>(Engine::Current().MainThreadShared(), std::move(onReply));
    try {
        client.requestRelay(
            route, msg,
            [relay, prepare = std::move(prepare)](JsonNode&& reply) {
                relay->Answer(prepare(std::move(reply)));
            },
            replyBody);
    } catch (...) {
        relay->Cancel();
        throw;
    }
}

}  // namespace bluegray
