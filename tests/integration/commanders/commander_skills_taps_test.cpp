// A commander's skills as a player assigns them by taps against the local server: the commanders
// screen's skills button opens the tree with the points left; a skill's item opens the assign
// dialog, whose plus stops at the skill's maximum, and confirm sends the levels added and the
// server's push shows no point left. A locked skill shows what it requires instead of the slider.
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/ui_window_commander_skills.hpp"
#include "commanders/ui/ui_window_commanders_fullscreen.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"
#include "military/ui/ui_tree_item_listing.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace bluegray::integration {
namespace {

// Commander 7: 2 points, skill 2 at 3 of 5; skill 46 needs skill 2 at 3, skill 47 needs 2 at 5 and
// 46 at 1.
constexpr std::uint32_t kSkillsCommander = 7;

// Both ends of each exchange are checked: what the window shows and what the local server recorded
// in dev. Every test starts from the same walk through OpenTree and then picks a skill with Node.
class CommanderSkillsTapsTest : public CityTapsTest {
  protected:
    // The text table is imported before the root starts, so the windows are built with their texts
    // in place. Localization is a single shared instance, so the import outlives this fixture
    // unless the destructor clears it.
    CommanderSkillsTapsTest() {
        std::ifstream table(std::string(BLUEGRAY_SOURCE_DIR) +
                            "/devserver/fixtures/i18n/ironhollow/0.1.0.gz.csv");
        std::stringstream content;
        content << table.rdbuf();
        Localization::Instance().ImportCsv(content.str());
        MakeRoot();
        root->Start();
    }
    // Reverse order of the constructor: the game ends first, so nothing on screen is left running
    // once the texts are gone.
    ~CommanderSkillsTapsTest() override {
        EndGame();
        Localization::Instance().Clear();
    }
    // The tree of commander 7 by the bottom menu and the skills button.
    UIWindowCommanderSkills* OpenTree() {
        // Whatever window the start of the game left open is hidden first, since the tap below
        // goes to the bottom menu of the bare city.
        Screens()->HideAll();
        UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
        if (menu == nullptr || !TapWhenReady(menu->_menuButton2)) return nullptr;
        auto* screen = CurrentAs<UIWindowCommandersFullscreen>();
        if (screen == nullptr) return nullptr;
        // The description does not open on every visit, so its absence after 30 frames is no
        // failure and the walk goes on.
        if (ShowsWithinFrames("Commander Description", 30)) {
            // The current screen is the description at this point, so the path leads to its own
            // close button.
            SceneObject* close = PlayerInput::Find(Screens()->Current.Get()->Object().Path() + "/Body/Close");
            if (close == nullptr || !PlayerInput::TapIfReached(*close)) return nullptr;
        }
        // The same screen object must be back on top; with another instance the pointer used below
        // would no longer be the window on show.
        if (CurrentAs<UIWindowCommandersFullscreen>() != screen) return nullptr;
        // At most one tap per commander in the picker, so an id that never comes up ends the loop
        // instead of circling. No tap is made when 7 is already selected.
        for (std::size_t i = 0;
             i < screen->PickerIds().size() && screen->selectedCommanderId != kSkillsCommander; ++i)
            if (!TapWhenReady(screen->nextButton)) return nullptr;
        // The loop can also end without reaching 7, hence the second look at the id. Recruit and
        // skills share this button, so on a commander not yet recruited the tap would not lead to
        // the tree.
        if (screen->selectedCommanderId != kSkillsCommander || !TapWhenReady(screen->recruitSkillsButton))
            return nullptr;
        return CurrentAs<UIWindowCommanderSkills>();
    }
    // Looks again on each pass until the tree has a listing for the skill, and returns null when
    // the wait runs out. Callers keep the pointer across server pushes and read the new progress
    // from the same listing.
    military::UITreeItemListing* Node(UIWindowCommanderSkills& tree, std::int32_t skill) {
        military::UITreeItemListing* found = nullptr;
        Pump([&] {
            for (auto* node : tree.Object().GetComponentsInChildren<military::UITreeItemListing>())
                if (node->HeroSkillType == skill) found = node;
            return found != nullptr;
        });
        return found;
    }
    // A missing text gives a placeholder, so a comparison fails with a readable message instead of
    // dereferencing null.
    static std::string Label(const Weak<Text>& text) {
        return text.Get() != nullptr ? text.Get()->text : "<none>";
    }
};

TEST_F(CommanderSkillsTapsTest, TheAssignDialogRaisesASkillToItsMaximumAndConfirmSendsTheLevelsAdded) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderSkills* tree = OpenTree();
    ASSERT_NE(tree, nullptr) << Current();
    // The colour is part of the check: points left are in this green, and the 0 after confirming
    // is in red.
    EXPECT_NE(Label(tree->_skillPointsLeftLabel).find("<color=#378300>2</color>"), std::string::npos)
        << Label(tree->_skillPointsLeftLabel);
    military::UITreeItemListing* skill = Node(*tree, 2);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(Label(skill->_progressText), "3/5");
    ASSERT_TRUE(TapWhenReady(skill->_button));

    auto* dialog = CurrentAs<UIWindowCommanderAssignSkills>();
    ASSERT_NE(dialog, nullptr) << Current();
    EXPECT_EQ(Label(dialog->levelText), "Lvl. 3/5");
    // Two taps take the level from 3 to 5 and spend both points, so the skill's maximum and the
    // end of the points are reached together.
    ASSERT_TRUE(TapWhenReady(dialog->plusButton));
    ASSERT_TRUE(TapWhenReady(dialog->plusButton));
    EXPECT_FALSE(dialog->plusButton.Get()->interactable) << "the maximum, and no point left";
    ASSERT_TRUE(TapWhenReady(dialog->confirmButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.commanderHandler.useHeroSkillPoints").size() == 1; }));
    // The first "2" is the skill's id, the second the levels added (5 - 3), not the new level 5.
    // Both travel as strings.
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.commanderHandler.useHeroSkillPoints")[0]),
              R"({"skills":{"2":"2"},"commanderId":7})");
    ASSERT_TRUE(Pump([&] { return Label(skill->_progressText) == "5/5"; })) << Label(skill->_progressText);
    ASSERT_TRUE(Pump([&] {
        return Label(tree->_skillPointsLeftLabel).find("<color=#FF0000>0</color>") != std::string::npos;
    })) << Label(tree->_skillPointsLeftLabel);
    // The model is checked apart from the labels; the commander is fetched anew on each pass, and
    // a null one just means another try.
    ASSERT_TRUE(Pump([] {
        const auto commander = CommandersHandler::Instance().GetCommander(kSkillsCommander);
        return commander && commander->playerData.SkillsServerLevel[2] == 5;
    }));
}

TEST_F(CommanderSkillsTapsTest, ALockedSkillShowsItsRequirementsAndNoSlider) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderSkills* tree = OpenTree();
    ASSERT_NE(tree, nullptr) << Current();
    military::UITreeItemListing* skill = Node(*tree, 47);
    ASSERT_NE(skill, nullptr);
    // Locked is only a state of the listing: its button still takes the tap that opens the dialog.
    EXPECT_TRUE(skill->_statusLocked.Get()->ActiveSelf());
    ASSERT_TRUE(TapWhenReady(skill->_button));
    auto* dialog = CurrentAs<UIWindowCommanderAssignSkills>();
    ASSERT_NE(dialog, nullptr) << Current();
    EXPECT_TRUE(dialog->lockedArea.Get()->ActiveSelf());
    EXPECT_FALSE(dialog->sliderArea.Get()->ActiveSelf());
    EXPECT_FALSE(dialog->confirmButton.Get()->Object().ActiveSelf());
    EXPECT_TRUE(dialog->unlockToHereButton.Get()->Object().ActiveSelf());
    // One child for each requirement of 47: skill 2 at 5, which stands at 3 here, and skill 46 at
    // 1.
    EXPECT_EQ(dialog->requirementsList.Get()->Children().size(), 2u);
}

TEST_F(CommanderSkillsTapsTest, ResetSpendsTheOwnedResetItemThenBuysOneWhenNoneIsLeft) {
    ASSERT_TRUE(CityShown());
    UIWindowCommanderSkills* tree = OpenTree();
    ASSERT_NE(tree, nullptr) << Current();
    military::UITreeItemListing* skill = Node(*tree, 2);
    ASSERT_NE(skill, nullptr);
    ASSERT_EQ(Label(skill->_progressText), "3/5");
    // Reads the server's state afresh on each call. An item without an entry counts as 0, so a
    // used-up item reads the same whether its entry stays or goes.
    const auto owned = [&](const char* id) {
        const JsonObject state = dev.State();
        const JsonNode* count = state.at("items").as_object().if_contains(id);
        return count != nullptr ? count->to_number<std::int64_t>() : std::int64_t{0};
    };
    // Exactly one is needed: the first reset spends it, and the second must find none to reach the
    // offer.
    ASSERT_EQ(owned("2301"), 1);
    // The other reset item and the gold are noted as baselines, to show that the first reset
    // touches neither.
    const std::int64_t commanderResetItems = owned("2302");
    const std::int64_t gold = dev.State().at("gold").as_int64();

    // The skill reset item the player holds is spent, with no gold.
    ASSERT_TRUE(TapWhenReady(tree->_resetSkillsButton));
    auto* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(popup->okButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem")[0]),
              R"({"id":"2301","commanderId":7})");
    EXPECT_EQ(CurrentAs<UIModalGetUseItemNeeded>(), nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return Label(skill->_progressText) == "0/5"; })) << Label(skill->_progressText);
    // The 3 levels taken back and the 2 unspent points make 5. Matching the number between its
    // tags leaves the colour open.
    EXPECT_NE(Label(tree->_skillPointsLeftLabel).find(">5<"), std::string::npos)
        << Label(tree->_skillPointsLeftLabel);
    EXPECT_EQ(owned("2301"), 0);
    EXPECT_EQ(owned("2302"), commanderResetItems);
    EXPECT_EQ(dev.State().at("gold").as_int64(), gold);

    // A point assigned again, and none left: the store's is offered and bought in the same request.
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowCommanderSkills>() == tree; })) << Current();
    ASSERT_TRUE(TapWhenReady(skill->_button));
    auto* dialog = CurrentAs<UIWindowCommanderAssignSkills>();
    ASSERT_NE(dialog, nullptr) << Current();
    // One level is enough to give the second reset something to undo, seen as 1/5 going back to
    // 0/5.
    ASSERT_TRUE(TapWhenReady(dialog->plusButton));
    ASSERT_TRUE(TapWhenReady(dialog->confirmButton));
    ASSERT_TRUE(Pump([&] { return Label(skill->_progressText) == "1/5"; })) << Label(skill->_progressText);
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowCommanderSkills>() == tree; })) << Current();
    ASSERT_TRUE(TapWhenReady(tree->_resetSkillsButton));
    popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(popup->okButton));
    auto* offer = CurrentAs<UIModalGetUseItemNeeded>();
    ASSERT_NE(offer, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(offer->_okButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 2; }));
    // The request count runs from the start of the test, so the second reset is at index 1. It
    // differs from the first only by spendGold.
    EXPECT_EQ(boost::json::serialize(dev.Requests("city.cityHandler.useItem")[1]),
              R"({"id":"2301","commanderId":7,"spendGold":true})");
    ASSERT_TRUE(Pump([&] { return Label(skill->_progressText) == "0/5"; })) << Label(skill->_progressText);
    // The first reset cost nothing, so the starting gold still serves as the baseline and the
    // whole drop of 10 is the price of this one item.
    ASSERT_TRUE(Pump([&] { return dev.State().at("gold").as_int64() == gold - 10; }));
}

}  // namespace
}  // namespace bluegray::integration
