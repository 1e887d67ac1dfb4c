// The page-and-modal navigator's stack: pushes and pops in order, done a frame later, a page
// switched off elsewhere leaving the stack, a page pushed again coming to the top.
#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/loop/task.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/page_container.hpp"

namespace bluegray {
namespace {

class PageContainerTest : public ::testing::Test {
  protected:
    PageContainerTest() {
        container = SceneObject::Create("Pages")->AddComponent<PageContainer>();
        for (const char* name : {"Map", "Journal", "Rewards"}) {
            SceneObject* page = SceneObject::Create(name, &container->Object());
            page->SetActive(false);
            pages.push_back(page);
        }
    }
    Engine engine_;
    PageContainer* container = nullptr;
    std::vector<SceneObject*> pages;
};

TEST_F(PageContainerTest, PushesShowPagesOnTopAndPopsHideThemInTurn) {
    SceneObject& map = *pages[0];
    SceneObject& journal = *pages[1];
    Task<void> pushed = container->Push(map);
    EXPECT_TRUE(map.ActiveSelf()) << "shown inside the call";
    EXPECT_FALSE(pushed.IsCompleted()) << "done a frame later";
    engine_.Step(0.02);
    EXPECT_TRUE(pushed.IsCompleted());
    (void)container->Push(journal);
    EXPECT_EQ(container->Count(), 2u);
    EXPECT_EQ(container->Top(), &journal);
    EXPECT_EQ(journal.SiblingIndex(), 2u) << "drawn over the others";

    (void)container->Pop();
    EXPECT_FALSE(journal.ActiveSelf());
    EXPECT_EQ(container->Top(), &map);
    // The map, switched off elsewhere, leaves the stack: nothing is left to pop.
    map.SetActive(false);
    EXPECT_EQ(container->Count(), 0u);
    EXPECT_EQ(container->Top(), nullptr);
    (void)container->Pop();
    EXPECT_FALSE(map.ActiveSelf());
}

TEST_F(PageContainerTest, APagePushedAgainComesToTheTopOnce) {
    (void)container->Push(*pages[0]);
    (void)container->Push(*pages[1]);
    (void)container->Push(*pages[0]);
    EXPECT_EQ(container->Count(), 2u);
    EXPECT_EQ(container->Top(), pages[0]);
    (void)container->Pop();
    EXPECT_EQ(container->Top(), pages[1]);
    EXPECT_TRUE(container->Contains(*pages[1]));
    EXPECT_FALSE(container->Contains(*pages[0]));
}

}  // namespace
}  // namespace bluegray
