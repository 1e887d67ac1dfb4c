// Reply callbacks (by request id) and push handlers (by route, in registration order) of one
// connection. One lock guards both maps; callbacks and handlers are always called outside it.
//
// A reply callback either reads the reply in place (Callback) or takes its tree over (Relay). A push
// handler either reads the push in place (Callback) or takes its transient tree over to hand it to
// another thread (PushRelay): reading ones get it in place, a relay that is the route's last handler
// gets the tree itself (no copy), an earlier relay a copy.
//
// Points of attention:
// - An error raised by a reply callback or a push handler is contained here and reported to the
//   log and the crash reporter. A push handler's error ends that push's dispatch.
// - ClearCallBacks destroys every recorded reply callback without calling it: whatever a waiting
//   caller captured in it is released, which is how a caller learns that no reply will come.
// - A thread that dispatches many pushes (the receive thread) passes its own Cursor: each route it
//   dispatched is resolved to its handlers once, and found again without the lock (the route it
//   dispatched last without even a lookup) while no handler has been added. Only routes that have
//   handlers are kept, so routes the server makes up cannot grow it.
#pragma once

#include "platform/json/json.hpp"
#include "platform/json/transient_tree.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bluegray {

struct EventHandler;

class EventManager {
  public:
    // A reply callback or a push handler; receives the message data (JSON null when there is none).
    using Callback = std::function<void(const JsonNode&)>;
    // Takes a reply's data over.
    using Relay = std::function<void(JsonNode&& data)>;
    // Takes a push's data over (to post it to another thread).
    using PushRelay = std::function<void(TransientTree&& data)>;

    // What one dispatching thread keeps between pushes (see the points of attention).
    class Cursor {
      private:
        friend class EventManager;
        struct RouteHash {
            using is_transparent = void;
            std::size_t operator()(std::string_view s) const noexcept {
                return std::hash<std::string_view>{}(s);
            }
        };
        std::uint64_t version_ = 0;
        // The routes resolved since the last change of the handlers.
        std::unordered_map<std::string, std::shared_ptr<const std::vector<EventHandler>>, RouteHash,
                           std::equal_to<>>
            resolved_;
        // The route dispatched last (a key of resolved_) and its handlers.
        std::string_view lastRoute_;
        const std::vector<EventHandler>* last_ = nullptr;
    };

    void AddCallBack(std::uint32_t id, Callback callback);
    void AddRelayCallBack(std::uint32_t id, Relay callback);
    void RemoveCallBack(std::uint32_t id);
    // Calls the reply callback of `id` once; it is forgotten before the call.
    void InvokeCallBack(std::uint32_t id, JsonNode&& data);
    void AddOnEvent(const std::string& route, Callback handler);
    void AddRelayOnEvent(const std::string& route, PushRelay handler);
    void InvokeOnEvent(std::string_view route, TransientTree&& data);
    // The same through the calling thread's cursor.
    void InvokeOnEvent(Cursor& cursor, std::string_view route, TransientTree&& data);
    void ClearCallBacks();
    std::size_t CallBackCount() const;
    // The routes of the push handlers, in the order they were added (a route added twice shows twice).
    std::vector<std::string> Routes() const;

  private:
    struct CallBack {
        Callback read;
        Relay relay;
    };
    using Handlers = std::vector<EventHandler>;
    struct RouteHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    void AddHandler(const std::string& route, EventHandler handler);
    static void Dispatch(const Handlers& handlers, std::string_view route, TransientTree&& data);

    mutable std::mutex mutex_;
    std::unordered_map<std::uint32_t, CallBack> callBackMap_;
    // Replaced, never changed, when a handler is added: a push holds the list it started with.
    std::unordered_map<std::string, std::shared_ptr<const Handlers>, RouteHash, std::equal_to<>> eventMap_;
    std::vector<std::string> routes_;
    // Counts the changes of eventMap_ (changed under the lock), so that a cursor knows its list is current.
    std::atomic<std::uint64_t> version_{1};
};

// One push handler of a route.
struct EventHandler {
    EventManager::Callback read;
    EventManager::PushRelay relay;
};

}  // namespace bluegray
