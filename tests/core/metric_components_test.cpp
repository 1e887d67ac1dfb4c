/*
 * Checks the components that turn button presses, drags and pinches into metrics. LogMetricButton
 * is tested through the body it builds and its listener on the button, the others through the
 * calls that reach RecordingViewHooks, which stands in as the analytics port. Stepping the engine
 * runs Start, where listeners are attached, and lets the drag and pinch components see the
 * fingers, so a step has to come before a press or gesture.
 */
#include "core/game/metric_components.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/input/input.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/ports/analytics_port.hpp"

#include <gtest/gtest.h>
#include <boost/json/serialize.hpp>

#include <string>
#include <vector>

namespace bluegray {
namespace {

// Records the analytics' view hooks.
class RecordingViewHooks : public AnalyticsPort {
  public:
    // The object is the provider for its whole lifetime: it registers here and withdraws in the
    // destructor, so no later test reaches a destroyed recorder.
    RecordingViewHooks() { Ports::Provide<AnalyticsPort>(*this); }
    ~RecordingViewHooks() override { Ports::Withdraw<AnalyticsPort>(*this); }
    void LogActionCityView(const std::vector<std::string>& parameters) override {
        city.push_back(parameters);
    }
    void LogActionKingdomView(const std::vector<std::string>& parameters) override {
        kingdom.push_back(parameters);
    }
    std::vector<std::vector<std::string>> city;
    std::vector<std::vector<std::string>> kingdom;
};

class MetricComponentsTest : public ::testing::Test {
  protected:
    // Declared first because device_ refers into it. Members are destroyed in reverse order, so
    // hooks_ withdraws from the port while the engine still exists.
    Engine engine_;
    InputDevice& device_ = engine_.Input();
    RecordingViewHooks hooks_;
};

TEST_F(MetricComponentsTest, AMetricButtonSendsItsParameterTheLocationBothOrNoBodyAtAll) {
    struct Case {
        bool hasParams;
        bool useLocation;
        const char* body;  // "" for none (a null body)
    };
    // Without a game controller the city view is not active: the location is "map".
    const Case cases[] = {
        {false, false, ""},
        {true, false, R"({"tab":"store"})"},
        {false, true, R"({"location":"map"})"},
        {true, true, R"({"tab":"store","location":"map"})"},
    };
    for (const Case& c : cases) {
        SceneObject* object = SceneObject::Create("Button");
        auto* metric = object->AddComponent<LogMetricButton>();
        metric->_route = "tapOnStoreButton";
        metric->_hasParams = c.hasParams;
        metric->_useLocation = c.useLocation;
        metric->_params = {"tab", "store"};
        // Parameters may hold nothing, which the comparison below turns into "". The pair {"tab",
        // "store"} becomes one key and its value. The comparison is on serialized text, so tab has
        // to come before location when both are sent.
        const auto parameters = metric->Parameters();
        EXPECT_EQ(parameters ? boost::json::serialize(*parameters) : std::string(), c.body)
            << c.hasParams << c.useLocation;
        DestroyImmediate(object);
    }
}

TEST_F(MetricComponentsTest, AMetricButtonHooksTheButtonOnItsObjectOnlyAndLeavesItWhenDestroyed) {
    SceneObject* object = SceneObject::Create("Button");
    Button* button = object->AddComponent<Button>();
    object->AddComponent<LogMetricButton>()->_route = "tapOnItemsButton";
    // An object without a Button, to show that Start gets through when there is nothing to attach
    // to.
    SceneObject* bare = SceneObject::Create("No Button");
    bare->AddComponent<LogMetricButton>()->_route = "tapOnItemsButton";
    engine_.Step(0.016);  // Start
    EXPECT_EQ(button->onClick.RuntimeCount(), 1u);
    button->Press();  // no game controller here: nothing is sent, nothing fails
    DestroyImmediate(bare);
    // Only the metric component goes and the button stays, so a count of 0 proves that the
    // component removed its own listener.
    DestroyImmediate(object->GetComponent<LogMetricButton>());
    EXPECT_EQ(button->onClick.RuntimeCount(), 0u);
    DestroyImmediate(object);
}

TEST_F(MetricComponentsTest, ATilePressNamesTheBuildingOnItOrEmpty) {
    struct Case {
        const char* action;
        const char* building;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Tile Pressed Rural", "", {"Tile Pressed Rural", "empty"}},
        {"Tile Pressed Urban", "barracks", {"Tile Pressed Urban", "barracks"}},
        {"Open Castle", "castle", {"Open Castle", "kept"}},  // other actions keep their second parameter
    };
    for (const Case& c : cases) {
        SceneObject* object = SceneObject::Create("Tile");
        Button* button = object->AddComponent<Button>();
        auto* metric = object->AddComponent<MetricsButton>();
        metric->actionName = c.action;
        // The first entry is replaced by the action name on a press. The second becomes the
        // building for the tile actions, or "empty" when the building is "", and stays "kept" for
        // Open Castle.
        metric->Parameters = {"", "kept"};
        metric->buildingType = [building = std::string(c.building)] { return building; };
        engine_.Step(0.016);
        // Removes the previous case's call, so that the size of 1 below belongs to this press
        // alone.
        hooks_.city.clear();
        button->Press();
        ASSERT_EQ(hooks_.city.size(), 1u) << c.action;
        EXPECT_EQ(hooks_.city.front(), c.expected) << c.action;
        DestroyImmediate(object);
    }
}

TEST_F(MetricComponentsTest, TheKingdomsDragAndPinchReachTheirHookOncePerTouchSequenceWhileItIsShown) {
    bool kingdomShown = true;
    SceneObject* object = SceneObject::Create("Container");
    auto* drag = object->AddComponent<MetricsDrag>();
    drag->m_Type = DragView::Kingdom;
    // Captures the local by reference, so changing the variable later switches the drag and the
    // pinch together.
    drag->kingdomShown = [&] { return kingdomShown; };
    auto* pinch = object->AddComponent<MetricsPinch>();
    pinch->m_Type = PinchView::Kingdom;
    pinch->kingdomShown = [&] { return kingdomShown; };

    engine_.Step(0.016);  // nothing down: both arm
    device_.SetFinger(1, {100, 100});
    engine_.Step(0.016);
    drag->OnDragBegan();
    drag->OnDragBegan();  // the same touch: disarmed
    device_.SetFinger(2, {300, 300});
    engine_.Step(0.016);  // two fingers: the pinch starts
    engine_.Step(0.016);  // still pinching: disarmed
    EXPECT_EQ(hooks_.kingdom, (std::vector<std::vector<std::string>>{{"Drag"}, {"Zoom"}}));

    device_.LiftAllFingers();
    // Two steps with no finger down come before the next gesture, which then counts as a new touch
    // sequence. The third recorded call is its drag.
    engine_.Step(0.016);
    engine_.Step(0.016);  // nothing down: armed again
    drag->OnDragBegan();
    EXPECT_EQ(hooks_.kingdom.size(), 3u);

    // The city shown, or another view type: nothing.
    device_.LiftAllFingers();
    engine_.Step(0.016);
    engine_.Step(0.016);
    kingdomShown = false;
    drag->OnDragBegan();
    device_.SetFinger(1, {100, 100});
    device_.SetFinger(2, {300, 300});
    engine_.Step(0.016);
    // Set back to true before the type changes to City, so the last drag meets a shown kingdom but
    // belongs to another view. The count must still be 3.
    kingdomShown = true;
    drag->m_Type = DragView::City;
    drag->OnDragBegan();
    EXPECT_EQ(hooks_.kingdom.size(), 3u);
    DestroyImmediate(object);
}

}  // namespace
}  // namespace bluegray
