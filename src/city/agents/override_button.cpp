// The tap area that follows a walking figure.
#include "city/agents/override_button.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

// Replaces every earlier listener, so one press runs one action. An empty action is accepted and
// makes the press do nothing.
void OverrideButton::SetPress(std::function<void()> action) {
    onClick.RemoveAllListeners();
    onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

SceneObject* OverrideButton::FindInParent(std::string_view name) const {
    for (SceneObject* at = &Object(); at != nullptr; at = at->Parent()) {
        if (at->Name() == name) return at;
    }
    return nullptr;
}

void OverrideButton::Start() {
    if (SceneObject* middleGround = FindInParent("MG")) {
        if (SceneObject* above = middleGround->Parent()) {
            RectTransform* rect = GetComponent<RectTransform>();
            // The world position is read before the change of parent and written back after it, so
            // the button stays in place on screen.
            const Vector3 world = rect != nullptr ? rect->position() : Vector3{};
            Object().SetParent(above);
            if (rect != nullptr) rect->SetPosition(world);
        }
    }
    // Runs after the move, so the owner's placement acts under the final parent.
    if (_start) {
        if (RectTransform* rect = GetComponent<RectTransform>()) _start(*rect);
    }
}

void OverrideButton::Update() {
    if (!_update) return;
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) return;
    // The owner has to set the position afresh each frame. The offset is added to whatever it
    // leaves, so an unchanged position would climb by 0.035 per frame.
    _update(*rect);
    Vector3 world = rect->position();
    world.y += _offset;
    rect->SetPosition(world);
}

}  // namespace bluegray
