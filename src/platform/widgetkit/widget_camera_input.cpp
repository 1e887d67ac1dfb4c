/*
 * Keeps a live list of the enabled colliders and, for a point, filters and ranks them so that the
 * topmost comes first. A press stores the topmost object; the release ranks again at its own point
 * and sends the click only if the same object comes out on top. The pressed object, the selected
 * object and the last hit point are static, so a press on one camera can be released through
 * another. A release therefore means nothing without a press before it.
 */
#include "platform/widgetkit/widget_camera_input.hpp"

#include "platform/loop/engine.hpp"
#include "platform/scene/live_list.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"

#include <algorithm>

namespace bluegray {
void WidgetCollider::OnEnable() {
    LiveList<WidgetCollider>::Of().Add(*this);
}

void WidgetCollider::OnDisable() {
    LiveList<WidgetCollider>::Of().Remove(*this);
}

// The centre offset and the size are both scaled by the object's world scale. With origin x 100,
// scale 2, centre x 10 and width 40, the box is centred on 120, is 80 wide and starts at 80.
Rect WidgetCollider::WorldBounds() const {
    const Vector3 origin = WidgetTransform::WorldPosition(Object());
    const Vector3 scale = WidgetTransform::WorldScale(Object());
    const float cx = origin.x + center.x * scale.x;
    const float cy = origin.y + center.y * scale.y;
    const float w = size.x * scale.x;
    const float h = size.y * scale.y;
    return {cx - w / 2, cy - h / 2, w, h};
}

void WidgetCollider::ResizeToWidget() {
    const auto* widget = GetComponent<Widget>();
    // Without a widget the box keeps its earlier size; while that is zero, RaycastAll skips the
    // collider.
    if (widget == nullptr) return;
    center = {};
    size = {static_cast<float>(widget->Width()), static_cast<float>(widget->Height()), 1};
}

bool WidgetCameraInput::Sees(const SceneObject& object) const {
    // A layer outside 0 to 31 gives no bit, so such an object is seen by no camera, even with
    // kAllLayers.
    const int bit = object.Layer() >= 0 && object.Layer() < 32 ? (1 << object.Layer()) : 0;
    return (cullingMask & bit) != 0 && (eventReceiverMask & bit) != 0;
}

std::vector<WidgetCameraInput::Hit> WidgetCameraInput::RaycastAll(float x, float y) const {
    struct Ranked {
        Hit hit;
        int panelDepth;
        int widgetDepth;
        std::vector<std::size_t> place;  // in the walk of the scenes: later is drawn later
    };
    const SceneManager& scenes = Engine::Current().Scenes();
    std::vector<Ranked> ranked;
    LiveList<WidgetCollider>::Of().ForEach([&](WidgetCollider& collider) {
        if (collider.size.x <= 0 || collider.size.y <= 0) return;  // not sized yet
        SceneObject& object = collider.Object();
        if (!Sees(object) || !collider.WorldBounds().Contains({x, y})) return;
        std::vector<std::size_t> place = scenes.WalkPlace(collider);
        if (place.empty()) return;
        // An object without a panel or widget ranks as depth 0, so it still beats negative depths.
        const WidgetPanel* panel = WidgetPanel::Find(object);
        const Widget* widget = object.GetComponent<Widget>();
        ranked.push_back({{&object, &collider},
                          panel != nullptr ? panel->depth : 0,
                          widget != nullptr ? widget->depth : 0,
                          std::move(place)});
    });
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth > b.panelDepth;
        if (a.widgetDepth != b.widgetDepth) return a.widgetDepth > b.widgetDepth;
        // Vectors compare element by element and a longer one beats its own prefix: {0, 2, 1}
        // comes before {0, 2}.
        return a.place > b.place;
    });
    std::vector<Hit> hits;
    hits.reserve(ranked.size());
    for (const Ranked& r : ranked) hits.push_back(r.hit);
    return hits;
}

SceneObject* WidgetCameraInput::Raycast(float x, float y) const {
    const std::vector<Hit> hits = RaycastAll(x, y);
    return hits.empty() ? nullptr : hits.front().object;
}

void WidgetCameraInput::Press(float x, float y) {
    lastHit_ = {x, y};
    pressed_ = Raycast(x, y);
}

void WidgetCameraInput::Release(float x, float y) {
    SceneObject* pressed = pressed_.Get();
    // Cleared before the click goes out, so a callback finds no pressed object and a second
    // release does nothing.
    pressed_ = nullptr;
    if (pressed == nullptr || Raycast(x, y) != pressed) return;
    // Set before the click, so receivers already see this object as the selected one.
    selected_ = pressed;
    SendWidgetClick(*pressed);
}

void WidgetCameraInput::Tap(float x, float y) {
    Press(x, y);
    Release(x, y);
}

}  // namespace bluegray
