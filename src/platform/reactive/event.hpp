// A multicast event: handlers subscribe and get a Subscription that removes them. Main thread only.
//
// Points of attention:
// - Handlers may subscribe and unsubscribe while the event fires: a handler removed during a firing is
//   not called afterwards in that firing, and one added during a firing is first called by the next one.
// - A handler that throws is logged and the remaining handlers still run.
// - The event may be destroyed by one of its handlers; the firing then finishes safely.
// - The bookkeeping (the handler list, removal during a firing, the logging) does not depend on the
//   arguments and is compiled once, in event.cpp, instead of in every file for every argument list.
#pragma once

#include "platform/log/log.hpp"
#include "platform/reactive/subscription.hpp"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace bluegray {

namespace detail {

// An event's handler list, whatever the handlers' arguments.
class EventSlots {
  public:
    struct Slot {
        virtual ~Slot() = default;
        std::uint64_t id = 0;
        bool alive = true;
    };
    using Call = void (*)(Slot& slot, void* context);

    EventSlots();
    EventSlots(const EventSlots&) = delete;
    EventSlots& operator=(const EventSlots&) = delete;
    ~EventSlots();

    Subscription Add(std::unique_ptr<Slot> slot);
    // Calls `call(slot, context)` for each slot alive when it is reached among those present when the
    // firing starts; logs what a call throws and goes on with the next slot.
    void Fire(Call call, void* context) const;
    std::size_t AliveCount() const;
    void Clear();

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace detail

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) { return slots_.Add(std::make_unique<Slot>(std::move(handler))); }

    void Invoke(Args... args) const {
        auto call = [&args...](Slot& slot) { slot.handler(args...); };
        slots_.Fire([](detail::EventSlots::Slot& slot,
                       void* context) { (*static_cast<decltype(call)*>(context))(static_cast<Slot&>(slot)); },
                    &call);
    }

    bool HasSubscribers() const { return SubscriberCount() > 0; }
    std::size_t SubscriberCount() const { return slots_.AliveCount(); }
    // Removes every handler; their subscriptions then dispose as no-ops.
    void Clear() { slots_.Clear(); }

  private:
    struct Slot final : detail::EventSlots::Slot {
        explicit Slot(Handler h) : handler(std::move(h)) {}
        Handler handler;
    };

    detail::EventSlots slots_;
};

}  // namespace bluegray
