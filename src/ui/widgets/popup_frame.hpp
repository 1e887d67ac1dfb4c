// The frame of a popup that opens over the current screen: its root named by the popup's screen
// name and, where the popup has them, a dimmed backdrop and the popup's body (1000 x 1500 unless
// given), where the caller lays out the rest (title, close button, content).
#pragma once

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/layer_priority.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// A new popup of kind `Modal` under `parent`, stretched over it, at the popup layer, leaving the
// current screen shown; the caller lays out all of it.
template <typename Modal>
Modal* BuildPopupRoot(SceneObject& parent) {
    SceneObject* root = SceneObject::Create(Modal::kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    auto* modal = root->AddComponent<Modal>();
    modal->layerPriority = LayerPriority::Popup;
    modal->hideCurrent = false;
    return modal;
}

// The same popup with a dimmed backdrop and its body.
template <typename Modal>
Modal* BuildPopupFrame(SceneObject& parent, SceneObject*& body, Vector2 bodySize = {1000, 1500}) {
    auto* modal = BuildPopupRoot<Modal>(parent);
    SceneObject* root = &modal->Object();
    views::Stretched("Background", root)->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    body = views::MakeRect("Body", root, bodySize);
    body->AddComponent<Image>()->spriteName = "popup_background";
    return modal;
}

}  // namespace bluegray
