// The commanders screen as a player reaches it by taps against the local server: the bottom menu's
// commanders button opens it on the first owned commander (its description opening once, as the
// commander was never seen); the arrows step through every commander of the game with wrap-around;
// Recruit on the summonable commander sends the recruitment, the server's push shows it owned and
// its description opens; the level's plus opens the upgrade window.
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city_taps_fixture.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/scale_button.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

// The fixture world: commanders 7, 8 and 12 owned (12 marching), 10 summonable with its parts.
constexpr std::uint32_t kSummonable = 10;

class CommandersTapsTest : public CityTapsTest {
  protected:
    CommandersTapsTest() {
        // The server's term table, as the game shows the buttons' texts.
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    ~CommandersTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    ::testing::AssertionResult TapWhenReady(const Weak<Button>& weak) {
        const Button* button = weak.Get();
        if (button == nullptr) return ::testing::AssertionFailure() << "no button";
        if (!Pump([&] { return button->Object().ActiveInHierarchy() && button->interactable; }))
            return ::testing::AssertionFailure() << button->Object().Path() << " never took touches";
        if (!OnTop(button->Object()) || !PlayerInput::Tap(button->Object()))
            return ::testing::AssertionFailure()
                   << "on top of " << button->Object().Path() << ": " << Topmost(button->Object());
        return ::testing::AssertionSuccess();
    }
    // The bottom menu's commanders button opens the screen; the description that opens over it for
    // an unseen commander is closed with its button.
    UIWindowCommandersFullscreen* OpenByTaps() {
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2)) return nullptr;
        return CurrentAs<UIWindowCommandersFullscreen>();
    }
    bool CloseDescription() {
        if (!Showing("Commander Description")) return false;
        SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
        return close != nullptr && PlayerInput::Tap(*close) && Pump([] {
                   return dynamic_cast<UIWindowCommandersFullscreen*>(Screens()->Current.Get()) != nullptr;
               });
    }
    static std::string Label(const Weak<Text>& text) {
        return text.Get() != nullptr ? text.Get()->text : "<none>";
    }
};

TEST_F(CommandersTapsTest, TheArrowsStepThroughEveryCommanderAndRecruitMakesTheSummonableOneOwned) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    // Opened on the first owned commander, never seen: its description follows.
    const std::uint32_t first = CommandersHandler::Instance().GetFirstUnlockedCommanderId();
    EXPECT_EQ(screen->selectedCommanderId, first);
    EXPECT_TRUE(screen->selectedCommanderSummoned);
    ASSERT_TRUE(CloseDescription()) << Current();
    EXPECT_EQ(CommandersHandler::Instance().SelectedCommanderID(), first);

    // The arrows reach every commander and come back round.
    std::set<std::uint32_t> seen{screen->selectedCommanderId};
    const std::size_t all = screen->PickerIds().size();
    ASSERT_EQ(all, CommandersHandler::Instance().commanders.size());
    for (std::size_t i = 0; i < all; ++i) {
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
        seen.insert(screen->selectedCommanderId);
    }
    EXPECT_EQ(seen.size(), all);
    EXPECT_EQ(screen->selectedCommanderId, first);
    ASSERT_TRUE(TapWhenReady(screen->previousButton));
    EXPECT_NE(screen->selectedCommanderId, first);

    // Step to the summonable commander: Recruit, normal look.
    for (std::size_t i = 0; i < all && screen->selectedCommanderId != kSummonable; ++i)
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
    ASSERT_EQ(screen->selectedCommanderId, kSummonable);
    EXPECT_TRUE(screen->selectedCommaderSummonable);
    EXPECT_EQ(Label(screen->recruitSkillsButtonLabel), "Recruit");
    ASSERT_TRUE(TapWhenReady(screen->recruitSkillsButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.commanderHandler.create").size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.commanderHandler.create")[0]),
              R"({"commanderId":10,"talent":1})");
    // The server's push shows it owned, and the accepted recruitment opens its description.
    ASSERT_TRUE(Pump([&] { return screen->selectedCommanderSummoned; }));
    EXPECT_EQ(screen->selectedCommanderId, kSummonable);
    EXPECT_EQ(Label(screen->recruitSkillsButtonLabel), "Skills");
    EXPECT_EQ(Label(screen->currentLevelLabel).rfind("Level 1/", 0), 0u) << Label(screen->currentLevelLabel);
    ASSERT_TRUE(CloseDescription()) << Current();

    // The level's plus opens the upgrade window.
    ASSERT_TRUE(TapWhenReady(screen->addXPButton));
    EXPECT_TRUE(Showing("Window - Commander Upgrade")) << Current();
}

TEST_F(CommandersTapsTest, AMarchingCommanderRefusesUnequipAllAndTheScreenReopensOnTheLastOne) {
    ASSERT_TRUE(CityShown());
    UIWindowCommandersFullscreen* screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    ASSERT_TRUE(CloseDescription()) << Current();
    constexpr std::uint32_t kMarching = 12;
    for (std::size_t i = 0; i < screen->PickerIds().size() && screen->selectedCommanderId != kMarching; ++i)
        ASSERT_TRUE(TapWhenReady(screen->nextButton));
    ASSERT_EQ(screen->selectedCommanderId, kMarching);
    ASSERT_TRUE(TapWhenReady(screen->unequipAllButton));
    EXPECT_TRUE(dev.Requests("city.heroHandler.unequipAll").empty());
    ASSERT_TRUE(TapWhenReady(screen->closeButton));
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; }));

    // Seen by now: the screen opens again on the commander shown last.
    screen = OpenByTaps();
    ASSERT_NE(screen, nullptr) << Current();
    EXPECT_EQ(screen->selectedCommanderId, kMarching);
    // No description follows: after its two frames the screen is still on top.
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 5; }));
    EXPECT_EQ(Current(), UIWindowCommandersFullscreen::kScreenName);
}

}  // namespace
}  // namespace bluegray::integration
