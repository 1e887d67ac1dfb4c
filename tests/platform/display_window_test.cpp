// A window on the drawing library's stand-in video driver, driven by the events a person's mouse
// and keyboard would send it: clicks, drags, the wheel, typing and the back key reach the scene.
#include <SDL.h>

#include <cstring>

#include "display_fixture.hpp"
#include "platform/display/display_window.hpp"
#include "platform/input/input.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray::testing {
namespace {

// Records what the frame sees of the keys, the wheel and the touches.
struct FrameProbe : Component {
    // One entry for each thing noticed in a frame, in the order back, wheel, touch. The tests
    // compare the whole list, so an event seen twice fails them as surely as a missing one.
    std::vector<std::string> seen;
    void Update() override {
        if (KeyInput::GetKeyDown(Key::Escape)) seen.push_back("back");
        if (Input::MouseScrollWheel() != 0)
            seen.push_back("wheel " + std::to_string(Input::MouseScrollWheel()).substr(0, 4));
        // Looks at the first touch alone. Phases other than Began and Ended all read as "held", so
        // a finger that moves and one that rests give the same entry.
        if (Input::touchCount() > 0) {
            const Touch touch = Input::GetTouch(0);
            const char* phase = touch.phase == TouchPhase::Began   ? "began"
                                : touch.phase == TouchPhase::Ended ? "ended"
                                                                   : "held";
            seen.push_back(std::string("touch ") + phase);
        }
    }
};

// Feeds made-up SDL events to a real DisplayWindow. Mouse, Key, Type and Wheel just queue an
// event; PumpEvents hands the queue to the window, and Step then runs a frame in which components
// such as FrameProbe can see the result. Open has to come before any of the helpers, since they
// ask the window for its id and its scale.
class WindowTest : public DisplayTest {
  protected:
    void Open() {
        std::string error;
        window_ = display::DisplayWindow::Open({"test", "dummy"}, error);
        ASSERT_TRUE(window_) << error;
        window_->PumpEvents();  // the window's own start-up events
    }
    // A second window is refused while one is open, so each test has to give its window up before
    // the next one opens its own.
    void TearDown() override { window_.reset(); }

    // The event is a union, so all of it is zeroed first and a field that a helper doesn't set
    // reads as 0.
    SDL_Event Event(Uint32 type) const {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = type;
        e.common.timestamp = SDL_GetTicks();
        e.window.windowID = window_->WindowId();
        return e;
    }
    // Takes a screen point, y upwards, and turns it into the window's own coordinates, so the
    // tests needn't know the window's scale. A press or a release also updates pressed_, which
    // later motions report as the held button; events must therefore be queued in the order a hand
    // would make them.
    void Mouse(Uint32 type, Vector2 screenPoint) {
        const Vector2 w = window_->WindowPoint(screenPoint);
        SDL_Event e = Event(type);
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window_->WindowId();
            e.motion.x = static_cast<Sint32>(w.x);
            e.motion.y = static_cast<Sint32>(w.y);
            e.motion.state = pressed_ ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.windowID = window_->WindowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(w.x);
            e.button.y = static_cast<Sint32>(w.y);
            pressed_ = type == SDL_MOUSEBUTTONDOWN;
        }
        SDL_PushEvent(&e);
    }
    // Move, press and release go through one PumpEvents with no frame between them, so the callers
    // can check their counters straight away.
    void Click(Vector2 screenPoint) {
        Mouse(SDL_MOUSEMOTION, screenPoint);
        Mouse(SDL_MOUSEBUTTONDOWN, screenPoint);
        Mouse(SDL_MOUSEBUTTONUP, screenPoint);
        ASSERT_TRUE(window_->PumpEvents());
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e = Event(down ? SDL_KEYDOWN : SDL_KEYUP);
        e.key.windowID = window_->WindowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }
    void Type(const char* utf8) {
        SDL_Event e = Event(SDL_TEXTINPUT);
        e.text.windowID = window_->WindowId();
        // Copies at most one byte less than the array holds; the zeroed event supplies the closing
        // zero. Longer text is cut.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    void Wheel(float notches) {
        SDL_Event e = Event(SDL_MOUSEWHEEL);
        e.wheel.windowID = window_->WindowId();
        // The whole-number field loses any fraction of a notch; preciseY keeps it.
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }

    // The listener keeps a reference to clicks, so the counter must live as long as the button can
    // be clicked.
    Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 center,
                       int& clicks) {
        Image* image = MakeImage(name, parent, size, center, kWhite);
        Button* button = image->Object().AddComponent<Button>();
        button->targetGraphic = Weak<Graphic>(image);
        button->onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }

    std::unique_ptr<display::DisplayWindow> window_;
    // Whether the left button is down after the last queued press or release.
    bool pressed_ = false;
};

TEST_F(WindowTest, AClickAtAButtonsPlaceFiresThatButtonAndNothingUnderACover) {
    Open();
    int left = 0;
    int right = 0;
    int cover = 0;
    MakeButton("Left", canvas_, {100, 60}, {-100, 0}, left);
    MakeButton("Right", canvas_, {100, 60}, {100, 0}, right);
    // A popup over the right button's left half catches the touches there.
    MakeButton("Cover", MakeCanvas("Popup", 1), {50, 60}, {75, 0}, cover);
    // A widget-kit button, hit through its camera.
    SceneObject* camera = SceneObject::Create("UI Camera");
    camera->AddComponent<WidgetCameraInput>();
    SceneObject* kit = SceneObject::Create("Kit Button");
    WidgetTransform::Of(*kit).localPosition = {200, 260, 0};
    kit->AddComponent<WidgetSprite>()->SetDimensions(80, 30);
    // Comes after SetDimensions, as the collider takes its size from the widget.
    kit->AddComponent<WidgetCollider>()->ResizeToWidget();
    int kitClicks = 0;
    kit->AddComponent<WidgetButton>()->onClick.push_back([&kitClicks] { ++kitClicks; });
    Step();

    Click(At(-100, 0));
    EXPECT_EQ(left, 1);
    // The right button spans x 50 to 150 and the cover 50 to 100. 65 lies in both and goes to the
    // popup; 130 lies past the cover and reaches the button.
    Click(At(65, 0));
    EXPECT_EQ(right, 0);
    EXPECT_EQ(cover, 1);
    Click(At(130, 0));
    EXPECT_EQ(right, 1);
    Click(Vector2{200, 260});
    EXPECT_EQ(kitClicks, 1);
    Click(At(0, 0));  // nothing there
    // One click for each of the four buttons; the click on the empty middle added none.
    EXPECT_EQ(left + right + cover + kitClicks, 4);

    // A press that leaves the button before its release is no click.
    Mouse(SDL_MOUSEBUTTONDOWN, At(-100, 0));
    Mouse(SDL_MOUSEMOTION, At(0, 0));
    Mouse(SDL_MOUSEBUTTONUP, At(0, 0));
    window_->PumpEvents();
    EXPECT_EQ(left, 1);
}

TEST_F(WindowTest, AScaledWindowTakesClicksAtTheScreenPointsItShows) {
    // A screen larger than the stand-in desktop: the window shows it smaller.
    Screen::SetSize(2400, 3000);
    canvas_->GetComponent<Canvas>()->FitScreen({2400, 3000});
    Open();
    const Vector2 shown = window_->WindowPoint({2400, 0});
    EXPECT_LT(shown.x, 2400);
    int clicks = 0;
    // The canvas centre is screen point (1200, 1500), so the button's centre is at (2200, 200) and
    // it spans x 2100 to 2300. The click at 1800 falls well outside. Were the window's scale
    // ignored, the first click would miss.
    MakeButton("Corner", canvas_, {200, 200}, {1000, -1300}, clicks);
    Click({2200, 200});
    EXPECT_EQ(clicks, 1);
    Click({1800, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, DraggingAndTheWheelScrollAndReachTheEngineAsTouchAndWheel) {
    Open();
    auto* probe = SceneObject::Create("Probe")->AddComponent<FrameProbe>();
    SceneObject* view = &MakeImage("Scroll View", canvas_, {100, 100}, {}, kBlack)->Object();
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = MakeRect("Content", view, {100, 400});
    scroll->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    MakeImage("Rows", content, {100, 400}, {}, kGreen);
    Step();
    // The content is 400 high in a view of 100, which leaves 300 to scroll; it starts in the
    // middle.
    ASSERT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);

    // Press, drag 60 pixels up in three moves, release: the content follows the pointer.
    Mouse(SDL_MOUSEMOTION, At(0, 0));
    Mouse(SDL_MOUSEBUTTONDOWN, At(0, 0));
    window_->PumpEvents();
    Step();
    // Each move gets its own pump and frame, which gives the three "touch held" entries.
    for (int dy : {20, 40, 60}) {
        Mouse(SDL_MOUSEMOTION, At(0, static_cast<float>(dy)));
        window_->PumpEvents();
        Step();
    }
    Mouse(SDL_MOUSEBUTTONUP, At(0, 60));
    window_->PumpEvents();
    Step();
    // A second frame after the release shows that "ended" is reported once.
    Step();
    // 60 of the 300 pixels is 0.2, so the position falls from 0.5 to 0.3; 1 is the top.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f - 60.0f / 300.0f, 0.01f);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"touch began", "touch held", "touch held", "touch held",
                                                     "touch ended"}));

    // A notch away from the player shows what lies above, and the frame reads the wheel once.
    probe->seen.clear();
    Wheel(1);
    window_->PumpEvents();
    Step();
    Step();
    // One notch scrolls 60 pixels here, which takes 0.3 back to 0.5.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.01f);
    EXPECT_EQ(probe->seen, std::vector<std::string>{"wheel 1.00"});
}

TEST_F(WindowTest, TypedTextReachesTheFocusedFieldAndReturnSubmitsIt) {
    Open();
    InputField* field =
        MakeImage("Name", canvas_, {300, 40}, {}, kWhite)->Object().AddComponent<InputField>();
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&submitted](const std::string& text) { submitted.push_back(text); });
    Step();

    Type("lost");  // no field has the focus yet
    window_->PumpEvents();
    EXPECT_EQ(field->text(), "");
    Click(At(0, 0));
    ASSERT_TRUE(field->isFocused());
    // The events are handled in the order they were queued: the backspace removes the "e" typed
    // last and leaves the two-byte "é" whole.
    Type("Lé");
    Type("e");
    Key(SDLK_BACKSPACE, true);
    Key(SDLK_BACKSPACE, false);
    window_->PumpEvents();
    EXPECT_EQ(field->text(), "Lé");
    // Return both submits the text and takes the focus away, with no frame needed in between.
    Key(SDLK_RETURN, true);
    window_->PumpEvents();
    EXPECT_EQ(submitted, std::vector<std::string>{"Lé"});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(WindowTest, EscapeIsTheBackKeyOfTheNextFrameOnly) {
    Open();
    auto* probe = SceneObject::Create("Probe")->AddComponent<FrameProbe>();
    Step();
    Key(SDLK_ESCAPE, true);
    window_->PumpEvents();
    Step();
    Step();  // still held: not pressed again
    Key(SDLK_ESCAPE, false);
    window_->PumpEvents();
    Step();
    EXPECT_EQ(probe->seen, std::vector<std::string>{"back"});
}

TEST_F(WindowTest, ClosingTheWindowEndsItsEventsAndAShownFrameIsDrawn) {
    Open();
    MakeImage("Red", canvas_, {50, 50}, {}, kRed);
    Step();
    window_->Present();  // draws without a display
    SDL_Event quit = Event(SDL_QUIT);
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window_->PumpEvents());
    EXPECT_FALSE(window_->IsOpen());
    // One window at a time; another can open once it is gone.
    std::string error;
    // A window that was told to quit still counts as open until its object is destroyed, so this
    // is refused and the reset below has to come before the next Open.
    EXPECT_FALSE(display::DisplayWindow::Open({"second", "dummy"}, error));
    EXPECT_EQ(error, "a window is open already");
    window_.reset();
    window_ = display::DisplayWindow::Open({"again", "dummy"}, error);
    EXPECT_TRUE(window_) << error;
}

}  // namespace
}  // namespace bluegray::testing
