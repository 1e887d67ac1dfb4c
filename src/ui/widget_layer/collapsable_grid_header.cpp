/*
 * Folds and unfolds a category's rows: a click flips the flag, and a routine then has the category
 * clear or add its rows, turns the arrow and re-anchors the header's widget.
 */
#include "ui/widget_layer/collapsable_grid_header.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_motion.hpp"

namespace bluegray {

void CollapsableGridHeader::OnEnable() {
    isCollapsed_ = true;
}

void CollapsableGridHeader::OnClick() {
    isCollapsed_ = !isCollapsed_;
    SetCollapsedState();
}

void CollapsableGridHeader::SetCollapsedState() {
    // On an inactive object the flag keeps its new value, but nothing is laid out.
    if (!Object().ActiveInHierarchy()) return;
    StartRoutine(Apply(Weak<CollapsableGridHeader>(this)));
}

// Static and given a weak handle, so that after the wait it can ask again whether the header still
// lives.
Routine CollapsableGridHeader::Apply(Weak<CollapsableGridHeader> header) {
    CollapsableGridHeader* self = header.Get();
    if (!self) co_return;
    ICollapsableCategory* category = self->Object().GetComponent<ICollapsableCategory>();
    if (!category) {
        log::Error("a collapsible header without its category: {}", self->Object().Path());
        co_return;
    }
    Widget* widget = self->Object().GetComponent<Widget>();
    TweenRotation* arrow = self->arrowTween.Get();
    const bool collapsed = self->isCollapsed_;
    if (collapsed) {
        category->ClearItems();
        if (widget) widget->bottomAnchor.target = Weak<SceneObject>(category->GridObject());
        if (arrow) arrow->PlayForward();
    } else {
        category->AddItems();
        if (widget) widget->bottomAnchor.target = Weak<SceneObject>(category->LastRow());
        if (arrow) arrow->PlayReverse();
    }
    if (widget) {
        // The fraction belongs to the target chosen above, 1 on the grid or 0 on the last row;
        // change them together.
        widget->bottomAnchor.Set(collapsed ? 1.0f : 0.0f, 0);
        widget->ResetAnchors();
        widget->UpdateAnchors();
    }
    co_await EndOfFrame{};
    self = header.Get();
    if (self && self->OnCollapsedChanged) self->OnCollapsedChanged();
}

}  // namespace bluegray
