/*
 * A click deactivates the view before any destruction, and does nothing once the view is gone.
 */
#include "ui/widget_layer/ui_close_button.hpp"

#include "platform/scene/scene_object.hpp"

namespace bluegray {

void UICloseButton::OnClick() {
    SceneObject* target = view.Get();
    if (target == nullptr) return;
    target->SetActive(false);
    if (destroyOnClose) Destroy(target);
}

}  // namespace bluegray
