/*
 * Turns the object trees of the loaded scenes into lines of text. Lines hands each root object to
 * Append, which goes down depth first and pushes one line per object into a vector shared by the
 * whole walk. Append takes the body of a line from Describe, which asks the object for the
 * component types it knows and adds a part for those it finds. No state is kept between calls, so
 * a dump shows the moment it was made.
 */
#include "platform/widgets/tree_dump.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/loop/engine.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// Texts are quoted on one line: line breaks and quotes are escaped.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            // The backslash is escaped too, so a text holding a backslash and an n stays distinct
            // from one holding a line break. Other control characters, such as a tab, pass through
            // unchanged.
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Rounds to the nearest whole number, halves away from zero: 12.5 gives 13. Going through an
// integer also keeps -0.4 from printing as "-0".
std::string Number(float value) {
    return fmt::format("{}", static_cast<long>(std::lround(value)));
}

std::string RectText(float x, float y, float w, float h) {
    return fmt::format("rect {},{} {}x{}", Number(x), Number(y), Number(w), Number(h));
}

// Counts descendants at all depths, without the object itself: two children, one of which has
// three of its own, give 2 + 3 = 5.
std::size_t CountBelow(const SceneObject& object) {
    std::size_t count = object.ChildCount();
    for (const SceneObject* child : object.Children()) count += CountBelow(*child);
    return count;
}

}  // namespace

std::string TreeDump::Describe(const SceneObject& object) {
    std::vector<std::string> parts;
    parts.push_back(object.Path());
    // The order of the tests matters: "[hidden]" is left for an object whose own switch is on
    // while something above it is off.
    parts.push_back(object.ActiveInHierarchy() ? "[on]" : object.ActiveSelf() ? "[hidden]" : "[off]");
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        // On the screen: a world-space canvas's corners as its camera shows them.
        const Canvas* home = Canvas::Of(object);
        std::array<Vector2, 4> corners;
        const auto world = rect->GetWorldCorners();
        // Corners are converted one by one and then boxed, because a rotated rectangle has no
        // fixed lower-left corner: a 10x10 square turned by 45 degrees prints as 14x14. Without a
        // canvas the world x and y are used as they are.
        for (std::size_t i = 0; i < 4; ++i) corners[i] = home ? home->WorldToScreen(world[i]) : world[i].xy();
        const float minX = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const float minY = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        const float maxX = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const float maxY = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        parts.push_back(RectText(minX, minY, maxX - minX, maxY - minY));
    } else if (const WidgetCollider* collider = object.GetComponent<WidgetCollider>()) {
        const Rect r = collider->WorldBounds();
        parts.push_back(RectText(r.x, r.y, r.width, r.height));
    } else if (const Widget* widget = object.GetComponent<Widget>()) {
        const Rect r = widget->WorldBounds();
        parts.push_back(RectText(r.x, r.y, r.width, r.height));
    }
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        const int layer = canvas->EffectiveSortingLayer();
        parts.push_back(fmt::format("canvas {}{}{}", canvas->EffectiveSortingOrder(),
                                    layer == SortingLayer::Default
                                        ? std::string()
                                        : std::string(" on ") + SortingLayer::IDToName(layer),
                                    canvas->Enabled() ? "" : " (disabled)"));
    }
    // Only this object's own group is read; the alpha of groups above it is not multiplied in. A
    // value just under 1, such as 0.996, still gets a part and prints as "alpha 1.00".
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->alpha < 1) {
        parts.push_back(fmt::format("alpha {:.2f}", group->alpha));
    }
    // One control kind per object, the first match in this order; an input field that also carries
    // a button is listed as an input only.
    if (const InputField* input = object.GetComponent<InputField>()) {
        parts.push_back("input " + Quoted(input->text()));
    } else if (const Toggle* toggle = object.GetComponent<Toggle>()) {
        parts.push_back(toggle->isOn() ? "toggle on" : "toggle off");
    } else if (const Button* button = object.GetComponent<Button>()) {
        parts.push_back(button->IsInteractable() ? "button" : "button (not interactable)");
    }
    if (object.GetComponent<WidgetButton>() != nullptr) parts.push_back("widget button");
    if (const Text* text = object.GetComponent<Text>(); text != nullptr && !text->text.empty()) {
        parts.push_back("text " + Quoted(text->text));
    }
    if (const WidgetLabel* label = object.GetComponent<WidgetLabel>();
        label != nullptr && !label->text.empty()) {
        parts.push_back("label " + Quoted(label->text));
    }
    if (const Image* image = object.GetComponent<Image>(); image != nullptr && !image->spriteName.empty()) {
        parts.push_back("sprite " + (image->atlasName.empty() ? "" : image->atlasName + "/") +
                        image->spriteName);
    }
    if (const WidgetSprite* sprite = object.GetComponent<WidgetSprite>();
        sprite != nullptr && !sprite->spriteName.empty()) {
        parts.push_back("sprite " + (sprite->atlas.empty() ? "" : sprite->atlas + "/") + sprite->spriteName);
    }
    // A world sprite: its picture, drawing order and facing (figures on the trail are read so).
    if (const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
        sprite != nullptr && !sprite->spriteName.empty()) {
        parts.push_back(fmt::format("world sprite {}  order {}{}", sprite->spriteName, sprite->sortingOrder,
                                    sprite->flipX ? "  flipped" : ""));
    }
    std::string line;
    for (const std::string& part : parts) {
        if (!line.empty()) line += "  ";
        line += part;
    }
    return line;
}

void TreeDump::Append(const SceneObject& object, std::vector<std::string>& lines, const Marks& marks) {
    std::string line = Describe(object);
    if (const auto mark = marks.find(&object); mark != marks.end()) line += "  !! " + mark->second;
    // The walk stops at an object that is switched off, so marks on objects inside it do not
    // appear. An object with nothing below it gets no count.
    if (!object.ActiveSelf()) {
        if (const std::size_t below = CountBelow(object); below > 0)
            line += fmt::format("  ({} inside)", below);
        lines.push_back(std::move(line));
        return;
    }
    lines.push_back(std::move(line));
    for (const SceneObject* child : object.Children()) Append(*child, lines, marks);
}

std::vector<std::string> TreeDump::Lines(const Marks& marks) {
    std::vector<std::string> lines;
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) return lines;
    SceneManager& scenes = engine->Scenes();
    auto dumpScene = [&lines, &marks](const Scene& scene, const std::string& title) {
        lines.push_back("scene " + title);
        for (const SceneObject* root : scene.GetRootObjects()) Append(*root, lines, marks);
    };
    for (const Scene* scene : scenes.LoadedScenes()) dumpScene(*scene, scene->Name());
    const Scene& kept = scenes.DontDestroyOnLoadScene();
    // A loaded scene gets its heading even when it is empty; this one is left out unless it has
    // root objects.
    if (kept.RootCount() > 0) dumpScene(kept, "(kept across loads)");
    return lines;
}

}  // namespace bluegray
