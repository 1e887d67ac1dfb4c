/*
 * Assembles scene objects and their widgets into ready parts of a view, and changes existing parts
 * through weak references. MakeRect is the base of the larger builders: it creates the child,
 * settles its name and places its rectangle, and the callers add graphics and controls on top.
 * Children are given fixed names such as "Text" and "Content", which later lookups by path rely
 * on. The returned pointers refer to components held by the scene object, so callers do not delete
 * them.
 */
#include "ui/widgets/view_builders.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray::views {

SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    // The object is already a child of its parent here, which is why NameUniquely has to leave the
    // object itself out of its search.
    NameUniquely(*object, name);
    auto* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    return object;
}

SceneObject* Stretched(const std::string& name, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(name, parent);
    NameUniquely(*object, name);
    object->AddComponent<RectTransform>()->Stretch();
    return object;
}

Text* Label(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize,
            Color color) {
    Text* text = MakeRect(name, parent, size, at)->AddComponent<Text>();
    text->raycastTarget = false;
    text->fontSize = fontSize;
    text->color = color;
    return text;
}

Image* Picture(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
               const std::string& sprite) {
    Image* image = MakeRect(name, parent, size, at)->AddComponent<Image>();
    image->raycastTarget = false;
    image->spriteName = sprite;
    return image;
}

ScrollRect* MakeVerticalScroll(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                               float contentWidth) {
    SceneObject* view = MakeRect(name, parent, size, at);
    view->AddComponent<Image>()->color = Color{0, 0, 0, 0};  // catches the drags
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // The content starts with a height of 0, so whoever adds rows has to set its height.
    SceneObject* content = MakeRect("Content", view, {contentWidth > 0 ? contentWidth : size.x, 0});
    auto* rect = content->GetComponent<RectTransform>();
    // With anchors and pivot both at the top middle, a growing height extends the content
    // downwards and its top edge stays in place.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    scroll->content = Weak<RectTransform>(rect);
    return scroll;
}

void FitCaption(Text& caption) {
    caption.alignment = Text::Alignment::Center;
    caption.enableAutoSizing = true;
    caption.fontSizeMax = caption.fontSize;
    // The minimum is capped by the caption's own size so that it cannot exceed the maximum: size
    // 30 shrinks down to 18, and size 14 stays at 14. The font size must therefore be set before
    // this call.
    caption.fontSizeMin = std::min(caption.fontSize, 18.0f);
}

Slider* MakeSlider(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    SceneObject* object = MakeRect(name, parent, size, at);
    object->AddComponent<Image>()->spriteName = "slider_background";
    auto* slider = object->AddComponent<Slider>();
    slider->wholeNumbers = true;
    // The range starts as 0 to 0, so the slider has nowhere to move until the caller raises
    // maxValue.
    slider->minValue = 0;
    slider->maxValue = 0;
    return slider;
}

Toggle* MakeToggle(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                   const std::string& caption) {
    SceneObject* object = MakeRect(name, parent, size, at);
    auto* image = object->AddComponent<Image>();
    image->spriteName = "tab";
    // The mark lies under the caption, so that the caption stays readable on it.
    Image* mark = Picture("Selected", object, size, {}, "tab_selected");
    // The mark starts hidden to match a toggle that is off; it is handed to the toggle below as
    // the graphic that shows its state.
    mark->Object().SetActive(false);
    Text* text = Label("Text", object, size, {}, 30);
    text->text = caption;
    FitCaption(*text);
    auto* toggle = object->AddComponent<Toggle>();
    toggle->targetGraphic = Weak<Graphic>(image);
    toggle->graphic = Weak<SceneObject>(&mark->Object());
    return toggle;
}

Toggle* MakeToggle(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                   const TermKey& caption) {
    // The empty std::string picks the other overload, which builds the child "Text"; the lookup by
    // that name then gives Localize the label to fill.
    Toggle* toggle = MakeToggle(name, parent, size, at, std::string());
    Localize(toggle->Object().Find("Text")->GetComponent<Text>(), caption.key);
    return toggle;
}

Text* Caption(const Button* button) {
    return button->Object().GetComponentInChildren<Text>(true);
}

void AnchorToTop(SceneObject& part, float y) {
    auto* rect = part.GetComponent<RectTransform>();
    // Both anchors meet in one point, so sizeDelta is the part's actual size whatever the parent's
    // height. The part must already have a RectTransform.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->anchoredPosition = {rect->anchoredPosition.x, y};
}

void AnchorToBottom(SceneObject& part, float y) {
    auto* rect = part.GetComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->anchoredPosition = {rect->anchoredPosition.x, y};
}

void NameUniquely(SceneObject& object, const std::string& name) {
    const SceneObject* parent = object.Parent();
    const auto taken = [&](const std::string& candidate) {
        if (parent == nullptr) return false;
        // The object itself is skipped because it usually bears the wanted name already and would
        // otherwise count as its own rival. An object without a parent has no rivals and keeps the
        // name.
        for (const SceneObject* sibling : parent->Children())
            if (sibling != &object && !sibling->IsDestroyQueued() && sibling->Name() == candidate)
                return true;
        return false;
    };
    std::string unique = name;
    // Numbering starts at 2 and takes the first gap: beside "Text" and "Text (2)" a new "Text"
    // becomes "Text (3)", and if "Text (2)" is gone, that name is used again.
    for (int n = 2; taken(unique); ++n) unique = name + " (" + std::to_string(n) + ")";
    object.SetName(unique);
}

void SetText(const Weak<Text>& text, std::string value) {
    if (Text* t = text.Get()) t->text = std::move(value);
}

void Show(const Weak<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void SetInteractable(const Weak<Button>& button, bool value) {
    if (Button* b = button.Get()) b->SetInteractable(value);
}

bool Interactable(const Weak<Button>& button) {
    // A button that no longer exists reads as not interactable, so callers need no check of their
    // own.
    return button.Get() != nullptr && button->interactable;
}

}  // namespace bluegray::views
