/*
 * Checks how ImageList returns the sprite names of one entry that contain a filter text, and how
 * it draws a random index; each test fills the component's Images directly before it calls it.
 */
#include "ui/widgets/image_list.hpp"

#include <gtest/gtest.h>

#include <set>

#include "canvas_fixture.hpp"

namespace bluegray {
namespace {

class ImageListTest : public testing::CanvasTest {
  protected:
    ImageList* list_ = SceneObject::Create("Agents")->AddComponent<ImageList>();
};

TEST_F(ImageListTest, FiltersKeepTheEntryOrderAndTakeEachSpriteOnce) {
    // "walk_1" stands twice in the entry and "walk_idle_2" contains both filters of the first
    // case, so either could come back twice if names already taken were not left out.
    list_->Images = {{{"walk_1", "idle_1", "run_1", "walk_idle_2", "walk_1"}}};
    struct Case {
        std::vector<std::string> filters;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"walk", "idle"}, {"walk_1", "idle_1", "walk_idle_2"}},
        {{"idle", "walk"}, {"walk_1", "idle_1", "walk_idle_2"}},  // entry order, not filter order
        {{"Walk"}, {}},                                           // case-sensitive
        {{"run"}, {"run_1"}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(list_->GetImages(0, c.filters), c.expected);
    EXPECT_EQ(list_->GetImages(0, std::string("_1")),
              (std::vector<std::string>{"walk_1", "idle_1", "run_1"}));
}

TEST_F(ImageListTest, AnIndexWithoutAnEntryGivesNothing) {
    list_->Images = {{{"walk_1"}}};
    EXPECT_TRUE(list_->GetImages(1, std::string("walk")).empty());
    EXPECT_TRUE(list_->GetImages(-1, std::string("walk")).empty());
}

TEST_F(ImageListTest, RandomIndexNeverPicksTheLastEntry) {
    // Both an empty list and a single entry give 0; with three entries the draws must stay within
    // 0 and 1.
    EXPECT_EQ(list_->GetRandomIndex(), 0);
    list_->Images.resize(1);
    EXPECT_EQ(list_->GetRandomIndex(), 0);
    list_->Images.resize(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(list_->GetRandomIndex());
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

}  // namespace
}  // namespace bluegray
