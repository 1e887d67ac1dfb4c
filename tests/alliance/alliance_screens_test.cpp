// The member list and the gifts page in a main scene: the rows of each view, the removed mark of a
// kick, the sort switch rebuilding only on a change of view, and the gift bar without a required
// amount.
#include <gtest/gtest.h>

#include "alliance/alliance_module.hpp"
#include "alliance/ports/alliance_members_windows.hpp"
#include "alliance/ports/alliance_windows.hpp"
#include "alliance/ui/ui_alliance_pages.hpp"
#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "alliance_scene_fixture.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/session_fakes.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray {
namespace {

using alliance_members_screens::AllianceWindowType;

// The fixture of the list and gift tests. Terms answer with their own keys, so the texts compared
// below depend on no language. The members come from a canned reply, and the gift points are set
// directly in the game state.
class AllianceScreensTest : public testing::AllianceSceneTest {
  protected:
    AllianceScreensTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildAsMember();
    }
    // The game state and the term lookup outlive a test, so both are put back here. The base class
    // then drops the player.
    ~AllianceScreensTest() override {
        Game& game = Game::Instance();
        game.AllianceGiftPointsCurrent = game.AllianceGiftPointsRequired = 0;
        texts::SetTermLookup({});
    }
    // "H" for a header, the member's id for a member row, "x" after a removed one.
    static std::string Rows(UIModalAllianceMembers& modal) {
        std::string rows;
        // Walks the views the scroller holds active, so the string tells what is shown and in
        // which order, not what the data holds. Views of another type are passed over.
        for (RecyclingCellView* view : modal._scroller.Get()->ActiveCellViews()) {
            auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
            if (row == nullptr) continue;
            if (!rows.empty()) rows += ' ';
            // Headers have to be sorted out first: the lines below read the row's member, which a
            // header row is not asked for.
            if (row->Shown().IsHeader()) {
                rows += 'H';
                continue;
            }
            rows += std::to_string(row->Shown().AllianceMember->UserId);
            if (row->_overlay.Get()->ActiveSelf()) rows += 'x';
        }
        return rows;
    }
    // Opens the list, answers its request and lets the rows build. It returns null when another
    // screen came up, so each caller asserts on the result first. Powers and ranks disagree on
    // purpose: member 4 has the lowest rank but the highest power (50), so the grouped and the
    // flat order cannot be mistaken for each other.
    UIModalAllianceMembers* OpenMembers() {
        alliance_members_screens::OpenAllianceMembersModal(AllianceWindowType::Members);
        UIModalAllianceMembers* modal = Current<UIModalAllianceMembers>();
        if (modal == nullptr) return nullptr;
        Answer("city.cityHandler.getAllianceMembers",
               R"({"code":200,"msg":{"members":[
                   {"userId":1,"rank":5,"power":10},{"userId":2,"rank":4,"power":30},
                   {"userId":1001,"rank":4,"power":20},{"userId":4,"rank":1,"power":50}]}})");
        Steps(2);
        return modal;
    }
};

TEST_F(AllianceScreensTest, TheMemberListShowsTheGroupedRowsAndMarksAKick) {
    UIModalAllianceMembers* modal = OpenMembers();
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    // Groups run from rank 5 down, by falling power inside a group: 2 (30) stands before 1001
    // (20). Ranks 3 and 2 have no members and so no header.
    EXPECT_EQ(Rows(*modal), "H 1 H 2 1001 H 4");
    GameManagerEvents::OnKickAllianceMember.Invoke(4);
    GameManagerEvents::OnKickAllianceMember.Invoke(99);  // no row: ignored
    // The kicked member keeps its place and only gains the mark; the list is not regrouped.
    EXPECT_EQ(Rows(*modal), "H 1 H 2 1001 H 4x");
}

TEST_F(AllianceScreensTest, TheSortSwitchRebuildsOnlyWhenTheViewChanges) {
    UIModalAllianceMembers* modal = OpenMembers();
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    const std::string title = modal->_title.Get()->text;
    RecyclingList* list = modal->_scroller.Get();
    // Taken after the first build, so that only reloads caused by the switch count.
    const auto reloads = list->ReloadCount();
    modal->ToggleSortOrder(true);  // still the grouped view
    Steps(2);
    EXPECT_EQ(list->ReloadCount(), reloads);
    // Goes through the selector itself, so its wiring to the list is tested too. The flat view has
    // no headers and sorts by power alone: 50, 30, 20, 10 gives 4, 2, 1001, 1.
    modal->_sortSelector.Get()->SetIsOn(false);
    Steps(2);
    EXPECT_EQ(Rows(*modal), "4 2 1001 1");
    EXPECT_EQ(modal->_title.Get()->text, title) << "the title stays as the data set it";
    modal->_sortSelector.Get()->SetIsOn(true);
    Steps(2);
    EXPECT_EQ(Rows(*modal), "H 1 H 2 1001 H 4");
}

// A list opened before the server's terms are in names its ranks again once they load.
TEST_F(AllianceScreensTest, TheRankHeadersReadTheTermsThatLoadWhileTheListShows) {
    std::string leader;
    // Holds the variable by reference, so assigning it later changes what the next lookup returns.
    // It is set before the list opens because the first header is built from it.
    texts::SetTermLookup([&leader](std::string_view key, bool) {
        return key == "AllianceRank5Name" ? leader : std::string(key);
    });
    UIModalAllianceMembers* modal = OpenMembers();
    ASSERT_NE(modal, nullptr) << CurrentScreen();
    const auto firstHeader = [modal] {
        for (RecyclingCellView* view : modal->_scroller.Get()->ActiveCellViews()) {
            auto* row = dynamic_cast<UIComponentUserDisplay*>(view);
            if (row != nullptr && row->Shown().IsHeader()) return row->_headerTitle.Get()->text;
        }
        // Without a header the result is an empty string, which fails the comparison instead of
        // crashing.
        return std::string();
    };
    EXPECT_EQ(firstHeader(), "Rank 5 - ");
    leader = "Leader";
    // Tells the open list that the terms have changed; the header is expected to follow without
    // the list being opened again.
    Localization::Instance().LocalizeAll();
    Steps(2);
    EXPECT_EQ(firstHeader(), "Rank 5 - Leader");
}

TEST_F(AllianceScreensTest, TheGiftBarWithoutARequiredAmountShowsNothingFilled) {
    Game& game = Game::Instance();
    game.AllianceGiftPointsCurrent = 1500;
    // With 0 required, the share 1500 / 0 has no value, so the bar has to come out empty rather
    // than full.
    game.AllianceGiftPointsRequired = 0;
    screen_opener::Open(UIWindowAlliance::kScreenName, false);
    UIWindowAlliance* window = Current<UIWindowAlliance>();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    window->SetWindowContentType(AllianceWindowType::AllianceGifts);
    Steps(1);
    UIModalAllianceGifts* page = window->Page<UIModalAllianceGifts>(AllianceWindowType::AllianceGifts);
    EXPECT_FLOAT_EQ(page->_slider.Get()->value(), 0.0f);
    game.AllianceGiftPointsRequired = 10000;
    // The amount was changed directly in the game state, so the page is told to work out its bar
    // again: 1500 / 10000 = 0.15.
    page->SetSlider();
    EXPECT_FLOAT_EQ(page->_slider.Get()->value(), 0.15f);
}

// The events' task rows open the window on a page; outside an alliance the window keeps the page
// that chooses one.
TEST_F(AllianceScreensTest, TheOpenerShowsTheAskedPageToAMemberOnly) {
    struct Case {
        AllianceWindowType page;
        bool member;
        bool gifts, help;
    };
    for (const Case c : {Case{AllianceWindowType::AllianceGifts, true, true, false},
                         Case{AllianceWindowType::HelpRequests, true, false, true},
                         Case{AllianceWindowType::HelpRequests, false, false, false}}) {
        // Set before the window opens, since the opener decides by it which page to show. An id of
        // 0 means no alliance.
        Game::Instance().m_User->AllianceId = c.member ? 77 : 0;
        alliance_windows::OpenAllianceWindow(c.page);
        UIWindowAlliance* window = Current<UIWindowAlliance>();
        ASSERT_NE(window, nullptr) << CurrentScreen();
        const auto shown = [window](AllianceWindowType slot) {
            const SceneObject* page = window->PageObject(slot);
            // A page that was never made and one that is made but hidden both count as not shown.
            return page != nullptr && page->ActiveSelf();
        };
        EXPECT_EQ(shown(AllianceWindowType::AllianceGifts), c.gifts) << static_cast<int>(c.page);
        EXPECT_EQ(shown(AllianceWindowType::HelpRequests), c.help) << static_cast<int>(c.page);
        EXPECT_EQ(shown(AllianceWindowType::ChooseAlliance), !c.member);
        // Each case starts from no open screen, so a page left by the case before cannot satisfy
        // the next one.
        Screens()->HideAll();
        Steps(3);
    }
}

}  // namespace
}  // namespace bluegray
