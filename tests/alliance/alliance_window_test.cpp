// The alliance window's pages in a main scene: the slot each page is kept in and its reuse, the
// titles, the menu's rally badges, the flag and send-resources entries, the management page's rank
// gates and leave refusal, the admission status shown at once and restored on a refusal, and the
// recruitment page's counter, rows and countdown.
#include <gtest/gtest.h>

#include <chrono>

#include "alliance/alliance_module.hpp"
#include "alliance/ports/alliance_neighbour_ports.hpp"
#include "alliance/ui/ui_modal_alliance_members.hpp"
#include "alliance/ui/ui_modal_alliance_recruitment.hpp"
#include "alliance/ui/ui_modal_manage_alliance.hpp"
#include "alliance/ui/ui_window_alliance.hpp"
#include "alliance/ui/ui_window_alliance_menu.hpp"
#include "alliance_scene_fixture.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/building.hpp"
#include "model/state/game.hpp"
#include "model/state/rally.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/widgets/controls.hpp"
#include "support/push_recorder.hpp"
#include "support/scoped_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"

namespace bluegray {
namespace {

using T = AllianceWindowType;

// The fixture of the window's pages. The player is a member of rank 4 unless a test changes it,
// and terms read as their keys. Rallies, applications, invites and the selected alliance are
// shared state, which the tests fill directly and the destructor clears.
class AllianceWindowTest : public testing::AllianceSceneTest {
  protected:
    AllianceWindowTest() {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        BuildAsMember();
    }
    ~AllianceWindowTest() override {
        Game& game = Game::Instance();
        game.hasHallOfWarBuilding = false;
        game.OffensiveRallies().clear();
        game.DefensiveRallies().clear();
        game.AllianceApplications.clear();
        game.AllianceInvites.clear();
        // The selected alliance is static and would outlive the window that set it.
        UIWindowAlliance::SelectedAlliance = nullptr;
        texts::SetTermLookup({});
    }
    // Returns null when another screen is current. Tests that hide the window open it or fetch it
    // again through this or Current, not through an old pointer.
    UIWindowAlliance* OpenWindow() {
        screen_opener::Open(UIWindowAlliance::kScreenName, false);
        return Current<UIWindowAlliance>();
    }
    // Has the id of the fixture's player's alliance, 77, so the menu takes it as the player's own.
    // The status is what the settings page starts from.
    static std::shared_ptr<Alliance> OwnAlliance(const char* status = "open") {
        auto alliance = std::make_shared<Alliance>(77, "BGR", "Riders", 1000, "Mira", 3);
        alliance->SetStatus(status);
        return alliance;
    }
    static void Click(const Weak<Button>& button) {
        // A fatal assertion only leaves this helper, not the test that called it: the failure is
        // recorded and the test goes on.
        ASSERT_NE(button.Get(), nullptr);
        button.Get()->onClick.Invoke();
    }
};

TEST_F(AllianceWindowTest, OutsideAnAllianceEveryPageIsTheChoosingPage) {
    // Changed before the window opens, so that not even the first page is chosen for a member.
    Game::Instance().m_User->AllianceId = 0;
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    for (const T asked : {T::Menu, T::ManageAlliance, T::AllianceInvites, T::Warehouse}) {
        window->SetWindowContentType(asked);
        Steps(1);
        // Whatever page was asked for, the choosing page's slot has to be the one filled and
        // shown.
        const SceneObject* choose = window->PageObject(T::ChooseAlliance);
        ASSERT_NE(choose, nullptr) << static_cast<int>(asked);
        EXPECT_TRUE(choose->ActiveSelf()) << static_cast<int>(asked);
        EXPECT_EQ(choose->Name(), "ChooseAlliance");
        EXPECT_EQ(window->PageObject(T::Menu), nullptr) << "no menu is made for a player outside";
    }
}

TEST_F(AllianceWindowTest, EachPageHasItsSlotAndTitleAndIsMadeOnce) {
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    // For a member the window starts on the menu, which the cases below cover and uncover.
    EXPECT_TRUE(window->Menu()->Object().ActiveSelf());
    struct Case {
        // The page asked for and the slot it is kept in differ for applicants and invites: both
        // live in the recruitment slot.
        T asked, slot;
        // Empty for the two recruitment views, where the page carries a title of its own.
        const char* title;
    };
    for (const Case& c : {Case{T::Warehouse, T::Warehouse, "Alliance"},
                          Case{T::ManageAlliance, T::ManageAlliance, "Alliance"},
                          Case{T::AllianceApplicants, T::AllianceRecruitment, ""},
                          Case{T::AllianceInvites, T::AllianceRecruitment, ""},
                          Case{T::OtherAlliances, T::OtherAlliances, "Alliance"},
                          Case{T::HelpRequests, T::HelpRequests, "Alliance"},
                          Case{T::AllianceGifts, T::AllianceGifts, "Alliance"},
                          Case{T::AllianceBuildings, T::AllianceBuildings, "AllianceBuildingsMenuTitle"}}) {
        window->SetWindowContentType(c.asked);
        Steps(1);
        EXPECT_EQ(window->_windowName.Get()->text, c.title) << static_cast<int>(c.asked);
        SceneObject* page = window->PageObject(c.slot);
        ASSERT_NE(page, nullptr) << static_cast<int>(c.asked);
        EXPECT_TRUE(page->ActiveSelf()) << static_cast<int>(c.asked);
        EXPECT_FALSE(window->Menu()->Object().ActiveSelf()) << "the page lies over the menu";
        // Asking a second time while the page is shown must give back the same object, not a
        // second copy.
        window->SetWindowContentType(c.asked);
        EXPECT_EQ(window->PageObject(c.slot), page) << "the page is reused";
        // Switches the page off from outside, as a closing page would be. The window notices
        // within a step and brings the menu back, which also gives the next case a clean start.
        page->SetActive(false);
        Steps(1);
        EXPECT_TRUE(window->Menu()->Object().ActiveSelf()) << "the menu returns once the page closed";
    }
    EXPECT_EQ(window->PageObject(T::AllianceApplicants), nullptr) << "the two views share one slot";
}

TEST_F(AllianceWindowTest, ReinforceAfterMembersReusesTheMemberListWithItsView) {
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    window->SetWindowContentType(T::Members);
    // The member list is a screen of its own, not a page in a slot, so it is read as the current
    // screen.
    auto* list = Current<UIModalAllianceMembers>();
    ASSERT_NE(list, nullptr) << CurrentScreen();
    EXPECT_EQ(list->_viewType, T::Members);
    Screens()->Hide();
    Steps(3);
    // Hiding the list brings the window back; it is looked up again instead of relying on the
    // earlier pointer.
    window = Current<UIWindowAlliance>();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    window->SetWindowContentType(T::Reinforce);
    EXPECT_EQ(window->_windowName.Get()->text, "ReinforceWindowTitle");
    auto* again = Current<UIModalAllianceMembers>();
    // The same object serves both views, so its view type has to be set at each opening; otherwise
    // it would still say Members.
    EXPECT_EQ(again, list) << "one member list serves the views";
    EXPECT_EQ(again->_viewType, T::Reinforce);
}

TEST_F(AllianceWindowTest, TheRallyEntriesCountTheRalliesWhileAHallOfWarStands) {
    Game& game = Game::Instance();
    // 150 lies above the largest number a badge writes out (99) and 20 below it. Both maps start
    // at id 1, so the total must add the two sizes rather than merge the ids.
    for (std::uint64_t id = 1; id <= 150; ++id) game.OffensiveRallies()[id] = std::make_shared<Rally>();
    for (std::uint64_t id = 1; id <= 20; ++id) game.DefensiveRallies()[id] = std::make_shared<Rally>();
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    UIWindowAllianceMenu* menu = window->Menu();
    // Rallies exist already, so it is the missing building alone that hides the entries.
    EXPECT_FALSE(menu->_rallyButton.Get()->Object().ActiveSelf()) << "no hall of war, no rallies";
    EXPECT_FALSE(menu->_offensiveRallyButton.Get()->Object().ActiveSelf());
    game.hasHallOfWarBuilding = true;
    // The flag is a plain field; the menu is told to look at it again.
    menu->CheckRalliesStatus();
    EXPECT_TRUE(menu->_rallyButton.Get()->Object().ActiveSelf());
    EXPECT_EQ(menu->_offensiveRallyNotification.Get()->text, "99+");
    EXPECT_EQ(menu->_defensiveRallyNotification.Get()->text, "20");
    // The sum is 170, again past the limit and so written as "99+".
    EXPECT_EQ(menu->_allRallyNotification.Get()->text, "99+");
    game.DefensiveRallies().clear();
    menu->CheckRalliesStatus();
    // Only the empty side disappears; its badge goes along with its button.
    EXPECT_FALSE(menu->_defensiveRallyButton.Get()->Object().ActiveSelf()) << "no defensive rally";
    EXPECT_FALSE(menu->_defensiveRallyNotification.Get()->Object().ActiveSelf());
}

// The rally and send-resources entries open the building details of the hall of war and of the
// marketplace, with that building's tile as the active one.
TEST_F(AllianceWindowTest, TheRallyAndTradeEntriesOpenTheirBuildingsDetails) {
    auto& tiles = GameManager::buildingTiles;
    // The tiles are static and shared with other tests, so a copy is kept and put back at the end.
    const auto kept = tiles;
    // The other 18 tiles stay null, so the search for a building has to step over empty ones.
    tiles.assign(20, nullptr);
    // The position in the list equals the tile id given to the building; the cases below expect
    // that id.
    tiles[7] = std::make_shared<Building>(UIWindowAllianceMenu::kHallOfWar, 7);
    tiles[9] = std::make_shared<Building>(UIWindowAllianceMenu::kMarketplace, 9);
    Game::Instance().hasHallOfWarBuilding = true;
    struct Case {
        // A pointer to the menu's method, so that one loop can run all three entries.
        void (UIWindowAllianceMenu::*entry)();
        std::int32_t tile;
    };
    for (const Case& c : {Case{&UIWindowAllianceMenu::ShowOffensiveRallies, 7},
                          Case{&UIWindowAllianceMenu::ShowDefensiveRallies, 7},
                          Case{&UIWindowAllianceMenu::TradeResources, 9}}) {
        UIWindowAlliance* window = OpenWindow();
        ASSERT_NE(window, nullptr) << CurrentScreen();
        // Reset in each round: the first two cases expect the same tile, and a value left by the
        // first would let the second pass unearned.
        GameManager::activeTileId = -1;
        (window->Menu()->*c.entry)();
        Steps(3);
        EXPECT_EQ(GameManager::activeTileId, c.tile);
        EXPECT_EQ(CurrentScreen(), "Window - Building Details");
        EXPECT_TRUE(Toasts().empty());
        // The details screen is closed so that the next round opens the alliance window anew.
        Screens()->HideAll();
        Steps(3);
    }
    tiles = kept;
    GameManager::activeTileId = -1;
}

// Stands in for the flag selector and only counts how often it is asked for.
struct FlagCalls : AllianceFlagPort {
    int shown = 0;
    void ShowAllianceFlagSelector(const std::shared_ptr<Alliance>&) override { ++shown; }
};

TEST_F(AllianceWindowTest, OnlyTheLeaderChangesTheOwnAlliancesFlag) {
    FlagCalls flags;
    // Declared after the counter, so it is destroyed first and the port never points at a counter
    // that is gone.
    testing::ScopedPort<AllianceFlagPort> scoped{flags};
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    UIWindowAllianceMenu* menu = window->Menu();
    // The menu shows alliance 77 throughout; the cases change the player, not the alliance.
    menu->SetAlliance(OwnAlliance());
    struct Case {
        std::int32_t rank, allianceId;
        int shown;
    };
    // Rank 4 in the own alliance and rank 5 in another one each miss one condition; only rank 5 in
    // alliance 77 meets both.
    for (const Case& c : {Case{4, 77, 0}, Case{5, 78, 0}, Case{5, 77, 1}}) {
        // Counts each case by itself, so an expected 0 is not spoiled by an earlier call.
        flags.shown = 0;
        Game::Instance().m_User->AllianceRank = c.rank;
        Game::Instance().m_User->AllianceId = c.allianceId;
        Click(menu->_allianceFlagButton);
        EXPECT_EQ(flags.shown, c.shown) << c.rank << " " << c.allianceId;
    }
}

TEST_F(AllianceWindowTest, SendResourcesWithoutAMarketplaceOnlyShowsTheToast) {
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    Click(window->Menu()->_sendResourcesButton);
    Steps(2);
    // The whole list is compared, so a second toast would fail the test as well.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"NoTradeHouseTitle | NoTradeHouseMessage"});
    EXPECT_NE(Current<UIWindowAlliance>(), nullptr) << CurrentScreen();
}

TEST_F(AllianceWindowTest, TheManagementEntriesFollowTheRankAndLeavingIsRefusedOnTheBattlefield) {
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    // Rank 3 is the last one without the officers' entries; 4 and 5 have them. The other two
    // entries are there for all three ranks.
    for (const std::int32_t rank : {3, 4, 5}) {
        Game::Instance().m_User->AllianceRank = rank;
        // The page is opened anew for each rank, since it is one reused object and has to set its
        // entries again at each showing.
        Click(window->Menu()->_manageAllianceButton);
        Steps(1);
        auto* manage = window->Page<UIModalManageAlliance>(T::ManageAlliance);
        ASSERT_NE(manage, nullptr);
        const bool officer = rank > 3;
        EXPECT_EQ(manage->_openAllianceSettings.Get()->Object().ActiveSelf(), officer) << rank;
        EXPECT_EQ(manage->_openApplicants.Get()->Object().ActiveSelf(), officer) << rank;
        EXPECT_EQ(manage->_openInvites.Get()->Object().ActiveSelf(), officer) << rank;
        EXPECT_TRUE(manage->_openOtherAlliances.Get()->Object().ActiveSelf()) << rank;
        EXPECT_TRUE(manage->_openLeaveAlliance.Get()->Object().ActiveSelf()) << rank;
        manage->Object().SetActive(false);
        Steps(1);
    }
    // Set before the attempt to leave; it is the condition the refusal below rests on.
    Game::Instance().m_User->KingdomId = 600;
    Click(window->Menu()->_manageAllianceButton);
    auto* manage = window->Page<UIModalManageAlliance>(T::ManageAlliance);
    // The first click only opens the leave view. The second, on that view's own button, is the
    // attempt to leave.
    Click(manage->_openLeaveAlliance);
    EXPECT_TRUE(manage->_leaveAllianceView.Get()->ActiveSelf());
    EXPECT_EQ(manage->_title.Get()->text, "LeaveAlliance");
    Click(manage->_leaveAlliance);
    Steps(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Error | AvABattlefieldErrorCannotLeaveAlliance"});
    // The refusal is decided on the client: no request goes out.
    EXPECT_TRUE(Sent("city.allianceHandler.leave").empty());
    // Closed while the leave view is showing. As the page object is reused, it has to go back to
    // its menu by itself at the next opening.
    manage->Object().SetActive(false);
    Click(window->Menu()->_manageAllianceButton);
    EXPECT_TRUE(manage->_manageView.Get()->ActiveSelf()) << "the page reopens on its menu";
}

TEST_F(AllianceWindowTest, TheStatusShowsAtOnceAndARefusalRestoresIt) {
    Game::Instance().m_User->AllianceRank = 5;
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    // The alliance is given before the settings open, so the switches start from its status,
    // "open".
    window->Menu()->SetAlliance(OwnAlliance("open"));
    window->SetWindowContentType(T::ManageAlliance);
    auto* manage = window->Page<UIModalManageAlliance>(T::ManageAlliance);
    Click(manage->_openAllianceSettings);
    auto* settings =
        manage->_recruitmentSettingsView.Get()->GetComponent<UIViewAllianceRecruitmentSettings>();
    ASSERT_TRUE(settings->Object().ActiveInHierarchy());
    EXPECT_TRUE(settings->_open.Get()->isOn());
    EXPECT_EQ(settings->_openText.Get()->text, "On");
    // Counts all status requests since the test began, so the checks below expect 0, then 1, then
    // 2.
    const auto sent = [this] { return Sent("city.allianceHandler.setStatus").size(); };

    settings->_open.Get()->SetIsOn(true);
    Steps(1);
    EXPECT_EQ(sent(), 0u) << "the status already set sends nothing";

    settings->_closed.Get()->SetIsOn(true);
    Steps(1);
    ASSERT_EQ(sent(), 1u);
    EXPECT_EQ(boost::json::serialize(Sent("city.allianceHandler.setStatus").back().body),
              R"({"status":"closed"})");
    // The change is applied before any answer has come, so the old status has to be remembered for
    // a refusal.
    EXPECT_EQ(UIWindowAlliance::SelectedAlliance->Status, "closed") << "shown before the reply";
    EXPECT_EQ(settings->_closedText.Get()->text, "On");
    EXPECT_EQ(settings->_openText.Get()->text, "Off");
    // A refusal undoes all of it: the alliance's status, both switches and the selected status.
    Answer("city.allianceHandler.setStatus", R"({"code": 500, "msg": {}})");
    EXPECT_EQ(UIWindowAlliance::SelectedAlliance->Status, "open");
    EXPECT_TRUE(settings->_open.Get()->isOn());
    EXPECT_FALSE(settings->_closed.Get()->isOn());
    // If this stayed at closed, the next click on closed would look like no change and send
    // nothing.
    EXPECT_EQ(settings->_selectedStatus, Alliance::AllianceStatus::open);
    EXPECT_TRUE(Toasts().empty()) << "a refusal is silent";

    settings->_closed.Get()->SetIsOn(true);
    Steps(1);
    // Exactly two also shows that setting the switches back after the refusal sent no request of
    // its own.
    ASSERT_EQ(sent(), 2u) << "selecting it again asks again";
    Answer("city.allianceHandler.setStatus", R"({"code": 200, "msg": {}})");
    // After a 200 the status shown early simply stays.
    EXPECT_EQ(UIWindowAlliance::SelectedAlliance->Status, "closed");
    EXPECT_TRUE(settings->_closed.Get()->isOn());
}

TEST_F(AllianceWindowTest, TheInvitationsPageCountsItsRowsAndEndsAnExpiredOne) {
    // 2026-12-29: between the passed expiry and the coming ones.
    ScopedTestClock clock{
        Clock::TimePoint{std::chrono::sys_days{std::chrono::year{2026} / 12 / 29}.time_since_epoch()}};
    // Gives the inviter's term a placeholder, so that the name put into it can be checked. It
    // replaces the fixture's lookup before the page builds its rows.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "AllianceNameOfInviter" ? std::string(" by {PLAYER_NAME}") : std::string(key);
    });
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    window->SetWindowContentType(T::AllianceInvites);
    auto* page = window->Page<UIModalAllianceRecruitment>(T::AllianceRecruitment);
    ASSERT_NE(page, nullptr);
    // Showing the page asks the server for the invites; the counter is filled from the reply.
    ASSERT_EQ(Sent("city.allianceHandler.invites").size(), 1u);
    Answer("city.allianceHandler.invites", R"({"code": 200, "msg": {"invites": []}})");
    EXPECT_EQ(page->_usersCounter.Get()->text, "NoInvites");
    EXPECT_EQ(page->_title.Get()->text, "AllianceViewInvitesTitle");

    JsonArray invites;
    for (int i = 0; i < 7; ++i) {
        // Ids run from 3000 to 3006. Only the first invite's expiry lies before the test clock's
        // day, so row 0 is the expired one and the others still run.
        invites.push_back(
            JsonObject{{"id", 3000 + i},
                       {"name", "Guest"},
                       {"power", 10},
                       {"alliance_member_name", "<b>Eve</b>"},
                       {"expireAt", i == 0 ? "2000-01-01T00:00:00.000Z" : "2099-01-01T00:00:00.000Z"}});
    }
    // Asking for the view that is already open loads the invites again, hence a second request.
    window->SetWindowContentType(T::AllianceInvites);
    ASSERT_EQ(Sent("city.allianceHandler.invites").size(), 2u);
    Answer("city.allianceHandler.invites",
           boost::json::serialize(JsonObject{{"code", 200}, {"msg", JsonObject{{"invites", invites}}}}));
    EXPECT_EQ(page->_usersCounter.Get()->text, "AllianceInvitesCounter 7/20");
    const auto rows = page->Rows();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0]->_expiresIn.Get()->text, "ExpiredGoldGift");
    // An expired invite can be neither repeated nor cancelled, so both buttons are switched off.
    EXPECT_FALSE(rows[0]->_actionButton.Get()->interactable);
    EXPECT_FALSE(rows[0]->_rejectButton.Get()->interactable);
    EXPECT_TRUE(rows[1]->_actionButton.Get()->interactable);
    EXPECT_EQ(rows[1]->_actionButtonText.Get()->text, "AllianceInviteAgainButton");
    // The inviter's name holds markup and must appear escaped, so that it shows as text inside the
    // page's own colour tag instead of turning bold.
    EXPECT_EQ(rows[1]->_userName.Get()->text, "LordOfPlayerName: Guest<color=#775343> by " +
                                                  Utils::EscapeRichText("<b>Eve</b>") + "</color>");
    // Only the timer's term is looked for, since the remaining time in the text depends on the
    // clock.
    EXPECT_NE(rows[1]->_expiresIn.Get()->text.find("AllianceInvitationTimer"), std::string::npos);

    rows[1]->_rejectButton.Get()->onClick.Invoke();
    Steps(1);
    const auto cancels = Sent("city.allianceHandler.allianceManagement");
    ASSERT_EQ(cancels.size(), 1u);
    // Row 1 carries id 3000 + 1, which shows that a row's button sends its own invite's id.
    EXPECT_EQ(boost::json::serialize(cancels.back().body), R"({"action":"cancel","userId":3001})");
}

TEST_F(AllianceWindowTest, TheApplicantsPageFollowsTheApplicationsAndAcceptsARow) {
    // Put into the game state before the window opens, so the menu's badge counts it from the
    // start.
    Game::Instance().AllianceApplications.push_back(std::make_shared<AllianceRecruitmentUser>(
        boost::json::parse(R"({"id": 4001, "name": "Applicant", "power": 5, "coordinates": 0})")));
    UIWindowAlliance* window = OpenWindow();
    ASSERT_NE(window, nullptr) << CurrentScreen();
    EXPECT_EQ(window->Menu()->_applicationNotification.Get()->text, "1");
    window->SetWindowContentType(T::AllianceApplicants);
    auto* page = window->Page<UIModalAllianceRecruitment>(T::AllianceRecruitment);
    ASSERT_NE(page, nullptr);
    // The counter and the row come from the game's list of applications; no reply is given here.
    EXPECT_EQ(page->_usersCounter.Get()->text, "AllianceApplicationsCounter 1/20");
    auto rows = page->Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->_actionButtonText.Get()->text, "AllianceAcceptButton");
    rows[0]->_actionButton.Get()->onClick.Invoke();
    Steps(1);
    ASSERT_EQ(Sent("city.allianceHandler.allianceManagement").size(), 1u);
    // The same route as cancelling an invite; the action in the body tells the two apart.
    EXPECT_EQ(boost::json::serialize(Sent("city.allianceHandler.allianceManagement").back().body),
              R"({"action":"accept","userId":4001})");
    // The server's push takes the application away; the page follows.
    testing::PushRecorder(pushes).Push("onApplicationRefresh", R"({"playerId": 4001, "isRemoved": false})");
    Steps(2);
    // The request for accepting gets no reply in this test, so the row's disappearance is checked
    // after the push alone. The push names the player by id.
    EXPECT_TRUE(page->Rows().empty());
    EXPECT_EQ(page->_usersCounter.Get()->text, "NoApplications");
}

}  // namespace
}  // namespace bluegray
