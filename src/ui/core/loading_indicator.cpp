/*
 * Places a spinning texture at the screen's centre, at a size chosen by the device level. The
 * screen controller is found on demand and turns its level into a path prefix and a scale. Start
 * uses the prefix once to load the texture; each later pass uses the scale to record a rectangle
 * and matrix. Showing and hiding only flip a flag that the next pass reads.
 */
#include "ui/core/loading_indicator.hpp"

#include <cmath>

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray {

// ---- ScreenCtrl ----

ScreenCtrl* ScreenCtrl::instance() {
    // The search runs only while the cache is empty; a failed one is repeated, and warned about,
    // on the next call.
    if (!s_Instance) s_Instance = Weak<ScreenCtrl>(FindObjectOfType<ScreenCtrl>());
    if (!s_Instance) log::Warn("{}", kMissingWarning);
    return s_Instance.Get();
}

void ScreenCtrl::OnDestroy() {
    // Destroying a second controller must not clear the cached one.
    if (s_Instance.Get() == this) s_Instance.Reset();
}

std::string ScreenCtrl::ResourcePath() const {
    if (currentLevel < 0 || currentLevel >= static_cast<int>(resourcePath.size())) {
        log::Error("ScreenCtrl: level {} has no resource path", currentLevel);
        return {};
    }
    return resourcePath[static_cast<std::size_t>(currentLevel)];
}

float ScreenCtrl::ScaleFactor() const {
    if (currentLevel < 0 || currentLevel >= static_cast<int>(scaleFactor.size())) {
        log::Error("ScreenCtrl: level {} has no scale factor", currentLevel);
        return 1;
    }
    return scaleFactor[static_cast<std::size_t>(currentLevel)];
}

Rect ScreenCtrl::ScaledRectCenter(Rect baseRect) const {
    // Halves round to the even neighbour, as the engine's rounding does.
    auto round = [](float v) { return std::nearbyint(v); };
    const float s = ScaleFactor();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // On an 800x600 screen with a zero matrixCenter and scale 2, a 32x32 base at 0,0 gives x
    // 400-16*2=368, y 268, size 64x64.
    return {(round(w / 2) - matrixCenter.x) + (baseRect.x - round(baseRect.width / 2)) * s,
            (round(h / 2) - matrixCenter.y) + (baseRect.y - round(baseRect.height / 2)) * s,
            baseRect.width * s, baseRect.height * s};
}

// ---- LoadingIndicator ----

void LoadingIndicator::Show() {
    on = true;
    // Drops the offset an earlier Show(pos) left behind.
    offset = {0, 0};
}

void LoadingIndicator::Show(Vector2 pos) {
    offset = pos;
    on = true;
}

void LoadingIndicator::Hide() {
    on = false;
}

void LoadingIndicator::Start() {
    if (loadingIndicatorTex) {
        // The size comes from the assigned texture, before the load below replaces it.
        texRect.width = static_cast<float>(loadingIndicatorTex->width);
        texRect.height = static_cast<float>(loadingIndicatorTex->height);
        ScreenCtrl* screen = ScreenCtrl::instance();
        const std::string path =
            (screen ? screen->ResourcePath() : std::string()) + loadingIndicatorTex->name;
        loadingIndicatorTex = TextureResources::Load(path);
    }
}

void LoadingIndicator::OnGUI() {
    // Cleared first, so a pass that returns early reports nothing drawn.
    lastDrawn_.reset();
    if (!on) return;
    ScreenCtrl* screen = ScreenCtrl::instance();
    // The angle follows engine time, so hiding does not pause it; 200 degrees per second is a turn
    // every 1.8 seconds.
    quat = Quaternion::AboutZ(static_cast<float>(Engine::Current().Time()) * speedFactor);
    const float s = screen ? screen->ScaleFactor() : 1.0f;
    const Vector3 c = screen ? screen->matrixCenter : Vector3{};
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    matrix = {{c.x - w / 2 + offset.x * s, c.y - h / 2 + offset.y * s, c.z}, quat, Vector3::One()};
    if (!loadingIndicatorTex || !screen) return;
    lastDrawn_ = screen->ScaledRectCenter(texRect);
    ++draws_;
}

}  // namespace bluegray
