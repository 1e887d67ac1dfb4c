// The building blocks of views made in code: a rectangle, a label, a picture, a button, a toggle and
// a slider, and null-safe writes to optional views. Every screen built in code makes its parts with
// these, so a part looks and behaves the same wherever it appears. Main thread only.
#pragma once

#include <string>

#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/widgets/localized_text.hpp"

namespace bluegray::views {

// A child object with a rectangle of `size` at `at` (anchored position). A name that a sibling holds
// already is numbered (NameUniquely), so that every part of a view is named by its path; the parts
// below (labels, pictures, buttons, toggles, sliders) are made with it.
SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size = {}, Vector2 at = {});
// A child object whose rectangle fills its parent (numbered as MakeRect's).
SceneObject* Stretched(const std::string& name, SceneObject* parent);
// A text that lets touches through to what lies beneath it.
Text* Label(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, float fontSize = 30,
            Color color = Color::White());
// An image that lets touches through.
Image* Picture(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
               const std::string& sprite = {});
Slider* MakeSlider(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at);
// A list that scrolls up and down inside a clipped frame of `size` at `at`: the frame catches the
// drags, and its child "Content" (`contentWidth` wide, the frame's width when 0) hangs from the
// frame's top, so rows stacked downwards in it start at the top. The content is `ScrollRect::content`.
ScrollRect* MakeVerticalScroll(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                               float contentWidth = 0);
// A tab-like toggle with its caption centred in the child "Text" and its mark, under the caption,
// in the child "Selected".
Toggle* MakeToggle(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                   const std::string& caption);

// Centres a caption in its frame and lets a long one shrink to fit.
void FitCaption(Text& caption);

// A button on the "button" picture with its caption centred in the child "Text".
template <typename B = Button>
B* MakeButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
              const std::string& caption, float fontSize = 32) {
    SceneObject* object = MakeRect(name, parent, size, at);
    auto* image = object->AddComponent<Image>();
    image->spriteName = "button";
    Text* text = Label("Text", object, size, {}, fontSize);
    text->text = caption;
    FitCaption(*text);
    B* button = object->AddComponent<B>();
    button->targetGraphic = Weak<Graphic>(image);
    return button;
}

// The same, with a caption given by its term key, kept localised.
template <typename B = Button>
B* MakeButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at, const TermKey& caption,
              float fontSize = 32) {
    B* button = MakeButton<B>(name, parent, size, at, std::string(), fontSize);
    Localize(button->Object().template GetComponentInChildren<Text>(true), caption.key);
    return button;
}
Toggle* MakeToggle(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                   const TermKey& caption);

// The caption of a button made by MakeButton.
Text* Caption(const Button* button);

// Anchors the part at the middle of its parent's top (bottom) edge, y below (above) it, keeping its
// horizontal position: for screens whose parts keep their distance to one edge at any height.
void AnchorToTop(SceneObject& part, float y);
void AnchorToBottom(SceneObject& part, float y);

void SetText(const Weak<Text>& text, std::string value);
void Show(const Weak<SceneObject>& object, bool shown);
template <typename T>
void Show(const Weak<T>& component, bool shown) {
    if (T* c = component.Get()) c->Object().SetActive(shown);
}
void SetInteractable(const Weak<Button>& button, bool value);
bool Interactable(const Weak<Button>& button);

// Names the object `name`, or, when another child of its parent has that name already, `name`
// followed by " (2)", " (3)" ...: two siblings of one name leave the later one unreachable by path.
// A sibling on its way out (destroyed at the frame's end) keeps no name from the new one.
void NameUniquely(SceneObject& object, const std::string& name);

}  // namespace bluegray::views
