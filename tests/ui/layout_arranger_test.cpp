/*
 * Checks that LayoutArranger looks a layout up by title and moves its object to that layout's
 * first value, with an unknown title leaving the object in place.
 */
#include "ui/widgets/layout_arranger.hpp"

#include <gtest/gtest.h>

#include "canvas_fixture.hpp"
#include "platform/widgetkit/widget_transform.hpp"

namespace bluegray {
namespace {

class LayoutArrangerTest : public testing::CanvasTest {};

TEST_F(LayoutArrangerTest, TheFirstLayoutWithTheTitleGivesThePosition) {
    SceneObject* object = SceneObject::Create("Panel");
    auto* arranger = object->AddComponent<LayoutArranger>();
    // "Tall" stands twice: the search must stop at the first entry, so (99, 99, 99) is never
    // applied.
    arranger->Layouts = {{"Wide", {{10, 20, 0}, {}, {}, {}, {}}},
                         {"Tall", {{-5, 40, 1}, {}, {}, {}, {}}},
                         {"Tall", {{99, 99, 99}, {}, {}, {}, {}}}};
    arranger->DemoTest("Tall");
    EXPECT_EQ(WidgetTransform::Of(*object).localPosition, Vector3(-5, 40, 1));
    arranger->DemoTest("Missing");  // the caller's error: logged, the object stays
    EXPECT_EQ(WidgetTransform::Of(*object).localPosition, Vector3(-5, 40, 1));
    arranger->DemoTest("Wide");
    EXPECT_EQ(WidgetTransform::Of(*object).localPosition, Vector3(10, 20, 0));
}

}  // namespace
}  // namespace bluegray
