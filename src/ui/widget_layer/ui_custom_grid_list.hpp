// A vertical stack of rows of different heights, in name order, without gaps: the first row's top
// edge at the top of the list's own widget (or at its origin without one). The store's product
// cards stack their reward rows with it. Main thread only.
//
// Points of attention:
// - Each row's widget is taken as centred on its object; a row without a widget takes no height.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "ui/widget_layer/widget_anchors_coroutine.hpp"

namespace bluegray {

class SceneObject;

class UICustomGridList : public Component, public RepositionableList {
  public:
    bool hideInactive = true;
    bool executeOnEnable = false;

    void Reposition() override;
    void Reposition(float topPositionY);
    std::vector<SceneObject*> GetChildren() const;

    static bool SortByName(const SceneObject* a, const SceneObject* b);
    static bool SortHorizontal(const SceneObject* a, const SceneObject* b);
    static bool SortVertical(const SceneObject* a, const SceneObject* b);

  protected:
    void OnEnable() override;
};

}  // namespace bluegray
