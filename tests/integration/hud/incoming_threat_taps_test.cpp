// The HUD's incoming-march warning against the local server, with the player in alliance 77: a
// rival's rally aimed at the player's own castle lights the incoming-marches button and the red
// frame around the screen, and a tap on the button opens the watchtower's building window; a
// rival's rally aimed at an ally, which the alliance's defensive rallies list too, leaves both off.
#include "core/game/game_manager.hpp"
#include "hud/marches/ui_component_march_buttons.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/main_ui_view.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

class IncomingThreatTapsTest : public CityTapsTest {
  protected:
    void Start() {
        dev.Reset();
        MakeRoot();
        root->Start();
    }
    static SceneObject* HudPart(const std::string& name) {
        MainUIView* hud = MainUIView::Find();
        return hud != nullptr ? hud->Object().Find(name) : nullptr;
    }
    static bool ButtonShown() {
        const UIComponentIncomingMarchesButton* button = UIComponentIncomingMarchesButton::Find();
        return button != nullptr && button->IsShown();
    }
    static bool FrameShown() {
        const SceneObject* frame = HudPart("Incoming Marches Frame");
        return frame != nullptr && frame->ActiveSelf();
    }
    // The rallies have come and every subscriber of their event has run.
    bool RalliesIn(std::uint64_t owner) {
        if (!Pump([owner] { return Game::Instance().DefensiveRallies().contains(owner); })) return false;
        int frames = 0;
        return Pump([&frames] { return ++frames > 10; });
    }

    ScopedFixtureFile member_{"initGame-alliance.json", "initGame-alliance.json"};
};

class RallyOnPlayerTest : public IncomingThreatTapsTest {
  protected:
    RallyOnPlayerTest() { Start(); }
    ScopedFixtureFile rallies_{"rallies-world.json", "rallies.json"};
};

class RallyOnAllyTest : public IncomingThreatTapsTest {
  protected:
    RallyOnAllyTest() { Start(); }
    ScopedFixtureFile rallies_{"rallies-on-ally.json", "rallies.json"};
};

TEST_F(RallyOnPlayerTest, ARallyOnTheCastleLightsTheWarningAndItsButtonOpensTheWatchtower) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(RalliesIn(3002));
    ASSERT_TRUE(Pump([] { return ButtonShown() && FrameShown(); }));
    EXPECT_EQ(IncomingMarchIcon(), "watchtower_offensive_rally_icon");

    SceneObject* button = HudPart("Incoming Marches Button");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(OnTop(*button)) << Topmost(*button);
    ASSERT_TRUE(PlayerInput::Tap(*button));
    EXPECT_TRUE(Showing(UIComponentIncomingMarchesButton::kBuildingDetailsScreen)) << Current();
}

TEST_F(RallyOnAllyTest, ARallyOnAnAllyLeavesTheWarningOff) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(RalliesIn(3002));
    EXPECT_EQ(Game::Instance().DefensiveRallies().at(3002)->Target->ID, 2001u);
    EXPECT_TRUE(GameManager::Instance()->PlayerIncomingMarches().empty());
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(FrameShown());
}

}  // namespace
}  // namespace bluegray::integration
