/*
 * Keeps one animator object's active state opposite to the full-screen display's. OnEnable applies
 * the state at once and starts an unscaled one-second poll, which calls Apply again when the
 * display has changed; OnDisable ends the poll.
 */
#include "store/ui/cards/pack_animator_visibility_handler.hpp"

#include <cstdint>

#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "store/ui/featured/ui_fullscreen_featured_store_pack.hpp"

namespace bluegray {

bool PackAnimatorVisibilityHandler::FullScreenShown() {
    const UIFullscreenFeaturedStorePack* overlay = UIFullscreenFeaturedStorePack::Instance();
    return overlay != nullptr && overlay->IsVisible;
}

// The state is remembered even when the animator object is gone, so the poll does not retry the
// same change every second.
void PackAnimatorVisibilityHandler::Apply(bool fullScreenShown) {
    if (SceneObject* animator = _packAnimator.Get()) animator->SetActive(!fullScreenShown);
    _previousFullScreenState = fullScreenShown;
}

void PackAnimatorVisibilityHandler::OnEnable() {
    Apply(FullScreenShown());
    // The callback holds a weak handle, so a tick finding the handler gone does nothing.
    const Weak<PackAnimatorVisibilityHandler> self(this);
    _timerObservable = Interval(
        1,
        [self](std::int64_t) {
            PackAnimatorVisibilityHandler* handler = self.Get();
            if (handler == nullptr) return;
            const bool shown = FullScreenShown();
            if (shown != handler->_previousFullScreenState) handler->Apply(shown);
        },
        TimerOptions{TimeMode::Unscaled, true, &Object(), true});
}

void PackAnimatorVisibilityHandler::OnDisable() {
    _timerObservable.Dispose();
}

}  // namespace bluegray
