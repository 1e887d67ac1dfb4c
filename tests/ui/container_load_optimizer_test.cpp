/*
 * Checks the optimizer that switches rows off while they are outside the screen and keeps a
 * placeholder for each one. A test adds rows to the container, adds the optimizer, and steps some
 * frames so that the placeholders are built and the first visibility check has run. Scrolling is
 * imitated by moving the container. The stored-template loader is a static hook shared by the
 * tests, so the fixture clears it at the end.
 */
#include "ui/widget_layer/container_load_optimizer.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

// A kit root scaled so that the screen is world y -1..1 over 200 pixels, a list container under it
// and a placeholder template beside it.
class LoadOptimizerTest : public testing::CanvasTest {
  protected:
    LoadOptimizerTest() {
        root_ = SceneObject::Create("UIRoot");
        // At this scale 100 local units make one world unit, so a row 50 high is half a unit tall
        // and y = -400 lies at world -4.
        WidgetTransform::Of(*root_).localScale = Vector3(0.01f, 0.01f, 1);
        // The template is a sibling of the container, which keeps it out of both the rows and the
        // placeholder search.
        prototype_ = SceneObject::Create("Dummy List Item", root_);
        prototype_->AddComponent<WidgetSprite>();
        prototype_->AddComponent<DummyListItem>();
        container_ = SceneObject::Create("Grid", root_);
    }
    // The hook may hold a lambda that refers to a test's locals and to the fixture, so it must not
    // outlive them.
    ~LoadOptimizerTest() override { ContainerLoadOptimizer::LoadTemplate = nullptr; }

    // The y value is the row's middle: a height of 50 at y = 0 covers world -0.25..0.25.
    SceneObject* AddRow(const std::string& name, float y, int height = 50) {
        SceneObject* row = SceneObject::Create(name, container_);
        row->AddComponent<WidgetSprite>()->SetDimensions(80, height);
        WidgetTransform::Of(*row).localPosition = Vector3(0, y, 0);
        return row;
    }
    // The container is switched off while the template is assigned, because an optimizer that
    // becomes active without one asks the static hook for it.
    ContainerLoadOptimizer* AddOptimizer() {
        container_->SetActive(false);
        auto* optimizer = container_->AddComponent<ContainerLoadOptimizer>();
        optimizer->dummyPrefabItem = prototype_;
        container_->SetActive(true);
        return optimizer;
    }
    // Passing true includes inactive placeholders in the search.
    std::vector<DummyListItem*> Placeholders() const {
        return container_->GetComponentsInChildren<DummyListItem>(true);
    }

    SceneObject* root_ = nullptr;
    SceneObject* prototype_ = nullptr;
    SceneObject* container_ = nullptr;
};

TEST_F(LoadOptimizerTest, RowsOffTheScreenAreSwitchedOffAndBackOnWhenScrolledIn) {
    SceneObject* shown = AddRow("Shown", 0);
    SceneObject* below = AddRow("Below", -150);  // world -1.75..-1.25
    SceneObject::Create("Spacer", container_);   // no widget: not a row
    AddOptimizer();
    Steps(3);
    // Three children give two placeholders, each taking the height and position of its row in row
    // order.
    ASSERT_EQ(Placeholders().size(), 2u);
    EXPECT_EQ(Placeholders()[1]->selfWidget->Height(), 50);
    EXPECT_EQ(WidgetTransform::Of(Placeholders()[1]->Object()).localPosition.y, -150);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(below->ActiveSelf());
    // The container moves up by 150, which brings the second row's middle to world 0 and carries
    // the first one past the top.
    WidgetTransform::Of(*container_).localPosition.y = 150;  // scrolled: the second row comes in
    Steps(1);
    EXPECT_TRUE(below->ActiveSelf());
    EXPECT_FALSE(shown->ActiveSelf());  // world 1.25..1.75
}

// The screen's edges themselves do not count as inside: a span that starts at 1 or ends at -1 is
// hidden, while one ending at -0.99 shows. The span -3..3 has neither end inside and passes
// because it covers the screen.
TEST_F(LoadOptimizerTest, OnScreenTakesAnyCornerInsideOrASpanOverTheWholeScreen) {
    struct Case {
        float bottom, top;
        bool visible;
    };
    const Case cases[] = {
        {-0.5f, 0.5f, true}, {0.9f, 1.5f, true}, {-1.5f, -0.99f, true}, {-3, 3, true},
        {1, 1.5f, false},    {-2, -1, false},    {1.2f, 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DummyListItem::IsOnScreen(c.bottom, c.top), c.visible) << c.bottom << ".." << c.top;
    }
}

TEST_F(LoadOptimizerTest, AnEmptyContainerKeepsCheckingUntilItsFirstRow) {
    ContainerLoadOptimizer* optimizer = AddOptimizer();
    Steps(60);  // a second without rows
    EXPECT_TRUE(Placeholders().empty());
    SceneObject* below = AddRow("Below", -400);
    // Sixty frames make a second, so six cover the 0.1 s between checks. The three after them
    // leave time to build the placeholder and switch the row off.
    Steps(6);  // the next check, within 0.1 s
    Steps(3);
    EXPECT_EQ(Placeholders().size(), 1u);
    EXPECT_EQ(optimizer->listOfWidgetElements.size(), 1u);
    EXPECT_FALSE(below->ActiveSelf());
}

TEST_F(LoadOptimizerTest, ClearingRemovesThePlaceholdersAndShowsEveryRow) {
    SceneObject* below = AddRow("Below", -400);
    ContainerLoadOptimizer* optimizer = AddOptimizer();
    Steps(3);
    ASSERT_FALSE(below->ActiveSelf());
    optimizer->ClearExistingCachedObjects();
    EXPECT_TRUE(Placeholders().empty());
    // The placeholder is gone from the container at once, with no frame in between, so only the
    // row is left as a child.
    EXPECT_EQ(container_->ChildCount(), 1u);
    EXPECT_TRUE(below->ActiveSelf());
}

TEST_F(LoadOptimizerTest, WithoutATemplateItLoadsTheStoredOneAndElseOnlyLists) {
    std::string asked;
    ContainerLoadOptimizer::LoadTemplate = [&](const std::string& path) {
        asked = path;
        return prototype_;
    };
    AddRow("Below", -400);
    container_->SetActive(false);
    container_->AddComponent<ContainerLoadOptimizer>();
    container_->SetActive(true);
    // The template is requested during activation, before any frame has passed.
    EXPECT_EQ(asked, "Assets/Resources/UI/Grids/Dummy List Item");
    Steps(3);
    EXPECT_EQ(Placeholders().size(), 1u);

    // From here on there is neither an assigned template nor a loader. The new optimizer still
    // lists its row but leaves it active.
    ContainerLoadOptimizer::LoadTemplate = nullptr;
    SceneObject* other = SceneObject::Create("Other", root_);
    SceneObject* far = SceneObject::Create("Far", other);
    far->AddComponent<WidgetSprite>();
    WidgetTransform::Of(*far).localPosition.y = -400;
    auto* bare = other->AddComponent<ContainerLoadOptimizer>();
    Steps(3);
    EXPECT_EQ(bare->listOfWidgetElements.size(), 1u);
    EXPECT_TRUE(far->ActiveSelf());  // nothing to switch it
}

}  // namespace
}  // namespace bluegray
