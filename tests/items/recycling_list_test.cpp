// The recycling list under a scroll view, as the item windows build it: the scroll view dragged to
// its end brings the last row into view, and the rows lie one under the other from the view's top.
#include "ui/widgets/recycling_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "support/scene_fixture.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

class RecyclingRow : public RecyclingCellView {};

// Ten rows of 170 in a view of 1450 (the boosters window's list): the last two start below the view.
class RecyclingRows : public IRecyclingListSource {
  public:
    std::int32_t GetNumberOfCells(RecyclingList&) override { return 10; }
    float GetCellViewSize(RecyclingList&, std::int32_t) override { return 170; }
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t) override {
        return list.GetCellView([](SceneObject& parent) -> RecyclingCellView* {
            return views::MakeRect("Row", &parent, {1000, 170})->AddComponent<RecyclingRow>();
        });
    }
};

// The vertical span (bottom, top) of an object's rectangle in world coordinates.
std::pair<float, float> Span(const SceneObject& object) {
    const auto corners = object.GetComponent<RectTransform>()->GetWorldCorners();
    return {std::min(corners[0].y, corners[2].y), std::max(corners[0].y, corners[2].y)};
}

class RecyclingListTest : public testing::SceneTest {
  protected:
    RecyclingListTest() {
        scroll_ = views::MakeRect("Scroll", SceneObject::Create("Window"), {1000, 1450});
        scrollRect_ = scroll_->AddComponent<ScrollRect>();
        scrollRect_->horizontal = false;
        SceneObject* content = views::MakeRect("Content", scroll_, {1000, 1450});
        scrollRect_->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
        list_ = scroll_->AddComponent<RecyclingList>();
        list_->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
        list_->viewportHeight = 1450;
        list_->Delegate = &rows_;
        list_->ReloadData(0);
        Steps(1);
    }

    RecyclingRows rows_;
    SceneObject* scroll_ = nullptr;
    ScrollRect* scrollRect_ = nullptr;
    RecyclingList* list_ = nullptr;
};

TEST_F(RecyclingListTest, TheRowsStartAtTheViewsTopOneUnderTheOther) {
    const float viewTop = Span(*scroll_).second;
    for (std::int32_t i = 0; i < 9; ++i) {
        RecyclingCellView* row = list_->GetCellViewAtDataIndex(i);
        ASSERT_NE(row, nullptr) << "row " << i;
        const auto [bottom, top] = Span(row->Object());
        EXPECT_FLOAT_EQ(top, viewTop - 170.0f * static_cast<float>(i)) << "row " << i;
        EXPECT_FLOAT_EQ(bottom, top - 170) << "row " << i;
    }
}

TEST_F(RecyclingListTest, TheScrollViewDraggedToItsEndBringsTheLastRowIntoView) {
    scrollRect_->SetVerticalNormalizedPosition(0);  // the end of the content
    Steps(1);
    EXPECT_FLOAT_EQ(list_->ScrollPosition(), list_->ScrollSize());
    RecyclingCellView* last = list_->GetCellViewAtDataIndex(9);
    ASSERT_NE(last, nullptr) << "the last row has no view at the end of the list";
    const auto [viewBottom, viewTop] = Span(*scroll_);
    const auto [bottom, top] = Span(last->Object());
    EXPECT_FLOAT_EQ(bottom, viewBottom);
    EXPECT_LE(top, viewTop);
}

}  // namespace
}  // namespace bluegray
