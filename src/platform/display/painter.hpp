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

namespace bluegray::display {

struct DrawList;
struct Frame;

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

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bluegray::display
