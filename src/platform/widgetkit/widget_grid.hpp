// Widget-kit layouts that place the children of their object: a grid of equal cells filled line by
// line, and a table whose columns and rows are as wide and tall as their largest widget. The grid
// places its children once when it starts and then when asked (Reposition); the table only when
// asked. Both may be extended: Reposition is virtual, and the table tells listeners after each
// reposition. Main thread only.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/widgets/ui_event.hpp"

namespace bluegray {

class SceneObject;

class WidgetGrid : public Component {
  public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    // Cells per line before a new line starts; 0 puts every child on one line.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    // Inactive children take no cell.
    bool hideInactive = true;

    // The children it lays out, in sibling order.
    std::vector<SceneObject*> GetChildList() const;
    // Places the children in sibling order: the first cell at the origin, lines growing rightwards
    // (horizontal) or downwards (vertical).
    virtual void Reposition();

  protected:
    void Start() override { Reposition(); }
};

class WidgetTable : public Component {
  public:
    WidgetTable() = default;
    // A copy has no listeners: they belong to the original's neighbours.
    WidgetTable(const WidgetTable& other)
        : Component(other),
          columns(other.columns),
          paddingX(other.paddingX),
          paddingY(other.paddingY),
          hideInactive(other.hideInactive) {}

    // Children per row; 0 puts every child in one row.
    int columns = 0;
    float paddingX = 0;
    float paddingY = 0;
    bool hideInactive = true;

    // Run after every reposition.
    UiEvent<> onReposition;

    // Places the children in sibling order, each centred in its cell; a cell is padded on every side.
    virtual void Reposition();
};

}  // namespace bluegray
