// An observable value: each new subscriber receives the current value at once, then every change.
// Main thread only.
//
// Points of attention:
// - SetValue notifies only when the value differs (operator==); SetValueAndForceNotify always does, so
//   an identical value still reaches the subscribers.
// - Subscribers receive a snapshot of the value, so one that sets the property again while being
//   notified does not pull the value from under the others.
#pragma once

#include "platform/reactive/event.hpp"

#include <utility>

namespace bluegray {

template <typename T>
class ReactiveProperty {
  public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }

    void SetValue(T value) {
        if (value_ == value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        if (!changed_.HasSubscribers()) return;
        const T snapshot = value_;
        changed_.Invoke(snapshot);
    }

    Subscription Subscribe(std::function<void(const T&)> onValue) {
        const T snapshot = value_;
        auto handler = onValue;
        Subscription subscription = changed_.Subscribe(std::move(handler));
        onValue(snapshot);
        return subscription;
    }

    std::size_t SubscriberCount() const { return changed_.SubscriberCount(); }

  private:
    T value_{};
    Event<const T&> changed_;
};

}  // namespace bluegray
