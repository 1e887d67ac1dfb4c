// The alliance menu's entries as a player meets them against the local game server: the Manage
// page opened from the menu passes the layout check and its entries lead on; a path names the menu's
// members button, not the member count beside it; the rank headers and the gifts' rewards read in
// the server's terms; "mail all" opens the mail's composer and the leader's flag entry the country
// selector, each by its real name; the profile shows the player's own gift level and opens the
// country selector for the leader; the research details show the next level's costs as items.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iostream>
#include <string>

#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "alliance/research/ui/ui_modal_alliance_research_details.hpp"
#include "alliance/research/ui/ui_window_alliance_research.hpp"
#include "alliance/ui/ui_alliance_pages.hpp"
#include "alliance/ui/ui_modal_manage_alliance.hpp"
#include "alliance/ui/ui_modal_manage_alliance_member.hpp"
#include "alliance/ui/ui_window_alliance_profile.hpp"
#include "alliance/ui/ui_window_choose_alliance.hpp"
#include "integration/alliance/alliance_taps_fixture.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/tooltip.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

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
    ASSERT_TRUE(
        Pump([&] { return menu->CurrentAlliance != nullptr && menu->_canvasGroup.Get()->alpha >= 1; }));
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
    Frames(30);
    EXPECT_EQ(LayoutProblems(), "") << "the Manage page of an officer";
    // Its entries lead on: the other alliances, and back.
    ASSERT_TRUE(Tap(manage->_openOtherAlliances.Get()));
    ASSERT_TRUE(
        Pump([&] { return window_->Object().GetComponentInChildren<UIModalOtherAlliances>() != nullptr; }));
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
// "Mail all" opens the mail's composer by its real name (the mail is not built: its placeholder); the
// gifts page shows a collected gift's reward in the server's terms.
TEST_F(AllianceMenuTapsTest, MailAllOpensTheComposerAndTheGiftsShowTheirRewardsInTheTerms) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Pump([] { return Localization::Instance().Get("AlliancePoints") == "Alliance points"; }));
    ASSERT_TRUE(Tap(menu->_allianceGiftsButton.Get()));
    auto* gifts = window_->Object().GetComponentInChildren<UIModalAllianceGifts>();
    ASSERT_NE(gifts, nullptr);
    UIComponentAllianceGift* collected = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (RecyclingCellView* view : gifts->_scroller.Get()->ActiveCellViews())
            if (auto* row = dynamic_cast<UIComponentAllianceGift*>(view);
                row && row->_allianceGift && row->_allianceGift->ID == 503)
                collected = row;
        return collected != nullptr;
    }));
    EXPECT_EQ(collected->_giftStatus.Get()->text, "<color=#008C00>20 Alliance points</color>");
    ASSERT_TRUE(Tap(gifts->_closeButton.Get()));
    ASSERT_TRUE(Pump([&] { return !gifts->Object().ActiveInHierarchy(); }));

    ASSERT_TRUE(Tap(menu->_allianceMessageAllButton.Get()));
    EXPECT_TRUE(ShownOnTop(AllianceMailPort::kComposeMailScreen)) << Current();
}

// The next level's costs of a research with all its points: one item per resource with its picture,
// the need in green where the storage holds it, and its tooltip; the officer starts the research
// and the running research counts down each second.
TEST_F(AllianceMenuTapsTest, TheResearchCostsAreItemsAndTheStartedResearchCountsDown) {
    using alliance_research::UIModalAllianceResearchDetails;
    using alliance_research::UIWindowAllianceResearch;
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_researchButton.Get()));
    UIWindowAllianceResearch* window = CurrentAs<UIWindowAllianceResearch>();
    ASSERT_NE(window, nullptr) << Current();
    SceneObject* node = window->_economyTree.Get()->Find("Research");
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->Find("Icon")->GetComponent<Image>()->spriteName.empty()) << "the node's picture";
    ASSERT_TRUE(Tap(node->GetComponent<Button>()));
    UIModalAllianceResearchDetails* modal = CurrentAs<UIModalAllianceResearchDetails>();
    ASSERT_NE(modal, nullptr) << Current();
    EXPECT_FALSE(modal->_researchIcon.Get()->spriteName.empty());
    auto* panel = modal->ResearchDonate();
    ASSERT_TRUE(Pump([&] { return panel->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(Tap(panel->_donateResourcesButton.Get()));
    ASSERT_TRUE(Pump([&] { return modal->_resourcesArea.Get()->ActiveInHierarchy(); }));
    Frames(20);
    const auto costs = modal->CostItems();
    ASSERT_FALSE(costs.empty());
    for (const auto* item : costs) {
        EXPECT_TRUE(item->HasEnough) << item->Object().Name();
        EXPECT_TRUE(item->_amount.Get()->text.starts_with("<color=#008C00>")) << item->_amount.Get()->text;
        EXPECT_FALSE(item->_icon.Get()->spriteName.empty()) << item->Object().Name();
    }
    EXPECT_EQ(LayoutProblems(), "") << "the costs";
    ASSERT_TRUE(PlayerInput::Tap(costs.front()->Object()));
    ASSERT_TRUE(Pump([] { return TooltipManager::Instance() && TooltipManager::Instance()->Current(); }));
    TooltipManager::Instance()->HideAll();

    ASSERT_TRUE(Tap(modal->_researchButton.Get()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.allianceHandler.startResearch").empty(); }));
    ASSERT_TRUE(
        Pump([&] { return modal->_inProgressArea.Get()->ActiveInHierarchy() && modal->TimeLeft() > 0; }));
    const std::string first = modal->_inProgressText.Get()->text;
    EXPECT_TRUE(first.starts_with(Localization::Instance().Get("AllianceResearchInProgress") + ": <br> <b>"))
        << first;
    ASSERT_TRUE(Pump([&] { return modal->_inProgressText.Get()->text != first; })) << "the countdown ticks";
}
// The leader of the alliance.
class AllianceLeaderTapsTest : public AllianceMenuTapsTest {
  protected:
    AllianceLeaderTapsTest()
        : AllianceMenuTapsTest([](JsonObject& fixture) { fixture["user"].as_object()["allianceRank"] = 5; }) {
    }
};

// The menu's flag button shows the alliance's flag; the leader's flag entry of the menu and the
// profile's flag button open the country selector by its real name (the profile's screens are not
// built: its placeholder).
TEST_F(AllianceLeaderTapsTest, TheFlagEntriesOpenTheCountrySelector) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return menu->CurrentAlliance != nullptr; }));
    // The flag button shows the alliance's country flag.
    EXPECT_TRUE(menu->_allianceFlag->Object().ActiveInHierarchy());
    EXPECT_EQ(menu->_allianceFlag->spriteName, "DE");
    ASSERT_TRUE(Tap(menu->_allianceFlagButton.Get()));
    EXPECT_TRUE(ShownOnTop(AllianceFlagPort::kSetCountryScreen)) << Current();
    ScreenManager::Find()->Hide();
    ASSERT_TRUE(ShownOnTop(UIWindowAlliance::kScreenName)) << Current();

    ASSERT_TRUE(Tap(menu->_profileButton.Get()));
    auto* profile = CurrentAs<UIWindowAllianceProfile>();
    ASSERT_NE(profile, nullptr) << Current();
    EXPECT_EQ(profile->_giftLevelLabel.Get()->text, std::to_string(Game::Instance().AllianceGiftLevel));
    ASSERT_TRUE(Tap(profile->_changeFlagButton.Get()));
    EXPECT_TRUE(ShownOnTop(AllianceFlagPort::kSetCountryScreen)) << Current();
}

// The leader manages the members by taps: the kick of a member whom another member reinforces names
// the reinforced member and sends nothing when cancelled; a rank chosen in the change-rank view is the
// server's; the leadership handed over makes the member the leader and the player an officer.
TEST_F(AllianceLeaderTapsTest, TheLeaderKicksChangesARankAndHandsOverTheLeadershipByTaps) {
    UIWindowAllianceMenu* menu = OpenAllianceMenu();
    ASSERT_NE(menu, nullptr) << Current();
    ASSERT_TRUE(Tap(menu->_membersButton.Get()));
    UIModalAllianceMembers* modal = CurrentAs<UIModalAllianceMembers>();
    ASSERT_NE(modal, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return RowOf(*modal, 2002) != nullptr && RowOf(*modal, 2003) != nullptr; }));
    UIModalManageAllianceMember* manage = modal->_manageModal.Get();
    const auto toastShown = [](const char* term) {
        UINotification* toasts = UINotification::Instance();
        for (SceneObject* toast : toasts != nullptr ? toasts->Queued() : std::vector<SceneObject*>{})
            for (Text* text : toast->GetComponentsInChildren<Text>(true))
                if (text->text == texts::Term(term)) return true;
        return false;
    };
    const auto rankOf = [this](std::uint64_t userId) {
        const JsonNode members = StateAt({"alliances", "77", "members"});
        if (!members.is_array()) return std::int64_t{-1};
        for (const JsonNode& m : members.as_array())
            if (m.at("userId").to_number<std::uint64_t>() == userId)
                return m.at("rank").to_number<std::int64_t>();
        return std::int64_t{-1};
    };

    // Ada (rank 4) holds another member's reinforcements.
    ASSERT_TRUE(Tap(RowOf(*modal, 2002)->_actionButton.Get()));
    ASSERT_TRUE(Pump([&] { return manage->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(Tap(manage->_kickButton.Get()));
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowGeneralPopup>() != nullptr; })) << Current();
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    EXPECT_EQ(Body("city.cityHandler.getAllianceMemberInfo"), R"({"x":6470,"y":500})");
    EXPECT_EQ(popup->header.Get()->text, texts::Term("AllianceKickReinforcedMemberTitle"));
    std::string named = texts::Term("AllianceKickReinforcedMemberDescription");
    for (auto at = named.find("{Player}"); at != std::string::npos; at = named.find("{Player}"))
        named.replace(at, 8, "Ada Quill");
    EXPECT_EQ(popup->content.Get()->text, named);
    ASSERT_TRUE(Tap(popup->cancelButton.Get()));
    ASSERT_TRUE(ShownOnTop(UIModalAllianceMembers::kScreenName)) << Current();
    EXPECT_TRUE(dev.Requests("city.allianceHandler.kick").empty());

    // Ben (rank 1) becomes a rank 3.
    if (manage->Object().ActiveInHierarchy()) {
        ASSERT_TRUE(Tap(manage->_closeButton.Get()));
    }
    ASSERT_TRUE(Pump([&] { return !manage->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(Tap(RowOf(*modal, 2003)->_actionButton.Get()));
    ASSERT_TRUE(Pump([&] { return manage->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(Tap(manage->_modifyRankButton.Get()));
    UIViewAllianceChangeRank* change = manage->_changeRankView.Get();
    ASSERT_TRUE(Pump([&] { return change->Object().ActiveInHierarchy(); }));
    EXPECT_FALSE(change->_changeRankButton.Get()->interactable) << "nothing chosen yet";
    ASSERT_TRUE(Tap(change->_rankSelectors[2]->_extensionsToggle.Get()));
    ASSERT_TRUE(Tap(change->_changeRankButton.Get()));
    ASSERT_TRUE(Pump([&] { return rankOf(2003) == 3; })) << rankOf(2003);
    EXPECT_EQ(Body("city.allianceHandler.setUserRank"), R"({"memberId":2003,"newRank":3})");
    ASSERT_TRUE(Pump([&] { return toastShown("RankChanged"); }));
    ASSERT_TRUE(Pump([&] { return !manage->Object().ActiveInHierarchy(); }));

    // Ada takes over the leadership.
    ASSERT_TRUE(Pump([&] { return RowOf(*modal, 2002) != nullptr; }));
    ASSERT_TRUE(Tap(RowOf(*modal, 2002)->_actionButton.Get()));
    ASSERT_TRUE(Pump([&] { return manage->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(Tap(manage->_transferLeadershipButton.Get()));
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowGeneralPopup>() != nullptr; })) << Current();
    ASSERT_TRUE(Tap(CurrentAs<UIWindowGeneralPopup>()->okButton.Get()));
    ASSERT_TRUE(Pump([&] { return rankOf(2002) == 5; })) << rankOf(2002);
    ASSERT_TRUE(Pump([&] { return toastShown("LeadershipTransferSuccesful"); }));
    EXPECT_EQ(StateAt({"membership", "rank"}), JsonNode(4))
        << boost::json::serialize(StateAt({"membership"}));
}
}  // namespace
}  // namespace bluegray::integration
