// Windows left open while the server's timers end: the university's tree, the barracks' troop
// cells, the hospital's heal, the prison camp's liberation and a building's status panel read the
// new state the pushes bring, without being closed and opened again.
#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/format/number_format.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "military/research/research_queues.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/ui/ui_tree_item_listing.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "military/ui/ui_window_college.hpp"
#include "military/ui/ui_window_hospital.hpp"
#include "military/ui/ui_window_prison_camp.hpp"
#include "model/state/game.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bluegray::integration {
namespace {

using Content = UIWindowBuildingDetails::BuildingContentType;
using military::ResearchQueues;
using military::TroopCounts;
using military::UITreeItemListing;
using military::UIWindowBarracks;

// Each test opens a building's window by tap, lets a timer end by moving the dev server's clock,
// and then reads the widgets of the window that stayed open. The waits come in a fixed order:
// first the client's own state (a queue, a flag, a troop count), asserted, then the widget,
// expected. A failure at the first means the new state never arrived; a failure at the second
// means the window did not follow it.
class OpenWindowsFollowStateTest : public CityTapsTest {
  protected:
    // The world's tiles of the buildings whose windows stay open.
    static constexpr std::int32_t kPrisonCampTile = 2;
    static constexpr std::int32_t kStorehouseTile = 3;
    static constexpr std::int32_t kUniversityTile = 4;
    static constexpr std::int32_t kBarracksTile = 8;
    static constexpr std::int32_t kHospitalTile = 9;

    // The game starts in the constructor, so a test body begins with the login already under way
    // and has to wait for the city before it taps anything.
    OpenWindowsFollowStateTest() {
        MakeRoot();
        root->Start();
    }
    // Gives the first node of that type below the given object, or null when the tree has none.
    // Callers inside a Pump run the search again on each pass instead of keeping a node, so the
    // check holds even if the tree builds its nodes anew.
    static UITreeItemListing* ResearchNode(SceneObject& college, std::int32_t type) {
        for (UITreeItemListing* node : college.GetComponentsInChildren<UITreeItemListing>()) {
            if (static_cast<std::int32_t>(node->ResearchType) == type) return node;
        }
        return nullptr;
    }
    // Gives false when the window or its status helper is not there, so the caller's ASSERT_TRUE
    // reports it instead of a null being followed.
    bool TapRequirementsAction() {
        UIWindowUpgradeRequirements* window = UIWindowUpgradeRequirements::Find();
        UIUpgradeRequirementsStatusHelper* status =
            window != nullptr ? window->_uiUpgradeRequirementsStatusHelper.Get() : nullptr;
        if (status == nullptr) return false;
        return static_cast<bool>(TapWhenReady(status->_actionButton));
    }
};

TEST_F(OpenWindowsFollowStateTest, TheOpenUniversityShowsTheLevelItsFinishedResearchReached) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(kUniversityTile)) << Current();
    SceneObject* college = ShownContent(Content::College);
    ASSERT_NE(college, nullptr);
    UITreeItemListing* node = ResearchNode(*college, 1);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(TapWhenReady(node->Button()));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    ASSERT_TRUE(TapRequirementsAction());
    // The start brings the player back to the university; the research's timer comes by push after
    // that, and the open tree shows it running.
    ASSERT_TRUE(Pump([] { return ResearchQueues::Of().Timer(1) != nullptr; }));
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
    auto* window = college->GetComponent<military::UIWindowCollege>();
    ASSERT_NE(window, nullptr);
    // The bar has to hold the very timer object the queue holds, since the pointers are compared
    // and not the remaining time: a bar counting down on a copy would not pass.
    EXPECT_TRUE(Pump([&] {
        UIComponentTimerProgress* bar = window->_timerProgress.Get();
        UITreeItemListing* running = ResearchNode(*college, 1);
        return bar != nullptr && bar->Timer().get() == ResearchQueues::Of().Timer(1).get() &&
               running != nullptr && running->_statusInProgress->ActiveSelf();
    }));

    // The clock moves only after the timer was seen in the queue; a jump made before the research
    // began would leave its timer still to run.
    dev.AdvanceClock(120);
    ASSERT_TRUE(Pump([] { return ResearchQueues::Of().Timer(1) == nullptr; }));
    // Both the content and the node are looked up afresh. The label is matched by its first two
    // characters, so "2/" followed by any maximum passes, and a label still empty only keeps the
    // wait going.
    EXPECT_TRUE(Pump([&] {
        SceneObject* shown = ShownContent(Content::College);
        UITreeItemListing* now = shown != nullptr ? ResearchNode(*shown, 1) : nullptr;
        return now != nullptr && now->_progressText->text.substr(0, 2) == "2/";
    }));
    // The window is still the current screen, so the new level was not reached by way of another
    // one.
    EXPECT_EQ(UnsettledCurrent(), UIWindowBuildingDetails::kScreenName);
}

TEST_F(OpenWindowsFollowStateTest, TheOpenBarracksCountsTheTroopsItsTrainingBroughtHome) {
    ASSERT_TRUE(CityShown());
    // Fixes the starting count of 500, on which the expected total after the training is built.
    ASSERT_TRUE(Pump([] { return TroopCounts::Of().CalculateTotalTroops(1, 1, true) == 500; }));
    ASSERT_TRUE(TapBuilding(kBarracksTile)) << Current();
    SceneObject* content = ShownContent(Content::Barracks);
    ASSERT_NE(content, nullptr);
    auto* barracks = content->GetComponent<UIWindowBarracks>();
    SceneObject* cell = nullptr;
    ASSERT_TRUE(
        Pump([&] { return (cell = barracks->Object().Find("Rows/Content/Cell 0/Troop 1")) != nullptr; }));
    ASSERT_TRUE(PlayerInput::Tap(*cell)) << Topmost(*cell);
    auto* panel = barracks->_bottomPopup.Get();
    // The panel has to be visible and have its troop attached before the amount it offers is read
    // below.
    ASSERT_TRUE(
        Pump([&] { return panel->Object().ActiveInHierarchy() && panel->AttachedTroop() != nullptr; }));
    // Read before the tap, because both the clock's jump and the expected total depend on it: an
    // amount of 20 would move the clock by 100 and bring the count to 520.
    const std::uint32_t amount = panel->Training().Compute().amount;
    ASSERT_TRUE(TapWhenReady(panel->_trainButton));
    ASSERT_TRUE(Pump([] { return GameManager::isTrainingTroopsInProgress; }));

    dev.AdvanceClock(5 * amount);
    const std::int64_t home = 500 + amount;
    ASSERT_TRUE(Pump([&] { return TroopCounts::Of().CalculateTotalTroops(1, 1, true) == home; }));
    // The cell shows a shortened number, so the expected total goes through the same formatter
    // instead of being written out as digits.
    EXPECT_TRUE(Pump([&] {
        SceneObject* now = barracks->Object().Find("Rows/Content/Cell 0/Troop 1");
        auto* item = now != nullptr ? now->GetComponent<military::UIBarracksTroopItem>() : nullptr;
        return item != nullptr && item->_troopCount->text == Utils::FormatNumberKilo(home);
    }));
    EXPECT_EQ(UnsettledCurrent(), UIWindowBuildingDetails::kScreenName);
}

TEST_F(OpenWindowsFollowStateTest, TheOpenHospitalOffersTheHealOnceTheRunningOneEnds) {
    ASSERT_TRUE(CityShown());
    // The heal has to be running before the window opens, as the test is about its end being
    // noticed by a window already open.
    ASSERT_TRUE(Pump([] { return GameManager::isHealingTroopsInProgress; }));
    ASSERT_TRUE(TapBuilding(kHospitalTile)) << Current();
    SceneObject* content = ShownContent(Content::Hospital);
    ASSERT_NE(content, nullptr);
    auto* hospital = content->GetComponent<military::UIWindowHospital>();
    // The menu and the bar are taken once and read again after the heal ends, so these same
    // widgets have to change, not replacements for them.
    auto* menu = hospital->HealTroopsMenuHelper.Get();
    UIComponentTimerProgress* bar = hospital->_timerProgress.Get();
    // The world's heal of 40 runs: its bar shows and the timed heal waits for it.
    ASSERT_TRUE(Pump([&] { return bar->Object().ActiveInHierarchy() && hospital->IsHealInProgress(); }));
    // Checked while the heal runs, so that the enabled button expected later is a real change.
    EXPECT_FALSE(menu->_healButton->interactable);

    dev.AdvanceClock(600);
    ASSERT_TRUE(Pump([] { return !GameManager::isHealingTroopsInProgress; }));
    EXPECT_TRUE(Pump([&] { return !bar->Object().ActiveInHierarchy() && menu->_healButton->interactable; }))
        << "heal button " << menu->_healButton->interactable;
    EXPECT_EQ(UnsettledCurrent(), UIWindowBuildingDetails::kScreenName);
}

TEST_F(OpenWindowsFollowStateTest, TheOpenPrisonCampOffersTheLiberationOnceTheRunningOneEnds) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(kPrisonCampTile)) << Current();
    SceneObject* content = ShownContent(Content::PrisonCamp);
    ASSERT_NE(content, nullptr);
    auto* camp = content->GetComponent<military::UIWindowPrisonCamp>();
    // The default selection of the 35 held needs 35 passes of the ten owned: it is brought down to
    // what the passes pay.
    ASSERT_TRUE(Pump([&] { return camp->_liberateItemsNeeded == 35; }));
    // Clearing brings the selection to a known 0, so the count above zero awaited after the drag
    // can only come from the slider.
    ASSERT_TRUE(TapWhenReady(camp->_clearAllButton.Get()));
    ASSERT_TRUE(Pump([&] { return camp->_liberateItemsNeeded == 0; }));
    // The rows of the cleared selection are laid out over the next frames.
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 5; }));
    ASSERT_FALSE(camp->_visibleTroopList.empty());
    SceneObject& slider = camp->_visibleTroopList[0]->_slider->Object();
    ASSERT_TRUE(OnTop(slider));
    ASSERT_TRUE(PlayerInput::Drag(slider, {-150, 0}));
    // The exact number the drag lands on does not matter: any count above zero that the camp
    // accepts will do, while a drag ending on 0 stops the test here.
    ASSERT_TRUE(Pump([&] { return camp->_liberateItemsNeeded > 0 && camp->_canLiberate; }));
    ASSERT_TRUE(TapWhenReady(camp->_liberateButton.Get()));
    ASSERT_TRUE(Pump([] { return GameManager::isLiberatingTroopsInProgress; }));

    // The start closed the windows; the player opens the camp again while the liberation runs.
    ASSERT_TRUE(TapBuilding(kPrisonCampTile)) << Current();
    // The reopened window has to show the same content object, which is what lets the camp pointer
    // taken at the first opening serve for the rest of the test.
    ASSERT_EQ(ShownContent(Content::PrisonCamp), content);
    military::UIPrisonCampTimerHelper* bar = camp->_prisonCampTimerHelper.Get();
    ASSERT_TRUE(Pump([&] { return bar->IsLiberating() && bar->Object().ActiveInHierarchy(); }));
    // The disabled state is awaited first; without it, the check after the clock's jump could pass
    // on a button that had never been disabled.
    ASSERT_TRUE(Pump([&] { return camp->_liberateButton->State() == ScaleButton::ButtonState::Disabled; }));

    dev.AdvanceClock(600);
    ASSERT_TRUE(Pump([] { return !GameManager::isLiberatingTroopsInProgress; }));
    // The bar's absence and the button's return have to hold in the same pass, so a window that
    // updates only one of them fails.
    EXPECT_TRUE(Pump([&] {
        return !bar->Object().ActiveInHierarchy() &&
               camp->_liberateButton->State() != ScaleButton::ButtonState::Disabled;
    }));
    EXPECT_EQ(UnsettledCurrent(), UIWindowBuildingDetails::kScreenName);
}

TEST_F(OpenWindowsFollowStateTest, TheOpenBuildingWindowShowsTheLevelItsConstructionReached) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(kStorehouseTile)) << Current();
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    ASSERT_NE(panel, nullptr);
    // The world's storehouse goes from level 6 to 7: the panel shows the construction's bar.
    ASSERT_TRUE(Pump([&] { return panel->_speedupUpgradeHolder->ActiveInHierarchy(); }));

    dev.AdvanceClock(5400);
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] == nullptr; }));
    // The length is compared first because the sizes are unsigned: for a text shorter than the
    // ending the subtraction would wrap around and compare would throw. With "Level 7/30" and "
    // 7/30" it compares from position 10 - 5 = 5.
    const auto ends = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // The space before the 7 keeps a level such as 17 from matching, and the maximum is taken from
    // the game's own value, so a changed limit does not break the test.
    EXPECT_TRUE(Pump([&] {
        return panel->_startUpgradeHolder->ActiveInHierarchy() &&
               ends(panel->_upgradeBuildingLevelText->text,
                    " 7/" + std::to_string(Game::constructionMaxLevel));
    })) << panel->_upgradeBuildingLevelText->text;
    EXPECT_EQ(UnsettledCurrent(), UIWindowBuildingDetails::kScreenName);
}

}  // namespace
}  // namespace bluegray::integration
