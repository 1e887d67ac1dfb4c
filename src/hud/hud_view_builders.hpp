// The HUD builders' own view pieces, beside the shared view builders: a rectangle anchored at a
// corner of its parent, a picture of the game atlas (or another), an older-kit label, a red count
// badge and the panels' tint.
#pragma once

#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::hud_views {

// The HUD's dark panel tint: its pictures sit on the city, which stays visible around them.
inline constexpr Color kPanelTint{0.16f, 0.18f, 0.24f, 0.9f};

// A control in the panels' tint: its target graphic keeps the tint in every state but pressed and
// disabled, which darken it.
inline void Tint(Selectable& control) {
    control.colors.normalColor = control.colors.highlightedColor = control.colors.selectedColor = kPanelTint;
    control.colors.pressedColor = {kPanelTint.r * 0.78f, kPanelTint.g * 0.78f, kPanelTint.b * 0.78f,
                                   kPanelTint.a};
    control.colors.disabledColor = {kPanelTint.r, kPanelTint.g, kPanelTint.b, 0.5f};
    if (Graphic* graphic = control.targetGraphic.Get()) graphic->color = kPanelTint;
}

// A rectangle anchored at a corner of its parent ({0, 0} lower left .. {1, 1} upper right).
inline SceneObject* Anchored(const std::string& name, SceneObject* parent, Vector2 corner, Vector2 size,
                             Vector2 at) {
    SceneObject* object = views::MakeRect(name, parent, size, at);
    auto* rect = object->GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = corner;
    return object;
}

// A picture of the game atlas, or of the atlas named.
inline Image* Picture(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                      const std::string& sprite, const std::string& atlas = "GameAtlas") {
    Image* image = views::Picture(name, parent, size, at, sprite);
    image->atlasName = atlas;
    return image;
}

// A label of the older kit, 200 by 30.
inline WidgetLabel* KitLabel(const std::string& name, SceneObject* parent) {
    auto* label = SceneObject::Create(name, parent)->AddComponent<WidgetLabel>();
    label->SetDimensions(200, 30);
    return label;
}

// A red count badge on a canvas of its own, hidden until it has a count.
inline UIComponentRedDot* RedDot(SceneObject* parent, Vector2 at) {
    SceneObject* object = views::MakeRect("Red Dot", parent, {36, 36}, at);
    object->AddComponent<Canvas>();
    object->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = object->AddComponent<UIComponentRedDot>();
    dot->_rectTransform = Weak<RectTransform>(object->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(object->GetComponent<Canvas>());
    dot->_label = Weak<Text>(views::Label("Count", object, {36, 36}, {}, 22));
    return dot;
}

}  // namespace bluegray::hud_views
