// The header of a category in a collapsible list (the push-notification settings): a tap folds the
// category's rows away or lays them out again, turns the header's arrow, and ties the bottom edge of
// the header's widget to the end of what is shown. Main thread only.
//
// Points of attention:
// - Enabling the header always folds it, whatever its default says.
// - The list is told (OnCollapsedChanged) at the end of the frame, once the rows are laid out.
#pragma once

#include <functional>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class TweenRotation;
class WidgetGrid;

// The category on the same object as its header; the push settings' category implements it.
class ICollapsableCategory {
  public:
    virtual ~ICollapsableCategory() = default;
    virtual void ClearItems() = 0;
    virtual void AddItems() = 0;
    // The object of the category's row grid, and of its last row (none without rows).
    virtual SceneObject* GridObject() const = 0;
    virtual SceneObject* LastRow() const = 0;
};

class CollapsableGridHeader : public Component {
  public:
    Weak<WidgetGrid> grid;
    bool defaultIsCollapsed = true;
    Weak<TweenRotation> arrowTween;
    std::function<int()> OnCollapsedChanged;

    bool IsCollapsed() const { return isCollapsed_; }
    void OnClick();
    void SetCollapsedState();

  protected:
    void OnEnable() override;

  private:
    static Routine Apply(Weak<CollapsableGridHeader> header);
    bool isCollapsed_ = true;
};

}  // namespace bluegray
