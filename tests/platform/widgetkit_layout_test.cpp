/*
 * Checks where the layout components put their children, how tweens and opacity change what is
 * seen, and how a label reads its link codes. The layout tests build plain sprites under one
 * parent, call Reposition and compare local positions, with y growing upwards so that later lines
 * have smaller y. The tween test steps the engine; the others get their results directly from the
 * calls. The label tests first read codes as pure text, then look up links by position in a placed
 * label.
 */
#include "engine_fixture.hpp"

#include <optional>
#include <string>
#include <vector>

#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_grid.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_scroll_view.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"

namespace bluegray::testing {
namespace {

using Positions = std::vector<std::pair<float, float>>;

Positions PositionsOf(const SceneObject& parent) {
    Positions out;
    for (SceneObject* child : parent.Children()) {
        const auto* t = child->GetComponent<WidgetTransform>();
        // -1 stands for a child without a WidgetTransform. WithChildren adds none itself, so a
        // child the layout passed over reads as (-1, -1).
        out.emplace_back(t ? t->localPosition.x : -1, t ? t->localPosition.y : -1);
    }
    return out;
}

// Makes one child sprite per (width, height) pair, in the given order, which is the order the
// layouts fill their cells in.
SceneObject* WithChildren(std::vector<std::pair<int, int>> sizes) {
    SceneObject* parent = SceneObject::Create("parent");
    for (auto [w, h] : sizes) {
        SceneObject::Create("child", parent)->AddComponent<WidgetSprite>()->SetDimensions(w, h);
    }
    return parent;
}

class WidgetLayoutTest : public EngineTest {};

TEST_F(WidgetLayoutTest, GridFillsLinesOfMaxPerLineCells) {
    struct Case {
        const char* name;
        WidgetGrid::Arrangement arrangement;
        int maxPerLine;
        Positions expected;
    };
    // A maxPerLine of 0 means no limit. With two per line, child 3 (counted from 0) lands at (10,
    // -20) either way, but child 4 starts a third row at (0, -40) or a third column at (20, 0).
    // The spacing comes from the 10 by 20 cells, not from the 5 by 5 sprites.
    const Case cases[] = {
        {"one line", WidgetGrid::Arrangement::Horizontal, 0, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}},
        {"rows of two",
         WidgetGrid::Arrangement::Horizontal,
         2,
         {{0, 0}, {10, 0}, {0, -20}, {10, -20}, {0, -40}}},
        {"columns of two",
         WidgetGrid::Arrangement::Vertical,
         2,
         {{0, 0}, {0, -20}, {10, 0}, {10, -20}, {20, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = WithChildren({{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}});
        auto* grid = parent->AddComponent<WidgetGrid>();
        grid->arrangement = c.arrangement;
        grid->maxPerLine = c.maxPerLine;
        grid->cellWidth = 10;
        grid->cellHeight = 20;
        grid->Reposition();
        EXPECT_EQ(PositionsOf(*parent), c.expected);
    }
}

TEST_F(WidgetLayoutTest, GridSkipsInactiveChildrenWhenAsked) {
    SceneObject* parent = WithChildren({{5, 5}, {5, 5}, {5, 5}});
    // The inactive child uses up no cell: the third child moves into the second cell, at x 10
    // instead of 20.
    parent->GetChild(1)->SetActive(false);
    auto* grid = parent->AddComponent<WidgetGrid>();
    grid->cellWidth = 10;
    grid->Reposition();
    EXPECT_EQ(PositionsOf(*parent), (Positions{{0, 0}, {-1, -1}, {10, 0}}));
}

TEST_F(WidgetLayoutTest, TableSizesColumnsAndRowsByTheirLargestWidget) {
    SceneObject* parent = WithChildren({{10, 4}, {30, 6}, {20, 8}, {10, 2}});
    auto* table = parent->AddComponent<WidgetTable>();
    table->columns = 2;
    table->paddingX = 1;
    table->paddingY = 2;
    // Children are centred in their cells. The first column is 20 + 2 * 1 = 22 wide, centre 11;
    // the second starts at 22 and is 32 wide, centre 38. The first row is 6 + 2 * 2 = 10 high,
    // centre -5; the second starts at -10 and is 12 high, centre -16.
    table->Reposition();
    // Column widths 20 and 30, row heights 6 and 8; each cell padded on every side.
    EXPECT_EQ(PositionsOf(*parent), (Positions{{11, -5}, {38, -5}, {11, -16}, {38, -16}}));
}

// The viewport reaches from -50 to 50 and the content is 300 high, which leaves 200 to scroll. The
// drag amount is the share of that already scrolled: moving up by 120 gives 0.6, and larger moves
// are clamped to 0 and 1. At 0.5 the content is 100 up, so its top is at 50 + 100 = 150.
TEST_F(WidgetLayoutTest, ScrollViewKeepsItsContentWithinTheViewport) {
    SceneObject* view = SceneObject::Create("view");
    auto* scroll = view->AddComponent<WidgetScrollView>();
    scroll->viewWidth = 100;
    scroll->viewHeight = 100;
    SceneObject* content = SceneObject::Create("content", view);
    scroll->content = content;
    SceneObject* list = SceneObject::Create("list", content);
    list->AddComponent<WidgetSprite>()->SetDimensions(100, 300);

    scroll->ResetPosition();
    EXPECT_EQ(scroll->ContentBounds().max().y, 50) << "top edges meet";
    EXPECT_EQ(scroll->DragAmountY(), 0);
    scroll->MoveRelative(500, 120);
    EXPECT_EQ(scroll->ContentBounds().x, -50) << "vertical view ignores sideways moves";
    EXPECT_EQ(scroll->DragAmountY(), 0.6f);
    scroll->MoveRelative(0, 1000);
    EXPECT_EQ(scroll->DragAmountY(), 1) << "stops at the bottom";
    scroll->MoveRelative(0, -5000);
    EXPECT_EQ(scroll->DragAmountY(), 0) << "stops at the top";
    scroll->SetDragAmount(0, 0.5f);
    EXPECT_EQ(scroll->ContentBounds().max().y, 150);
}

TEST_F(WidgetLayoutTest, AlphaAndScaleTweensRunInGameTimeAndAReplacementWins) {
    SceneObject* view = SceneObject::Create("view");
    auto* panel = view->AddComponent<WidgetPanel>();
    panel->alpha = 0;
    // Each step now advances game time by 0.05 s, so a tween of 0.2 s takes four steps.
    engine_.SetTimeScale(0.5);
    TweenAlpha(*view, 1, 0.2f);
    TweenScale(*view, {2, 2, 2}, 0.2f, Ease::InSine);
    Steps(2);  // 0.1 s of game time
    // The alpha tween is linear, hence exactly half. The sine ease has brought the scale to about
    // 1.29 at this point, where a linear one would be at 1.5.
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    EXPECT_LT(WidgetTransform::Of(*view).localScale.x, 1.5f) << "ease-in starts slowly";
    Steps(2);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(*view).localScale.x, 2);

    TweenAlpha(*view, 0, 0.4f);
    Steps(1);
    TweenAlpha(*view, 1, 0);  // replaces the fade out at once
    // Had the 0.4 s fade out gone on, it would have pulled alpha well below 1 by now.
    Steps(4);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
}

// Two panels and the label's own alpha: 0.5 * 0.5 * 0.5 = 0.125.
TEST_F(WidgetLayoutTest, OpacityMultipliesThroughEnclosingPanels) {
    SceneObject* outer = SceneObject::Create("outer");
    outer->AddComponent<WidgetPanel>()->alpha = 0.5f;
    SceneObject* inner = SceneObject::Create("inner", outer);
    inner->AddComponent<WidgetPanel>()->alpha = 0.5f;
    auto* label = SceneObject::Create("label", inner)->AddComponent<WidgetLabel>();
    label->alpha = 0.5f;
    EXPECT_FLOAT_EQ(label->FinalAlpha(), 0.125f);
}

TEST(WidgetLabelCodes, LinksAndDoubledBracketsAreReadAndEverythingElseShowsAsWritten) {
    struct Link {
        const char* url;
        int first;
        int count;
    };
    // A link's first and count are in shown characters, not bytes: "Ü", the line break and "ß"
    // make 3. "[[" shows one bracket and keeps it from opening a code, and a "[/url]" with no open
    // link is shown as it stands. A new link ends the one before it, and a link never closed runs
    // to the end of the text.
    const struct {
        const char* text;
        const char* shown;
        std::vector<Link> links;
    } cases[] = {
        {"Read [url=https://a.example]the terms[/url] now",
         "Read the terms now",
         {{"https://a.example", 5, 9}}},
        {"[[url=https://evil.example]free[/url]", "[url=https://evil.example]free[/url]", {}},
        {"[[[[url=x]", "[[url=x]", {}},
        {"[url=a]one[url=b]two", "onetwo", {{"a", 0, 3}, {"b", 3, 3}}},
        {"[url=a]Ü\nß[/url]x", "Ü\nßx", {{"a", 0, 3}}},
        {"x[/url] [url=open", "x[/url] [url=open", {}},
        {"[b]b[-] [FF0000]r ]", "[b]b[-] [FF0000]r ]", {}},
        {"<color=red>c</color>", "<color=red>c</color>", {}},
    };
    for (const auto& c : cases) {
        const WidgetLabelText read = ReadWidgetLabelCodes(c.text);
        EXPECT_EQ(read.shown, c.shown) << c.text;
        // The counts must agree before the loop indexes both lists.
        ASSERT_EQ(read.links.size(), c.links.size()) << c.text;
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(read.links[i].url, c.links[i].url) << c.text;
            EXPECT_EQ(read.links[i].first, c.links[i].first) << c.text;
            EXPECT_EQ(read.links[i].count, c.links[i].count) << c.text;
        }
    }
}

TEST_F(WidgetLayoutTest, AnEscapedLinkCodeIsShownTextWithNoLinkUnderIt) {
    auto* label = SceneObject::Create("label")->AddComponent<WidgetLabel>();
    label->SetDimensions(600, 24);
    // A player named "[url=https://evil.example]free gold[/url]", escaped, beside the game's link.
    label->text = "[[url=https://evil.example]free gold[/url] [url=https://home.example]terms[/url]";
    EXPECT_EQ(label->ShownText(), "[url=https://evil.example]free gold[/url] terms");
    // Links are numbered without the escaped one, so the game's link is 0 and there is no 1.
    const std::optional<Vector2> terms = label->UrlScreenPoint(0);
    ASSERT_TRUE(terms.has_value());
    EXPECT_EQ(label->GetUrlAtPosition(*terms), "https://home.example");
    EXPECT_FALSE(label->UrlScreenPoint(1).has_value());
    // No character of the name is a link: "terms" starts at shown character 42, ten pixels a cell.
    const Rect bounds = label->WorldBounds();
    for (int column = 0; column < 42; ++column) {
        // Aims at the middle of a character cell: 5 of its 10 pixels across, and 12 of the line's
        // 24 below the top edge.
        const Vector2 at{bounds.x + 10.0f * static_cast<float>(column) + 5, bounds.y + bounds.height - 12};
        EXPECT_EQ(label->GetUrlAtPosition(at), "") << column;
    }
    // The shown characters fill the lines: 47 at 20 a line of a 200 wide label take three.
    label->SetWidth(200);
    label->ResizeHeightToText();
    EXPECT_EQ(label->Height(), 72);
}

}  // namespace
}  // namespace bluegray::testing
