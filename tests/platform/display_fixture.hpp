// A small screen (400 x 300 pixels) with an event system and a screen-filling canvas, makers of
// the things drawn on it, an off-screen renderer and probes of what its frames show.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/display/offscreen_renderer.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray::testing {

// Channels are 0 or 1, so they become exactly 0 or 255 and stay far apart under the tolerances
// used with Near().
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// Rounds to the nearest step, so 0.5 becomes 128. Alpha is dropped and set to 255, and channels
// must lie between 0 and 1 because nothing clamps them.
inline Color32 Bytes(Color c) {
    auto b = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), 255};
}

// Compares each channel by itself, limit included, and ignores alpha.
inline bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The screen size, safe area and key state are global, so the fixture saves or resets them around
// each test. Canvas units equal screen pixels here, which lets tests write positions as pixel
// offsets from the centre.
class DisplayTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    // The old screen values are read in the initialiser list, before the body overwrites them.
    // Objects are created in the body because engine_ exists by then.
    DisplayTest()
        : savedWidth_(Screen::width()), savedHeight_(Screen::height()), savedSafeArea_(Screen::safeArea()) {
        Screen::SetSize(kWidth, kHeight);
        KeyInput::Reset();
        SceneObject* events = SceneObject::Create("EventSystem");
        system_ = events->AddComponent<EventSystem>();
        canvas_ = MakeCanvas("Canvas", 0);
    }
    // Runs before the members are destroyed, so the engine and its objects still exist while the
    // screen is restored.
    ~DisplayTest() override {
        KeyInput::Reset();
        Screen::SetSize(savedWidth_, savedHeight_);
        Screen::SetSafeArea(savedSafeArea_);
    }

    static SceneObject* MakeCanvas(const std::string& name, int sortingOrder, SceneObject* parent = nullptr) {
        SceneObject* root = SceneObject::Create(name, parent);
        RectTransform* rect = root->AddComponent<RectTransform>();
        Canvas* canvas = root->AddComponent<Canvas>();
        canvas->sortingOrder = sortingOrder;
        // A nested canvas covers its parent and needs overrideSorting for its own order to count;
        // a root canvas is fitted to the screen.
        if (parent) {
            rect->Stretch();
            canvas->overrideSorting = true;
        } else {
            canvas->FitScreen({kWidth, kHeight});
        }
        root->AddComponent<GraphicRaycaster>();
        return root;
    }
    // A rectangle of `size` whose centre is `center` pixels from its parent's centre.
    static SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 size,
                                 Vector2 center = {}) {
        SceneObject* object = SceneObject::Create(name, parent);
        RectTransform* rect = object->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        rect->anchoredPosition = center;
        return object;
    }
    // Returns the component, not the object; callers reach the object through Object(), for
    // example to put a text on the picture.
    static Image* MakeImage(const std::string& name, SceneObject* parent, Vector2 size, Vector2 center,
                            Color color) {
        SceneObject* object = MakeRect(name, parent, size, center);
        Image* image = object->AddComponent<Image>();
        image->color = color;
        return image;
    }
    static Text* MakeText(const std::string& name, SceneObject* parent, Vector2 size, Vector2 center,
                          std::string text, float fontSize = 24, Color color = kWhite) {
        SceneObject* object = MakeRect(name, parent, size, center);
        Text* label = object->AddComponent<Text>();
        label->text = std::move(text);
        label->fontSize = fontSize;
        label->color = color;
        return label;
    }

    // Draws the scene as it stands and reads the pixels back.
    display::Frame Draw() {
        // Does not step the engine, so a test that depends on frame callbacks has to call Step()
        // first.
        renderer_.Draw();
        return renderer_.Read();
    }

    // The screen point at `offset` pixels from the screen's centre.
    static Vector2 At(float dx, float dy) { return {kWidth / 2.0f + dx, kHeight / 2.0f + dy}; }

    // The smallest rectangle of screen pixels inside `area` whose colour differs from `background`
    // by more than `tolerance` (text ink on a plain ground); none when there is none.
    static std::optional<Rect> Ink(const display::Frame& frame, Rect area, Color32 background,
                                   int tolerance = 40) {
        // Start values outside the picture: the first differing pixel replaces all four, and a
        // maxX still at -1 means none was found.
        int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
        // The far edges are excluded and y grows upwards. The area must lie inside the frame,
        // since the coordinates are not checked here.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                if (Near(frame.At(x, y), background, tolerance)) continue;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        if (maxX < 0) return std::nullopt;
        // Both ends are inked pixels, hence the 1: ink from x 10 to 14 is 5 wide.
        return Rect{static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX + 1),
                    static_cast<float>(maxY - minY + 1)};
    }
    // How many pixels inside `area` are within `tolerance` of `color`.
    static int Count(const display::Frame& frame, Rect area, Color32 color, int tolerance = 3) {
        int count = 0;
        // Same half-open range as in Ink(): an area {100, 245, 50, 10} covers x 100 to 149 and y
        // 245 to 254, 500 pixels.
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                if (Near(frame.At(x, y), color, tolerance)) ++count;
            }
        }
        return count;
    }
    static Rect Whole() { return {0, 0, kWidth, kHeight}; }
    // What the frame shows where nothing is drawn.
    static Color Ground() { return display::DrawList{}.background; }

    // Frames of a thirtieth of a second, so Step(30) is about one second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 30);
    }

    int savedWidth_;
    int savedHeight_;
    Rect savedSafeArea_;
    // Declared before the renderer, so it is destroyed after it. The two pointers below refer to
    // objects made in the constructor and own nothing.
    Engine engine_;
    EventSystem* system_ = nullptr;
    SceneObject* canvas_ = nullptr;
    // The same size as the screen, so a screen point is also the pixel to probe.
    display::OffscreenRenderer renderer_{kWidth, kHeight};
};

// A failure evaluates the arguments again for the message, so a Draw() passed as the frame draws a
// second time. Write Vector2(200, 250) with parentheses, because the commas of a bare braced list
// would split the macro's arguments. There is no closing semicolon, so callers can stream more
// text after it.
#define EXPECT_PIXEL(frame, point, color)                                                        \
    EXPECT_TRUE(::bluegray::testing::Near((frame).At(point), ::bluegray::testing::Bytes(color))) \
        << "at (" << (point).x << "," << (point).y << ") "                                       \
        << ::bluegray::testing::Describe((frame).At(point)) << " instead of "                    \
        << ::bluegray::testing::Describe(::bluegray::testing::Bytes(color))

}  // namespace bluegray::testing
