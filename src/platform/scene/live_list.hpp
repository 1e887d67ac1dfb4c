// The components of one kind that are enabled on an active object now, listed by their own OnEnable
// and OnDisable, so that a search for them (a hit test, the cameras) looks at them alone instead of
// walking every component of the scenes. The list has no order (one that leaves takes the last
// one's place): where the order of the scenes matters, SceneManager::WalkPlace gives it. It lists
// the components of every engine; WalkPlace tells those of the current one. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/engine_object.hpp"

namespace bluegray {

template <typename T>
class LiveList {
  public:
    // The one list of the kind, which the kind's OnEnable and OnDisable keep.
    static LiveList& Of() {
        static LiveList list;
        return list;
    }
    void Add(T& component) { list_.emplace_back(&component); }
    void Remove(const T& component) {
        const auto at = std::find_if(list_.begin(), list_.end(), [&component](const Weak<T>& listed) {
            return listed.Get() == &component;
        });
        if (at == list_.end()) return;
        *at = std::move(list_.back());
        list_.pop_back();
    }
    // Each listed component still enabled and not destroyed.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const Weak<T>& listed : list_) {
            T* component = listed.Get();
            if (component != nullptr && !component->IsDestroyed() && component->IsActiveAndEnabled())
                visit(*component);
        }
    }

  private:
    std::vector<Weak<T>> list_;
};

}  // namespace bluegray
