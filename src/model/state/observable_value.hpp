// A value that publishes each new value to its subscribers and hands its current value (when it has
// one) to each new subscriber. The model's observable fields use it. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace bluegray {

template <typename T>
class ObservableValue {
public:
    using Handler = std::function<void(const T&)>;

    ObservableValue() = default;
    explicit ObservableValue(T initial) : value_(std::move(initial)) {}

    bool HasValue() const { return value_.has_value(); }
    // The current value; a default T while there is none.
    T Value() const { return value_.value_or(T{}); }

    void Set(T value) {
        value_ = std::move(value);
        // Handlers may subscribe or unsubscribe while this runs; iterate over a copy.
        const auto handlers = handlers_;
        for (const auto& [id, handler] : handlers) {
            if (handlers_.count(id) != 0) {
                handler(*value_);
            }
        }
    }

    // Returns an id for Unsubscribe. The current value, when there is one, is delivered at once.
    std::size_t Subscribe(Handler handler) {
        const std::size_t id = nextId_++;
        handlers_.emplace(id, handler);
        if (value_) {
            handler(*value_);
        }
        return id;
    }
    void Unsubscribe(std::size_t id) { handlers_.erase(id); }
    std::size_t SubscriberCount() const { return handlers_.size(); }

private:
    std::optional<T> value_;
    std::map<std::size_t, Handler> handlers_;
    std::size_t nextId_ = 0;
};

}  // namespace bluegray
