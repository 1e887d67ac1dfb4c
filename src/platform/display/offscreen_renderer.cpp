#include "platform/display/offscreen_renderer.hpp"

#include <SDL.h>

#include "platform/display/painter.hpp"
#include "platform/display/png_writer.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray::display {

struct OffscreenRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    std::string error;

    Impl(int width, int height) {
        // A software renderer on a plain surface needs no video subsystem, so no display either.
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface) {
            error = std::string("no surface: ") + SDL_GetError();
            return;
        }
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) {
            error = std::string("no software renderer: ") + SDL_GetError();
            return;
        }
        painter = std::make_unique<Painter>(renderer);
    }

    ~Impl() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : impl_(std::make_unique<Impl>(width > 0 ? width : 1, height > 0 ? height : 1)),
      width_(width > 0 ? width : 1),
      height_(height > 0 ? height : 1) {}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::Ok() const { return impl_->painter != nullptr; }
const std::string& OffscreenRenderer::Error() const { return impl_->error; }

const std::string& OffscreenRenderer::FontFile() const {
    static const std::string none;
    return impl_->painter ? impl_->painter->FontFile() : none;
}

void OffscreenRenderer::Draw() {
    list_.Clear();
    list_.screenSize = {static_cast<float>(width_), static_cast<float>(height_)};
    if (Engine* engine = Engine::TryCurrent()) BuildDrawList(engine->Scenes(), list_.screenSize, list_);
    Draw(list_);
}

void OffscreenRenderer::Draw(const DrawList& list) {
    if (!impl_->painter) return;
    impl_->painter->Paint(list);
    SDL_RenderFlush(impl_->renderer);
}

Frame OffscreenRenderer::Read() const {
    Frame frame;
    SDL_Surface* s = impl_->surface;
    if (!s || !impl_->painter) return frame;
    frame.width = s->w;
    frame.height = s->h;
    frame.pixels.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];  // ARGB8888
            frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w) + static_cast<std::size_t>(x)] =
                Color32{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                        static_cast<std::uint8_t>(p >> 24)};
        }
    }
    SDL_UnlockSurface(s);
    return frame;
}

bool SaveScreenshot(const std::string& path, std::string& error) {
    OffscreenRenderer renderer(Screen::width(), Screen::height());
    if (!renderer.Ok()) {
        error = renderer.Error();
        return false;
    }
    renderer.Draw();
    return WritePng(renderer.Read(), path, error);
}

}  // namespace bluegray::display
