// The callback list of a control (a button's click, a toggle's change): listeners set up when the
// interface is built ("persistent") and listeners added while the game runs. RemoveAllListeners
// removes only the run-time ones, so the wiring of the interface survives code that resets a button.
// Listeners may add or remove listeners while the event runs; the change applies to the next run.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace bluegray {

template <typename... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id AddPersistentListener(Listener listener) { return Add(persistent_, std::move(listener)); }
    Id AddListener(Listener listener) { return Add(runtime_, std::move(listener)); }
    void RemoveListener(Id id) {
        std::erase_if(runtime_, [id](const auto& e) { return e.first == id; });
        std::erase_if(persistent_, [id](const auto& e) { return e.first == id; });
    }
    void RemoveAllListeners() { runtime_.clear(); }
    std::size_t PersistentCount() const { return persistent_.size(); }
    std::size_t RuntimeCount() const { return runtime_.size(); }

    void Invoke(Args... args) const {
        // Copies: a listener may change the lists.
        const auto persistent = persistent_;
        const auto runtime = runtime_;
        for (const auto& [id, listener] : persistent) listener(args...);
        for (const auto& [id, listener] : runtime) listener(args...);
    }

  private:
    Id Add(std::vector<std::pair<Id, Listener>>& list, Listener listener) {
        list.emplace_back(++next_, std::move(listener));
        return next_;
    }
    std::vector<std::pair<Id, Listener>> persistent_;
    std::vector<std::pair<Id, Listener>> runtime_;
    Id next_ = 0;
};

}  // namespace bluegray
