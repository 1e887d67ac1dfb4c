/*
 * Lays a table out in two passes: the first measures each child and grows the boxes of its column
 * and row, the second writes local positions from those boxes, and then the block is shifted for
 * the pivot. SetRepositionNow only marks the request and enables the component; LateUpdate does
 * the work and disables it again. The centring component listens to the kit table's reposition
 * event instead and moves the table's object after each layout.
 */
#include "ui/widget_layer/ui_table_pivot.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "ui/widget_layer/ui_grids.hpp"

namespace bluegray {
namespace {

// A box that starts empty at the origin and grows to hold what it encapsulates.
struct Box {
    // Starting at zero, not at the first box, is what keeps the origin inside: a cell from 10 to
    // 50 makes its column 0 to 50, so 50 wide and not 40.
    Vector2 min{};
    Vector2 max{};
    void Encapsulate(const Box& other) {
        min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
        max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
    }
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    Vector2 extents() const { return size() * 0.5f; }
};

}  // namespace

void UITablePivot::Start() {
    // Must come first: without it, Reposition on an active component only marks itself pending.
    Init();
    Reposition();
    SetEnabled(false);
}

void UITablePivot::LateUpdate() {
    if (mReposition) Reposition();
    SetEnabled(false);
}

void UITablePivot::Init() {
    mInitDone = true;
    mPanel = Weak<WidgetPanel>(WidgetPanel::Find(Object()));
}

void UITablePivot::SetRepositionNow(bool value) {
    if (!value) return;
    mReposition = true;
    SetEnabled(true);
}

void UITablePivot::Sort(std::vector<SceneObject*>& list) {
    std::stable_sort(list.begin(), list.end(), UIGridPivot::SortByName);
}

// A filled list is returned as it is, so changed children or sorting show only after Reposition
// has cleared it. The sorts are stable, so equal keys keep the child order.
const std::vector<SceneObject*>& UITablePivot::children() {
    if (!mChildren.empty()) return mChildren;
    for (SceneObject* child : Object().Children()) {
        if (child && (!hideInactive || child->ActiveSelf())) mChildren.push_back(child);
    }
    auto localX = [](const SceneObject* o) {
        return WidgetTransform::Of(*const_cast<SceneObject*>(o)).localPosition.x;
    };
    auto localY = [](const SceneObject* o) {
        return WidgetTransform::Of(*const_cast<SceneObject*>(o)).localPosition.y;
    };
    switch (sorting) {
        case Sorting::Horizontal:
            std::stable_sort(
                mChildren.begin(), mChildren.end(),
                [&](const SceneObject* a, const SceneObject* b) { return localX(a) < localX(b); });
            break;
        case Sorting::Alphabetic:
            std::stable_sort(mChildren.begin(), mChildren.end(), UIGridPivot::SortByName);
            break;
        case Sorting::Vertical:
            std::stable_sort(
                mChildren.begin(), mChildren.end(),
                [&](const SceneObject* a, const SceneObject* b) { return localY(a) > localY(b); });
            break;
        case Sorting::None:
            if (sorted) Sort(mChildren);
            break;
        case Sorting::Custom:
            Sort(mChildren);
            break;
    }
    return mChildren;
}

void UITablePivot::Reposition() {
    // An active component that has not started yet leaves the layout to Start. An inactive one is
    // initialised and laid out right here.
    if (!mInitDone && IsActiveAndEnabled()) {
        mReposition = true;
        return;
    }
    if (!mInitDone) Init();
    mReposition = false;
    mChildren.clear();
    const std::vector<SceneObject*>& list = children();
    if (!list.empty()) RepositionVariableSize(list);
    // keepWithinPanel: the kit's panels have no clipping bounds to keep the table inside.
    if (onReposition) onReposition();
}

void UITablePivot::RepositionVariableSize(const std::vector<SceneObject*>& list) {
    const int n = static_cast<int>(list.size());
    const int cols = columns > 0 ? columns : n;
    // The extra row takes an unfinished last row: 5 children in 2 columns need 5 / 2 + 1 = 3. With
    // 4 children the third box stays unused.
    const int rows = columns > 0 ? n / columns + 1 : 1;
    std::vector<Box> cellBoxes(list.size());
    std::vector<Box> colBoxes(static_cast<std::size_t>(cols));
    std::vector<Box> rowBoxes(static_cast<std::size_t>(rows));

    int x = 0;
    int y = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        SceneObject& child = *list[i];
        const Rect r = CalculateRelativeWidgetBounds(child, child, !hideInactive);
        const Vector3 scale = WidgetTransform::Of(child).localScale;
        Box b{{r.x * scale.x, r.y * scale.y}, {(r.x + r.width) * scale.x, (r.y + r.height) * scale.y}};
        cellBoxes[i] = b;
        colBoxes[static_cast<std::size_t>(x)].Encapsulate(b);
        rowBoxes[static_cast<std::size_t>(y)].Encapsulate(b);
        if (++x >= columns && columns > 0) {
            x = 0;
            ++y;
        }
    }

    x = 0;
    y = 0;
    float offsetX = 0;
    float offsetY = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Box& b = cellBoxes[i];
        const Box& k = colBoxes[static_cast<std::size_t>(x)];
        const Box& l = rowBoxes[static_cast<std::size_t>(y)];
        WidgetTransform& t = WidgetTransform::Of(*list[i]);
        Vector3 p = t.localPosition;
        // The extent and centre terms reduce this to offsetX - k.min.x + padding.x, so all objects
        // of a column share one x. For a first column from -10 to 20 and padding 5, x is 15 and
        // the next offset is 30 + 10 = 40.
        p.x = offsetX + b.extents().x - b.center().x + (b.min.x - k.min.x) + padding.x;
        if (direction == Direction::Down) {
            // Centres the cell in its row: with padding 5, a first row 60 high spans -5 to -65,
            // and a cell 40 high in it spans -15 to -55.
            p.y = -offsetY - b.extents().y - b.center().y + (b.size().y - l.size().y) / 2 - padding.y;
        } else {
            p.y = offsetY + b.extents().y - b.center().y - (b.size().y - l.size().y) / 2 + padding.y;
        }
        t.localPosition = p;
        offsetX += k.size().x + padding.x * 2;
        if (++x >= columns && columns > 0) {
            x = 0;
            ++y;
            offsetX = 0;
            offsetY += l.size().y + padding.y * 2;
        }
    }
    RepositionPivot(list);
}

void UITablePivot::RepositionPivot(const std::vector<SceneObject*>& list) {
    // Left only takes back the padding before the first column. With padding 5 and a block 200
    // wide the shifts are 5, 105 and 205 for left, centre and right. The width is measured from
    // the placed children, so this runs last.
    float shift = padding.x;
    if (pivot != Pivot::Left) {
        const float width = CalculateRelativeWidgetBounds(Object(), Object(), false).width;
        shift += pivot == Pivot::Center ? width / 2 : width;
    }
    for (SceneObject* child : list) WidgetTransform::Of(*child).localPosition.x -= shift;
}

// ---- CenterUITable ----

void CenterUITable::Start() {
    if (!uiTableSceneObject) uiTableSceneObject = Weak<SceneObject>(&Object());
    SceneObject* holder = uiTableSceneObject.Get();
    WidgetTable* table = holder ? holder->GetComponent<WidgetTable>() : nullptr;
    if (!table) {
        Destroy(this);
        return;
    }
    _uiTable = Weak<WidgetTable>(table);
    // Held weakly, so an event that arrives after this component is gone does nothing.
    const Weak<CenterUITable> self(this);
    listener_ = table->onReposition.AddListener([self] {
        if (CenterUITable* centre = self.Get()) centre->Reposition();
    });
}

void CenterUITable::Reposition() {
    WidgetTable* table = _uiTable.Get();
    if (!table) return;
    SceneObject& object = table->Object();
    const Vector2 centre = CalculateRelativeWidgetBounds(object, object, false).center();
    WidgetTransform& t = WidgetTransform::Of(object);
    // Moving the object by minus its content's centre puts that centre on the parent's origin:
    // content centred at x = 120 gives x = -120. An axis that is switched off keeps its position.
    t.localPosition = {centerOnX ? -centre.x : t.localPosition.x, centerOnY ? -centre.y : t.localPosition.y,
                       t.localPosition.z};
}

void CenterUITable::OnDestroy() {
    if (WidgetTable* table = _uiTable.Get()) table->onReposition.RemoveListener(listener_);
}

}  // namespace bluegray
