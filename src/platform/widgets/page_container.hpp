// The page-and-modal navigator: a stack of pages (or, in a ModalContainer, modals) under one
// container object. A push shows a page on top of the ones pushed before it; a pop hides the top
// one. Both are awaitable: done one frame later, or, with the animation, once it has played.
// Main thread only.
//
// Points of attention:
// - The stack changes at once, inside the call: a caller that does not wait for the task still
//   pushes or pops (dropping the task ends nothing that matters, the animation included).
// - The animation fades the page's own canvas group in or out over TransitionSeconds of real time
//   (the trail stops the game's clock while its pages show); a modal also grows in from 0.9 of its
//   size and shrinks out to it. A page coming in takes taps at once; one going out takes none. A
//   page popped with the animation stays on until its fade ends; pushed again meanwhile, it fades
//   back in.
// - Without the animation a page shows or hides at once, whole.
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
    static constexpr float TransitionSeconds = 0.25f;
    static constexpr float ModalStartScale = 0.9f;

    Task<void> Push(SceneObject& page, bool playAnimation = false);
    Task<void> Pop(bool playAnimation = false);
    // The pages on the stack that are still on, and the top one (none when empty).
    std::size_t Count() const;
    SceneObject* Top() const;
    bool Contains(const SceneObject& page) const;

  protected:
    // Whether the pages grow in and shrink out besides fading (the modals do).
    virtual bool Scales() const { return false; }

  private:
    void Prune();
    // Plays the page's fade in or out; the returned task ends when it has ended (or the page has
    // gone, or a later transition took it over).
    Task<void> Transition(SceneObject& page, bool in);
    std::vector<Weak<SceneObject>> stack_;
};

// The same stack for modals, kept apart from the pages so that each empties on its own.
class ModalContainer : public PageContainer {
  protected:
    bool Scales() const override { return true; }
};

}  // namespace bluegray
