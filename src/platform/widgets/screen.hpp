// The device screen as the interface sees it: size in pixels and the safe area. A stand-in whose
// values the app and tests set; a portrait phone screen until then. Main thread only.
#pragma once

#include "platform/widgets/geometry.hpp"

namespace bluegray {

struct Screen {
    static int width() { return Values().width; }
    static int height() { return Values().height; }
    static Rect safeArea() { return Values().safeArea; }
    static void SetSize(int width, int height) {
        Values().width = width;
        Values().height = height;
        Values().safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    static void SetSafeArea(Rect area) { Values().safeArea = area; }
    // Dots per inch of the display, for distances in centimetres (gestures); 0 when unknown.
    static float dpi() { return Values().dpi; }
    static void SetDpi(float dpi) { Values().dpi = dpi; }
    // How long the device waits before its screen sleeps: NeverSleep keeps it awake, SystemSetting
    // (the default) leaves it to the device. The desktop window keeps the screen saver off for
    // NeverSleep.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
    static int sleepTimeout() { return Values().sleepTimeout; }
    static void SetSleepTimeout(int timeout) { Values().sleepTimeout = timeout; }

  private:
    struct State {
        int width = 1080;
        int height = 1920;
        Rect safeArea{0, 0, 1080, 1920};
        float dpi = 420;
        int sleepTimeout = SystemSetting;
    };
    static State& Values() {
        static State state;
        return state;
    }
};

}  // namespace bluegray
