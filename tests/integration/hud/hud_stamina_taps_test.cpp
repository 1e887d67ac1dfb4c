// The HUD's stamina bar against the local server: a tap on the bar opens the stamina tooltip above
// it, with the recovery speed and the time to full in the titled style, not blocking the screen and
// staying open until code hides it; its "+" opens the stamina items, whose window shows the
// stamina bar with the player's 60 of 100.
#include "hud/header/stamina_bars.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "items/ui/ui_window_resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/tooltip.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

class HudStaminaTapsTest : public LoadedGameTest {
  protected:
    HudStaminaTapsTest() : LoadedGameTest(Root::Started) {}
    UIComponentStaminaBar* Bar() {
        UIComponentStaminaBar* bar = nullptr;
        Pump([&] {
            bar = FindObjectOfType<UIComponentStaminaBar>();
            return bar != nullptr && bar->_staminaValue->text == "60 / 100";
        });
        return bar;
    }
};

TEST_F(HudStaminaTapsTest, TheStaminaTooltipOpensAboveItsButtonAndStaysOpen) {
    ASSERT_TRUE(Loaded());
    UIComponentStaminaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->_staminaTooltipButton.Get(), nullptr);
    SceneObject& button = bar->_staminaTooltipButton->Object();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(button); }));

    const DisplayedTooltip* shown = nullptr;
    ASSERT_TRUE(Pump([&] {
        const TooltipManager* tooltips = TooltipManager::Instance();
        shown = tooltips != nullptr ? tooltips->Current() : nullptr;
        return shown != nullptr && shown->trigger.Get() == &button;
    }));
    const TooltipTrigger* trigger = button.GetComponent<TooltipTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->options.styleName, "CleanSimpleTitle");
    EXPECT_EQ(trigger->options.position, TooltipPosition::Above);
    EXPECT_EQ(trigger->options.alignment, TooltipAlignment::Middle);
    EXPECT_EQ(trigger->options.maxTextWidth, 300);
    EXPECT_FALSE(trigger->options.blocking);
    EXPECT_TRUE(shown->staysOpen);
    const std::string body = trigger->Parameters().at("BodyText");
    EXPECT_NE(body.find('\n'), std::string::npos) << body;

    // The closing tap of ordinary tooltips leaves it open.
    TooltipManager::Instance()->Hide();
    EXPECT_EQ(TooltipManager::Instance()->Current(), shown);
}

TEST_F(HudStaminaTapsTest, TheStaminaItemsWindowShowsTheStaminaBar) {
    ASSERT_TRUE(Loaded());
    UIComponentStaminaBar* bar = Bar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(bar->_addStaminaButton->Object()); }));
    UIWindowResources* window = nullptr;
    ASSERT_TRUE(Pump([&] {
        window = FindObjectOfType<UIWindowResources>();
        return window != nullptr && LoadedGame::CurrentScreen() == UIWindowResources::kScreenName;
    }));
    ASSERT_NE(window->_staminaHolder.Get(), nullptr);
    EXPECT_TRUE(window->_staminaHolder->ActiveInHierarchy());
    EXPECT_EQ(window->_staminaValue->text, "60 / 100");
    EXPECT_FLOAT_EQ(window->_staminaFill->fillAmount, 0.6f);
    EXPECT_EQ(SettledLayoutProblemsUnder("/" + std::string(UIWindowResources::kScreenName) + "/"), "");
}

}  // namespace
}  // namespace bluegray::integration
