/*
 * Checks a watcher that shows or hides a container along with a widget's visibility. The fixture
 * wires the two together on an inactive host, so each test can arrange the starting state before
 * activation makes the first check. Later checks happen once per stepped frame, and the container
 * is written only when the status differs from the last one seen.
 */
#include "ui/widget_layer/check_widget_status.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget.hpp"

namespace bluegray {
namespace {

class CheckWidgetStatusTest : public testing::CanvasTest {
  protected:
    CheckWidgetStatusTest() {
        widgetObject_ = SceneObject::Create("Badge");
        widget_ = widgetObject_->AddComponent<WidgetSprite>();
        container_ = SceneObject::Create("Glow");
        host_ = SceneObject::Create("Watcher");
        host_->SetActive(false);
        check_ = host_->AddComponent<CheckWidgetStatus>();
        check_->widget = widget_;
        check_->container = container_;
    }
    SceneObject* widgetObject_ = nullptr;
    WidgetSprite* widget_ = nullptr;
    SceneObject* container_ = nullptr;
    SceneObject* host_ = nullptr;
    CheckWidgetStatus* check_ = nullptr;
};

TEST_F(CheckWidgetStatusTest, TheContainerFollowsTheWidgetsVisibilityFrameByFrame) {
    host_->SetActive(true);
    EXPECT_TRUE(check_->lastStatus);
    EXPECT_TRUE(container_->ActiveSelf());
    widgetObject_->SetActive(false);
    EXPECT_TRUE(container_->ActiveSelf());  // seen on the next check
    Steps(1);
    EXPECT_FALSE(container_->ActiveSelf());
    widgetObject_->SetActive(true);
    // An active widget with zero alpha counts as invisible too.
    widget_->alpha = 0;
    Steps(1);
    EXPECT_FALSE(container_->ActiveSelf());
    widget_->alpha = 1;
    Steps(1);
    EXPECT_TRUE(container_->ActiveSelf());
}

TEST_F(CheckWidgetStatusTest, DisablingStopsTheWatchAndEnablingStartsANewOne) {
    host_->SetActive(true);
    check_->SetEnabled(false);
    widgetObject_->SetActive(false);
    Steps(2);
    EXPECT_TRUE(container_->ActiveSelf());
    check_->SetEnabled(true);
    // Enabling checks at once, without waiting for a frame.
    EXPECT_FALSE(container_->ActiveSelf());
}

TEST_F(CheckWidgetStatusTest, AnUnchangedStatusLeavesTheContainerAlone) {
    widgetObject_->SetActive(false);  // invisible, as lastStatus starts
    host_->SetActive(true);
    // The status was false at the start and is still false, so there is no change to pass on and
    // the container stays as the other code left it.
    container_->SetActive(true);  // someone else shows it
    Steps(3);
    EXPECT_TRUE(container_->ActiveSelf());
}

}  // namespace
}  // namespace bluegray
