#include "ui/widgets/bg_stretch.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray {

void BGStretch::Resize() {
    const SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
    const Camera* view = camera.Get();
    if (!sprite || !view) return;
    WidgetTransform& transform = WidgetTransform::Of(Object());
    transform.localScale = Vector3::One();
    const Vector2 bounds = sprite->BoundsSize();
    // A sprite of no size cannot be stretched to anything: a division would give no number.
    if (bounds.x <= 0 || bounds.y <= 0 || Screen::height() <= 0) return;
    const float height = 2 * view->orthographicSize;
    const float width = height * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    transform.localScale = Vector3(width / bounds.x, height / bounds.y, 1);
}

}  // namespace bluegray
