// Draws the running engine's scenes into memory, with no display, window or video driver at all:
// the screenshot of `bluegray --screenshot`, the tests' frames and the draw benchmark.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/display/draw_list.hpp"
#include "platform/display/frame.hpp"

namespace bluegray::display {

class OffscreenRenderer {
  public:
    // A frame of `width` x `height` screen pixels.
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Draws what the current engine's loaded scenes show and keeps the pixels. Nothing without an engine.
    void Draw();
    // Draws a list made elsewhere.
    void Draw(const DrawList& list);
    // The pixels of the last drawing (empty before the first).
    const Frame& Read() const;
    // The draw list of the last Draw().
    const DrawList& LastList() const { return list_; }
    // The font file texts are drawn with; empty when the system has none.
    const std::string& FontFile() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
    DrawList list_;
};

// Draws the current engine's scenes at the screen's size (Screen) and writes them to a PNG file.
// False with the reason in `error`.
bool SaveScreenshot(const std::string& path, std::string& error);

}  // namespace bluegray::display
