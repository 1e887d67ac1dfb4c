/*
 * Keeps a stack of weak page references with the top page last; entries whose object is gone or
 * switched off are pruned before a push or pop and skipped by the queries. Transition tweens the
 * page's canvas group and, for modals, its scale. The fade's completion callback, not the waiting
 * coroutine, switches a leaving page off, and the kill callback lets the waiter go.
 */
#include "platform/widgets/page_container.hpp"

#include <algorithm>
#include <memory>

#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"

namespace bluegray {
namespace {

// Adds the group on first use, so a page needs no canvas group of its own to be pushed.
CanvasGroup& GroupOf(SceneObject& page) {
    CanvasGroup* group = page.GetComponent<CanvasGroup>();
    return group != nullptr ? *group : *page.AddComponent<CanvasGroup>();
}

// The page whole and taking taps, its transitions stopped where they were.
void Settle(SceneObject& page) {
    CanvasGroup& group = GroupOf(page);
    // The tweens go before the final values are written; one still running would overwrite them on
    // its next update.
    TweenRunner::Instance().KillTweensOf(&group);
    group.alpha = 1;
    group.interactable = true;
    if (RectTransform* rect = page.GetComponent<RectTransform>()) {
        TweenRunner::Instance().KillTweensOf(rect);
        rect->localScale = Vector3::One();
    }
}

}  // namespace

void PageContainer::Prune() {
    std::erase_if(stack_, [](const Weak<SceneObject>& page) {
        const SceneObject* object = page.Get();
        return object == nullptr || !object->ActiveSelf();
    });
}

Task<void> PageContainer::Push(SceneObject& page, bool playAnimation) {
    Prune();
    // Drops the old entry first, so a page is listed once: pushing A onto [A, B] gives [B, A].
    std::erase_if(stack_, [&page](const Weak<SceneObject>& listed) { return listed.Get() == &page; });
    stack_.emplace_back(&page);
    page.SetAsLastSibling();
    page.SetActive(true);
    if (playAnimation) {
        co_await Transition(page, true);
    } else {
        Settle(page);
        co_await NextFrame{};
    }
}

Task<void> PageContainer::Pop(bool playAnimation) {
    // After pruning, the last entry is a page that is still on: with [A, B] and B switched off
    // elsewhere, the pop hides A.
    Prune();
    if (stack_.empty()) co_return;
    SceneObject* top = stack_.back().Get();
    // Leaves the stack before the animation starts, so a second pop during the fade takes the next
    // page down.
    stack_.pop_back();
    if (top == nullptr) co_return;
    if (playAnimation) {
        co_await Transition(*top, false);
    } else {
        Settle(*top);
        top->SetActive(false);
        co_await NextFrame{};
    }
}

Task<void> PageContainer::Transition(SceneObject& page, bool in) {
    CanvasGroup& group = GroupOf(page);
    TweenRunner& tweens = TweenRunner::Instance();
    // Ends an earlier transition of the same page. If the fade out of a popped page went on to
    // complete after a new push, its callback would switch the page off again.
    tweens.KillTweensOf(&group);
    RectTransform* rect = page.GetComponent<RectTransform>();
    if (rect != nullptr) tweens.KillTweensOf(rect);
    // A page coming in takes taps as soon as it shows; a page going out takes none.
    group.interactable = in;
    if (in) group.alpha = 0;
    if (rect != nullptr && Scales()) {
        // A modal coming in starts at 0.9 and grows to 1; one going out shrinks from the scale it
        // has now, which may lie between the two.
        if (in) rect->localScale = Vector3::One() * ModalStartScale;
        Scale(*rect, in ? 1.0f : ModalStartScale, TransitionSeconds)->SetUpdate(true);
    }
    // The fade's end finishes the transition whether or not anyone waits for it.
    const auto ended = std::make_shared<bool>(false);
    // The callbacks can outlive this coroutine when the task is dropped, so they hold the shared
    // flag and a weak page instead of references to locals.
    const Weak<SceneObject> weak(&page);
    Fade(group, in ? 1.0f : 0.0f, TransitionSeconds)
        ->SetUpdate(true)
        .OnComplete([weak, in] {
            SceneObject* object = weak.Get();
            if (object == nullptr) return;
            if (!in) {
                // Restores full opacity and scale before the page goes off, so it is not left
                // invisible if something other than a push switches it on.
                Settle(*object);
                object->SetActive(false);
            }
        })
        .OnKill([ended] { *ended = true; });
    const auto done = [ended, weak] { return *ended || weak.Get() == nullptr; };
    co_await WaitUntil(done);
}

std::size_t PageContainer::Count() const {
    return static_cast<std::size_t>(
        std::count_if(stack_.begin(), stack_.end(), [](const Weak<SceneObject>& page) {
            const SceneObject* object = page.Get();
            return object != nullptr && object->ActiveSelf();
        }));
}

// Searches from the top down without pruning, so a switched-off B in [A, B] yields A while the
// stack stays as it is.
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
