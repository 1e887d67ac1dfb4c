// The march menu as a player opens it from the HUD against the local server, in worlds whose player
// has little or nothing out: with one march out the HUD's button counts it and its tap opens the menu
// on that march; once the march's countdown has run out on the device (the server still holds it, so
// the HUD still counts it) its entry leaves the list and the menu says "No marches under way" instead
// of standing as an empty window. With nothing out at all the HUD offers no march menu.
#include "core/game/game_manager.hpp"
#include "hud/marches/ui_component_march_buttons.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "marches/ui/ui_window_march_menu.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace bluegray::integration {
namespace {

constexpr const char* kMenuButton = "Interface/Main UI/March Menu Button";

// The fixture world with the player's marches and gatherings of `variant`: a fragment of the login's
// player data, merged over the fixture's for this test's logins.
class MarchMenuTapsTest : public CityTapsTest {
  protected:
    explicit MarchMenuTapsTest(std::string_view variant)
        : variant_(std::string("scenarios/") + std::string(variant), FragmentName()) {
        MakeRoot();
        root->Start();
    }
    // The fragment's name in the server's folder of login fragments, which is made for it.
    static std::string FragmentName() {
        std::filesystem::create_directories(std::filesystem::path(DevServer::StateDir()) / "fixtures" /
                                            "initGame.d");
        return "initGame.d/march-menu-variant.json";
    }
    static UIComponentMarchMenuButton* HudButton() { return UIComponentMarchMenuButton::Find(); }
    static Text* HudCount() {
        SceneObject* button = PlayerInput::Find(std::string(kMenuButton));
        SceneObject* label = button != nullptr ? button->Find("Label") : nullptr;
        return label != nullptr ? label->GetComponent<Text>() : nullptr;
    }
    static SceneObject* EmptyText(UIWindowMarchMenu& menu) { return menu.noMarchesText.Get(); }

    ScopedFixtureFile variant_;
};

class OneMarchOutTapsTest : public MarchMenuTapsTest {
  protected:
    OneMarchOutTapsTest() : MarchMenuTapsTest("march-menu-one-march.json") {}
};

class NothingOutTapsTest : public MarchMenuTapsTest {
  protected:
    NothingOutTapsTest() : MarchMenuTapsTest("march-menu-nothing-out.json") {}
};

TEST_F(OneMarchOutTapsTest, TheMenuSaysNoMarchesUnderWayOnceItsLastMarchHasLeftTheList) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return HudButton() != nullptr && HudButton()->IsShown(); }));
    ASSERT_NE(HudCount(), nullptr);
    EXPECT_EQ(HudCount()->text.substr(0, 4), "1 / ") << HudCount()->text;

    // The device's clock stands still from here, so that the march's countdown ends when the test
    // moves it and not before.
    ScopedTestClock clock(Clock::UtcNow());
    SceneObject* button = PlayerInput::Find(kMenuButton);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(*button); }));
    auto* menu = CurrentAs<UIWindowMarchMenu>();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_EQ(menu->Entries().size(), 1u);
    EXPECT_EQ(menu->Entries().front()->m_Id, 501u);
    ASSERT_NE(EmptyText(*menu), nullptr);
    EXPECT_FALSE(EmptyText(*menu)->ActiveInHierarchy()) << "hidden while a march is listed";

    // Past the march's end on the device: its entry goes, and the menu, still open, says so.
    clock.Advance(std::chrono::duration_cast<Clock::Ticks>(std::chrono::seconds(125)));
    ASSERT_TRUE(Pump([&] { return menu->Entries().empty(); })) << menu->Entries().size();
    EXPECT_EQ(Screens()->Current.Get(), menu) << Current();
    EXPECT_TRUE(EmptyText(*menu)->ActiveInHierarchy());
    const Text* none = EmptyText(*menu)->GetComponent<Text>();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text, "No marches under way");
    EXPECT_EQ(SettledLayoutProblemsUnder("/" + std::string(UIWindowMarchMenu::kScreenName) + "/"), "");
}

TEST_F(NothingOutTapsTest, TheHudOffersNoMarchMenu) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return HudButton() != nullptr; }));
    // The pushes after the login have come; the button stays put away.
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 25; }));
    EXPECT_FALSE(HudButton()->IsShown());
    SceneObject* button = PlayerInput::Find(kMenuButton);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(PlayerInput::TapIfReached(*button));
    EXPECT_TRUE(GameManager::Instance()->PlayerMarchesInfo().empty());
}

}  // namespace
}  // namespace bluegray::integration
