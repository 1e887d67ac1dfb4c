// Widget-kit layouts that place the children of their object: a grid of equal cells filled line by
// line, and a table whose columns and rows are as wide and tall as their largest widget. Both act
// only when asked (Reposition), as the kit does. Main thread only.
#pragma once

#include "platform/scene/component.hpp"

namespace bluegray {

class WidgetGrid final : public Component {
  public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    // Cells per line before a new line starts; 0 puts every child on one line.
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    // Inactive children take no cell.
    bool hideInactive = true;

    // Places the children in sibling order: the first cell at the origin, lines growing rightwards
    // (horizontal) or downwards (vertical).
    void Reposition();
};

class WidgetTable final : public Component {
  public:
    // Children per row; 0 puts every child in one row.
    int columns = 0;
    float paddingX = 0;
    float paddingY = 0;
    bool hideInactive = true;

    // Places the children in sibling order, each centred in its cell; a cell is padded on every side.
    void Reposition();
};

}  // namespace bluegray
