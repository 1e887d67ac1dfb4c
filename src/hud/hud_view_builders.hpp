// The HUD builders' own view pieces, beside the shared view builders: a rectangle anchored at a
// corner of its parent and a picture of the game atlas.
#pragma once

#include <string>

#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::hud_views {

// A rectangle anchored at a corner of its parent ({0, 0} lower left .. {1, 1} upper right).
inline SceneObject* Anchored(const std::string& name, SceneObject* parent, Vector2 corner, Vector2 size, Vector2 at) {
    SceneObject* object = views::MakeRect(name, parent, size, at);
    auto* rect = object->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = corner;
    return object;
}

// A picture of the game atlas.
inline Image* Picture(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, const std::string& sprite) {
    Image* image = views::Picture(name, parent, size, at, sprite);
    image->atlasName = "GameAtlas";
    return image;
}

}  // namespace bluegray::hud_views
