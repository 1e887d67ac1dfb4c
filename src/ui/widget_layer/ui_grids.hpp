// Grids of the widget layer: the kit's grid sized to its content or with as many cells per row as
// fit its width, and a grid of the interface's own that puts the block of cells at one of nine
// pivots. Each arranges the direct children of its object. Main thread only.
//
// Points of attention:
// - A wrapping grid whose first child is wider than the grid gets one cell per row (the width
//   divided by nothing would be meaningless).
// - The height-fitting grids measure at the end of the frame, after the kit has laid the rows out.
// - The pivot grid works only when asked: it lays out once when it starts, and a reposition asked
//   for (repositionNow) happens on the next frame; between requests it is disabled and costs
//   nothing per frame.
#pragma once

#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgetkit/widget_grid.hpp"

namespace bluegray {

class SceneObject;

// The grid's own widget gets the height of one cell per child.
class UIGridHeight : public WidgetGrid {
  public:
    void Reposition() override;
    void UpdateWidgetHeight();

  protected:
    void Start() override;
};

// As many cells per row as fit the own widget, from the first child's width plus a margin.
class UIGridWrapping : public WidgetGrid {
  public:
    void Reposition() override;
    void UpdateMaxPerLine();

  protected:
    void Start() override;
};

// Wrapping with the cell height of the first child, and the own widget as high as its rows.
class UIGridWrappingHeight : public WidgetGrid {
  public:
    void Reposition() override;
    void UpdateMaxPerLine();
    void UpdateWidgetHeight();

  protected:
    void Start() override;
    // The number of rows the height counts: every row, the last partly filled one too.
    virtual int RowsFor(int children) const;

  private:
    static Routine IUpdateHeight(Weak<UIGridWrappingHeight> grid);
};

// The height of whole rows only, with the cells per row as set; it never changes the cell size.
class UIGridWrappingHeightNoUpdate : public UIGridWrappingHeight {
  public:
    void Reposition() override;

  protected:
    void Start() override;
    int RowsFor(int children) const override;
};

class UIGridPivot : public Component {
  public:
    enum class Pivot : int {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8,
    };
    enum class Arrangement : int { Horizontal = 0, Vertical = 1 };

    static constexpr float kSpringStrength = 15;

    Pivot pivot = Pivot::TopLeft;
    Arrangement arrangement = Arrangement::Horizontal;  // rows always fill left to right
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool animateSmoothly = false;
    bool sorted = false;
    bool hideInactive = true;

    // Asks for a reposition on the next frame; false does nothing.
    void SetRepositionNow(bool value);
    void Reposition();
    // Name order as the platform compares texts: letter case only breaks ties ("a" before "A").
    static bool SortByName(const SceneObject* a, const SceneObject* b);

    bool IsStarted() const { return mStarted; }
    bool IsRepositionPending() const { return mReposition; }

  protected:
    void Start() override;
    void Update() override;

  private:
    bool mStarted = false;
    bool mReposition = false;
};

}  // namespace bluegray
