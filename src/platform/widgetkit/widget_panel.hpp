// A widget-kit panel: draws the widgets below it in one batch with a shared opacity, and orders that
// batch against other panels (depth) and against the canvas layer (sorting order). Main thread only.
//
// Points of attention:
// - Opacity multiplies down the tree: a panel inside a half-transparent panel is at most half
//   visible, which is what FinalAlpha reports and what hit tests that skip invisible panels read.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray {

class SceneObject;

class WidgetPanel final : public Component {
  public:
    float alpha = 1;
    int depth = 0;
    int sortingOrder = 0;

    // The opacity after every enclosing panel's opacity is applied.
    float FinalAlpha() const;
    // The panel on the object or its nearest ancestor; none when there is none.
    static WidgetPanel* Find(const SceneObject& object);
};

}  // namespace bluegray
