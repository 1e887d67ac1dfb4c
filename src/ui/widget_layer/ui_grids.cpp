/*
 * Two kinds of layout meet here. The kit grids first work out cell counts, cell sizes or their
 * widget's height, then hand over to WidgetGrid's Start or Reposition, which so runs with the new
 * cell values. The pivot grid computes every position itself and uses its enabled flag as a
 * request: asking enables it, and the next Update lays out and disables it again.
 */
#include "ui/widget_layer/ui_grids.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_motion.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

Widget* OwnWidget(const Component& component) {
    return component.Object().GetComponent<Widget>();
}

// The widget of the object's first child (active or not), as the wrapping grids measure it.
const Widget* FirstChildWidget(const SceneObject& object) {
    if (object.ChildCount() == 0) return nullptr;
    return object.GetChild(0)->GetComponent<Widget>();
}

}  // namespace

// ---- UIGridHeight ----

void UIGridHeight::UpdateWidgetHeight() {
    if (Widget* widget = OwnWidget(*this)) {
        // The product is cut to whole units: 3 children at 40.5 give 121.
        widget->SetHeight(static_cast<int>(cellHeight * static_cast<float>(GetChildList().size())));
    }
}

void UIGridHeight::Start() {
    UpdateWidgetHeight();
    WidgetGrid::Start();
}

void UIGridHeight::Reposition() {
    UpdateWidgetHeight();
    WidgetGrid::Reposition();
}

// ---- UIGridWrapping ----

void UIGridWrapping::UpdateMaxPerLine() {
    // Without children there is nothing to measure, so the earlier cell values stay.
    if (Object().ChildCount() == 0) return;
    const Widget* own = OwnWidget(*this);
    const Widget* first = FirstChildWidget(Object());
    const int width = own ? own->Width() : 0;
    const int childWidth = first ? first->Width() : 0;
    // Integer division throughout: a width of 400 and a first child of 100 give 400 / 115 = 3
    // cells, each 400 / 3 - 5 = 128 wide. The lower bound of 1 also keeps the next line from
    // dividing by zero.
    maxPerLine = std::max(1, width / (childWidth + 15));
    cellWidth = static_cast<float>(width / maxPerLine - 5);
}

void UIGridWrapping::Start() {
    UpdateMaxPerLine();
    WidgetGrid::Start();
}

void UIGridWrapping::Reposition() {
    UpdateMaxPerLine();
    WidgetGrid::Reposition();
}

// ---- UIGridWrappingHeight ----

void UIGridWrappingHeight::UpdateMaxPerLine() {
    if (Object().ChildCount() == 0) return;
    const Widget* own = OwnWidget(*this);
    const Widget* first = FirstChildWidget(Object());
    const int width = own ? own->Width() : 0;
    const int childWidth = first ? first->Width() : 0;
    // With a width of 400 and a first child of 100 this gives 400 / 120 = 3 cells, each 133 wide.
    maxPerLine = std::max(1, width / (childWidth + 20));
    cellWidth = static_cast<float>(width / maxPerLine);
    cellHeight = static_cast<float>(first ? first->Height() : 0);
}

void UIGridWrappingHeight::UpdateWidgetHeight() {
    // An inactive grid starts no routine and keeps its present height.
    if (!Object().ActiveInHierarchy()) return;
    StartRoutine(IUpdateHeight(Weak<UIGridWrappingHeight>(this)));
}

int UIGridWrappingHeight::RowsFor(int children) const {
    if (maxPerLine < 1) return 1;
    // Divided as double so that the fraction survives until the rounding up: 7 children at 3 per
    // line are 2.33, so 3 rows.
    return static_cast<int>(std::ceil(static_cast<double>(children) / maxPerLine));
}

// Static with a weak handle, because the grid may be destroyed during the wait; it is looked up
// again before use.
Routine UIGridWrappingHeight::IUpdateHeight(Weak<UIGridWrappingHeight> grid) {
    co_await EndOfFrame{};
    UIGridWrappingHeight* self = grid.Get();
    if (!self) co_return;
    Widget* widget = OwnWidget(*self);
    if (!widget) co_return;
    const int children = static_cast<int>(self->GetChildList().size());
    // Children that fit on one line, or no children at all, count as one row. RowsFor is virtual,
    // so the derived grid's rounding applies here as well.
    const int rows = self->maxPerLine < children ? self->RowsFor(children) : 1;
    widget->SetHeight(static_cast<int>(self->cellHeight * static_cast<float>(rows)));
}

void UIGridWrappingHeight::Start() {
    UpdateMaxPerLine();
    UpdateWidgetHeight();
    WidgetGrid::Start();
}

void UIGridWrappingHeight::Reposition() {
    UpdateMaxPerLine();
    UpdateWidgetHeight();
    WidgetGrid::Reposition();
}

// ---- UIGridWrappingHeightNoUpdate ----

int UIGridWrappingHeightNoUpdate::RowsFor(int children) const {
    if (maxPerLine < 1) return 1;
    // Rounds down: 7 children at 3 per line give 2. The height routine asks only when there are
    // more children than fit on a line, so it never gets 0 from here.
    return children / maxPerLine;
}

void UIGridWrappingHeightNoUpdate::Start() {
    UpdateWidgetHeight();
    WidgetGrid::Start();
}

void UIGridWrappingHeightNoUpdate::Reposition() {
    UpdateWidgetHeight();
    WidgetGrid::Reposition();
}

// ---- UIGridPivot ----

bool UIGridPivot::SortByName(const SceneObject* a, const SceneObject* b) {
    const std::string& x = a->Name();
    const std::string& y = b->Name();
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The cast keeps characters above 127 from reaching tolower as negative values, which it
        // does not accept.
        const int cx = std::tolower(static_cast<unsigned char>(x[i]));
        const int cy = std::tolower(static_cast<unsigned char>(y[i]));
        if (cx != cy) return cx < cy;
    }
    // One name is the beginning of the other, ignoring case: "Row" comes before "rows".
    if (x.size() != y.size()) return x.size() < y.size();
    // The same letters: the lower-case one first.
    return x > y;
}

void UIGridPivot::SetRepositionNow(bool value) {
    if (!value) return;
    mReposition = true;
    SetEnabled(true);
}

void UIGridPivot::Start() {
    // Must be set before the layout below, since Reposition merely notes the request until then.
    mStarted = true;
    const bool smooth = animateSmoothly;
    // The first layout places children directly; the setting is put back for later ones.
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
    SetEnabled(false);
}

void UIGridPivot::Update() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

void UIGridPivot::Reposition() {
    if (!mStarted) {
        mReposition = true;
        return;
    }
    mReposition = false;
    // A copy, so filtering and sorting leave the object's own child order alone.
    std::vector<SceneObject*> children = Object().Children();
    if (hideInactive) std::erase_if(children, [](SceneObject* child) { return !child->ActiveSelf(); });
    if (sorted) std::stable_sort(children.begin(), children.end(), SortByName);

    const int n = static_cast<int>(children.size());
    const int m = maxPerLine;
    // Rounds up without floating point: 7 children at 3 per line give (7 + 2) / 3 = 3. A
    // maxPerLine below 1 means one unlimited row.
    const int rows = m < 1 ? 1 : (n + m - 1) / m;
    const float span = static_cast<float>(m >= 1 && m < n ? m : n - 1);
    // Relies on the numbering of Pivot, three per row: MiddleRight is 5, so 5 / 3 = 1 and 5 % 3 =
    // 2.
    const int vertical = static_cast<int>(pivot) / 3;    // 0 top, 1 middle, 2 bottom
    const int horizontal = static_cast<int>(pivot) % 3;  // 0 left, 1 centre, 2 right
    int c = 0;
    int r = 0;
    for (SceneObject* child : children) {
        float y = 0;
        if (vertical == 0) {
            y = -static_cast<float>(r) * cellHeight;
        } else if (vertical == 1) {
            // Centres the rows around 0: three rows lie at 1, 0 and -1 cell heights.
            y = -(static_cast<float>(r) - static_cast<float>(rows) / 2 + 0.5f) * cellHeight;
        } else {
            // Puts the last row at 0 and stacks the others above it: three rows lie at 2, 1 and 0
            // cell heights.
            y = -(static_cast<float>(r) - static_cast<float>(rows) + 1) * cellHeight;
        }
        float x = 0;
        if (horizontal == 0) {
            x = static_cast<float>(c) * cellWidth;
        } else if (horizontal == 1) {
            x = (static_cast<float>(c) - span / 2) * cellWidth;
        } else {
            x = (static_cast<float>(c) - span - 1) * cellWidth;
        }
        WidgetTransform& t = WidgetTransform::Of(*child);
        const Vector3 position{x, y, t.localPosition.z};
        if (animateSmoothly) {
            SpringPosition::Begin(*child, position, kSpringStrength);
        } else {
            // A spring left from an animated layout would go on pulling the child away from the
            // position set here.
            if (SpringPosition* spring = child->GetComponent<SpringPosition>()) spring->SetEnabled(false);
            t.localPosition = position;
        }
        if (m < 1 || c + 1 < m) {
            ++c;
        } else {
            c = 0;
            ++r;
        }
    }
    // The kit's scroll views measure their content on every move, so an enclosing one needs no
    // refresh of its bounds here.
}

}  // namespace bluegray
