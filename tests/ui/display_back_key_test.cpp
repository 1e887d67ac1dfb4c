// The back key pressed at a window on the desktop: Escape reaches the window manager of the
// interface as a device's back key does, and closes what is on top.
#include <SDL.h>

#include <cstring>

#include "platform/display/display_window.hpp"
#include "ui_fixture.hpp"

namespace bluegray::testing {
namespace {

class DesktopBackKeyTest : public UiTest {
  protected:
    void Escape(bool down) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window_->WindowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&e);
        window_->PumpEvents();
    }
    void TearDown() override {
        window_.reset();
        UiTest::TearDown();
    }
    std::unique_ptr<display::DisplayWindow> window_;
};

TEST_F(DesktopBackKeyTest, EscapeClosesTheTopWindowOneAPress) {
    std::string error;
    window_ = display::DisplayWindow::Open({"test", "dummy"}, error);
    ASSERT_TRUE(window_) << error;
    Ticker();
    Modals();
    UIWindow::Add(Window("City", true));
    UIWindow::Show(Window("Barracks"), true);
    UIWindow::Show(Window("Train"), true);
    Steps(1);
    ASSERT_EQ(UIWindow::current()->Name(), "Train");

    Escape(true);
    Steps(3);  // held over several frames: one press
    Escape(false);
    Steps(2);
    EXPECT_EQ(UIWindow::current()->Name(), "Barracks");

    Escape(true);
    Steps(1);
    Escape(false);
    Steps(2);
    EXPECT_EQ(UIWindow::current()->Name(), "City");
}

}  // namespace
}  // namespace bluegray::testing
