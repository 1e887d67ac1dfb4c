// A multicast event: handlers subscribe and get a Subscription that removes them. Main thread only.
//
// Points of attention:
// - Handlers may subscribe and unsubscribe while the event fires: a handler removed during a firing is
//   not called afterwards in that firing, and one added during a firing is first called by the next one.
// - A handler that throws is logged and the remaining handlers still run.
// - The event may be destroyed by one of its handlers; the firing then finishes safely.
#pragma once

#include "platform/log/log.hpp"
#include "platform/reactive/subscription.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace bluegray {

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++state_->lastId;
        state_->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), true}));
        return Subscription([weak = std::weak_ptr<State>(state_), id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    void Invoke(Args... args) const {
        std::shared_ptr<State> state = state_;  // keeps the handlers alive if a handler destroys the event
        FiringScope scope(*state);
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = state->slots[i].get();
            if (!slot->alive) continue;
            try {
                slot->handler(args...);
            } catch (const std::exception& e) {
                log::Error("event handler failed: {}", e.what());
            } catch (...) {
                log::Error("event handler failed with a non-standard exception");
            }
        }
    }

    bool HasSubscribers() const { return SubscriberCount() > 0; }
    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto& slot : state_->slots) n += slot->alive ? 1 : 0;
        return n;
    }
    // Removes every handler; their subscriptions then dispose as no-ops.
    void Clear() {
        for (auto& slot : state_->slots) slot->alive = false;
        state_->Compact();
    }

  private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t lastId = 0;
        int firing = 0;

        void Remove(std::uint64_t id) {
            for (auto& slot : slots) {
                if (slot->id == id) slot->alive = false;
            }
            Compact();
        }
        // Dead slots are erased only outside a firing, so a firing's indices stay valid.
        void Compact() {
            if (firing > 0) return;
            std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->alive; });
        }
    };
    struct FiringScope {
        explicit FiringScope(State& s) : state(s) { ++state.firing; }
        ~FiringScope() {
            --state.firing;
            state.Compact();
        }
        State& state;
    };

    std::shared_ptr<State> state_;
};

}  // namespace bluegray
