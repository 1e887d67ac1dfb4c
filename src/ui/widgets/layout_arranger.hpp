// Moves its object to one of several stored layouts, picked by title. Only the position of a layout
// is applied; its anchor points are kept for the templates that carry them. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class SceneObject;

class LayoutArranger : public Component {
  public:
    // A widget-kit anchor point: the object it follows, and a relative and absolute offset.
    struct AnchorPoint {
        Weak<SceneObject> target;
        float relative = 0;
        int absolute = 0;
    };
    struct TransformData {
        Vector3 Position{};
        AnchorPoint LeftAnchor;
        AnchorPoint RightAnchor;
        AnchorPoint BottomAnchor;
        AnchorPoint TopAnchor;
    };
    struct DataObject {
        std::string Title;
        TransformData ObjectTransform;
    };
    std::vector<DataObject> Layouts;

    // Moves the object to the first layout titled `layoutName`; a name without a layout is logged
    // as an error and leaves the object where it is.
    void DemoTest(const std::string& layoutName);
};

}  // namespace bluegray
