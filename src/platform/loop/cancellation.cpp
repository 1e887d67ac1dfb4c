/*
 * Shares one locked state between a source, its tokens and their subscriptions. Register stores a
 * callback under an id, the returned subscription erases that id, and Cancel takes the whole map
 * and runs it. Callbacks are run with the mutex released, so they may call back into the same
 * token.
 */
#include "platform/loop/cancellation.hpp"

#include "platform/log/log.hpp"

#include <cstdint>
#include <exception>
#include <map>
#include <mutex>

namespace bluegray {

namespace detail {

struct CancelState {
    std::mutex mutex;
    bool cancelled = false;
    std::uint64_t lastId = 0;
    std::map<std::uint64_t, std::function<void()>> callbacks;  // in registration order
};

}  // namespace detail

namespace {

// Swallows and logs whatever the callback throws, so one failure does not keep Cancel from
// reaching the remaining callbacks.
void RunCallback(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        log::Error("cancellation callback failed: {}", e.what());
    } catch (...) {
        log::Error("cancellation callback failed with a non-standard exception");
    }
}

}  // namespace

bool CancellationToken::IsCancellationRequested() const {
    if (!state_) return false;
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    std::uint64_t id = 0;
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->cancelled) {
            id = ++state_->lastId;
            state_->callbacks.emplace(id, std::move(callback));
        }
    }
    // Ids start at 1, so 0 means the state was already cancelled. The callback was not moved from
    // in that case and can still be run here.
    if (id == 0) {
        RunCallback(callback);
        return {};
    }
    // The weak pointer lets a subscription outlive the source without keeping its state alive.
    return Subscription([weak = std::weak_ptr<detail::CancelState>(state_), id] {
        if (auto state = weak.lock()) {
            std::lock_guard lock(state->mutex);
            state->callbacks.erase(id);
        }
    });
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

void CancellationTokenSource::Cancel() {
    std::map<std::uint64_t, std::function<void()>> callbacks;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->cancelled) return;
        state_->cancelled = true;
        // Setting the flag and emptying the map under one lock means a concurrent Register either
        // gets into this batch or sees the flag and runs its callback itself.
        callbacks.swap(state_->callbacks);
    }
    for (const auto& [id, callback] : callbacks) RunCallback(callback);
}

}  // namespace bluegray
