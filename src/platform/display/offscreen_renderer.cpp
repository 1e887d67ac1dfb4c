/*
 * Gathers the running engine's scenes into a draw list and has the painter turn it into a frame
 * held in memory, where it stays until the next drawing. A screenshot does this once with a
 * temporary renderer and writes the frame out as PNG.
 */
#include "platform/display/offscreen_renderer.hpp"

#include "platform/display/painter.hpp"
#include "platform/display/png_writer.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray::display {

struct OffscreenRenderer::Impl {
    Painter painter;
    Frame frame;
};

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : impl_(std::make_unique<Impl>()), width_(width > 0 ? width : 1), height_(height > 0 ? height : 1) {}

OffscreenRenderer::~OffscreenRenderer() = default;

const std::string& OffscreenRenderer::FontFile() const {
    return impl_->painter.FontFile();
}

void OffscreenRenderer::Draw() {
    list_.Clear();
    list_.screenSize = {static_cast<float>(width_), static_cast<float>(height_)};
    // Without an engine the list stays empty but is still painted, so the frame shows only the
    // list's background.
    if (Engine* engine = Engine::TryCurrent()) BuildDrawList(engine->Scenes(), list_.screenSize, list_);
    Draw(list_);
}

void OffscreenRenderer::Draw(const DrawList& list) {
    impl_->painter.Paint(list, impl_->frame);
}

const Frame& OffscreenRenderer::Read() const {
    return impl_->frame;
}

bool SaveScreenshot(const std::string& path, std::string& error) {
    OffscreenRenderer renderer(Screen::width(), Screen::height());
    renderer.Draw();
    return WritePng(renderer.Read(), path, error);
}

}  // namespace bluegray::display
