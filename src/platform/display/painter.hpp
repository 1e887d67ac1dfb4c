// Turns a draw list into pixels on a drawing-library renderer (a window's or an off-screen
// surface's): quads filled with blending, texts laid out in their boxes (rich-text styles, line
// breaks between words, alignment, automatic sizes) with the system font. Main thread only; the
// renderer must outlive the painter.
//
// Points of attention:
// - The target's drawing size must be the draw list's screen size (a window sets it as its logical
//   size); screen pixels are turned over so that the origin is at the top-left, as the library has it.
// - Laid-out texts and the pictures of their words are kept between frames and dropped once unused
//   for a few seconds, so a steady frame measures and renders no text again.
// - Without a font file (see font_locator.hpp) texts are left out; the reason is logged once.
#pragma once

#include <memory>
#include <string>

struct SDL_Renderer;

namespace bluegray::display {

struct DrawList;

class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the target with the list's background and draws every command in order.
    void Paint(const DrawList& list);
    // The font file in use; empty when none was found.
    const std::string& FontFile() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bluegray::display
