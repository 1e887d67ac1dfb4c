// An observable value: each new subscriber receives the current value at once, then every change.
// Main thread only.
//
// Points of attention:
// - SetValue notifies only when the value differs (operator==); SetValueAndForceNotify always does, so
//   an identical value still reaches the subscribers.
// - A subscriber that sets the property again while being notified does not pull the value from
//   under the others: they all receive the value of that notification.
// - Values that are costly to copy (anything but small trivially copyable ones, such as a JSON
//   tree) are held as a shared immutable handle: notifications pass the held value by reference,
//   never a copy, and Shared() lets a reader keep the value without copying it. A value set with
//   SetSharedAndForceNotify may be part of another value (an aliasing handle).
#pragma once

#include "platform/reactive/event.hpp"

#include <memory>
#include <type_traits>
#include <utility>

namespace bluegray {

template <typename T>
class ReactiveProperty {
  public:
    // Whether the value is held behind a shared handle.
    static constexpr bool IsShared = !(std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*));

    ReactiveProperty() : value_(Hold(T{})) {}
    explicit ReactiveProperty(T initial) : value_(Hold(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const {
        if constexpr (IsShared) {
            return *value_;
        } else {
            return value_;
        }
    }
    // The current value as a handle that stays valid whatever the property holds later.
    std::shared_ptr<const T> Shared() const requires IsShared { return value_; }

    void SetValue(T value) {
        if (Value() == value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        value_ = Hold(std::move(value));
        Notify();
    }
    // Publishes a value held elsewhere (none: the default value), without copying it.
    void SetSharedAndForceNotify(std::shared_ptr<const T> value) requires IsShared {
        value_ = value ? std::move(value) : Hold(T{});
        Notify();
    }

    Subscription Subscribe(std::function<void(const T&)> onValue) {
        const auto held = value_;
        auto handler = onValue;
        Subscription subscription = changed_.Subscribe(std::move(handler));
        onValue(Of(held));
        return subscription;
    }

    std::size_t SubscriberCount() const { return changed_.SubscriberCount(); }

  private:
    using Held = std::conditional_t<IsShared, std::shared_ptr<const T>, T>;

    static Held Hold(T value) {
        if constexpr (IsShared) {
            return std::make_shared<const T>(std::move(value));
        } else {
            return value;
        }
    }
    static const T& Of(const Held& held) {
        if constexpr (IsShared) {
            return *held;
        } else {
            return held;
        }
    }
    void Notify() {
        if (!changed_.HasSubscribers()) return;
        // Kept for the whole notification, whatever a subscriber sets meanwhile.
        const Held held = value_;
        changed_.Invoke(Of(held));
    }

    Held value_;
    Event<const T&> changed_;
};

}  // namespace bluegray
