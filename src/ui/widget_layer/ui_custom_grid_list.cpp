/*
 * Stacks rows by walking down from a top edge. Reposition() derives that edge from the list's own
 * widget and passes it to the overload, which asks GetChildren for the filtered, sorted rows and
 * changes only their local y.
 */
#include "ui/widget_layer/ui_custom_grid_list.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "ui/widget_layer/ui_grids.hpp"

namespace bluegray {
namespace {

float LocalOf(const SceneObject* object, bool y) {
    // The cast is there for the lookup only; the transform is just read.
    const Vector3 p = WidgetTransform::Of(*const_cast<SceneObject*>(object)).localPosition;
    return y ? p.y : p.x;
}

}  // namespace

bool UICustomGridList::SortByName(const SceneObject* a, const SceneObject* b) {
    return UIGridPivot::SortByName(a, b);
}
bool UICustomGridList::SortHorizontal(const SceneObject* a, const SceneObject* b) {
    return LocalOf(a, false) < LocalOf(b, false);
}
bool UICustomGridList::SortVertical(const SceneObject* a, const SceneObject* b) {
    // The greater y comes first, so the order runs from top to bottom.
    return LocalOf(a, true) > LocalOf(b, true);
}

void UICustomGridList::OnEnable() {
    if (executeOnEnable) Reposition();
}

std::vector<SceneObject*> UICustomGridList::GetChildren() const {
    std::vector<SceneObject*> list;
    for (SceneObject* child : Object().Children()) {
        if (child && (!hideInactive || child->ActiveSelf())) list.push_back(child);
    }
    // Stable, so rows with equal names keep their order among the children.
    std::stable_sort(list.begin(), list.end(), SortByName);
    return list;
}

void UICustomGridList::Reposition() {
    // The kit's panels have no size of their own here, so a list without a widget starts at 0.
    const Widget* own = Object().GetComponent<Widget>();
    Reposition(own ? static_cast<float>(own->Height()) / 2 : 0.0f);
}

void UICustomGridList::Reposition(float topPositionY) {
    float y = topPositionY;
    for (SceneObject* child : GetChildren()) {
        const Widget* widget = child->GetComponent<Widget>();
        const float height = widget ? static_cast<float>(widget->Height()) : 0.0f;
        // Half the height before placing and half after: from a top of 100, rows 40 and 60 high
        // get y 80 and 30, and the walk ends at 0.
        y -= height / 2;
        WidgetTransform& t = WidgetTransform::Of(*child);
        t.localPosition = {t.localPosition.x, y, t.localPosition.z};
        y -= height / 2;
    }
}

}  // namespace bluegray
