#include "platform/widgets/canvas.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {

CanvasGroup::Effective CanvasGroup::For(const SceneObject& object) {
    Effective result;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        result.alpha *= group->alpha;
        result.interactable = result.interactable && group->interactable;
        result.blocksRaycasts = result.blocksRaycasts && group->blocksRaycasts;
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
    for (const SceneObject* o = Object().Parent(); o; o = o->Parent()) {
        if (const Canvas* outer = o->GetComponent<Canvas>(); outer && !outer->Enabled()) return false;
    }
    return true;
}

int Canvas::EffectiveSortingOrder() const {
    if (IsRoot() || overrideSorting) return sortingOrder;
    return Of(*Object().Parent())->EffectiveSortingOrder();
}

void Canvas::FitScreen(Vector2 size) {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (!rect) rect = Object().AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->anchoredPosition = size * 0.5f;
}

RectTransform* Graphic::rectTransform() const { return Object().GetComponent<RectTransform>(); }

float Graphic::DrawnAlpha() const { return color.a * CanvasGroup::For(Object()).alpha; }

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget || !Enabled() || !Object().ActiveInHierarchy()) return false;
    const RectTransform* rect = rectTransform();
    if (!rect || !rect->ContainsScreenPoint(screenPoint)) return false;
    return CanvasGroup::For(Object()).blocksRaycasts;
}

}  // namespace bluegray
