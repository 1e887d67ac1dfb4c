// What one frame draws, in drawing order: filled quads and text boxes in screen pixels, each with
// its clip rectangle, gathered from the loaded scenes. No drawing library is involved here, so the
// order can be read and tested on its own; the painter (painter.hpp) turns the list into pixels.
// Main thread only (it reads the scene).
//
// Points of attention:
// - Screen pixels have the origin at the lower-left corner of the screen, as everywhere in the
//   engine; the painter turns them over for the drawing library.
// - Order: the cameras by depth (the first clears its part of the screen with its background, then
//   each draws the world sprites it sees: by sorting layer, sorting order, then farther first),
//   then the interface batches by sorting order, stably: each root canvas and each nested canvas
//   that overrides the sorting, and each widget-kit panel (by its depth at equal sorting orders).
//   Inside a canvas a parent is drawn before its children and siblings in their order; inside a
//   panel by widget depth, then tree order.
// - Opacity: a graphic's colour alpha times the canvas groups above it (a group that ignores its
//   parents starts afresh); a widget's alpha times its panels'. Nothing fully transparent is listed.
// - Clipping: a Mask or RectMask2D clips its children to its rectangle, a ScrollRect its children to
//   its viewport, a widget-kit scroll view its content to its view; nested clips intersect.
// - Texts refer to the components' own strings: a list is valid until the scene next changes
//   (the next engine step), and is rebuilt for every frame. A widget-kit label is drawn as the
//   characters it shows (its codes read, see platform/widgetkit/widget.hpp), kept in the list, and
//   no canvas tag in it is read.
// - Pictures (images and widget-kit sprites with a sprite name) have no art yet. Each is filled with
//   its colour toned so that the texts lying on it stay legible: darkened under light texts, kept
//   under dark ones, half-darkened under none. Its sprite's name is written on it, small and dimmed,
//   only where no text of its own or of a child lies on it, it is not (or is not inside) a control
//   with a label (a button's label always wins, even while it is empty) and no picture drawn later
//   in its canvas or panel covers its middle.
// - Each command names the component it comes from (`source`), so that checks of the drawn screen
//   (the interface's layout check) can tell whose pixels they are.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/canvas.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {
class SceneManager;
}

namespace bluegray::display {

struct TextStyle {
    float fontSize = 36;  // before `scale`
    float scale = 1;      // of the text's object on the screen
    Text::Alignment alignment = Text::Alignment::TopLeft;
    bool richText = true;
    bool wrap = true;
    bool autoSize = false;
    float minSize = 18;
    float maxSize = 72;
    // Draws only the caret after the laid-out text (an input field being edited).
    bool caretOnly = false;
};

struct DrawCommand {
    enum class Kind { Fill, Text };

    Kind kind = Kind::Fill;
    // Lower-left, upper-left, upper-right, lower-right, in screen pixels.
    std::array<Vector2, 4> corners{};
    Color color = Color::White();  // its alpha is the drawn opacity
    int clip = -1;                 // index into DrawList::clips; -1: the whole screen
    std::string_view text;         // Text only
    TextStyle style;               // Text only
    // The component drawn: an image, text, widget-kit sprite or label, or the control whose part
    // this is (slider, toggle box, input field); none for a camera's background.
    const Component* source = nullptr;
    // The name of a picture's sprite written in its place (Text only).
    bool spriteName = false;
};

struct DrawList {
    Vector2 screenSize{};
    Color background{0.08f, 0.09f, 0.11f, 1};  // behind everything
    std::vector<DrawCommand> commands;
    std::vector<Rect> clips;
    // Texts made for this frame that commands refer to (a label's shown characters); a deque keeps
    // each in place as more are added.
    std::deque<std::string> texts;

    void Clear() {
        commands.clear();
        clips.clear();
        texts.clear();
    }
};

// Fills `out` with what the loaded scenes (the kept objects included) show on a screen of
// `screenSize` pixels. `out` keeps its storage from frame to frame.
void BuildDrawList(const SceneManager& scenes, Vector2 screenSize, DrawList& out);

}  // namespace bluegray::display
