// Reply callbacks (by request id) and push handlers (by route, in registration order) of one
// connection. One lock guards both maps; callbacks and handlers are always called outside it.
//
// Points of attention:
// - An error raised by a reply callback or a push handler is contained here and reported to the
//   log and the crash reporter. A push handler's error ends that push's dispatch.
// - ClearCallBacks destroys every recorded reply callback without calling it: whatever a waiting
//   caller captured in it is released, which is how a caller learns that no reply will come.
#pragma once

#include "platform/json/json.hpp"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace bluegray {

class EventManager {
public:
    // A reply callback or a push handler; receives the message data (JSON null when there is none).
    using Callback = std::function<void(const JsonNode&)>;

    void AddCallBack(std::uint32_t id, Callback callback);
    void RemoveCallBack(std::uint32_t id);
    // Calls the reply callback of `id` once; it is forgotten before the call.
    void InvokeCallBack(std::uint32_t id, const JsonNode& data);
    void AddOnEvent(const std::string& route, Callback handler);
    void InvokeOnEvent(const std::string& route, const JsonNode& data);
    void ClearCallBacks();
    std::size_t CallBackCount() const;
    // The routes of the push handlers, in the order they were added (a route added twice shows twice).
    std::vector<std::string> Routes() const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::uint32_t, Callback> callBackMap_;
    std::unordered_map<std::string, std::vector<Callback>> eventMap_;
    std::vector<std::string> routes_;
};

}  // namespace bluegray
