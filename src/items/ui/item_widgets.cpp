/*
 * Builds the views of the item windows in code, each on a scene object from MakeRect, and writes
 * to views that may be absent. The larger builders stack the small ones: a button or toggle is a
 * rectangle with an image, and its caption is a child Label of the same size.
 */
#include "items/ui/item_widgets.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::item_widgets {

SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    return object;
}

Text* Label(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize) {
    Text* text = MakeRect(name, parent, size, at)->AddComponent<Text>();
    // Captions cover their whole button or toggle, so a label that took touches would get in the
    // way of the image beneath it.
    text->raycastTarget = false;
    text->fontSize = fontSize;
    text->color = Color::White();
    return text;
}

Image* Picture(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    Image* image = MakeRect(name, parent, size, at)->AddComponent<Image>();
    image->raycastTarget = false;
    return image;
}

Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, const std::string& caption) {
    SceneObject* object = MakeRect(name, parent, size, at);
    // The image is added directly and not through Picture, which would turn its touches off.
    auto* image = object->AddComponent<Image>();
    image->spriteName = "button";
    Label("Text", object, size, {}, 32)->text = caption;
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(image);
    return button;
}

Toggle* MakeToggle(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, const std::string& caption) {
    SceneObject* object = MakeRect(name, parent, size, at);
    auto* image = object->AddComponent<Image>();
    image->spriteName = "tab";
    Label("Text", object, size, {}, 30)->text = caption;
    Image* mark = Picture("Selected", object, size, {});
    mark->spriteName = "tab_selected";
    // The mark starts hidden, as nothing is selected yet, and is then handed to the toggle as its
    // graphic.
    mark->Object().SetActive(false);
    auto* toggle = object->AddComponent<Toggle>();
    toggle->targetGraphic = Weak<Graphic>(image);
    toggle->graphic = Weak<SceneObject>(&mark->Object());
    return toggle;
}

void SetText(const Weak<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->text = value;
}

void Show(const Weak<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace bluegray::item_widgets
