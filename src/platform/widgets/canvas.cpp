/*
 * Answers questions about drawn objects by walking up the scene tree at the time of the call:
 * which canvas holds an object, how it sorts, which group state applies and whether a pointer hits
 * it. Nothing is stored between calls, so a change to an ancestor counts from the next one. Render
 * mode and camera are read from the root canvas. Graphic::Raycast joins these parts: it finds the
 * canvas, has the pixel turned into a world point, tests the rectangle and asks the canvas groups
 * last.
 */
#include "platform/widgets/canvas.hpp"

#include "platform/render/camera.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

CanvasGroup::Effective CanvasGroup::For(const SceneObject& object) {
    Effective result;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        // A disabled group is passed over entirely, its ignoreParentGroups flag included.
        if (!group || !group->Enabled()) continue;
        result.alpha *= group->alpha;
        result.interactable = result.interactable && group->interactable;
        result.blocksRaycasts = result.blocksRaycasts && group->blocksRaycasts;
        // The check comes after the group's own values are combined, so only the groups above are
        // left out. Alpha 0.5 inside 0.5 gives 0.25; if the inner group ignores its parents, the
        // result is 0.5.
        if (group->ignoreParentGroups) break;
    }
    return result;
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (Canvas* canvas = o->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

bool Canvas::IsRoot() const {
    const SceneObject* parent = Object().Parent();
    return !parent || !Of(*parent);
}

bool Canvas::IsDrawn() const {
    if (!Enabled() || !Object().ActiveInHierarchy()) return false;
    // ActiveInHierarchy already covers inactive ancestors, but not a canvas component that is
    // switched off, so those need a walk of their own.
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent()) {
        if (const Canvas* outer = o->GetComponent<Canvas>(); outer && !outer->Enabled()) return false;
    }
    return true;
}

int SortingLayer::NameToID(std::string_view name) {
    return name == "Over UI" ? OverUI : Default;
}

const char* SortingLayer::IDToName(int id) {
    return id == OverUI ? "Over UI" : "Default";
}

int Canvas::EffectiveSortingLayer() const {
    if (IsRoot() || overrideSorting) return sortingLayerID;
    // IsRoot was false, so a canvas exists above and Of cannot return null. The recursion ends at
    // the nearest overriding canvas or at the root.
    return Of(*Object().Parent())->EffectiveSortingLayer();
}

int Canvas::EffectiveSortingOrder() const {
    if (IsRoot() || overrideSorting) return sortingOrder;
    return Of(*Object().Parent())->EffectiveSortingOrder();
}

void Canvas::FitScreen(Vector2 size) {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (!rect) rect = Object().AddComponent<RectTransform>();
    // With equal anchors the rectangle does not stretch, so sizeDelta is its full size. A centred
    // pivot placed at half the size makes a 1920 by 1080 screen run from 0, 0 to 1920, 1080.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->anchoredPosition = size * 0.5f;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent()) {
        if (const Canvas* outer = o->GetComponent<Canvas>()) root = outer;
    }
    return *root;
}

Camera* Canvas::ViewCamera() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode != RenderMode::WorldSpace) return nullptr;
    if (Camera* camera = root.worldCamera.Get()) return camera;
    return Camera::main();
}

std::optional<Vector3> Canvas::ScreenToWorld(Vector2 screenPoint) const {
    if (!InWorld()) return Vector3{screenPoint.x, screenPoint.y, 0};
    const Camera* camera = ViewCamera();
    if (!camera) return std::nullopt;
    // The canvas lies in the plane of constant z through its root (canvases here are not tilted).
    const RectTransform* rect = RootCanvas().Object().GetComponent<RectTransform>();
    const float planeZ = rect ? rect->position().z : 0.0f;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // Such a ray runs parallel to the plane, and the division below would be by zero.
    if (ray.direction.z == 0) return std::nullopt;
    // The ray parameter at which z reaches the plane: from z -10 with a direction z of 0.5, a
    // plane at 0 is met at 20.
    return ray.GetPoint((planeZ - ray.origin.z) / ray.direction.z);
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (!InWorld()) return world.xy();
    const Camera* camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(world).xy() : world.xy();
}

RectTransform* Graphic::rectTransform() const {
    return Object().GetComponent<RectTransform>();
}

float Graphic::DrawnAlpha() const {
    return color.a * CanvasGroup::For(Object()).alpha;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget || !Enabled() || !Object().ActiveInHierarchy()) return false;
    const RectTransform* rect = rectTransform();
    if (!rect) return false;
    // In a world-space canvas the pixel is first found on the canvas through its camera.
    const Canvas* canvas = Canvas::Of(Object());
    const std::optional<Vector3> world =
        canvas ? canvas->ScreenToWorld(screenPoint)
               : std::optional<Vector3>(Vector3{screenPoint.x, screenPoint.y, 0});
    if (!world || !rect->ContainsWorldPoint(*world)) return false;
    return CanvasGroup::For(Object()).blocksRaycasts;
}

}  // namespace bluegray
