#include "platform/widgets/page_container.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"

namespace bluegray {

void PageContainer::Prune() {
    std::erase_if(stack_, [](const Weak<SceneObject>& page) {
        const SceneObject* object = page.Get();
        return object == nullptr || !object->ActiveSelf();
    });
}

Task<void> PageContainer::Push(SceneObject& page) {
    Prune();
    std::erase_if(stack_, [&page](const Weak<SceneObject>& listed) { return listed.Get() == &page; });
    stack_.emplace_back(&page);
    page.SetAsLastSibling();
    page.SetActive(true);
    co_await NextFrame{};
}

Task<void> PageContainer::Pop() {
    Prune();
    if (stack_.empty()) co_return;
    SceneObject* top = stack_.back().Get();
    stack_.pop_back();
    if (top != nullptr) top->SetActive(false);
    co_await NextFrame{};
}

std::size_t PageContainer::Count() const {
    return static_cast<std::size_t>(
        std::count_if(stack_.begin(), stack_.end(), [](const Weak<SceneObject>& page) {
            const SceneObject* object = page.Get();
            return object != nullptr && object->ActiveSelf();
        }));
}

SceneObject* PageContainer::Top() const {
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (SceneObject* object = it->Get(); object != nullptr && object->ActiveSelf()) return object;
    return nullptr;
}

bool PageContainer::Contains(const SceneObject& page) const {
    return std::any_of(stack_.begin(), stack_.end(), [&page](const Weak<SceneObject>& listed) {
        return listed.Get() == &page && page.ActiveSelf();
    });
}

}  // namespace bluegray
