// The page-and-modal navigator: a stack of pages (or, in a ModalContainer, modals) under one
// container object. A push shows a page on top of the ones pushed before it; a pop hides the top
// one. Both are awaitable and done one frame later, once the shown or hidden page has had its
// frame. Main thread only.
//
// Points of attention:
// - The stack changes at once, inside the call: a caller that does not wait for the task still
//   pushes or pops (dropping the task ends nothing that matters).
// - Pages show and hide without transitions, so a pop "without animation" is the plain pop.
// - A page switched off or destroyed by someone else leaves the stack: the stack counts only the
//   pages that are still on.
// - Pushing a page already on the stack brings it to the top.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/loop/task.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class PageContainer : public Component {
  public:
    Task<void> Push(SceneObject& page);
    Task<void> Pop();
    // The pages on the stack that are still on, and the top one (none when empty).
    std::size_t Count() const;
    SceneObject* Top() const;
    bool Contains(const SceneObject& page) const;

  private:
    void Prune();
    std::vector<Weak<SceneObject>> stack_;
};

// The same stack for modals, kept apart from the pages so that each empties on its own.
class ModalContainer : public PageContainer {};

}  // namespace bluegray
