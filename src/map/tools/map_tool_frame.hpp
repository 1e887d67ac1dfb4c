// The frame the map's bookmark form, bookmark list and go-to window share: the map beneath dimmed
// and the window's frame in the middle, where the caller lays out its title, close button and rows.
#pragma once

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// A new window of kind `Modal` under `parent`, its frame `frameSize` large.
template <typename Modal>
Modal* BuildMapToolFrame(SceneObject& parent, Vector2 frameSize, SceneObject*& frame) {
    SceneObject* root = SceneObject::Create(Modal::kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    frame = views::MakeRect("Frame", root, frameSize, {0, 0});
    frame->AddComponent<Image>()->spriteName = "window_background";
    return root->AddComponent<Modal>();
}

}  // namespace bluegray
