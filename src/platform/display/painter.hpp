// Turns a draw list into the pixels of a frame in memory, with no display or graphics device:
// quads filled opaquely or blended, texts laid out in their boxes (rich-text styles, line breaks
// between words, alignment, automatic sizes) with the system font's glyphs. A window shows the
// frame; a screenshot writes it. Main thread only.
//
// Points of attention:
// - The frame takes the draw list's screen size; rows are stored top first, so screen pixels are
//   turned over.
// - Pixels count as covered by a quad when their centres lie inside it; upright quads are rounded
//   to whole pixels, so neighbouring quads neither overlap nor leave a gap.
// - Laid-out texts and the pictures of their words are kept between frames and dropped once unused
//   for a few seconds, so a steady frame measures and renders no text again.
// - Without a font file (see font_locator.hpp) texts are left out; the reason is logged once.
#pragma once

#include <memory>
#include <string>

#include "platform/widgets/geometry.hpp"

namespace bluegray::display {

struct DrawCommand;
struct DrawList;
struct Frame;

// Where a text command's words fall in its box, as the painter lays them out.
struct TextPlacement {
    bool measured = false;  // false without a font: nothing is known
    // The words' extent from the box's top-left corner, x to the right and y downwards, in the
    // box's pixels; it may reach outside the box when the text does not fit.
    Rect ink;
    float boxWidth = 0;
    float boxHeight = 0;
    // The size in screen pixels of its smallest visible letters (0 when it has none).
    float smallestPixels = 0;
};

class Painter {
  public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the frame with the list's background and draws every command in order.
    void Paint(const DrawList& list, Frame& frame);
    // The font file in use; empty when none was found.
    const std::string& FontFile() const;
    // Lays a text command out as Paint would draw it (the same cache), for checks of what a
    // screen shows.
    TextPlacement Place(const DrawCommand& command);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bluegray::display
