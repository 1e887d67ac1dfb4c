// Scene path lookup and the small scene components.
#include "foundation/engine/ref_object.hpp"

#include "foundation/engine/ports.hpp"
#include "foundation/engine/snow_switch_port.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

// Splits the path at its first slash: "Root/Panel/Ok" looks for a root named "Root", then for
// "Panel/Ok" below it. Without a slash, or with nothing after it, the root itself is the answer.
// Root names may repeat within or across scenes, so a root lacking the rest does not end the
// search; the next one of that name is tried.
SceneObject* FindSceneObjectByPath(std::string_view path) {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr || path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (Scene* scene : engine->Scenes().LoadedScenes()) {
        for (SceneObject* object : scene->GetRootObjects()) {
            if (object->Name() != root) continue;
            if (rest.empty()) return object;
            if (SceneObject* found = object->Find(rest)) return found;
        }
    }
    return nullptr;
}

void SnowFX::OnEnable() {
    // The switch is read only here, so a change made while the component is enabled shows at its
    // next enabling. When the switch is off, this hides the object.
    if (SceneObject* fx = snowFx.Get()) fx->SetActive(Ports::Get<SnowSwitchPort>().IsSnowFXOn());
}

void AnimatorStateMachineListener::OnStateEnter(std::string_view _token) {
    for (auto& entry : listeners) {
        if (entry.token == _token) {
            if (entry.OnStateEnterListener) entry.OnStateEnterListener();
            // The first matching entry ends the search even when its callback is empty, so a later
            // entry with the same token never fires.
            return;
        }
    }
}

void AnimatorStateMachineListener::OnStateExit(std::string_view _token) {
    for (auto& entry : listeners) {
        if (entry.token == _token) {
            if (entry.OnStateExitListener) entry.OnStateExitListener();
            return;
        }
    }
}

// Passes this state's token to the listener on the animator's object; an object without a listener
// ignores the notification.
void AnimatorStateMachineHelper::OnStateEnter(SceneObject& animatorObject) const {
    if (auto* listener = animatorObject.GetComponent<AnimatorStateMachineListener>())
        listener->OnStateEnter(token);
}

void AnimatorStateMachineHelper::OnStateExit(SceneObject& animatorObject) const {
    if (auto* listener = animatorObject.GetComponent<AnimatorStateMachineListener>())
        listener->OnStateExit(token);
}

// Unlike TransformEx::Clear, this does not detach the children, so code that counts them later in
// the same frame must not expect zero.
SceneObject& TransformExtensions::Clear(SceneObject& transform) {
    const auto children = transform.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) Destroy(*it);
    return transform;
}

SceneObject& TransformEx::Clear(SceneObject& transform) {
    for (SceneObject* child : transform.Children()) {
        child->SetParent(nullptr);
        Destroy(child);
    }
    return transform;
}

void TransformEx::HideChildren(SceneObject& transform) {
    for (SceneObject* child : transform.Children()) child->SetActive(false);
}

// With position (10, 0, 0), no rotation and a scale of 3, the point (2, 0, 0) gives (12, 0, 0),
// not (16, 0, 0).
Vector3 TransformEx::TransformPointUnscaled(const RectTransform& transform, Vector3 position) {
    return transform.position() + transform.rotation().Rotate(position);
}

// Undoes the two steps in reverse order, the translation before the rotation; swapping them would
// give another point whenever the transform is rotated. In the example above, (12, 0, 0) gives (2,
// 0, 0) again.
Vector3 TransformEx::InverseTransformPointUnscaled(const RectTransform& transform, Vector3 position) {
    return transform.rotation().Inverse().Rotate(position - transform.position());
}

}  // namespace bluegray
