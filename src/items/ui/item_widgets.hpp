// Small builders and setters the item windows share: a rectangle, a label, a picture and a button
// made in code, and null-safe writes to optional views. Main thread only.
#pragma once

#include <string>

#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class Button;
class Image;
class SceneObject;
class Text;
class Toggle;

namespace item_widgets {

SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at = {});
Text* Label(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize = 30);
// An image that lets touches through.
Image* Picture(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at);
Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, const std::string& caption);
Toggle* MakeToggle(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, const std::string& caption);

void SetText(const Weak<Text>& text, const std::string& value);
void Show(const Weak<SceneObject>& object, bool shown);
template <typename T>
void Show(const Weak<T>& component, bool shown) {
    if (T* c = component.Get()) c->Object().SetActive(shown);
}

}  // namespace item_widgets
}  // namespace bluegray
