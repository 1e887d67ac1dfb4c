#include "platform/reactive/event.hpp"

#include <algorithm>
#include <utility>

namespace bluegray::detail {

struct EventSlots::State {
    std::vector<std::unique_ptr<Slot>> slots;
    std::uint64_t lastId = 0;
    int firing = 0;
    // Some slot was removed and not yet erased (so a firing that removed none erases nothing).
    bool removed = false;
    // The event's own share, handed here when the event is destroyed during a firing: the firing
    // lets it go when it ends. (A firing that took a share of its own each time would pay two atomic
    // counts for every event raised.)
    std::shared_ptr<State> keptForFiring;

    void Remove(std::uint64_t id) {
        for (auto& slot : slots) {
            if (slot->id == id) {
                slot->alive = false;
                removed = true;
            }
        }
        Compact();
    }
    // Dead slots are erased only outside a firing, so a firing's indices stay valid.
    void Compact() {
        if (firing > 0 || !removed) return;
        removed = false;
        std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return !slot->alive; });
    }
    // Counts a firing while it lasts, and erases the slots removed during it when the last one ends.
    struct FiringScope {
        explicit FiringScope(State& s) : state(s) { ++state.firing; }
        ~FiringScope() {
            --state.firing;
            state.Compact();
        }
        State& state;
    };
};

EventSlots::EventSlots() : state_(std::make_shared<State>()) {}

EventSlots::~EventSlots() {
    if (state_->firing > 0) {
        State& state = *state_;
        state.keptForFiring = std::move(state_);
    }
}

Subscription EventSlots::Add(std::unique_ptr<Slot> slot) {
    const std::uint64_t id = ++state_->lastId;
    slot->id = id;
    slot->alive = true;
    state_->slots.push_back(std::move(slot));
    return Subscription([weak = std::weak_ptr<State>(state_), id] {
        if (auto state = weak.lock()) state->Remove(id);
    });
}

void EventSlots::Fire(Call call, void* context) const {
    // A handler may destroy the event: the state then stays alive through keptForFiring.
    State& state = *state_;
    {
        State::FiringScope scope(state);
        const std::size_t count = state.slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            Slot* slot = state.slots[i].get();
            if (!slot->alive) continue;
            try {
                call(*slot, context);
            } catch (const std::exception& e) {
                log::Error("event handler failed: {}", e.what());
            } catch (...) {
                log::Error("event handler failed with a non-standard exception");
            }
        }
    }
    if (state.firing == 0 && state.keptForFiring) {
        // The event went during this firing; the handlers go now.
        const std::shared_ptr<State> last = std::move(state.keptForFiring);
    }
}

std::size_t EventSlots::AliveCount() const {
    std::size_t n = 0;
    for (const auto& slot : state_->slots) n += slot->alive ? 1 : 0;
    return n;
}

void EventSlots::Clear() {
    for (auto& slot : state_->slots) slot->alive = false;
    state_->removed = true;
    state_->Compact();
}

}  // namespace bluegray::detail
