// A desktop window that shows the running engine's scenes and takes the mouse and keyboard as the
// player's input (see desktop_input.hpp). The window shows the whole interface screen (Screen's
// size, a portrait phone screen unless set), scaled to fit the desktop and kept in proportion when
// resized. Main thread only; one window at a time.
//
// Points of attention:
// - Opening needs a display (or a video driver named in the options, e.g. "dummy" for tests);
//   the headless run never opens one, and screenshots need none (offscreen_renderer.hpp).
// - PumpEvents hands the window's events to the engine between frames; call it before each
//   engine step, and Present after it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/desktop_input.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray::display {

class DisplayWindow {
  public:
    struct Options {
        std::string title = "bluegray";
        // The drawing library's video driver; empty: its own choice for this desktop.
        std::string videoDriver;
    };

    // The window, or none with the reason in `error` (no display, no renderer).
    static std::unique_ptr<DisplayWindow> Open(const Options& options, std::string& error);
    ~DisplayWindow();
    DisplayWindow(const DisplayWindow&) = delete;
    DisplayWindow& operator=(const DisplayWindow&) = delete;

    // Takes in every waiting event: mouse, wheel, keys, typed text, focus, close. False once the
    // window has been closed.
    bool PumpEvents();
    // Draws the current engine's scenes and shows the frame.
    void Present();
    bool IsOpen() const;

    // Where a screen point lies in the window, in the window's own pixels (origin at its top-left):
    // for tools and tests that drive the window as a person would.
    Vector2 WindowPoint(Vector2 screenPoint) const;
    // The drawing library's number of the window, which events sent to it carry.
    std::uint32_t WindowId() const;
    DesktopInput& Input();

  private:
    struct Impl;
    explicit DisplayWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace bluegray::display
