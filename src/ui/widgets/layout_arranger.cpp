/*
 * Looks a stored layout up by title and writes its position to the object's localPosition, so
 * stored positions are relative to the parent; with duplicate titles the first wins.
 */
#include "ui/widgets/layout_arranger.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {

void LayoutArranger::DemoTest(const std::string& layoutName) {
    for (const DataObject& layout : Layouts) {
        if (layout.Title != layoutName) continue;
        WidgetTransform::Of(Object()).localPosition = layout.ObjectTransform.Position;
        return;
    }
    log::Error("LayoutArranger on {}: no layout named '{}'", Object().Name(), layoutName);
}

}  // namespace bluegray
