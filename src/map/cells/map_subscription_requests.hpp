// The map's subscribe and unsubscribe requests: one "map.mapHandler.subscribe" per cell id, at most
// N in flight (the remote flag "ParallelMapSubscribeRequests"), and one "map.mapHandler.unSubscribe"
// with every id to drop, waited for up to 6 seconds.
//
// Points of attention:
// - One gate of N permits for the program's life, not N more per batch. A reply that does not come
//   within the reply time-out frees its permit; a reply other than 200 (a time-out counts as one) is
//   logged and its cell is requested once more, behind the others.
// - "firstSubscribe": true goes only on the first request of a first subscription.
// - A cell that is no longer wanted when its turn comes (the wanted hook; the player left the map
//   meanwhile) is not requested: its permit goes to the next cell.
// - The batch task completes when every request of the batch has ended; the busy hook is told
//   when a batch starts and ends (the switch button's spinner), the pending hook when an
//   unsubscribe starts and ends (the bottom loader).
// - The requests outlive this object safely: the tasks share its state.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/net/response.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/task.hpp"
#include "platform/loop/task_semaphore.hpp"

namespace bluegray {

class MapSubscriptionRequests {
  public:
    using Sender = std::function<Task<Response>(std::string route, JsonObject body)>;
    static constexpr const char* SubscribeRoute = "map.mapHandler.subscribe";
    static constexpr const char* UnsubscribeRoute = "map.mapHandler.unSubscribe";
    static constexpr double UnsubscribeWaitSeconds = 6;
    static constexpr double DefaultReplyTimeoutSeconds = 15;

    // `sender` sends through the request manager when empty.
    explicit MapSubscriptionRequests(int parallel = 10, Sender sender = {},
                                     double replyTimeoutSeconds = DefaultReplyTimeoutSeconds);

    static JsonObject SubscribeBody(std::int64_t id, bool isFirstSubscribe);
    static JsonObject UnsubscribeBody(const std::vector<std::int64_t>& ids, bool isLastUnsubscribe);

    // One request per id, in order, within the gate; completes when all have ended.
    Task<> SubscribeOnMapZones(std::vector<std::int64_t> ids, bool isFirstSubscribe);
    // Nothing for an empty list; otherwise one request, waited for up to 6 seconds (real time).
    Task<> UnsubscribeOnMapZone(std::vector<std::int64_t> ids, bool isLastUnsubscribe);

    void SetBusyHook(std::function<void(bool)> hook) { state_->busy = std::move(hook); }
    void SetPendingHook(std::function<void(bool)> hook) { state_->pending = std::move(hook); }
    void SetWantedHook(std::function<bool(std::int64_t)> hook) { state_->wanted = std::move(hook); }
    int FreePermits() const { return state_->gate.Available(); }
    int Parallel() const { return state_->parallel; }

  private:
    struct State {
        State(int n, Sender s, double timeout)
            : gate(n), parallel(n), sender(std::move(s)), replyTimeout(timeout) {}
        TaskSemaphore gate;
        int parallel;
        Sender sender;
        double replyTimeout;
        std::function<void(bool)> busy;
        std::function<void(bool)> pending;
        std::function<bool(std::int64_t)> wanted;
        Task<Response> Send(std::string route, JsonObject body) const;
    };
    static Task<> Batch(std::shared_ptr<State> state, std::vector<std::int64_t> ids, bool isFirstSubscribe);
    static Task<> ProcessNode(std::shared_ptr<State> state, std::int64_t id, bool isFirstSubscribe);
    static Task<Response> MakeRequest(std::shared_ptr<State> state, std::int64_t id, bool isFirstSubscribe);
    static Task<> Unsubscribe(std::shared_ptr<State> state, std::vector<std::int64_t> ids,
                              bool isLastUnsubscribe);

    std::shared_ptr<State> state_;
};

}  // namespace bluegray
