// Tables of the widget layer: a table of cells of different sizes whose block is aligned left,
// centred or right, and a component that keeps the kit's table centred on its parent. Each
// arranges the direct children of its table's object. Main thread only.
//
// Points of attention:
// - Every column is as wide and every row as high as its largest cell, and each column's and row's
//   box always contains the origin, so a cell drawn entirely to one side of its object still
//   leaves the space between it and the origin.
// - The table works only when asked: once when it starts, and on the frame after a reposition is
//   asked for (repositionNow); between requests it is disabled and costs nothing per frame.
// - The kit's panels do not clip here, so keeping the table within its panel changes nothing.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/ui_event.hpp"

namespace bluegray {

class SceneObject;
class WidgetPanel;
class WidgetTable;

class UITablePivot : public Component {
  public:
    enum class Direction : int { Down = 0, Up = 1 };
    enum class Sorting : int { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
    enum class Pivot : int { Left = 0, Center = 1, Right = 2 };

    int columns = 0;
    Direction direction = Direction::Down;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::Left;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    Vector2 padding{};
    std::function<void()> onReposition;
    bool sorted = false;

    // The laid-out children, sorted; rebuilt when empty.
    const std::vector<SceneObject*>& children();
    void SetRepositionNow(bool value);
    virtual void Sort(std::vector<SceneObject*>& list);
    virtual void Reposition();
    virtual void Init();
    void RepositionVariableSize(const std::vector<SceneObject*>& list);
    void RepositionPivot(const std::vector<SceneObject*>& list);

    bool IsRepositionPending() const { return mReposition; }
    WidgetPanel* Panel() const { return mPanel.Get(); }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    Weak<WidgetPanel> mPanel;
    bool mInitDone = false;
    bool mReposition = false;
    std::vector<SceneObject*> mChildren;
};

class CenterUITable : public Component {
  public:
    bool centerOnX = true;
    bool centerOnY = false;
    // The object with the kit's table; its own object when unset.
    Weak<SceneObject> uiTableSceneObject;

    void Reposition();
    WidgetTable* Table() const { return _uiTable.Get(); }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Weak<WidgetTable> _uiTable;
    UiEvent<>::Id listener_ = 0;
};

}  // namespace bluegray
