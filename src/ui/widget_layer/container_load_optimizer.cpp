#include "ui/widget_layer/container_load_optimizer.hpp"

#include <cmath>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {

bool DummyListItem::IsOnScreen(float bottom, float top) {
    // The four corners share two heights.
    if (std::fabs(bottom) < 1 || std::fabs(top) < 1) return true;
    // Neither edge is inside here, so only a row spanning the screen counts: edges -1.2 and 1.3
    // give true, 1.1 and 1.4 give false. The two halves accept the edges in either order.
    return (bottom >= 1 && top <= -1) || (bottom <= -1 && top >= 1);
}

// A null row only drops the link: a routine already running goes on but finds nothing to switch.
void DummyListItem::SetRealObject(Widget* row) {
    if (!selfWidget) selfWidget = GetComponent<Widget>();
    realSceneObject = row ? &row->Object() : nullptr;
    Widget* self = selfWidget.Get();
    if (!row || !self) return;
    self->SetDimensions(row->Width(), row->Height());
    WidgetTransform::Of(Object()).localPosition = WidgetTransform::Of(row->Object()).localPosition;
    StopRoutine(follow_);
    follow_ = StartRoutine(Follow());
}

Routine DummyListItem::Follow() {
    for (;;) {
        co_await EndOfFrame{};
        const Widget* self = selfWidget.Get();
        if (!self) continue;
        const Rect bounds = self->WorldBounds();
        // The placeholder's own bounds are measured, not the row's, so the answer does not depend
        // on the row being active.
        const bool visible = IsOnScreen(bounds.y, bounds.max().y);
        SceneObject* row = realSceneObject.Get();
        if (row && row->ActiveSelf() != visible) row->SetActive(visible);
    }
}

void ContainerLoadOptimizer::Awake() {
    // A template already assigned is kept. With none at all, rows are still collected but get no
    // placeholders.
    if (dummyPrefabItem) return;
    if (LoadTemplate) dummyPrefabItem = LoadTemplate(kDummyItemPath);
    if (!dummyPrefabItem) log::Warn("ContainerLoadOptimizer on {}: no placeholder template", Object().Name());
}

void ContainerLoadOptimizer::GenerateCachedObjects() {
    StopRoutine(check_);
    check_ = StartRoutine(WaitForChildren());
}

Routine ContainerLoadOptimizer::WaitForChildren() {
    co_await WaitSeconds(0.001);
    for (;;) {
        checking_ = true;
        const bool found = CheckIfContainerHasChildren();
        checking_ = false;
        if (found) co_return;
        co_await WaitSeconds(0.1);
    }
}

bool ContainerLoadOptimizer::CheckIfContainerHasChildren() {
    if (Object().ChildCount() == 0) return false;
    // Called by the wait, the wait ends by itself; a routine is never stopped from inside.
    if (!checking_) StopRoutine(check_);
    StopRoutine(collect_);
    collect_ = StartRoutine(Collect());
    return true;
}

Routine ContainerLoadOptimizer::Collect() {
    co_await EndOfFrame{};
    log::Debug("ContainerLoadOptimizer on {}: {} children", Object().Name(), Object().ChildCount());
    listOfWidgetElements.clear();
    for (SceneObject* child : Object().Children()) {
        if (Widget* widget = child->GetComponent<Widget>()) listOfWidgetElements.emplace_back(widget);
    }
    // The list is complete before the first placeholder is added, because placeholders become
    // children of the same container.
    co_await EndOfFrame{};
    if (const SceneObject* prototype = dummyPrefabItem.Get()) {
        for (const Weak<Widget>& row : listOfWidgetElements) {
            Widget* widget = row.Get();
            if (!widget) continue;
            SceneObject* placeholder = Instantiate(*prototype, &Object());
            if (auto* dummy = placeholder->GetComponent<DummyListItem>()) dummy->SetRealObject(widget);
        }
    }
    if (listOfWidgetElements.empty()) {
        log::Debug("ContainerLoadOptimizer on {}: no widget rows, not optimised", Object().Name());
    } else {
        log::Debug("ContainerLoadOptimizer on {}: {} rows found", Object().Name(),
                   listOfWidgetElements.size());
    }
}

void ContainerLoadOptimizer::ClearExistingCachedObjects() {
    for (DummyListItem* dummy : Object().GetComponentsInChildren<DummyListItem>(true)) {
        SceneObject& placeholder = dummy->Object();
        // Detached first, so the loop below no longer meets it among the children, whenever the
        // destruction takes place.
        placeholder.SetParent(nullptr);
        Destroy(&placeholder);
    }
    for (SceneObject* child : Object().Children()) child->SetActive(true);
}

}  // namespace bluegray
