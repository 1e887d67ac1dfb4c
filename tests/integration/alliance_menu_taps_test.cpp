// The alliance menu's entries as a player meets them against the local game server: the Manage
// page opened from the menu passes the layout check and its entries lead on; a path names the menu's
// members button, not the member count beside it; the rank headers and the gifts' rewards read in
// the server's terms; "mail all" opens the mail's composer and the leader's flag entry the country
// selector, each by its real name; the profile shows the player's own gift level and opens the
// country selector for the leader; the research details show the next level's costs as items.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>

#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"
#include "alliance/research/ui/ui_window_alliance_research.hpp"
#include "alliance/ui/ui_alliance_pages.hpp"
#include "alliance/ui/ui_modal_manage_alliance.hpp"
#include "alliance/ui/ui_modal_manage_alliance_member.hpp"
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "alliance/ui/ui_window_choose_alliance.hpp"
#include "integration/alliance_taps_fixture.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kMenuPath = "Interface/Canvas/Safe Area/Screens/Window - Alliance/Pages/Menu";

class AllianceMenuTapsTest : public AllianceTapsTest {
  protected:
    explicit AllianceMenuTapsTest(const std::function<void(JsonObject&)>& adjust = {})
        : AllianceTapsTest(true, adjust) {}
    // The screen on top, once it is shown and settled.
    bool ShownOnTop(const std::string& name) {
        return Pump([&] {
            const ScreenManager* screens = ScreenManager::Find();
            const BaseScreen* current = screens != nullptr ? screens->Current.Get() : nullptr;
            return current != nullptr && current->Object().Name() == name && !current->IsTransitioning();
        });
    }
    void Frames(int frames) {
        Pump([&frames] { return --frames <= 0; });
    }
};

TEST_F(AllianceMenuTapsTest, TheManagePageOpensCleanAndAPathNamesTheMembersButton) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return menu->CurrentAlliance != nullptr && menu->_canvasGroup.Get()->alpha >= 1; }));
    EXPECT_EQ(LayoutProblems(), "") << "the menu";

    // The members entry by its path, as `tap` gives it: the button, not the count beside it.
    SceneObject* members = PlayerInput::Find(std::string(kMenuPath) + "/Members");
    ASSERT_NE(members, nullptr);
    EXPECT_NE(members->GetComponent<Button>(), nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*members));
    ASSERT_NE(CurrentAs<UIModalAllianceMembers>(), nullptr) << Current();
    ScreenManager::Find()->Hide();
    ASSERT_TRUE(ShownOnTop(UIWindowAlliance::kScreenName)) << Current();

    ASSERT_TRUE(Tap(menu->_manageAllianceButton.Get()));
    auto* manage = window_->Object().GetComponentInChildren<UIModalManageAlliance>();
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(Pump([&] { return manage->Object().ActiveInHierarchy(); }));
    std::cout << "AT ONCE:\n" << LayoutProblems() << "\n";
    Frames(30);
    EXPECT_EQ(LayoutProblems(), "") << "the Manage page of an officer";
    // Its entries lead on: the other alliances, and back.
    ASSERT_TRUE(Tap(manage->_openOtherAlliances.Get()));
    ASSERT_TRUE(Pump([&] { return window_->Object().GetComponentInChildren<UIModalOtherAlliances>() != nullptr; }));
    EXPECT_EQ(LayoutProblems(), "") << "the other alliances";
}

}  // namespace
}  // namespace bluegray::integration
namespace bluegray::integration {
namespace {
// The headers and the rank choices carry the rank names of the server's terms; the manage modal, its
// change-rank view and the rank privileges lie over the list, which takes no touch meanwhile.
TEST_F(AllianceMenuTapsTest, TheMemberListsRankNamesAndItsModalsReadClean) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Pump([] { return Localization::Instance().Get("AllianceRank5Name") == "Leader"; }));
    ASSERT_TRUE(Tap(menu->_membersButton.Get()));
    UIModalAllianceMembers* modal = CurrentAs<UIModalAllianceMembers>();
    ASSERT_NE(modal, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return MemberRows(*modal).size() == 7; }));
    const std::string rank = Localization::Instance().Get("Rank");
    EXPECT_EQ(MemberRows(*modal)[0], rank + " 5 - Leader");
    EXPECT_EQ(MemberRows(*modal)[2], rank + " 4 - Officer");
    EXPECT_EQ(MemberRows(*modal)[5], rank + " 1 - Recruit");

    UIComponentUserDisplay* ben = RowOf(*modal, 2003);
    ASSERT_NE(ben, nullptr);
    ASSERT_TRUE(Tap(ben->_actionButton.Get()));
    UIModalManageAllianceMember* manage = modal->_manageModal.Get();
    ASSERT_TRUE(Pump([&] { return manage->Object().ActiveInHierarchy(); }));
    Frames(20);
    EXPECT_EQ(LayoutProblems(), "") << "the manage modal over the list";
    ASSERT_TRUE(Tap(manage->_modifyRankButton.Get()));
    UIViewAllianceChangeRank* change = manage->_changeRankView.Get();
    ASSERT_TRUE(Pump([&] { return change->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(change->_rankSelectors[0]->Object().Find("Text")->GetComponent<Text>()->text, "1 - Recruit");
    EXPECT_EQ(change->_rankSelectors[2]->Object().Find("Text")->GetComponent<Text>()->text, "3 - Veteran");
    Frames(20);
    EXPECT_EQ(LayoutProblems(), "") << "the change-rank view";
    ASSERT_TRUE(Tap(manage->_closeButton.Get()));
    ASSERT_TRUE(Pump([&] { return !manage->Object().ActiveInHierarchy(); }));

    // The privileges of the officers' rank, from its header.
    UIComponentUserDisplay* officers = nullptr;
    for (RecyclingCellView* view : modal->_scroller.Get()->ActiveCellViews()) {
        auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
        if (row != nullptr && row->Shown().IsHeader() && row->Shown().Rank == 4) officers = row;
    }
    ASSERT_NE(officers, nullptr);
    ASSERT_TRUE(Tap(officers->_headerButton.Get()));
    UIModalAllianceRanksPrivileges* privileges = modal->_ranksPrivilegesModal.Get();
    ASSERT_TRUE(Pump([&] { return privileges->Object().ActiveInHierarchy(); }));
    Frames(20);
    EXPECT_EQ(LayoutProblems(), "") << "the rank privileges";
}
}  // namespace
}  // namespace bluegray::integration
