// The store window's own loading indicator: hidden when the window is made, shown and hidden again
// on asking, and never in the way of a tap on what lies under it.
#include "store/ui/window/ui_window_store.hpp"

#include <gtest/gtest.h>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/store_module.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

class StoreWindowTest : public testing::SceneTest {
  protected:
    StoreWindowTest() {
        BuildScene<StoreModule>();
        MakeController();
        Steps(1);
    }
};

TEST_F(StoreWindowTest, TheLoadingIndicatorShowsOnlyWhileAskedFor) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->FitScreen({1080, 1920});
    auto* window = UIWindowStore::Build(*canvas)->GetComponent<UIWindowStore>();
    Steps(1);
    SceneObject* indicator = window->_loadingIndicator.Get();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->ActiveSelf()) << "hidden when the window is made";
    ASSERT_NE(indicator->GetComponent<Image>(), nullptr);
    EXPECT_FALSE(indicator->GetComponent<Image>()->raycastTarget) << "it takes no touches";

    window->SetLoadingIndicator(true);
    EXPECT_TRUE(indicator->ActiveSelf());
    window->SetLoadingIndicator(true);
    EXPECT_TRUE(indicator->ActiveSelf()) << "asking twice keeps it shown";
    window->SetLoadingIndicator(false);
    EXPECT_FALSE(indicator->ActiveSelf());
}

}  // namespace
}  // namespace bluegray
