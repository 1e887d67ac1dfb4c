#include "core/net/request_manager.hpp"

#include "core/net/main_thread_reply.hpp"
#include "core/net/pomelo_manager.hpp"
#include "model/config/remote_config_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/main_thread_check.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "ui/core/refusal_notice.hpp"

#include <memory>
#include <stdexcept>
#include <utility>

namespace bluegray {

namespace {

// What the reply of one frame-stepped request and its routine share. The routine's frame may be
// freed while the request waits (its host destroyed); the reply then fills nothing.
struct PendingReply {
    Response* response = nullptr;
    bool finished = false;
};

struct Abandon {
    std::shared_ptr<PendingReply> pending;
    ~Abandon() { pending->response = nullptr; }
};

}  // namespace

RequestManager::RequestManager(int parallelMapSubscribeRequests)
    : _semaphore(std::max(parallelMapSubscribeRequests, 1)) {}

namespace {

// The remote flag "ParallelMapSubscribeRequests" when the flags component exists, else its default.
int ParallelMapSubscribeRequests() {
    if (Engine::TryCurrent() != nullptr) {
        if (const auto* flags = FindObjectOfType<RemoteConfigManager>()) {
            return static_cast<int>(flags->ParallelMapSubscribeRequests);
        }
    }
    return 10;
}

}  // namespace

RequestManager& RequestManager::Instance() {
    static RequestManager manager(ParallelMapSubscribeRequests());
    return manager;
}

std::shared_ptr<PomeloClient> RequestManager::CurrentClient() const {
    if (clientSource_) return clientSource_();
    PomeloManager* session = PomeloManager::Instance();
    return session != nullptr ? session->Client() : nullptr;
}

Routine RequestManager::SendGooglePlayerStats(JsonObject stats, Response& response) {
    co_await Send(GooglePlayerStatsRoute, std::move(stats), response);
}

Routine RequestManager::Send(std::string route, JsonObject body, Response& response) {
    auto pending = std::make_shared<PendingReply>();
    pending->response = &response;
    Abandon guard{pending};
    const auto client = CurrentClient();
    if (!client) {
        log::Error("RequestManager: no protocol client for {}", route);
        co_return;
    }
    try {
        // Every reply is shown to RefusalNotice, which tells the player of a refusal of their own
        // action that its caller answers with nothing.
        RequestOnMainThread(*client, route, body, [pending, route](JsonNode* reply) {
            if (pending->response != nullptr && reply != nullptr) {
                pending->response->Set(std::move(*reply));
                RefusalNotice::Refused(route, pending->response->Code());
            }
            pending->finished = true;
        });
    } catch (const std::exception& e) {
        log::Error("RequestManager: {} not sent: {}", route, e.what());
        CrashReporter::Instance().RecordException(std::string("RequestManager: ") + route + ": " + e.what());
        co_return;
    }
    while (!pending->finished) co_await NextFrame{};
}

void RequestManager::Request(const std::string& route, const JsonObject& msg,
                             std::function<void(Response)> onResponse) {
    const auto client = CurrentClient();
    try {
        if (!client) throw std::runtime_error("no protocol client for " + route);
        RequestOnMainThread(*client, route, msg,
                            [route, onResponse = std::move(onResponse)](JsonNode* reply) {
                                Response response;
                                if (reply != nullptr) response.Set(std::move(*reply));
                                RefusalNotice::Refused(route, response.Code());
                                onResponse(std::move(response));
                            });
    } catch (const std::exception& e) {
        CrashReporter::Instance().RecordException(std::string("RequestManager.Request: ") + e.what());
        throw;
    }
}

Task<Response> RequestManager::Request(std::string route, JsonObject msg) {
    TaskCompletion<Response> source;
    try {
        Request(route, msg,
                [source](Response response) mutable { source.TrySetResult(std::move(response)); });
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
    co_return co_await source.GetTask();
}

namespace {

// One route's handler on the main thread; the closures of its pushes point at it.
struct MainThreadHandler {
    std::string route;
    std::function<void(const JsonNode&)> action;

    void Run(const JsonNode& data) const {
        BLUEGRAY_MAIN_THREAD_ONLY("the push dispatch");
        try {
            action(data);
        } catch (const std::exception& e) {
            const std::string text =
                data.is_null() ? std::string("No Message!!") : boost::json::serialize(data);
            log::Error("[EventManager] BREAKING Exception on InvokeEvent for route {}, msg {}, ex: {}", route,
                       text, e.what());
            CrashReporter::Instance().RecordException(std::string(e.what()) + " " + text);
        }
    }
};

// Frees a handler through its queue: the queue runs closures in posting order, so every push posted
// before the handler's last owner let it go has run (or been dropped with the queue) by then. The
// pushes' closures then need not hold a share of it each.
struct FreeThroughQueue {
    std::weak_ptr<MainThreadQueue> queue;

    void operator()(const MainThreadHandler* handler) const {
        std::unique_ptr<const MainThreadHandler> owned(handler);
        if (const auto alive = queue.lock()) alive->Post([owned = std::move(owned)] {});
    }
};

}  // namespace

PomeloClient::PushRelay OnMainThread(std::string route, std::function<void(const JsonNode&)> action) {
    auto queue = Engine::Current().MainThreadShared();
    std::shared_ptr<const MainThreadHandler> handler(
        new MainThreadHandler{std::move(route), std::move(action)}, FreeThroughQueue{queue});
    // One closure per push, holding the push's tree itself; it is freed as soon as it has run.
    return [queue = std::move(queue), handler = std::move(handler)](TransientTree&& data) {
        queue->Post([run = handler.get(), data = std::move(data)] { run->Run(data.get()); });
    };
}

void RequestManager::On(const std::string& eventName, std::function<void(const JsonNode&)> action) {
    const auto client = CurrentClient();
    if (!client) throw std::runtime_error("RequestManager.On: no protocol client for " + eventName);
    client->onRelay(eventName, OnMainThread(eventName, std::move(action)));
}

}  // namespace bluegray
