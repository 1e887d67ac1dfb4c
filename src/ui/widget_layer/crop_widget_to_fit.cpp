/*
 * For a limited number of updates, scales the widget to cover its parent's widget, keeping its
 * proportions up to whole-number rounding.
 */
#include "ui/widget_layer/crop_widget_to_fit.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray {

void CropWidgetToFit::Update() {
    if (i > kFrames - 1) return;
    ++i;
    Widget* widget = GetComponent<Widget>();
    SceneObject* parent = Object().Parent();
    const Widget* outer = parent ? parent->GetComponent<Widget>() : nullptr;
    if (!widget || !outer || widget->Width() <= 0 || widget->Height() <= 0) return;
    const float w = static_cast<float>(widget->Width());
    const float h = static_cast<float>(widget->Height());
    // The larger ratio wins: 200 x 100 in 300 x 300 gives max(1.5, 3) = 3, hence 600 x 300.
    const float s = std::max(outer->Width() / w, outer->Height() / h);
    widget->SetWidth(static_cast<int>(s * w));
    widget->SetHeight(static_cast<int>(s * h));
}

}  // namespace bluegray
