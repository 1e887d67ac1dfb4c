/*
 * Turns an object into a screen point and sends input there. Taps go through InterfaceInput to
 * both layers and drags to the event system alone, while Pinch and Scroll set the engine's input
 * device and step the engine themselves. Taps and drags work out whether the object is reached
 * before the touch is sent, because the handlers may change what lies on top.
 */
#include "platform/widgets/player_input.hpp"

#include <stdexcept>
#include <string>

#include "platform/input/input.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/interface_input.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

EventSystem& System() {
    EventSystem* system = EventSystem::current();
    if (!system) throw std::logic_error("PlayerInput: no event system is enabled");
    return *system;
}

// Walks up from the candidate through its parents. A null candidate gives false, so a touch that
// hit nothing counts as not reaching the object.
bool IsSelfOrDescendant(const SceneObject* candidate, const SceneObject& root) {
    for (; candidate; candidate = candidate->Parent()) {
        if (candidate == &root) return true;
    }
    return false;
}

// Root names may repeat, so a failed search goes on to the next match: with two roots named
// Canvas, "Canvas/Close" missing under the first is still found under the second. A path without a
// slash names the root itself.
SceneObject* FindUnder(const std::vector<SceneObject*>& roots, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : roots) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root;
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

// The loaded scenes are searched first, so an object there wins over one at the same path in the
// DontDestroyOnLoad scene.
SceneObject* PlayerInput::Find(std::string_view path) {
    SceneManager& scenes = Engine::Current().Scenes();
    for (Scene* scene : scenes.LoadedScenes()) {
        if (SceneObject* found = FindUnder(scene->GetRootObjects(), path)) return found;
    }
    return FindUnder(scenes.DontDestroyOnLoadScene().GetRootObjects(), path);
}

SceneObject& PlayerInput::Get(std::string_view path) {
    SceneObject* found = Find(path);
    if (!found) throw std::logic_error("PlayerInput: nothing at '" + std::string(path) + "'");
    return *found;
}

Vector2 PlayerInput::ScreenCenter(const SceneObject& object) {
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        // This rectangle is in the object's own space, so its centre still has to go through the
        // transform: x of -50 and a width of 100 give a local centre of 0.
        const Rect r = rect->rect();
        const Vector3 center = rect->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        // A world-space canvas is drawn through its camera: the centre is where it shows.
        const Canvas* canvas = Canvas::Of(object);
        // Without a canvas above it, the transformed point itself is taken as the screen point and
        // z is dropped.
        return canvas ? canvas->WorldToScreen(center) : center.xy();
    }
    Rect bounds;
    // The collider comes before the widget because the widget cameras hit colliders, whose bounds
    // may differ from what is drawn.
    if (const WidgetCollider* collider = object.GetComponent<WidgetCollider>()) {
        bounds = collider->WorldBounds();
    } else if (const Widget* widget = object.GetComponent<Widget>()) {
        bounds = widget->WorldBounds();
    } else {
        throw std::logic_error("PlayerInput: '" + object.Path() + "' has no rectangle");
    }
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

SceneObject* PlayerInput::TopmostAt(Vector2 screenPoint) {
    const auto hits = System().RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().object.Get();
}

namespace {

// Whether a touch at `at` reaches the object or one of its descendants in its layer.
bool Reaches(SceneObject& object, Vector2 at) {
    // A RectTransform marks the canvas layer; other objects are looked up through the widget
    // cameras. With no event system the hit list is empty and the answer is false, not an
    // exception as in TopmostAt.
    if (object.GetComponent<RectTransform>() != nullptr) {
        const EventSystem* system = EventSystem::current();
        const auto hits = system != nullptr ? system->RaycastAll(at) : std::vector<RaycastResult>{};
        return !hits.empty() && IsSelfOrDescendant(hits.front().object.Get(), object);
    }
    return IsSelfOrDescendant(InterfaceInput::WidgetAt(at).object, object);
}

}  // namespace

bool PlayerInput::Tap(SceneObject& object) {
    const Vector2 at = ScreenCenter(object);
    // The tap's handlers may destroy the object. The weak reference notices that, and the result
    // is then false.
    const Weak<SceneObject> target(&object);
    const bool reached = Reaches(object, at);
    InterfaceInput::Tap(at);
    return reached && target;
}

bool PlayerInput::TapIfReached(SceneObject& object) {
    const Vector2 at = ScreenCenter(object);
    // Leaves before a touch is sent, whereas Tap sends it either way and merely reports the
    // outcome.
    if (!Reaches(object, at)) return false;
    const Weak<SceneObject> target(&object);
    InterfaceInput::Tap(at);
    return static_cast<bool>(target);
}

bool PlayerInput::Type(SceneObject& inputField, const std::string& text, bool submit) {
    // The tap is what gives the field its focus. When this returns false nothing has been typed,
    // but the tap has been sent.
    if (!Tap(inputField)) return false;
    InputField* field = inputField.GetComponent<InputField>();
    if (!field || !field->isFocused()) return false;
    field->TypeText(text);
    if (submit) field->DeactivateInputField(true);
    return true;
}

bool PlayerInput::Drag(SceneObject& object, Vector2 delta, int steps) {
    const Vector2 from = ScreenCenter(object);
    // Throws without an event system, before the pointer goes down.
    const bool reached = IsSelfOrDescendant(TopmostAt(from), object);
    EventSystem& system = System();
    system.PointerDown(from);
    // At least one move, since the count is also the divisor below.
    steps = std::max(steps, 1);
    // Positions are measured from the start, so rounding does not add up: a delta of 100 in 5
    // steps moves to 20, 40, 60, 80 and 100, and the last move lands on the release point.
    for (int i = 1; i <= steps; ++i) system.PointerMove(from + delta * (static_cast<float>(i) / steps));
    system.PointerUp(from + delta);
    return reached;
}

void PlayerInput::Pinch(Vector2 center, float fromDistance, float toDistance, int steps, double dt) {
    Engine& engine = Engine::Current();
    InputDevice& device = engine.Input();
    // Finger ids that no other finger of a test uses.
    constexpr int kLeft = 100;
    constexpr int kRight = 101;
    // Places both fingers evenly around the centre: a distance of 100 around x = 400 puts them at
    // 350 and 450.
    auto place = [&](float distance) {
        device.SetFinger(kLeft, {center.x - distance / 2, center.y});
        device.SetFinger(kRight, {center.x + distance / 2, center.y});
    };
    place(fromDistance);
    // The starting distance gets a frame of its own, so components that read touches see both
    // fingers down before they move.
    engine.Step(dt);
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        // From 100 to 200 in 5 steps the distances are 120, 140, 160, 180 and 200.
        place(fromDistance +
              (toDistance - fromDistance) * (static_cast<float>(i) / static_cast<float>(steps)));
        engine.Step(dt);
    }
    device.LiftFinger(kLeft);
    device.LiftFinger(kRight);
    // One more frame lets the same components see that the fingers are gone.
    engine.Step(dt);
}

void PlayerInput::Scroll(Vector2 at, float amount, double dt) {
    Engine& engine = Engine::Current();
    // Position and wheel are both set before the step, so the frame reads the scroll with the
    // pointer already in place.
    engine.Input().SetMousePosition(at);
    engine.Input().Scroll(amount);
    engine.Step(dt);
}

void PlayerInput::Cancel() {
    System().Cancel();
}
void PlayerInput::Submit() {
    System().Submit();
}

}  // namespace bluegray
