// The commander picker window and the commander description: the castle-leaders list (owned
// commanders at rest only, the current leader marked only when listed), its wrap-around and its
// report of the commander picked; the line-up list in its reversed order, holding three at most; the
// description holding
// one portrait at a time.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "commanders/commanders_fakes.hpp"
#include "commanders/commanders_module.hpp"
#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "commanders/ui/ui_window_commander_description.hpp"
#include "commanders/ui/ui_window_commander_popup.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/assets/assets.hpp"
#include "platform/scene/scene_object.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

// Six commanders: 3 and 5 equal in level and rarity, 2 rare, 6 legendary and never owned.
constexpr const char* kPickerWindowConfig = R"({"commanders": {
    "2": {"rarity": 2, "maxLevel": 20}, "3": {"rarity": 1, "maxLevel": 20},
    "4": {"rarity": 3, "maxLevel": 20}, "5": {"rarity": 1, "maxLevel": 20},
    "6": {"rarity": 4, "maxLevel": 20}, "7": {"rarity": 3, "maxLevel": 20}}})";

using Status = Commander::Status;
// Only Rest gets a commander into the castle-leaders list; the line-up list below also takes one
// in March.
constexpr Status Rest = Status::Resting, March = Status::InMarch, Captured = Status::Captured,
                 Office = Status::InOffice;

// Fixture for the windows opened over a built commanders scene. Tests set levels and statuses with
// Owned, open a window through its public opening function, and then read the window that the
// screen stack shows as current.
class CommanderPickerWindowTest : public testing::SceneTest {
  protected:
    // Reading the config is what makes the commanders, so it has to happen here, before a test
    // calls Owned. They start out unowned.
    CommanderPickerWindowTest() {
        BuildScene<CommandersModule>();
        ProvideController();
        Game::Instance().m_User = std::make_shared<User>();
        lifecycle.ConfigData.Invoke(boost::json::parse(kPickerWindowConfig));
        Steps(1);
    }
    // The user hangs on the Game singleton, which outlives the fixture, so it is taken off again
    // or the next test would start with it.
    ~CommanderPickerWindowTest() override { Game::Instance().m_User = nullptr; }
    // Levels and statuses by id; an id left out stays unowned.
    static void Owned(const std::map<std::uint32_t, std::pair<int, Status>>& commanders) {
        // The commander found is used without a null check, so an id has to be one of the config's
        // 2 to 7.
        for (const auto& [id, state] : commanders) {
            const auto commander = CommandersHandler::Instance().GetCommander(id);
            commander->playerData.Level = state.first;
            commander->playerData.CommanderStatus = state.second;
        }
    }
    // Opens the castle-leaders picker and runs five frames so that it becomes the current screen.
    // The result is null when another screen is current, which is why callers assert on it first.
    // Clearing chosen makes the recorded picks belong to this opening alone.
    UIWindowCommanderPopup* OpenPicker(std::uint32_t selectedId) {
        chosen.clear();
        OpenCastleLeaderPicker(selectedId, [this](std::uint32_t id) { chosen.push_back(id); });
        Steps(5);
        return dynamic_cast<UIWindowCommanderPopup*>(Screens()->Current.Get());
    }
    // Joins the ids in button order, so one comparison checks both who is listed and how the list
    // is sorted: "2 3 5".
    static std::string Listed(const UIWindowCommanderPopup& popup) {
        std::string text;
        for (const auto* button : popup.Buttons())
            text += (text.empty() ? "" : " ") + std::to_string(button->AttachedCommander->CommanderID);
        return text;
    }

    // The ids the picker reported through its callback, oldest first.
    std::vector<std::uint32_t> chosen;
    testing::FakeNeighbours neighbours;
    testing::ScopedSettings settings;
};

// The order goes by level from the highest, then rarity from the highest, then id from the lowest.
// In the first case all three resting commanders have level 5, so rare 2 leads and 3 comes before
// 5; in the third, level 8 puts 5 before 3. A leader who is set but not listed leaves nothing
// marked, while leader 0 falls back to the kept position, here the first button.
TEST_F(CommanderPickerWindowTest, TheCastleLeadersListHoldsOnlyRestingCommandersAndMarksAListedLeader) {
    struct Case {
        const char* what;
        std::map<std::uint32_t, std::pair<int, Status>> owned;
        std::uint32_t leader;
        const char* listed;
        std::vector<std::uint32_t> marked;
    } cases[] = {
        {"marching, captured and in office left out; equals by id",
         {{2, {5, Rest}}, {3, {5, Rest}}, {5, {5, Rest}}, {4, {9, March}}, {7, {9, Captured}}},
         3,
         "2 3 5",
         {3}},
        {"the current leader in office: nothing marked",
         {{2, {5, Rest}}, {3, {5, Rest}}, {4, {9, Office}}},
         4,
         "2 3",
         {}},
        {"no leader yet: the kept position is marked", {{3, {1, Rest}}, {5, {8, Rest}}}, 0, "5 3", {5}},
        {"nobody at rest: an empty list", {{4, {9, March}}}, 4, "", {}},
    };
    for (const Case& c : cases) {
        // The cases share one scene. Without new commanders, 5 would still rest at level 5 from
        // the first case and the second would list "2 3 5" instead of "2 3". Reading the config
        // again is needed because clearing leaves no commander for Owned to find.
        CommandersHandler::Instance().ClearCommanders();
        lifecycle.ConfigData.Invoke(boost::json::parse(kPickerWindowConfig));
        Owned(c.owned);
        UIWindowCommanderPopup* popup = OpenPicker(c.leader);
        ASSERT_NE(popup, nullptr) << c.what << ": " << CurrentScreen();
        EXPECT_EQ(Listed(*popup), c.listed) << c.what;
        EXPECT_EQ(popup->MarkedIds(), c.marked) << c.what;
        EXPECT_TRUE(chosen.empty()) << c.what << ": opening picks nobody";
        // The window is hidden before the next case, so that each case goes through a full
        // opening.
        Screens()->Hide(popup);
        Steps(5);
        EXPECT_TRUE(popup->Buttons().empty()) << c.what << ": hiding clears the buttons";
    }
}

// Levels 7, 5 and 3 give the order 3, 2, 5. Starting on 3, a step back wraps to 5, a step forward
// wraps to 3 again, and the tap on the middle button picks 2, so the callback gets 5, 3, 2.
TEST_F(CommanderPickerWindowTest, ArrowsWrapAroundAndATapReportsTheCommanderPicked) {
    Owned({{2, {5, Rest}}, {3, {7, Rest}}, {5, {3, Rest}}});
    UIWindowCommanderPopup* popup = OpenPicker(3);
    ASSERT_NE(popup, nullptr) << CurrentScreen();
    ASSERT_EQ(Listed(*popup), "3 2 5");
    popup->ScrollThroughItems(-1);  // from the first to the last
    EXPECT_EQ(chosen, std::vector<std::uint32_t>{5});
    EXPECT_EQ(popup->MarkedIds(), std::vector<std::uint32_t>{5});
    // The direction compares positions and does not wrap: 5 is selected at index 2 and 3 stands at
    // index 0, so the way is back, although one step forward would reach it too.
    EXPECT_EQ(popup->GetDirectionForItem(3), -1);
    popup->ScrollThroughItems(1);
    popup->Buttons()[1]->OnClick();
    EXPECT_EQ(chosen, (std::vector<std::uint32_t>{5, 3, 2}));
    EXPECT_EQ(popup->SelectedCommanderId, 2u);
    EXPECT_EQ(popup->SelectedCommanderIndex, 1);
    // The kept choice survives a new showing.
    Screens()->Hide(popup);
    Steps(5);
    popup = OpenPicker(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->MarkedIds(), std::vector<std::uint32_t>{2});
}

// Here the list starts with the lowest level and, at equal levels, the lowest rarity, but equal
// commanders still go by rising id: 3 and 5 are common, 2 is rare and 4 has level 9, giving 3, 5,
// 2, 4. Commander 5 is listed although it is marching.
TEST_F(CommanderPickerWindowTest, TheLineUpListsOwnedCommandersLowestFirstAndMarksTheLineUp) {
    Owned({{2, {5, Rest}}, {3, {5, Rest}}, {5, {5, March}}, {4, {9, Rest}}});
    // Commander 4 is in the line-up before the window is set up, so it takes one of the three
    // places from the start.
    CommandersHandler::Instance().GetCommander(4)->SetLineUpPosition(1);
    UIWindowCommanderPopup* popup = OpenPicker(0);
    ASSERT_NE(popup, nullptr);
    std::vector<std::pair<std::uint32_t, bool>> changes;
    auto reports = popup->onLineUpItemSelected.Subscribe(
        [&](std::uint32_t id, bool chosen) { changes.emplace_back(id, chosen); });
    // The window was opened as the castle-leaders picker; the same window is now set up anew as
    // the line-up.
    popup->SetupLineUp();
    EXPECT_EQ(popup->PopupType(), UIWindowCommanderPopup::CommanderPopupType::LineUp);
    EXPECT_FALSE(popup->_disableOverlay.Get()->ActiveSelf());
    EXPECT_EQ(Listed(*popup), "3 5 2 4");
    EXPECT_EQ(popup->MarkedIds(), std::vector<std::uint32_t>{4});
    popup->Buttons()[0]->OnClick();
    EXPECT_EQ(changes, (std::vector<std::pair<std::uint32_t, bool>>{{3, true}}));
    EXPECT_EQ(popup->MarkedIds(), (std::vector<std::uint32_t>{3, 4}));
    // A third joins; a fourth is refused with the toast and changes nothing; letting one go
    // always works, and then there is room again.
    popup->Buttons()[1]->OnClick();
    EXPECT_EQ(popup->LineUpChosen(), 3);
    // Toasts are counted from here, so that the check sees exactly one more for the refused tap.
    const std::size_t toasts = Toasts().size();
    popup->Buttons()[2]->OnClick();
    EXPECT_EQ(popup->LineUpChosen(), 3);
    EXPECT_EQ(popup->MarkedIds(), (std::vector<std::uint32_t>{3, 5, 4}));
    ASSERT_EQ(Toasts().size(), toasts + 1);
    EXPECT_EQ(Toasts().back(), " | UserProfileSaveLineUpTooMany");
    EXPECT_EQ(changes.size(), 2u);
    // The first tap lets 3 go, leaving 5 and 4; the second can then add 2, which was refused
    // before. Marked ids come in button order, not in the order of the taps.
    popup->Buttons()[0]->OnClick();
    popup->Buttons()[2]->OnClick();
    EXPECT_EQ(popup->MarkedIds(), (std::vector<std::uint32_t>{5, 2, 4}));
}

TEST_F(CommanderPickerWindowTest, TheDescriptionHoldsOnePortraitAndGivesItBackWhenHidden) {
    Owned({{2, {5, Rest}}, {3, {5, Rest}}});
    const auto two = CommandersHandler::Instance().GetCommander(2);
    const auto three = CommandersHandler::Instance().GetCommander(3);
    for (const auto& commander : {two, three}) {
        const std::string address = commander->LargeImagePath();
        // The portrait is registered under the same address that the commander reports, so the
        // window's load finds a sprite, and its name tells which portrait is shown.
        Addressables::Instance().Register<Sprite>(address, [address] {
            return std::make_shared<Sprite>(Sprite{address, "CommanderPortraits", false});
        });
    }
    // Loads are compared with this starting count, as the scene may already hold some of its own.
    const int before = Addressables::Instance().LoadsHeld();
    OpenCommanderDescription(two);
    Steps(5);
    auto* description = dynamic_cast<UIWindowCommanderDescription*>(Screens()->Current.Get());
    ASSERT_NE(description, nullptr) << CurrentScreen();
    // This copy of the handle lets the test see the release after the window has moved on to
    // another portrait.
    const AssetLoadHandle first = description->HeldPortrait();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(description->lastLoadedCommanderFullSprite, two->LargeImagePath());
    EXPECT_EQ(description->commanderFullmage.Get()->spriteName, two->LargeImagePath());
    EXPECT_EQ(description->commanderFullmage.Get()->color.a, 1);
    EXPECT_FALSE(description->loadingCircle.Get()->ActiveSelf());
    EXPECT_TRUE(description->commanderRarityGlowRare.Get()->ActiveSelf());
    EXPECT_FALSE(description->commanderRarityGlowCommon.Get()->ActiveSelf());

    // The second commander: the first portrait goes back before the second loads.
    description->Setup(three);
    // No frame runs between the refresh and the checks, so the release of the old portrait has to
    // happen within the call. The count of one above the start is then the second commander's
    // load, already begun but not yet shown.
    description->RefreshPage();
    EXPECT_TRUE(first->Released());
    EXPECT_EQ(Addressables::Instance().LoadsHeld(), before + 1);
    EXPECT_EQ(description->commanderFullmage.Get()->color.a, 0);  // under the circle until it arrives
    Steps(3);
    EXPECT_EQ(description->commanderFullmage.Get()->spriteName, three->LargeImagePath());
    EXPECT_TRUE(description->commanderRarityGlowCommon.Get()->ActiveSelf());

    // Hiding has to release the last load and forget its address; a remembered address without a
    // held portrait would no longer describe what the window has.
    Screens()->Hide(description);
    Steps(5);
    EXPECT_EQ(Addressables::Instance().LoadsHeld(), before);
    EXPECT_TRUE(description->lastLoadedCommanderFullSprite.empty());
}

}  // namespace
}  // namespace bluegray
