// The page-and-modal navigator's stack: pushes and pops in order, done a frame later, a page
// switched off elsewhere leaving the stack, a page pushed again coming to the top; with the
// animation, fades (and, for modals, a growth) in real time that the tasks wait for.
#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/loop/task.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/page_container.hpp"
#include "platform/widgets/rect_transform.hpp"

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

// Steps the engine by `seconds` of real time in frames of 0.05 s.
void StepFor(Engine& engine, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) engine.Step(0.05);
}

TEST_F(PageContainerTest, AnimatedPushesAndPopsFadeInRealTimeAndAPageGoingOutTakesNoTaps) {
    // The trail stops the game's clock while its pages show: the fades run on real time.
    engine_.SetTimeScale(0);
    SceneObject& map = *pages[0];
    Task<void> pushed = container->Push(map, /*playAnimation=*/true);
    const CanvasGroup* group = map.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(map.ActiveSelf());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(group->interactable) << "a page coming in takes taps at once";
    StepFor(engine_, PageContainer::TransitionSeconds / 2);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_FALSE(pushed.IsCompleted());
    StepFor(engine_, PageContainer::TransitionSeconds);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(pushed.IsCompleted());

    // The pop leaves the stack at once; the page stays on until its fade has played, then is whole
    // again for its next showing. Nobody waits for this task: the pop still ends.
    (void)container->Pop(/*playAnimation=*/true);
    EXPECT_EQ(container->Count(), 0u);
    EXPECT_TRUE(map.ActiveSelf());
    EXPECT_FALSE(group->interactable) << "a page going out takes no taps";
    StepFor(engine_, PageContainer::TransitionSeconds + 0.1);
    EXPECT_FALSE(map.ActiveSelf());
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
}

TEST_F(PageContainerTest, APagePushedAgainWhileFadingOutFadesBackInAndStaysOn) {
    SceneObject& map = *pages[0];
    (void)container->Push(map);
    engine_.Step(0.02);
    Task<void> popped = container->Pop(/*playAnimation=*/true);
    StepFor(engine_, 0.1);
    Task<void> pushed = container->Push(map, /*playAnimation=*/true);
    engine_.Step(0.02);
    EXPECT_TRUE(popped.IsCompleted()) << "the pop's fade was taken over";
    StepFor(engine_, PageContainer::TransitionSeconds + 0.1);
    EXPECT_TRUE(pushed.IsCompleted());
    EXPECT_TRUE(map.ActiveSelf());
    EXPECT_EQ(container->Top(), &map);
    EXPECT_EQ(map.GetComponent<CanvasGroup>()->alpha, 1.0f);
}

TEST_F(PageContainerTest, AModalGrowsInAndShrinksOutWhileAPageOnlyFades) {
    auto* modals = SceneObject::Create("Modals")->AddComponent<ModalContainer>();
    SceneObject* modal = SceneObject::Create("Rewards", &modals->Object());
    RectTransform* rect = modal->AddComponent<RectTransform>();
    modal->SetActive(false);
    (void)modals->Push(*modal, /*playAnimation=*/true);
    EXPECT_FLOAT_EQ(rect->localScale.x, PageContainer::ModalStartScale);
    StepFor(engine_, PageContainer::TransitionSeconds + 0.1);
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f);
    (void)modals->Pop(/*playAnimation=*/true);
    StepFor(engine_, PageContainer::TransitionSeconds / 2);
    EXPECT_LT(rect->localScale.x, 1.0f);
    StepFor(engine_, PageContainer::TransitionSeconds);
    EXPECT_FALSE(modal->ActiveSelf());
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f) << "whole for its next showing";

    RectTransform* page = pages[1]->AddComponent<RectTransform>();
    (void)container->Push(*pages[1], /*playAnimation=*/true);
    EXPECT_FLOAT_EQ(page->localScale.x, 1.0f);
}

}  // namespace
}  // namespace bluegray
