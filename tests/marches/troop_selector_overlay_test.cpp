// The troop selector's overlay: each state shows its own note (or none) and the selector's two
// buttons take taps only once the overlay has nothing to say.
#include <gtest/gtest.h>

#include <vector>

#include "marches/ui/ui_troop_selector_overlay.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

class TroopSelectorOverlayTest : public testing::SceneTest {
  protected:
    TroopSelectorOverlayTest() {
        BuildScene();
        Steps(1);
    }
};

TEST_F(TroopSelectorOverlayTest, EachStateShowsItsNoteAndLocksTheButtonsUntilNone) {
    SceneObject* selector = SceneObject::Create("Selector", nullptr);
    UITroopSelectorOverlay* overlay = UITroopSelectorOverlay::Build(*selector);
    auto* start = SceneObject::Create("Start", selector)->AddComponent<WidgetButton>();
    auto* autoSelect = SceneObject::Create("Auto", selector)->AddComponent<WidgetButton>();
    overlay->startMarchButton = Weak<WidgetButton>(start);
    overlay->autoSelectTroopsButton = Weak<WidgetButton>(autoSelect);
    using S = UITroopSelectorOverlay::State;
    struct Case {
        S state;
        bool shown, noTroops, noEmbassy, buttons;
    };
    // In an order that leaves each state after another, so that nothing of the last one stays.
    const std::vector<Case> cases = {
        {S::NoTroops, true, true, false, false}, {S::NoEmbassy, true, false, true, false},
        {S::None, false, false, false, true},    {S::NoEmbassy, true, false, true, false},
        {S::NoTroops, true, true, false, false},
    };
    for (const Case& c : cases) {
        overlay->SetState(c.state);
        const int at = static_cast<int>(c.state);
        EXPECT_EQ(overlay->Object().ActiveSelf(), c.shown) << at;
        EXPECT_EQ(overlay->noTroops.Get()->ActiveSelf(), c.noTroops) << at;
        EXPECT_EQ(overlay->noReinforcements.Get()->ActiveSelf(), c.noEmbassy) << at;
        EXPECT_EQ(start->isEnabled, c.buttons) << at;
        EXPECT_EQ(autoSelect->isEnabled, c.buttons) << at;
    }
    DestroyImmediate(selector);
}

}  // namespace
}  // namespace bluegray
