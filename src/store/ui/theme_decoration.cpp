/*
 * Asks the events port for the ornament sprite that fits the current theme and the image's width,
 * then either hides the image or makes it transparent and starts a delayed fade.
 */
#include "store/ui/theme_decoration.hpp"

#include <cstdint>
#include <string>

#include "core/game/game_manager.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "model/state/event_theme.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"

namespace bluegray::store {
namespace {

// An image wider than this shows the theme's wide ornament.
constexpr float kWideDecoration = 650;

}  // namespace

void ShowThemeDecoration(Image& image, std::minstd_rand& random) {
    const GameManager* controller = GameManager::Instance();
    // Without a game manager the theme falls back to Generic, which is still looked up like any
    // other.
    const EventTheme theme = controller != nullptr ? controller->EventTheme.Value() : EventTheme::Generic;
    const RectTransform* rect = image.Object().GetComponent<RectTransform>();
    // The width is read once, at the call, so a later resize does not change the picture. Exactly
    // 650, or no rectangle, counts as narrow.
    const bool wide = rect != nullptr && rect->rect().size().x > kWideDecoration;
    const std::string sprite =
        Ports::Get<EventKindsPort>().StoreDecoration(static_cast<std::int32_t>(theme), wide);
    if (sprite.empty()) {
        image.Object().SetActive(false);
        return;
    }
    image.spriteName = sprite;
    // Cleared before activation so the picture stays unseen during the delay.
    image.color.a = 0;
    image.Object().SetActive(true);
    std::uniform_real_distribution<float> delay(0.1f, 0.7f);
    Fade(image, 1, 0.5f)->SetDelay(delay(random));
}

}  // namespace bluegray::store
