// The building details window, its status panel and the demolish button: a tapped building's
// window with its cached content view, the panel's idle and upgrading states and their action
// caption, the count lines, the way to the requirements window, the demolish confirmation, and
// nothing left running or subscribed once the window is closed.
#include <gtest/gtest.h>

#include "city/building_windows_fixture.hpp"
#include "city/construction/building_requests.hpp"
#include "city/model/building_capacities.hpp"
#include "city/model/buildings_types.hpp"
#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"
#include "core/game/game_manager_events.hpp"
#include "model/state/user.hpp"
#include "platform/localization/localization.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"

namespace bluegray {
namespace {

using ContentType = UIWindowBuildingDetails::BuildingContentType;

// Opens the building details window on placed buildings and checks its content views, its status
// panel and what its buttons lead to. The active tile id selects the building, so a test places
// one, may start a timer on it, and then calls OpenOn, which closes what is open, sets the tile
// and opens the window anew. The window object outlives its closing, which lets a test compare
// views between openings and ask a closed window what still runs. User, gold, capacities and
// requirements sit in the shared Game and are written directly.
class BuildingDetailsWindowTest : public testing::BuildingWindowsTest {
  protected:
    // The castle's five levels set the level cap, while the farm has rows for four; the tests
    // below reach the cap with a farm of level 5.
    BuildingDetailsWindowTest() {
        Game::Instance().m_Requirements = testing::RequirementsOf(R"({
            "1": {"levels": {"1": {}, "2": {}, "3": {}, "4": {}, "5": {}}},
            "6": {"canDemolish": true, "levels": {"1": {"time": 60}, "2": {"time": 60}, "3": {"time": 60}, "4": {"time": 60}}},
            "9": {"levels": {"1": {"time": 60}, "2": {"time": 60}}},
            "10": {"levels": {"1": {"time": 60}, "2": {"time": 60}, "3": {"time": 60}, "4": {"time": 60}}}})");
    }
    ~BuildingDetailsWindowTest() override { Game::Instance().m_User = nullptr; }

    // Looked up anew on each call and also found while the window is closed, which the checks
    // after HideAll need.
    static UIWindowBuildingDetails* Window() { return UIWindowBuildingDetails::Find(); }
    static UIBuildingsStatusHelper* Panel() { return Window()->_buildingsStatusHelper.Get(); }
    // The player taps the building on the tile: the details window shows it.
    void OpenOn(std::int32_t tile) {
        // Closing first and letting it finish makes a second call for the same tile a full hide
        // and show; the tile id has to be set before Open, as the window takes its building from
        // it.
        Screens()->HideAll();
        Steps(3);
        GameManager::activeTileId = tile;
        Open(UIWindowBuildingDetails::kScreenName);
        Steps(3);
    }
    // An empty weak reference counts as not shown. Only the object's own active flag is read, so a
    // part can count as shown while a parent is inactive.
    static bool Shown(const Weak<SceneObject>& object) {
        return object.Get() != nullptr && object->ActiveSelf();
    }
    // For components, whose scene object carries the flag. A Weak<SceneObject> still goes to the
    // overload above, as C++ prefers a plain function to an equally good template.
    template <typename T>
    static bool Shown(const Weak<T>& component) {
        return component.Get() != nullptr && component->Object().ActiveSelf();
    }
};

TEST_F(BuildingDetailsWindowTest, ContentViewsAreMadeOncePerKindAndReused) {
    Place(BuildingsTypes::FARM, 25, 2);
    Place(BuildingsTypes::QUARRY, 26, 1);
    Place(BuildingsTypes::BARRACKS, 2, 3);
    OpenOn(25);
    ASSERT_EQ(Current(), UIWindowBuildingDetails::kScreenName);
    EXPECT_EQ(Window()->_buildingName->text, BuildingsTypes::names()[6]);
    SceneObject* basic = Window()->ContentView(ContentType::Basic);
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->Name(), "Basic");
    EXPECT_TRUE(basic->ActiveSelf());

    // The quarry is another kind with the same content type, so the pointer compared below must be
    // the very object made for the farm.
    OpenOn(26);
    EXPECT_EQ(Window()->ContentView(ContentType::Basic), basic) << "the quarry uses the farm's view";
    EXPECT_TRUE(basic->ActiveSelf());

    OpenOn(2);
    SceneObject* barracks = Window()->ContentView(ContentType::Barracks);
    ASSERT_NE(barracks, nullptr);
    EXPECT_FALSE(basic->ActiveSelf()) << "one content view active at a time";
    auto* content = barracks->GetComponent<testing::FakeContentView>();
    EXPECT_EQ(content->shows, 1);
    // The same building again: the cached view is hidden once and shown a second time, not
    // rebuilt.
    OpenOn(2);
    EXPECT_EQ(content->hides, 1);
    EXPECT_EQ(content->shows, 2);
    // Two views for four openings, one Basic and one Barracks.
    EXPECT_EQ(testing::FakeContentView::built, 2);
    EXPECT_EQ(Window()->ContentViewCount(), 2u);
}

TEST_F(BuildingDetailsWindowTest, WallsShowNoContentAndAnEmptyTileAnError) {
    Place(BuildingsTypes::WALLS, 1, 2);
    OpenOn(1);
    EXPECT_EQ(Window()->ContentType(), ContentType::None);
    EXPECT_EQ(Window()->ContentViewCount(), 0u);
    // The status panel does not depend on a content view: walls can still be upgraded from it.
    EXPECT_TRUE(Shown(Panel()->_startUpgradeHolder));

    // No building was placed on tile 40.
    OpenOn(40);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Error | PleaseTryAgainLater"}));
    EXPECT_EQ(Current(), UIWindowBuildingDetails::kScreenName) << "the window stays open without content";
}

TEST_F(BuildingDetailsWindowTest, ThePanelsUpgradeButtonOpensTheRequirementsOfTheNextLevel) {
    Place(BuildingsTypes::FARM, 25, 2);
    OpenOn(25);
    // The 5 is the castle's level count, not the four rows of the farm.
    EXPECT_EQ(Panel()->_upgradeBuildingLevelText->text, "Level 2/5");
    ASSERT_TRUE(PlayerInput::Tap(Panel()->_upgradeButton->Object()));
    Steps(4);
    ASSERT_EQ(Current(), UIWindowUpgradeRequirements::kScreenName);
    auto* requirements = UIWindowUpgradeRequirements::Find();
    EXPECT_EQ(requirements->_selectedType(), BuildingsTypes::FARM);
    // The window asks for the level after the present one: the farm is at 2, so 3.
    EXPECT_EQ(requirements->_selectedTypeLevel(), 3);
    EXPECT_EQ(requirements->_uiUpgradeRequirementsStatusHelper->_freeActionButtonLabel->text, "Upgrade");

    // At the level cap there is nothing to upgrade.
    Place(BuildingsTypes::FARM, 27, 5);
    // At 5 of 5 the next level would be above the cap, so the button is hidden.
    OpenOn(27);
    EXPECT_FALSE(Shown(Panel()->_upgradeButton));
}

TEST_F(BuildingDetailsWindowTest, TheUpgradingPanelsButtonByAllianceHelpAndTheFreeAllowance) {
    struct Case {
        bool inAlliance;
        int helpsRequested;
        int timeLeft;
        std::optional<std::int32_t> vipMinutes;
        const char* caption;
    } cases[] = {
        // Time left is read against the clock, so "above the allowance" keeps a second of margin.
        {false, 1, 300, std::nullopt, "Free"}, {false, 1, 302, std::nullopt, "SpeedUp"},
        {true, 0, 5000, std::nullopt, "Help"}, {true, 1, 200, std::nullopt, "Free"},
        {false, 0, 900, 15, "Free"},           {false, 0, 902, 15, "SpeedUp"},
    };
    Place(BuildingsTypes::FARM, 25, 2);
    // The rows give the rule: an alliance member who has not asked for help yet sees "Help";
    // otherwise "Free" appears up to the allowance and "SpeedUp" above it. The allowance is 300 s
    // without VIP minutes, and 15 VIP minutes make it 900 s, so 900 is free and 902 is not.
    for (const Case& c : cases) {
        auto user = std::make_shared<User>();
        // An alliance id of 0 means no alliance; any other number will do for a member.
        user->AllianceId = c.inAlliance ? 9 : 0;
        Game::Instance().m_User = user;
        neighbours.vipMinutes = c.vipMinutes;
        auto timer = RunTimer(1, 25, BuildingsTypes::FARM, c.timeLeft);
        timer->m_HelpsRequested = static_cast<std::uint16_t>(c.helpsRequested);
        // Opening the window again makes the panel work out its caption from this row's user and
        // timer.
        OpenOn(25);
        EXPECT_TRUE(Shown(Panel()->_speedupUpgradeHolder));
        EXPECT_EQ(Panel()->_speedupButtonLabel->text, c.caption) << c.timeLeft << " s left";
    }
    // "SpeedUp" opens the speed-ups on the timer, "Free" asks for the free speed-up.
    ASSERT_TRUE(PlayerInput::Tap(Panel()->_speedupButton->Object()));
    Steps(4);
    EXPECT_EQ(Current(), "SpeedUps");
    // With 100 s left, the 15 VIP minutes still set and no alliance, the same button becomes the
    // free one.
    RunTimer(1, 25, BuildingsTypes::FARM, 100);
    OpenOn(25);
    ASSERT_TRUE(PlayerInput::Tap(Panel()->_speedupButton->Object()));
    EXPECT_EQ(windowNeighbours.freeSpeedUps, 1);
}

TEST_F(BuildingDetailsWindowTest, TheEndOfTheUpgradeTurnsThePanelIdleWithinASecond) {
    Place(BuildingsTypes::FARM, 25, 2);
    auto timer = RunTimer(1, 25, BuildingsTypes::FARM, 500, 1000);
    OpenOn(25);
    ASSERT_TRUE(Shown(Panel()->_speedupUpgradeHolder));
    // Half of the 1000 s are left, so the slider stands at 0.5; the tolerance allows for the clock
    // moving on while the window opens.
    EXPECT_NEAR(Panel()->_speedupSlider->value(), 0.5f, 0.01f);
    EXPECT_LT(Panel()->_demolishButtonIconImage->color.a, 0.5f) << "the demolish button greyed";
    timer->ExpireTimer();
    // The window is not opened again and no event is raised: the panel's own repeated check has to
    // notice that the timer is over.
    Steps(11);
    EXPECT_TRUE(Shown(Panel()->_startUpgradeHolder));
    EXPECT_FALSE(Shown(Panel()->_speedupUpgradeHolder));
    EXPECT_FLOAT_EQ(Panel()->_demolishButtonIconImage->color.a, 1.0f);
}

TEST_F(BuildingDetailsWindowTest, CountLinesByBuildingKind) {
    Place(BuildingsTypes::BARRACKS, 2, 3);
    OpenOn(2);
    EXPECT_EQ(Panel()->_troopCountText->text, "BarracksTotalTroops: 12.34k");
    EXPECT_TRUE(Shown(Panel()->_troopCountText));

    // Key "1" holds the hospital beds; without a bonus they stay at 1000, the right-hand number of
    // the line.
    Game::Instance().m_BuildingCapacities =
        std::make_shared<BuildingCapacities>(boost::json::parse(R"({"1": 1000})"));
    // 1200 chosen against 1000 beds puts the number in red; the 900 set below fits and takes the
    // normal colour.
    windowNeighbours.selected = 1200;
    Place(BuildingsTypes::HOSPITAL, 3, 1);
    OpenOn(3);
    // The hospital content raises its event once it has its selection.
    GameManagerEvents::OnUpdateHospitalTroops.Invoke();
    EXPECT_EQ(Panel()->_troopCountText->text, "HealCapacity: <color=#FF0000>1,200</color>/1,000");
    windowNeighbours.selected = 900;
    // The event alone rewrites the line, with the window left open.
    GameManagerEvents::OnUpdateHospitalTroops.Invoke();
    EXPECT_EQ(Panel()->_troopCountText->text, "HealCapacity: <color=#805E4B>900</color>/1,000");

    Place(BuildingsTypes::FARM, 25, 2);
    OpenOn(25);
    EXPECT_FALSE(Shown(Panel()->_troopCountText)) << "a farm has no count line";
    // Another building's count events leave the farm's panel without a count line.
    GameManagerEvents::OnUpdateReinforcements.Invoke();
    GameManagerEvents::OnUpdateHospitalTroops.Invoke();
    GameManagerEvents::OnUpdatePrisonCampTroops.Invoke(5);
    GameManagerEvents::OnUpdatePrisonCampCapacity.Invoke(5);
    EXPECT_FALSE(Shown(Panel()->_troopCountText)) << Panel()->_troopCountText->text;
    EXPECT_FALSE(Shown(Panel()->_prisonTroopCountText)) << Panel()->_prisonTroopCountText->text;
    // The capacities are shared by the whole process and are taken back for the tests that follow.
    Game::Instance().m_BuildingCapacities = nullptr;
}

TEST_F(BuildingDetailsWindowTest, NothingRunsOrListensOnceTheWindowIsClosed) {
    // Counted before the window opens, so handlers that others may hold do not disturb the
    // comparison.
    const std::size_t before = GameManagerEvents::OnUpdateHospitalTroops.SubscriberCount();
    Place(BuildingsTypes::FARM, 25, 2);
    RunTimer(1, 25, BuildingsTypes::FARM, 500);
    OpenOn(25);
    // A refresh that subscribed again would raise the count by one each time, and each event would
    // then be handled several times.
    for (int i = 0; i < 3; ++i) Panel()->RefreshView();
    EXPECT_EQ(GameManagerEvents::OnUpdateHospitalTroops.SubscriberCount(), before + 1)
        << "refreshes add no handlers";
    EXPECT_EQ(Panel()->LiveSubscriptions(), 4u);
    EXPECT_TRUE(Panel()->IsChecking());
    Window()->SetRallyWindowActiveTab(1);
    Window()->ViewCastleSkins();
    // Both calls wait for content views that a farm's window does not have, so both are still
    // running.
    EXPECT_EQ(Window()->RunningSetters(), 2u);

    Screens()->HideAll();
    Steps(4);
    EXPECT_EQ(GameManagerEvents::OnUpdateHospitalTroops.SubscriberCount(), before);
    EXPECT_EQ(GameManagerEvents::OnUpdatePrisonCampTroops.SubscriberCount(), 0u);
    EXPECT_EQ(Panel()->LiveSubscriptions(), 0u);
    // The farm's timer has not run out, so it is the closing that ends the repeated check and not
    // the end of the upgrade.
    EXPECT_FALSE(Panel()->IsChecking());
    EXPECT_EQ(Window()->RunningSetters(), 0u) << "the setters end with the window";

    // A setter waits for its content view with no time limit, and ends with the window's next close.
    Window()->SetRallyWindowActiveTab(1);
    Steps(400);
    EXPECT_EQ(Window()->RunningSetters(), 1u);
    OpenOn(25);
    Screens()->HideAll();
    Steps(4);
    EXPECT_EQ(Window()->RunningSetters(), 0u);
}

TEST_F(BuildingDetailsWindowTest, DemolishIsRefusedWhileUpgradingAndConfirmedOtherwise) {
    Place(BuildingsTypes::FARM, 25, 2);
    auto timer = RunTimer(1, 25, BuildingsTypes::FARM, 500);
    OpenOn(25);
    // Taken once and used again after each reopening, which works because the panel's objects
    // survive a close. If there is no child of that name, the panel itself is tapped, so a null
    // pointer is not dereferenced.
    SceneObject& demolish =
        Panel()->Object().Find("Demolish") ? *Panel()->Object().Find("Demolish") : Panel()->Object();
    ASSERT_TRUE(PlayerInput::Tap(demolish));
    Steps(4);
    EXPECT_EQ(PopupTexts(), "Demolish / DemolishDisabledToolTip");
    // A plain notice with nothing to confirm, so the cancel button is hidden.
    EXPECT_FALSE(Popup()->cancelButton->Object().ActiveSelf());

    // A timer that has just ended but is still listed counts as not upgrading.
    timer->ExpireTimer();
    OpenOn(25);
    // With no gold the tap leads to the message about gold and not to the confirmation.
    Game::Instance().m_GoldAmount = 0;
    ASSERT_TRUE(PlayerInput::Tap(demolish));
    Steps(4);
    EXPECT_EQ(PopupTexts(), Localization::Instance().Get("NotEnoughGold") + " / " +
                                Localization::Instance().Get("NotEnoughGoldGoToStoreToPurchase"));
    EXPECT_NE(Popup(), nullptr);

    Game::Instance().m_GoldAmount = 10;
    OpenOn(25);
    ASSERT_TRUE(PlayerInput::Tap(demolish));
    Steps(4);
    ASSERT_EQ(PopupTexts(), "Demolish / AreYouSureDemolishPopUp");
    ASSERT_TRUE(PlayerInput::Tap(Popup()->cancelButton->Object()));
    Steps(4);
    EXPECT_EQ(Current(), "") << "cancel closes the window as well as the popup";
    EXPECT_TRUE(neighbours.Has("action Demolish: Instant Demolish Cancel button"));
    // Cancelling leaves a tracking entry but sends no request.
    EXPECT_TRUE(Sent(BuildingRequests::InstantDemolishRoute).empty());

    OpenOn(25);
    ASSERT_TRUE(PlayerInput::Tap(demolish));
    Steps(4);
    ASSERT_TRUE(PlayerInput::Tap(Popup()->okButton->Object()));
    Steps(2);
    // Exactly one request in the whole test: the refusal, the lack of gold and the cancel before
    // it sent none.
    ASSERT_EQ(Sent(BuildingRequests::InstantDemolishRoute).size(), 1u);
    // The reply carries an empty message, so the tile is cleared on the success code alone,
    // without new building data from the server.
    Answer(BuildingRequests::InstantDemolishRoute, R"({"code": 200, "msg": {}})");
    EXPECT_EQ(GameBuildings::Of().GetBuilding(25), nullptr);
}

}  // namespace
}  // namespace bluegray
