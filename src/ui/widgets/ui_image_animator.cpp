/*
 * Steps an image through its sprites: PlayLoop calls StepFrame once a frame, and StepFrame changes
 * the sprite when both the frame count and the pause in loopTime allow it. Rewind, Restart and
 * GoToLast move the shared position without touching the routine.
 */
#include "ui/widgets/ui_image_animator.hpp"

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {

void UIImageAnimator::Awake() {
    image = Weak<Image>(GetComponent<Image>());
    CanPlay = false;
}

void UIImageAnimator::OnEnable() {
    if (RePlayOnEnable) {
        Rewind();
        CanPlay = false;
        loopTime = -1;
    }
    StartAnimationLoop();
}

void UIImageAnimator::OnDisable() {
    isRunning = false;
}

void UIImageAnimator::ShowSprite(int at) {
    Image* target = image.Get();
    if (target && at >= 0 && at < static_cast<int>(sprites.size())) target->spriteName = sprites[at];
}

void UIImageAnimator::Rewind() {
    frame = 0;
    index = 0;
    ShowSprite(0);
}

void UIImageAnimator::Restart() {
    Rewind();
    CanPlay = true;
    loopTime = -1;
}

void UIImageAnimator::GoToLast() {
    frame = 0;
    index = static_cast<int>(sprites.size()) - 1;
    ShowSprite(index);
}

void UIImageAnimator::StartAnimationLoop() {
    loop_.Stop();
    // An inactive object gets no routine; OnEnable calls this again.
    if (!Object().ActiveInHierarchy()) return;
    loop_ = StartRoutine(PlayLoop());
}

Routine UIImageAnimator::PlayLoop() {
    isRunning = true;
    while (isRunning) {
        StepFrame();
        if (!isRunning) break;
        co_await NextFrame{};
    }
}

void UIImageAnimator::StepFrame() {
    const int count = static_cast<int>(sprites.size());
    if (!CanPlay || (!loop && index >= count)) return;
    ++frame;
    const double now = Engine::Current().Time();
    // Frames keep counting during the pause, so the next sprite appears on the first step at or
    // after loopTime.
    if (frame < spriteDuration || now < loopTime) return;
    ShowSprite(index);
    frame = 0;
    ++index;
    if (index < count) return;
    if (loop) index = 0;
    // Independent of `loop`: a looping animation with destroyOnEnd also ends after one pass.
    if (destroyOnEnd) {
        Destroy(&Object());
        isRunning = false;
    }
    loopTime = static_cast<float>(now + loopDelay);
}

}  // namespace bluegray
