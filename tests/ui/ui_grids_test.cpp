/*
 * Checks where the grid, table and list components put their children, and how a collapsible
 * header folds. Most layout tests build an inactive holder with sized widgets, configure the
 * layout component, activate the holder and step a frame, then compare the children's local
 * positions with numbers worked out by hand. Later changes to a pivot grid or pivot table go
 * through SetRepositionNow and take effect on the next frame, while some tests call Reposition
 * directly. The header test uses a recording category in place of real rows and checks its calls,
 * the header's bottom anchor and the delayed notification.
 */
#include "ui/widget_layer/ui_grids.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_motion.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "ui/widget_layer/collapsable_grid_header.hpp"
#include "ui/widget_layer/ui_custom_grid_list.hpp"
#include "ui/widget_layer/ui_table_pivot.hpp"

namespace bluegray {
namespace {

using Points = std::vector<Vector2>;

class GridsTest : public ::testing::Test {
  protected:
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }
    // A holder with `count` children named "00", "01", ... each with a widget of the given size.
    SceneObject* Holder(int count, int width = 100, int height = 100) {
        SceneObject* holder = SceneObject::Create("Grid");
        holder->SetActive(false);  // configured before it starts, as a template is
        // The leading zero keeps name order equal to creation order: "02" sorts before "10", where
        // "2" would not. This holds up to 100 children.
        for (int i = 0; i < count; ++i) Child(holder, (i < 10 ? "0" : "") + std::to_string(i), width, height);
        return holder;
    }
    static SceneObject* Child(SceneObject* holder, const std::string& name, int width, int height) {
        SceneObject* child = SceneObject::Create(name, holder);
        child->AddComponent<Widget>()->SetDimensions(width, height);
        // The depth of 7 is a marker: layouts set x and y, and tests read z back to see that it
        // was left alone.
        WidgetTransform::Of(*child).localPosition = {0, 0, 7};
        return child;
    }
    static Points Positions(const SceneObject& holder) {
        Points points;
        // Points come in child order, not in sorted order, and inactive children leave no entry.
        // An index into the result is therefore not a child index once something is hidden.
        for (SceneObject* child : holder.Children()) {
            if (!child->ActiveSelf()) continue;
            const Vector3 p = WidgetTransform::Of(*child).localPosition;
            points.push_back({p.x, p.y});
        }
        return points;
    }

    Engine engine_;
};

TEST_F(GridsTest, PivotGridPlacesTheBlockOfCellsAtItsPivot) {
    using P = UIGridPivot::Pivot;
    const float w = 200;
    const float h = 100;
    // Expected points follow child order, and a maxPerLine of 0 means one unbroken row. Rows run
    // downwards: for the bottom left pivot, four cells in lines of two put the first row at y 100
    // so that the last rests at 0.
    const struct {
        const char* what;
        P pivot;
        int maxPerLine;
        int children;
        Points expected;
    } cases[] = {
        {"one centred row",
         P::MiddleCenter,
         0,
         4,
         {{-1.5f * w, 0}, {-0.5f * w, 0}, {0.5f * w, 0}, {1.5f * w, 0}}},
        {"top centre, span of three",
         P::TopCenter,
         3,
         5,
         {{-1.5f * w, 0}, {-0.5f * w, 0}, {0.5f * w, 0}, {-1.5f * w, -h}, {-0.5f * w, -h}}},
        {"bottom left, two rows", P::BottomLeft, 2, 4, {{0, h}, {w, h}, {0, 0}, {w, 0}}},
        {"top right ends at minus one cell", P::TopRight, 0, 3, {{-3 * w, 0}, {-2 * w, 0}, {-w, 0}}},
        {"middle left, three rows", P::MiddleLeft, 1, 3, {{0, h}, {0, 0}, {0, -h}}},
        {"bottom right, one full row", P::BottomRight, 2, 2, {{-2 * w, 0}, {-w, 0}}},
        {"a single cell centred", P::MiddleCenter, 0, 1, {{0, 0}}},
    };
    for (const auto& c : cases) {
        SceneObject* holder = Holder(c.children);
        auto* grid = holder->AddComponent<UIGridPivot>();
        grid->pivot = c.pivot;
        grid->maxPerLine = c.maxPerLine;
        grid->cellWidth = w;
        grid->cellHeight = h;
        holder->SetActive(true);
        Steps(1);
        // Exact comparison works because the positions are small multiples of 100, which a float
        // holds without rounding.
        EXPECT_EQ(Positions(*holder), c.expected) << c.what;
        EXPECT_EQ(WidgetTransform::Of(*holder->GetChild(0)).localPosition.z, 7) << c.what;
        // The grid switches itself off once it has laid out its cells, so it costs nothing until
        // the next request.
        EXPECT_FALSE(grid->Enabled()) << c.what;
        Destroy(holder);
    }
}

TEST_F(GridsTest, PivotGridSkipsInactiveSortsByNameAndRepositionsOnTheNextFrame) {
    SceneObject* holder = Holder(0);
    // Created out of order and with mixed case. The expected order is a, A, b; a plain byte
    // comparison would put "A" first.
    for (const char* name : {"b", "A", "hidden", "a"}) Child(holder, name, 10, 10);
    holder->Find("hidden")->SetActive(false);
    auto* grid = holder->AddComponent<UIGridPivot>();
    grid->sorted = true;
    grid->cellWidth = 10;
    holder->SetActive(true);
    Steps(1);
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("a")).localPosition.x, 0);
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("A")).localPosition.x, 10);
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("b")).localPosition.x, 20);

    holder->Find("hidden")->SetActive(true);
    // The request just marks the grid as pending. The cells stay where they were until a frame
    // runs, which the check of "b" at 20 shows.
    grid->SetRepositionNow(true);
    EXPECT_TRUE(grid->IsRepositionPending());
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("b")).localPosition.x, 20);
    Steps(1);
    EXPECT_FALSE(grid->IsRepositionPending());
    EXPECT_FALSE(grid->Enabled());
    // Now active, "hidden" sorts after "b" and takes the fourth cell, 3 * 10.
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("hidden")).localPosition.x, 30);
}

TEST_F(GridsTest, ASmoothPivotGridSpringsItsCellsIntoPlace) {
    SceneObject* holder = Holder(2);
    auto* grid = holder->AddComponent<UIGridPivot>();
    grid->animateSmoothly = true;
    holder->SetActive(true);
    Steps(1);
    // The first layout is placed at once.
    EXPECT_EQ(Positions(*holder), (Points{{0, 0}, {200, 0}}));
    // Narrowing the cells moves the second child's target from 200 to 100, so there is a distance
    // to animate.
    grid->cellWidth = 100;
    grid->SetRepositionNow(true);
    // Two short frames catch the cell on its way, strictly between the old place and the new one.
    Steps(2, 1.0 / 60);
    const float x = WidgetTransform::Of(*holder->GetChild(1)).localPosition.x;
    EXPECT_GT(x, 100);
    EXPECT_LT(x, 200);
    // Two seconds is enough for the spring to settle. The exact comparison below also requires it
    // to land on its target and not merely near it.
    Steps(120, 1.0 / 60);
    EXPECT_EQ(Positions(*holder), (Points{{0, 0}, {100, 0}}));
    EXPECT_FALSE(holder->GetChild(1)->GetComponent<SpringPosition>()->IsMoving());
}

TEST_F(GridsTest, KitGridExtensionsSizeThemselvesToTheirRows) {
    // The two kinds round differently. Seven cells in rows of 3 need three rows, 300 high, while
    // counting whole rows gives 7 / 3 = 2 and 200.
    const struct {
        const char* what;
        int children;
        int expectedHeight;
        bool noUpdate;
    } cases[] = {
        {"7 in rows of 3", 7, 300, false}, {"7 in whole rows of 3", 7, 200, true},
        {"3 in rows of 3", 3, 100, false}, {"3 in whole rows of 3", 3, 100, true},
        {"2 in rows of 3", 2, 100, false}, {"6 in whole rows of 3", 6, 200, true},
    };
    for (const auto& c : cases) {
        SceneObject* holder = Holder(c.children);
        holder->AddComponent<Widget>()->SetDimensions(360, 10);
        UIGridWrappingHeight* grid = nullptr;
        if (c.noUpdate) {
            grid = holder->AddComponent<UIGridWrappingHeightNoUpdate>();
            // This kind gets its settings by hand, so the check for 3 shows that they are kept;
            // for the other kind the same check shows that the number was derived from the widths.
            grid->maxPerLine = 3;
            grid->cellHeight = 100;
        } else {
            grid = holder->AddComponent<UIGridWrappingHeight>();
        }
        holder->SetActive(true);
        Steps(1);
        EXPECT_EQ(grid->maxPerLine, 3) << c.what;  // 360 / (100 + 20)
        EXPECT_EQ(holder->GetComponent<Widget>()->Height(), c.expectedHeight) << c.what;
        EXPECT_EQ(holder->GetComponent<Widget>()->Width(), 360) << c.what;
        Destroy(holder);
    }
}

TEST_F(GridsTest, WrappingGridsDeriveTheirCells) {
    SceneObject* holder = Holder(5);
    holder->AddComponent<Widget>()->SetDimensions(500, 10);
    auto* wrapping = holder->AddComponent<UIGridWrapping>();
    holder->SetActive(true);
    Steps(1);
    EXPECT_EQ(wrapping->maxPerLine, 4);   // 500 / (100 + 15)
    EXPECT_EQ(wrapping->cellWidth, 120);  // 500 / 4 - 5
    // 500 / 115 is cut down to 4 per line, so the fifth cell wraps to the second row. The four
    // cells take 480 of the 500 units.
    EXPECT_EQ(Positions(*holder), (Points{{0, 0}, {120, 0}, {240, 0}, {360, 0}, {0, -200}}));

    // No children: the cell settings stay as they are; a first child wider than the grid gets a row of its
    // own.
    SceneObject* empty = Holder(0);
    // With no first child there is no size to derive cells from, so the values set below must
    // survive the frame.
    empty->AddComponent<Widget>()->SetDimensions(500, 10);
    auto* none = empty->AddComponent<UIGridWrappingHeight>();
    none->maxPerLine = 2;
    none->cellWidth = 33;
    empty->SetActive(true);
    Steps(1);
    EXPECT_EQ(none->maxPerLine, 2);
    EXPECT_EQ(none->cellWidth, 33);
    SceneObject* wide = Holder(2, 900, 50);
    wide->AddComponent<Widget>()->SetDimensions(500, 10);
    auto* wideGrid = wide->AddComponent<UIGridWrappingHeight>();
    wide->SetActive(true);
    Steps(1);
    // A 900 wide child does not fit even once into 500, yet the count must not drop to 0. Two
    // children in rows of one, 50 high, give the height of 100.
    EXPECT_EQ(wideGrid->maxPerLine, 1);
    EXPECT_EQ(wide->GetComponent<Widget>()->Height(), 100);

    SceneObject* column = Holder(4);
    column->AddComponent<Widget>()->SetDimensions(100, 10);
    auto* height = column->AddComponent<UIGridHeight>();
    // The cell height set here counts, not the children's own 100: four rows of 50 make 200.
    height->cellHeight = 50;
    height->maxPerLine = 1;
    column->SetActive(true);
    Steps(1);
    EXPECT_EQ(column->GetComponent<Widget>()->Height(), 200);
}

TEST_F(GridsTest, PivotTableRowsColumnsAndAlignment) {
    // Cells of different widths: 100, 60, 100, 40, 80 (all 50 high), two columns.
    SceneObject* holder = SceneObject::Create("Table");
    holder->SetActive(false);
    // Filled row by row, the first column holds 100, 100 and 80 and the second 60 and 40, so the
    // widest cells make them 100 and 60.
    const int widths[] = {100, 60, 100, 40, 80};
    for (int i = 0; i < 5; ++i) Child(holder, "0" + std::to_string(i), widths[i], 50);
    auto* table = holder->AddComponent<UITablePivot>();
    table->columns = 2;
    table->padding = {5, 5};
    int told = 0;
    table->onReposition = [&] { ++told; };
    holder->SetActive(true);
    Steps(1);
    // Columns 100 and 60 wide, rows 50 high, padded by 5 on each side: each cell centred in its
    // column; three rows, the last with one cell; the left pivot takes the padding off again.
    EXPECT_EQ(Positions(*holder), (Points{{50, -30}, {140, -30}, {50, -90}, {140, -90}, {50, -150}}));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(table->Enabled());

    table->pivot = UITablePivot::Pivot::Center;
    table->direction = UITablePivot::Direction::Up;
    table->SetRepositionNow(true);
    Steps(1);
    // Up: rows grow upwards; centred: shifted left by half the table's width (5 to 175) and the padding.
    const Points up = Positions(*holder);
    ASSERT_EQ(up.size(), 5u);
    EXPECT_FLOAT_EQ(up[0].y, 30);
    EXPECT_FLOAT_EQ(up[4].y, 150);
    // The first cell's padded centre is 55, and half of the span from 5 to 175 is 85, which gives
    // -35. The second column gives 55 in the same way.
    EXPECT_FLOAT_EQ(up[0].x, 55 - 5 - 85);
    EXPECT_FLOAT_EQ(up[1].x, 145 - 5 - 85);
    EXPECT_EQ(told, 2);

    SceneObject* emptyHolder = SceneObject::Create("Empty");
    auto* empty = emptyHolder->AddComponent<UITablePivot>();
    int emptyTold = 0;
    // Set after the component is added but before any frame, which is early enough as the layout
    // waits for the frame. A table without children still reports its reposition once.
    empty->onReposition = [&] { ++emptyTold; };
    Steps(1);
    EXPECT_EQ(emptyTold, 1);
}

TEST_F(GridsTest, TableSortingAndCentreOnTheParent) {
    SceneObject* holder = SceneObject::Create("Table");
    holder->SetActive(false);
    for (const char* name : {"c", "a", "b"}) Child(holder, name, 20, 20);
    auto* table = holder->AddComponent<UITablePivot>();
    table->sorting = UITablePivot::Sorting::Alphabetic;
    holder->SetActive(true);
    Steps(1);
    // Sorted a, b, c in one row of 20 wide cells, the centres lie at 10, 30 and 50, whatever the
    // creation order.
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("a")).localPosition.x, 10);
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("c")).localPosition.x, 50);

    SceneObject* kit = SceneObject::Create("KitTable");
    for (int i = 0; i < 3; ++i) Child(kit, "0" + std::to_string(i), 100, 40);
    auto* kitTable = kit->AddComponent<WidgetTable>();
    kit->AddComponent<CenterUITable>();
    Steps(1);
    kitTable->Reposition();
    // Cells at x 50, 150, 250: the content runs from 0 to 300, so the table moves left by 150.
    EXPECT_EQ(WidgetTransform::Of(*kit).localPosition.x, -150);
    // Centring moves the table sideways and leaves its height alone.
    EXPECT_EQ(WidgetTransform::Of(*kit).localPosition.y, 0);

    SceneObject* lonely = SceneObject::Create("NoTable");
    auto* centre = lonely->AddComponent<CenterUITable>();
    // The component removes itself when its object has no table, so the test watches it through a
    // weak reference; the raw pointer would dangle after the frame.
    const Weak<CenterUITable> weak(centre);
    Steps(1);
    EXPECT_FALSE(weak);
}

TEST_F(GridsTest, CustomGridListStacksRowsByNameWithoutGaps) {
    SceneObject* holder = SceneObject::Create("Rewards");
    holder->AddComponent<Widget>()->SetDimensions(300, 400);
    Child(holder, "b", 300, 50);
    Child(holder, "a", 300, 100);
    Child(holder, "c", 300, 30)->SetActive(false);
    Child(holder, "d", 300, 30);
    auto* list = holder->AddComponent<UICustomGridList>();
    list->Reposition();
    // Rows hang from the top edge, at 400 / 2 = 200, and are placed by their centres: a at 200 -
    // 50 = 150, b at 200 - 100 - 25 = 75, d at 200 - 150 - 15 = 35. The inactive c takes no room
    // and is not moved.
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("a")).localPosition.y, 150);
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("b")).localPosition.y, 75);
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("d")).localPosition.y, 35);
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("c")).localPosition.y, 0);
    EXPECT_EQ(WidgetTransform::Of(*holder->Find("a")).localPosition.z, 7);
}

// Records the calls and creates no rows. The test supplies the grid and last row objects itself,
// so the header has real widgets to anchor to.
struct Category : Component, ICollapsableCategory {
    std::vector<std::string> calls;
    SceneObject* grid = nullptr;
    SceneObject* last = nullptr;
    void ClearItems() override { calls.push_back("clear"); }
    void AddItems() override { calls.push_back("add"); }
    SceneObject* GridObject() const override { return grid; }
    SceneObject* LastRow() const override { return last; }
};

TEST_F(GridsTest, CollapsibleHeaderFoldsAndTellsTheListAtTheEndOfTheFrame) {
    SceneObject* header = SceneObject::Create("Header");
    header->SetActive(false);
    auto* widget = header->AddComponent<Widget>();
    auto* category = header->AddComponent<Category>();
    category->grid = SceneObject::Create("Rows");
    category->grid->AddComponent<Widget>()->SetDimensions(300, 10);
    category->last = SceneObject::Create("LastRow");
    category->last->AddComponent<Widget>()->SetDimensions(300, 40);
    // The last row is 40 high and centred at -300, so its bottom edge is at -320, the value the
    // unfolded header has to reach.
    WidgetTransform::Of(*category->last).localPosition = {0, -300, 0};
    auto* arrow = SceneObject::Create("Arrow")->AddComponent<TweenRotation>();
    auto* collapsible = header->AddComponent<CollapsableGridHeader>();
    collapsible->defaultIsCollapsed = false;
    collapsible->arrowTween = Weak<TweenRotation>(arrow);
    int told = 0;
    collapsible->OnCollapsedChanged = [&] { return ++told; };
    header->SetActive(true);
    // Activation leaves the header folded even with defaultIsCollapsed false, and without touching
    // the category: the call list after the first click holds nothing but "add".
    EXPECT_TRUE(collapsible->IsCollapsed());

    collapsible->OnClick();
    EXPECT_FALSE(collapsible->IsCollapsed());
    EXPECT_EQ(category->calls, std::vector<std::string>{"add"});
    EXPECT_EQ(widget->bottomAnchor.target.Get(), category->last);
    EXPECT_EQ(widget->bottomAnchor.relative, 0);
    // The header's bottom edge now lies at the last row's bottom (-320); its top (50) stays.
    EXPECT_EQ(widget->WorldBounds().y, -320);
    EXPECT_EQ(widget->WorldBounds().y + widget->WorldBounds().height, 50);
    EXPECT_FALSE(arrow->PlayingForward());
    // The click changes the state at once but the callback waits for the end of the frame, so it
    // is still uncalled here.
    EXPECT_EQ(told, 0);
    Steps(1);
    EXPECT_EQ(told, 1);

    collapsible->OnClick();
    EXPECT_TRUE(collapsible->IsCollapsed());
    EXPECT_EQ(category->calls, (std::vector<std::string>{"add", "clear"}));
    EXPECT_EQ(widget->bottomAnchor.target.Get(), category->grid);
    // A relative value of 1 is the target's top edge, as 0 was its bottom. Folded, the header
    // therefore ends where the row area begins.
    EXPECT_EQ(widget->bottomAnchor.relative, 1);
    EXPECT_TRUE(arrow->PlayingForward());
    // Half a second lets the arrow finish its turn to 180. The callback count rises by just one
    // over these five frames, so a fold is reported once.
    Steps(5);
    EXPECT_EQ(arrow->angle, 180);
    EXPECT_EQ(told, 2);

    // Switching the object off and on again must not unfold a header that was folded.
    header->SetActive(false);
    header->SetActive(true);
    EXPECT_TRUE(collapsible->IsCollapsed());
}

}  // namespace
}  // namespace bluegray
