#include "core/net/main_thread_reply.hpp"

#include "platform/loop/engine.hpp"

#include <atomic>
#include <memory>

namespace bluegray {

namespace {

// Shared by every copy of one reply callback. When the client forgets the callback without calling
// it (dispose), the last copy's destruction reports that no reply will come.
class ReplyRelay {
  public:
    ReplyRelay(std::shared_ptr<MainThreadQueue> queue, MainThreadReply onReply)
        : queue_(std::move(queue)), onReply_(std::make_shared<MainThreadReply>(std::move(onReply))) {}
    ReplyRelay(const ReplyRelay&) = delete;
    ReplyRelay& operator=(const ReplyRelay&) = delete;

    ~ReplyRelay() {
        if (answered_.exchange(true)) return;
        queue_->Post([onReply = onReply_] { (*onReply)(nullptr); });
    }

    // The request was refused before it was recorded: the caller hears of it by the exception.
    void Cancel() { answered_ = true; }

    void Answer(JsonNode&& reply) {
        if (answered_.exchange(true)) return;
        queue_->Post([onReply = onReply_, reply = std::move(reply)]() mutable { (*onReply)(&reply); });
    }

  private:
    std::shared_ptr<MainThreadQueue> queue_;
    std::shared_ptr<MainThreadReply> onReply_;
    std::atomic<bool> answered_{false};
};

}  // namespace

void RequestOnMainThread(PomeloClient& client, std::string_view route, const JsonNode& msg,
                         MainThreadReply onReply, ReplyBody replyBody) {
    auto relay = std::make_shared<ReplyRelay>(Engine::Current().MainThreadShared(), std::move(onReply));
    try {
        client.requestRelay(
            route, msg, [relay](JsonNode&& reply) { relay->Answer(std::move(reply)); }, replyBody);
    } catch (...) {
        relay->Cancel();
        throw;
    }
}

}  // namespace bluegray
