// The map's subscribe batches and unsubscribe requests.
#include "map/cells/map_subscription_requests.hpp"

#include <algorithm>
#include <exception>

#include "core/net/request_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/crash_reporter.hpp"

namespace bluegray {

namespace {

// Sends and forwards the reply into `reply`; a request that fails (no client, say) answers code 0.
Task<> Forward(std::function<Task<Response>()> send, TaskCompletion<Response> reply) {
    // The sender function is taken by value so that its captures live in this coroutine's frame
    // until the reply is there. The caught exception becomes an ordinary reply, so the waiting
    // side needs no error path of its own.
    try {
        reply.TrySetResult(co_await send());
    } catch (const std::exception& e) {
        log::Warn("a map request failed: {}", e.what());
        reply.TrySetResult(Response{});
    }
}

// Answers code 0 into `reply` once `seconds` of real time have passed.
Task<> TimeOut(double seconds, TaskCompletion<Response> reply) {
    co_await WaitRealtime{seconds};
    reply.TrySetResult(Response{});
}

}  // namespace

// At least one permit is needed: with a gate of 0 each subscribe request would wait forever.
MapSubscriptionRequests::MapSubscriptionRequests(int parallel, Sender sender, double replyTimeoutSeconds)
    : state_(std::make_shared<State>(std::max(1, parallel), std::move(sender), replyTimeoutSeconds)) {}

Task<Response> MapSubscriptionRequests::State::Send(std::string route, JsonObject body) const {
    if (sender) return sender(std::move(route), std::move(body));
    return RequestManager::Instance().Request(std::move(route), std::move(body));
}

// For id 7 on a first subscription the body is {"zones": [7], "version": 2, "firstSubscribe":
// true}; otherwise the last key is left out, not sent as false.
JsonObject MapSubscriptionRequests::SubscribeBody(std::int64_t id, bool isFirstSubscribe) {
    JsonObject body;
    body["zones"] = JsonArray{id};
    body["version"] = 2;
    if (isFirstSubscribe) body["firstSubscribe"] = true;
    return body;
}

// Ids 7 and 8 on leaving the map give {"zones": [7, 8], "lastUnsubscribe": true}.
JsonObject MapSubscriptionRequests::UnsubscribeBody(const std::vector<std::int64_t>& ids,
                                                    bool isLastUnsubscribe) {
    JsonObject body;
    JsonArray zones;
    for (std::int64_t id : ids) zones.emplace_back(id);
    body["zones"] = std::move(zones);
    if (isLastUnsubscribe) body["lastUnsubscribe"] = true;
    return body;
}

Task<> MapSubscriptionRequests::SubscribeOnMapZones(std::vector<std::int64_t> ids, bool isFirstSubscribe) {
    // The coroutine is static and gets its own reference to the state, so it never touches this
    // object after the call.
    return Batch(state_, std::move(ids), isFirstSubscribe);
}

Task<> MapSubscriptionRequests::Batch(std::shared_ptr<State> state, std::vector<std::int64_t> ids,
                                      bool isFirstSubscribe) {
    // Hooks are optional, and calling an empty std::function would throw, hence the check before
    // each call.
    if (state->busy) state->busy(true);
    std::vector<Task<>> nodes;
    nodes.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i)
        nodes.push_back(ProcessNode(state, ids[i], isFirstSubscribe && i == 0));
    co_await WhenAll(std::move(nodes));
    if (state->busy) state->busy(false);
}

Task<> MapSubscriptionRequests::ProcessNode(std::shared_ptr<State> state, std::int64_t id,
                                            bool isFirstSubscribe) {
    // Two attempts at most. The permit is given back between them, so the second attempt queues
    // again like any other request.
    for (int attempt = 0; attempt < 2; ++attempt) {
        co_await state->gate.WaitAsync();
        // Asked after the wait for a permit, because the list of cells may have changed meanwhile.
        // The permit must be released on this way out too, or the gate would shrink for good.
        if (state->wanted && !state->wanted(id)) {
            state->gate.Release();
            co_return;
        }
        Response reply = co_await MakeRequest(state, id, isFirstSubscribe);
        state->gate.Release();
        if (reply.Code() == Response::OK) co_return;
        log::Warn("map cell {} subscription answered {}{}", id, ResponseCodeName(reply.Code()),
                  attempt == 0 ? ", asked once more" : ", given up");
    }
}

Task<Response> MapSubscriptionRequests::MakeRequest(std::shared_ptr<State> state, std::int64_t id,
                                                    bool isFirstSubscribe) {
    // The request and the timer answer into the same completion, and the first answer ends the
    // wait. Both tasks are locals of this coroutine, so the slower one is dropped when it returns.
    TaskCompletion<Response> reply;
    Task<> request = Forward(
        [state, id, isFirstSubscribe] {
            return state->Send(SubscribeRoute, SubscribeBody(id, isFirstSubscribe));
        },
        reply);
    Task<> timer = TimeOut(state->replyTimeout, reply);
    co_return co_await reply.GetTask();
}

Task<> MapSubscriptionRequests::UnsubscribeOnMapZone(std::vector<std::int64_t> ids, bool isLastUnsubscribe) {
    return Unsubscribe(state_, std::move(ids), isLastUnsubscribe);
}

Task<> MapSubscriptionRequests::Unsubscribe(std::shared_ptr<State> state, std::vector<std::int64_t> ids,
                                            bool isLastUnsubscribe) {
    // Returns before the pending hook is touched, so an empty list never shows the loader.
    if (ids.empty()) co_return;
    if (state->pending) state->pending(true);
    TaskCompletion<Response> reply;
    // The ids can be captured by reference because they are a parameter in this coroutine's frame,
    // which outlives the local request task.
    Task<> request = Forward(
        [state, &ids, isLastUnsubscribe] {
            return state->Send(UnsubscribeRoute, UnsubscribeBody(ids, isLastUnsubscribe));
        },
        reply);
    Task<> timer = TimeOut(UnsubscribeWaitSeconds, reply);
    // The reply's code is not looked at: a refusal, a failure and a time-out all end the wait
    // alike, and nothing is asked again.
    co_await reply.GetTask();
    if (state->pending) state->pending(false);
}

}  // namespace bluegray
