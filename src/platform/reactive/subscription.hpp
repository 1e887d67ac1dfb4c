// A disposable: undoes a subscription (to an event, a reactive property, an interval) when disposed or
// destroyed. Move-only; disposing twice does nothing. Main thread only.
#pragma once

#include <functional>
#include <utility>

namespace bluegray {

class Component;
class SceneObject;

class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose) : dispose_(std::move(dispose)) {}
    Subscription(Subscription&& other) noexcept : dispose_(std::exchange(other.dispose_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            dispose_ = std::exchange(other.dispose_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose() {
        if (auto dispose = std::exchange(dispose_, nullptr)) dispose();
    }
    bool IsActive() const { return static_cast<bool>(dispose_); }

    // Hands the subscription to the object, which disposes it when it is destroyed.
    void AddTo(SceneObject& owner) &&;
    void AddTo(Component& owner) &&;

  private:
    std::function<void()> dispose_;
};

}  // namespace bluegray
