/*
 * Opens the one SDL window, turns its events into DesktopInput calls and shows the engine's scenes
 * in it. Open fills an Impl stage by stage, and dropping a half-filled Impl undoes just the stages
 * reached. PumpEvents passes queued events to Impl::Handle. Present builds a draw list, paints it
 * into a pixel frame, uploads that to a texture and lets SDL scale it to the window. Width and
 * height are read from Screen once, in Open, and both the mouse mapping and the drawing rely on
 * them.
 */
#include "platform/display/display_window.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>

#include "platform/display/draw_list.hpp"
#include "platform/display/frame.hpp"
#include "platform/display/painter.hpp"
#include "platform/display/sdl_library.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray::display {
namespace {

// Claimed at the start of Open. Failures before SDL's video starts give it back by hand; after
// that ~Impl does.
std::atomic<bool> g_open{false};

// A variable set to an empty string counts as unset.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

struct DisplayWindow::Impl {
    const SdlLibrary* sdl = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;  // the frame, shown scaled to the window
    Painter painter;
    Frame frame;
    DesktopInput input;
    DrawList list;
    int width = 0;  // screen pixels drawn
    int height = 0;
    bool video = false;
    bool open = false;
    bool keptAwake = false;  // the screen saver switched off for Screen::NeverSleep
    Vector2 pointer{};

    // Runs for a finished window and for one that Open gave up on, so each handle is tested first.
    // The order is the reverse of creation, and the claim on g_open is given up last, when the
    // video subsystem has been let go.
    ~Impl() {
        if (texture) sdl->SDL_DestroyTexture(texture);
        if (renderer) sdl->SDL_DestroyRenderer(renderer);
        if (window) sdl->SDL_DestroyWindow(window);
        if (video) {
            sdl->SDL_StopTextInput();
            sdl->SDL_QuitSubSystem(SDL_INIT_VIDEO);
            g_open = false;
        }
    }

    // An event's point (logical pixels, origin top-left) as a screen point.
    Vector2 ToScreen(float x, float y) const { return {x + 0.5f, static_cast<float>(height) - y - 0.5f}; }

    // `pointer` keeps the last mouse position, because the wheel and focus-loss cases use it
    // instead of a point of their own. With a height of 1920, an event at y = 0 becomes 1919.5 and
    // one at y = 1919 becomes 0.5, the middles of the top and bottom pixel rows.
    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                pointer = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                input.Press(pointer);
                break;
            case SDL_MOUSEMOTION:
                pointer = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                input.Move(pointer);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                pointer = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                input.Release(pointer);
                break;
            case SDL_MOUSEWHEEL: {
                float notches = e.wheel.preciseY;
                // With a flipped (natural) scroll direction SDL reports the opposite sign;
                // negating it keeps positive meaning away from the player.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                input.Wheel(pointer, notches);
                break;
            }
            case SDL_KEYDOWN:
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK:
                        // A held key sends repeated key-downs; only the first may count as the
                        // back key going down.
                        if (e.key.repeat == 0) input.Back(true);
                        break;
                    case SDLK_BACKSPACE:
                        // Repeats pass through here, so holding the key goes on deleting.
                        input.Backspace();
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        if (e.key.repeat == 0) input.Submit();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.Back(false);
                break;
            case SDL_TEXTINPUT:
                input.TypeText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                // A press whose release happens outside the window would otherwise stay down.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    input.Release(pointer);
                    // The key's release may go to the window that takes the focus, so the back key
                    // is let go here too.
                    input.Back(false);
                }
                break;
            default:
                break;
        }
    }
};

DisplayWindow::DisplayWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because deleting Impl needs its full type, which the header only declares.
DisplayWindow::~DisplayWindow() = default;

std::unique_ptr<DisplayWindow> DisplayWindow::Open(const Options& options, std::string& error) {
    // The exchange tests and claims in one step. On failure the flag stays set, since it belongs
    // to the window already open.
    if (g_open.exchange(true)) {
        error = "a window is open already";
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // Without a desktop the library would fall back to drawing nowhere; a window nobody sees is
    // an error, unless a driver was asked for by name (the tests' stand-in, or SDL_VIDEODRIVER).
    const bool named = !options.videoDriver.empty() || IsSet("SDL_VIDEODRIVER");
    if (!named && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        g_open = false;
        error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    std::string why;
    const SdlLibrary* sdl = LoadSdl(why);
    if (!sdl) {
        g_open = false;
        error = "no display: " + why;
        return nullptr;
    }
    impl->sdl = sdl;
    // SDL reads this hint while starting video, so it has to be set before the call below.
    if (!options.videoDriver.empty()) sdl->SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str());
    if (sdl->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        g_open = false;
        error = std::string("no display: ") + sdl->SDL_GetError();
        return nullptr;
    }
    // From here on a failure just returns: destroying `impl` shuts video down and frees g_open.
    impl->video = true;
    const std::string driver = sdl->SDL_GetCurrentVideoDriver() ? sdl->SDL_GetCurrentVideoDriver() : "";
    // SDL can settle on a driver that shows nothing even though a display variable is set; that is
    // accepted only when a driver was named.
    if (!named && (driver == "offscreen" || driver == "dummy")) {
        error = "no display (only the " + driver + " video driver started)";
        return nullptr;
    }
    // At least 1, because the sizes are divisors below and in WindowPoint.
    impl->width = std::max(1, Screen::width());
    impl->height = std::max(1, Screen::height());

    // The whole screen in at most nine tenths of the desktop, never larger than itself.
    float scale = 1;
    SDL_Rect usable{};
    if (sdl->SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // A 1024x2048 screen on a usable 1600x1000 desktop gives min(1, 1.41, 0.44), so the window
        // is 450x900. If the bounds can't be read, the scale stays 1.
        scale = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(impl->width),
                          0.9f * static_cast<float>(usable.h) / static_cast<float>(impl->height)});
    }
    const int w = std::max(1, static_cast<int>(static_cast<float>(impl->width) * scale));
    const int h = std::max(1, static_cast<int>(static_cast<float>(impl->height) * scale));
    impl->window = sdl->SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!impl->window) {
        error = std::string("no window: ") + sdl->SDL_GetError();
        return nullptr;
    }
    impl->renderer = sdl->SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    // Software drawing is the fallback where no accelerated renderer can be made.
    if (!impl->renderer) impl->renderer = sdl->SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = std::string("no renderer: ") + sdl->SDL_GetError();
        return nullptr;
    }
    // Drawing and the mouse's points in screen pixels, whatever the window's size.
    sdl->SDL_RenderSetLogicalSize(impl->renderer, impl->width, impl->height);
    SDL_RendererInfo info{};
    sdl->SDL_GetRendererInfo(impl->renderer, &info);
    log::Info("display: {}x{} screen in a {}x{} window ({} video, {} renderer)", impl->width, impl->height, w,
              h, sdl->SDL_GetCurrentVideoDriver() ? sdl->SDL_GetCurrentVideoDriver() : "?",
              info.name ? info.name : "?");
    // Streaming, as Present rewrites all of it each time; the painted frame must therefore have
    // exactly this size. RGBA32 means the bytes lie in the order R, G, B, A on any machine.
    impl->texture = sdl->SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STREAMING, impl->width, impl->height);
    if (!impl->texture) {
        error = std::string("no texture for the frame: ") + sdl->SDL_GetError();
        return nullptr;
    }
    sdl->SDL_StartTextInput();
    impl->open = true;
    // The constructor is private, so std::make_unique can't call it.
    return std::unique_ptr<DisplayWindow>(new DisplayWindow(std::move(impl)));
}

// Stops when the queue is empty or a quit event clears `open`; events behind the quit stay queued.
// Nothing sets `open` again, but the SDL window itself lives until this object is destroyed.
bool DisplayWindow::PumpEvents() {
    SDL_Event event;
    while (impl_->open && impl_->sdl->SDL_PollEvent(&event)) impl_->Handle(event);
    return impl_->open;
}

void DisplayWindow::Present() {
    if (!impl_->open) return;
    // The screen stays awake while the game asks it to: the screen saver is switched whenever the
    // game's wish changes.
    if (const bool awake = Screen::sleepTimeout() == Screen::NeverSleep; awake != impl_->keptAwake) {
        impl_->keptAwake = awake;
        if (awake) {
            impl_->sdl->SDL_DisableScreenSaver();
        } else {
            impl_->sdl->SDL_EnableScreenSaver();
        }
    }
    DrawList& list = impl_->list;
    list.Clear();
    // Set here as well as in BuildDrawList, so that the painter has a size when there is no
    // current engine and the list stays empty.
    list.screenSize = {static_cast<float>(impl_->width), static_cast<float>(impl_->height)};
    // BuildDrawList clears the list it fills, but takes the size by value, so passing the list's
    // own field is fine. The commands point to scene components, so they are painted right away
    // and rebuilt for the next frame.
    if (Engine* engine = Engine::TryCurrent()) BuildDrawList(engine->Scenes(), list.screenSize, list);
    impl_->painter.Paint(list, impl_->frame);
    // The last argument is the length of a pixel row in bytes, four per pixel: 4320 for a width of
    // 1080.
    impl_->sdl->SDL_UpdateTexture(impl_->texture, nullptr, impl_->frame.pixels.data(),
                                  impl_->frame.width * 4);
    // The clear covers the whole window, so the bars beside the scaled picture come out black.
    impl_->sdl->SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    impl_->sdl->SDL_RenderClear(impl_->renderer);
    impl_->sdl->SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
    impl_->sdl->SDL_RenderPresent(impl_->renderer);
}

bool DisplayWindow::IsOpen() const {
    return impl_->open;
}

// The reverse of the mapping applied to mouse events. For a 1000x2000 screen in a 900x1000 window
// the scale is 0.5, left is 200 and top is 0, so the screen point (100, 1900) lies at (250, 50).
Vector2 DisplayWindow::WindowPoint(Vector2 screenPoint) const {
    int w = 0;
    int h = 0;
    // Asked anew on each call, since the player can resize the window.
    impl_->sdl->SDL_GetWindowSize(impl_->window, &w, &h);
    // The logical screen fills the window in proportion, centred (bars on the longer side).
    const float scale = std::min(static_cast<float>(w) / static_cast<float>(impl_->width),
                                 static_cast<float>(h) / static_cast<float>(impl_->height));
    const float left = (static_cast<float>(w) - static_cast<float>(impl_->width) * scale) / 2;
    const float top = (static_cast<float>(h) - static_cast<float>(impl_->height) * scale) / 2;
    return {left + screenPoint.x * scale, top + (static_cast<float>(impl_->height) - screenPoint.y) * scale};
}

std::uint32_t DisplayWindow::WindowId() const {
    return impl_->sdl->SDL_GetWindowID(impl_->window);
}

// The reference is valid as long as this window. Calls made through it don't move `pointer`, so a
// later wheel event still acts at the last mouse event's position.
DesktopInput& DisplayWindow::Input() {
    return impl_->input;
}

}  // namespace bluegray::display
