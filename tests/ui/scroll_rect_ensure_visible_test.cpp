#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "canvas_fixture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// A 400 x 400 vertical list whose 400 x 2000 content starts centred (position 0.5).
class EnsureVisibleTest : public testing::CanvasTest {
  protected:
    EnsureVisibleTest() {
        SceneObject* holder = MakeRect("Holder", canvas_, {400, 400});
        holder->SetActive(false);  // as built from a template: fields set before waking
        scrollObject_ = holder;
        SceneObject* viewport = MakeRect("Viewport", holder, {400, 400});
        SceneObject* content = MakeRect("Content", viewport, {400, 2000});
        content_ = content->GetComponent<RectTransform>();
        scroll_ = holder->AddComponent<ScrollRect>();
        scroll_->content = Weak<RectTransform>(content_);
        scroll_->viewport = Weak<RectTransform>(viewport->GetComponent<RectTransform>());
        ensure_ = holder->AddComponent<ScrollRectEnsureVisible>();
        holder->SetActive(true);
    }
    RectTransform* Item(Vector2 at) {
        return MakeRect("Item", &content_->Object(), {300, 100}, at)->GetComponent<RectTransform>();
    }

    SceneObject* scrollObject_ = nullptr;
    RectTransform* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    ScrollRectEnsureVisible* ensure_ = nullptr;
};

TEST_F(EnsureVisibleTest, TheStepBringsTheItemToTheViewportCentre) {
    const struct {
        float itemY;
        float expected;
    } cases[] = {
        {0, 0.5f},                    // already centred: no step
        {600, 0.875f},                // 600 px to go over 1600 px of overhang
        {-600, 0.125f}, {900, 1.0f},  // beyond the end: held at the end
        {-1000, 0.0f},
    };
    ASSERT_NEAR(scroll_->verticalNormalizedPosition(), 0.5f, 1e-5);
    for (const auto& c : cases) {
        const Vector2 to = ensure_->CenteredPosition(*Item({0, c.itemY}));
        EXPECT_NEAR(to.y, c.expected, 1e-5) << c.itemY;
    }
}

// Without a viewport set, items come to the centre of the first mask below the scroll view
// (inactive ones included), else of the first rectangular mask, else of the viewport.
TEST_F(EnsureVisibleTest, TheMaskBelowTheScrollViewIsTheViewportFound) {
    struct Case {
        bool mask, rectMask;
        const char* expected;
    } cases[] = {{true, true, "Mask"}, {false, true, "Rect Mask"}, {false, false, "Viewport"}};
    for (const auto& c : cases) {
        SceneObject* holder = SceneObject::Create("Holder");
        holder->AddComponent<RectTransform>();
        holder->SetActive(false);
        SceneObject* viewport = SceneObject::Create("Viewport", holder);
        viewport->AddComponent<RectTransform>();
        SceneObject* frame = SceneObject::Create("Rect Mask", holder);
        frame->AddComponent<RectTransform>();
        if (c.rectMask) frame->AddComponent<RectMask2D>();
        SceneObject* masked = SceneObject::Create("Mask", frame);
        masked->AddComponent<RectTransform>();
        masked->SetActive(false);
        if (c.mask) masked->AddComponent<Mask>();
        auto* scroll = holder->AddComponent<ScrollRect>();
        scroll->viewport = Weak<RectTransform>(viewport->GetComponent<RectTransform>());
        auto* ensure = holder->AddComponent<ScrollRectEnsureVisible>();
        holder->SetActive(true);
        ASSERT_NE(ensure->maskTransform.Get(), nullptr) << c.expected;
        EXPECT_EQ(ensure->maskTransform->Object().Name(), c.expected);
        Destroy(holder);
    }
}

TEST_F(EnsureVisibleTest, AnAxisWithoutOverhangIsLeftAloneInsteadOfBecomingNaN) {
    // The content is exactly as wide as the view: the horizontal step would divide by zero.
    const Vector2 to = ensure_->CenteredPosition(*Item({100, 600}));
    EXPECT_FALSE(std::isnan(to.x));
    EXPECT_EQ(to.x, scroll_->horizontalNormalizedPosition());
    EXPECT_NEAR(to.y, 0.875f, 1e-5);
}

TEST_F(EnsureVisibleTest, AnAxisThatDoesNotScrollKeepsItsPosition) {
    content_->sizeDelta = {1200, 2000};
    scroll_->SetNormalizedPosition({0.5f, 0.5f});
    scroll_->horizontal = false;
    const Vector2 to = ensure_->CenteredPosition(*Item({300, 600}));
    EXPECT_NEAR(to.x, 0.5f, 1e-5);
    EXPECT_NEAR(to.y, 0.875f, 1e-5);
}

TEST_F(EnsureVisibleTest, CenterOnItemTweensOverTheDurationWithAnEaseInOut) {
    RectTransform* item = Item({0, 600});
    ensure_->CenterOnItem(item);
    Steps(1, 0.25);  // half way: an ease-in-out is at half the change
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.6875f, 1e-3);
    Steps(2, 0.25);
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.875f, 1e-4);
    // The item's centre is now the viewport's centre.
    const auto corners = item->GetWorldCorners();
    EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 960.0f, 1e-2);
}

}  // namespace
}  // namespace bluegray
