// The game the local server plays, by taps from the city as a player reaches it: a castle upgrade
// from its tile through the requirements window, a research from the university's tree, a training
// from the barracks' panel. The server's clock is moved on (POST /clock) to finish each timer, and
// the player sees the new level or troops in the window they tapped, as the server's state holds. A
// troop whose research is missing leads to the university's military researches; a research level
// that unlocks a commander names it among what the level brings.
#include "city/model/game_buildings.hpp"
#include "city/ports/city_commanders_port.hpp"
#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"
#include "city/ui/ui_upgrade_stats_helper.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "military/research/research_queues.hpp"
#include "military/troops/troop_counts.hpp"
#include "military/ui/ui_tree_item_listing.hpp"
#include "military/ui/ui_window_barracks.hpp"
#include "military/ui/ui_window_college.hpp"
#include "military/ui/ui_window_hospital.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/widgets/ui_component_timer_progress.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace bluegray::integration {
namespace {

using Content = UIWindowBuildingDetails::BuildingContentType;
using military::ResearchQueues;
using military::TroopCounts;
using military::UITreeItemListing;
using military::UIWindowBarracks;

// Tile numbers in the fixture's world, the values TapBuilding takes and GameManager::activeTileId
// holds. The castle's 0 is also the place of its entry in the server's buildings array, which the
// upgrade test reads with at(0).
constexpr std::int32_t kCastleTile = 0;
constexpr std::int32_t kUniversityTile = 4;
constexpr std::int32_t kBarracksTile = 8;
constexpr std::int32_t kHospitalTile = 9;

// gtest builds a new fixture object for each test, so every test starts its own game in the
// constructor and has to wait for CityShown() before it taps. The client's model follows the
// server's replies and pushes, so the tests wait with Pump for the client to change and then
// compare it with the server's state read through Number.
class PlayedByTapsTest : public CityTapsTest {
  protected:
    PlayedByTapsTest() {
        MakeRoot();
        root->Start();
    }

    // One number of the server's state, by its path of members; -1 when it is not there.
    std::int64_t Number(std::initializer_list<std::string_view> path) const {
        // One snapshot serves the whole walk, so the members of a path belong to the same moment.
        // Two calls of Number take two snapshots, between which the server's state may have
        // changed.
        JsonNode node = dev.State();
        for (std::string_view key : path) {
            // A value that is not an object, such as null or an array, gives a null pointer here
            // and so ends the walk with -1. With {"troops", "training", "amount"} and no training
            // under way, "training" is null and the answer is -1.
            const JsonObject* object = node.if_object();
            const JsonNode* next = object != nullptr ? object->if_contains(key) : nullptr;
            if (next == nullptr) return -1;
            node = *next;
        }
        // Text, null or a fraction at the end of the path gives -1 as well, so a wrong kind of
        // value fails a comparison instead of throwing.
        return node.is_int64() ? node.as_int64() : -1;
    }
    // Null while the window is not found or its helper is gone. It is looked up anew at each call,
    // so nothing is held from an earlier opening.
    static UIUpgradeRequirementsStatusHelper* RequirementsStatus() {
        UIWindowUpgradeRequirements* window = UIWindowUpgradeRequirements::Find();
        return window != nullptr ? window->_uiUpgradeRequirementsStatusHelper.Get() : nullptr;
    }
    // The requirements window's action button, once it takes a tap.
    bool TapRequirementsAction() {
        UIUpgradeRequirementsStatusHelper* status = RequirementsStatus();
        if (status == nullptr) return false;
        Button* action = status->_actionButton.Get();
        // Both conditions are needed: a button can be interactable while it or a parent is hidden.
        // The && runs no Pump on a missing button, and a wait that ends without success returns
        // false.
        if (action == nullptr ||
            !Pump([&] { return action->Object().ActiveInHierarchy() && action->interactable; }))
            return false;
        // The tap's own result is handed on, so the caller's ASSERT_TRUE fails when the tap does
        // not arrive as well as when the button never becomes ready.
        return PlayerInput::TapIfReached(action->Object());
    }
    // The university's tree node of the research type.
    static UITreeItemListing* ResearchNode(SceneObject& college, std::int32_t type) {
        // The enum is cast to a number because the tests name researches by the numbers that the
        // server's state uses as keys.
        for (UITreeItemListing* node : college.GetComponentsInChildren<UITreeItemListing>()) {
            if (static_cast<std::int32_t>(node->ResearchType) == type) return node;
        }
        // Null when the tree holds no such node; the callers assert on it before they read the
        // node.
        return nullptr;
    }
    static std::string EndOf(const std::string& text, std::size_t n) {
        // The size check keeps size() - n from wrapping round on a short text, which comes back
        // whole. For "abc 8/10" and n = 5, substr(3) gives " 8/10".
        return text.size() > n ? text.substr(text.size() - n) : text;
    }
};

TEST_F(PlayedByTapsTest, TheCastleIsUpgradedFromItsTileAndShowsItsNewLevel) {
    ASSERT_TRUE(CityShown());
    // The world's storehouse construction holds the one builder until the server finishes it.
    dev.AdvanceClock(5400);
    // The upgrade below uses the same slot 1. Only after the slot has been seen empty does a timer
    // in it prove that the castle's upgrade began.
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] == nullptr; }));

    ASSERT_TRUE(TapBuilding(kCastleTile)) << Current();
    // This pointer is read again after the second TapBuilding, so the test relies on the window's
    // helper outliving the requirements window opened in between.
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    // Only the end is compared, so the wording before the level does not matter; the leading space
    // keeps "18/10" from passing for "8/10".
    EXPECT_EQ(EndOf(panel->_upgradeBuildingLevelText->text, 5), " 8/10");
    ASSERT_TRUE(PlayerInput::Tap(panel->_upgradeButton->Object()))
        << Topmost(panel->_upgradeButton->Object());
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    // The window shows the level to be reached, 8 + 1, not the one the castle has.
    EXPECT_EQ(UIWindowUpgradeRequirements::Find()->_selectedTypeLevel(), 9);
    ASSERT_TRUE(TapRequirementsAction());

    // The server took the builder for the table's 540 s; the castle keeps level 8 meanwhile.
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] != nullptr; }));
    // The timer carries the target level on both sides, while the building itself stays at 8 until
    // the timer ends.
    EXPECT_EQ(Game::Instance().m_buildingTimers[1]->m_Level, 9);
    EXPECT_EQ(Number({"builders", "slots", "1", "level"}), 9);
    EXPECT_EQ(GameBuildings::Of().GetBuilding(kCastleTile)->Level(), 8);

    dev.AdvanceClock(540);
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] == nullptr; }));
    ASSERT_TRUE(TapBuilding(kCastleTile)) << Current();
    EXPECT_EQ(EndOf(panel->_upgradeBuildingLevelText->text, 5), " 9/10");
    EXPECT_TRUE(panel->_startUpgradeHolder->ActiveSelf()) << "the builder is free again";
    EXPECT_EQ(dev.State().at("buildings").as_array().at(0), (JsonArray{0, 1, 9}));
}

TEST_F(PlayedByTapsTest, AResearchIsStartedFromTheUniversitysTreeAndRaisesItsLevel) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(kUniversityTile)) << Current();
    SceneObject* college = ShownContent(Content::College);
    ASSERT_NE(college, nullptr);
    UITreeItemListing* node = ResearchNode(*college, 1);
    ASSERT_NE(node, nullptr);
    // Two characters are enough for a level of one digit; the highest level after the slash is
    // left unchecked.
    EXPECT_EQ(node->_progressText->text.substr(0, 2), "1/");
    ASSERT_TRUE(PlayerInput::Tap(node->Button()->Object())) << Topmost(node->Button()->Object());
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    EXPECT_EQ(UIWindowUpgradeRequirements::Find()->Type(),
              UIWindowUpgradeRequirements::RequirementType::Research);
    EXPECT_EQ(UIWindowUpgradeRequirements::Find()->_selectedTypeLevel(), 2);
    ASSERT_TRUE(TapRequirementsAction());

    // The next line reads through the timer, so its arrival is asserted first.
    ASSERT_TRUE(Pump([] { return ResearchQueues::Of().Timer(1) != nullptr; }));
    EXPECT_EQ(ResearchQueues::Of().Timer(1)->Level, 2);
    EXPECT_EQ(Number({"researchQueues", "queues", "1", "level"}), 2);

    dev.AdvanceClock(120);
    ASSERT_TRUE(Pump([] { return ResearchQueues::Of().Timer(1) == nullptr; }));
    ASSERT_TRUE(TapBuilding(kUniversityTile)) << Current();
    // The content and its node are looked up again after the window is reopened, so no pointer
    // from the first opening is relied on.
    college = ShownContent(Content::College);
    ASSERT_NE(college, nullptr);
    node = ResearchNode(*college, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->_progressText->text.substr(0, 2), "2/");
    EXPECT_EQ(Number({"researches", "1"}), 2);
}

TEST_F(PlayedByTapsTest, TroopsAreTrainedFromTheBarracksPanelAndComeHome) {
    ASSERT_TRUE(CityShown());
    // The troops come by a push after the login. The wait fixes the starting count of 500, on
    // which the sum at the end is built.
    ASSERT_TRUE(Pump([] { return TroopCounts::Of().CalculateTotalTroops(1, 1, true) == 500; }));
    UIWindowBarracks* barracks = nullptr;
    ASSERT_TRUE(TapFirstBarracksTroop(kBarracksTile, barracks));
    auto* panel = barracks->_bottomPopup.Get();
    // The popup can be active before a troop is attached to it, and Training() is read only when
    // both hold.
    ASSERT_TRUE(
        Pump([&] { return panel->Object().ActiveInHierarchy() && panel->AttachedTroop() != nullptr; }));
    // The amount the panel offers is read before the tap and not assumed, and the server's amount,
    // the clock's step and the final count all follow from it.
    const std::uint32_t amount = panel->Training().Compute().amount;
    ASSERT_GT(amount, 0u);
    ASSERT_TRUE(panel->_trainButton->interactable);
    ASSERT_TRUE(PlayerInput::Tap(panel->_trainButton->Object())) << Topmost(panel->_trainButton->Object());

    ASSERT_TRUE(Pump([] { return GameManager::isTrainingTroopsInProgress; }));
    // A training missing from the state gives -1, which cannot equal the unsigned amount once that
    // is widened to 64 bits.
    EXPECT_EQ(Number({"troops", "training", "amount"}), amount);
    // The window's timer bar shows the training (its countdown follows the clock: the barracks'
    // window test steps it).
    UIComponentTimerProgress* bar = barracks->_timerProgress.Get();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Pump([&] { return bar->Object().ActiveInHierarchy(); }));
    EXPECT_FALSE(bar->_sliderTimer->text.empty());
    // Addresses are compared, not times: the bar has to hold the very timer of the game's model,
    // not another with equal values. The cast brings both pointers to one type.
    EXPECT_EQ(bar->Timer().get(), static_cast<QueueTimer*>(Game::Instance().m_TrainTimer.get()));

    // Five table seconds a troop.
    dev.AdvanceClock(5 * amount);
    const std::int64_t home = 500 + amount;
    ASSERT_TRUE(Pump([&] { return TroopCounts::Of().CalculateTotalTroops(1, 1, true) == home; }));
    EXPECT_FALSE(GameManager::isTrainingTroopsInProgress);
    EXPECT_EQ(Number({"troops", "ready", "1", "1"}), home);
    ASSERT_TRUE(TapBuilding(kBarracksTile)) << Current();
    ASSERT_NE(ShownContent(Content::Barracks), nullptr);
    auto* item =
        barracks->Object().Find("Rows/Content/Cell 0/Troop 1")->GetComponent<military::UIBarracksTroopItem>();
    ASSERT_NE(item, nullptr);
    // The expected text goes through the same formatter as a count on the screen, so the check
    // does not depend on how large numbers are shortened.
    EXPECT_EQ(item->_troopCount->text, Utils::FormatNumberKilo(home));
}

TEST_F(PlayedByTapsTest, TheInjuredAreHealedFromTheHospitalsMenuAndComeHome) {
    ASSERT_TRUE(CityShown());
    // The world's heal of 40 ends first: a heal at a time.
    dev.AdvanceClock(600);
    ASSERT_TRUE(Pump([] { return !GameManager::isHealingTroopsInProgress; }));
    // Both counts are taken after the first heal has ended, so troops it brings home cannot pass
    // for those healed below.
    const std::int64_t injured = Number({"troops", "injured", "1", "1"});
    const std::int64_t ready = Number({"troops", "ready", "1", "1"});
    ASSERT_GT(injured, 0);
    // The client has to hold the server's count before the window opens, since the selection read
    // below is made on the client.
    ASSERT_TRUE(Pump([&] { return TroopCounts::Of().CalculateInjuredTroops(1, 1) == injured; }));

    ASSERT_TRUE(TapBuilding(kHospitalTile)) << Current();
    SceneObject* content = ShownContent(Content::Hospital);
    ASSERT_NE(content, nullptr);
    auto* hospital = content->GetComponent<military::UIWindowHospital>();
    ASSERT_NE(hospital, nullptr);
    auto* menu = hospital->HealTroopsMenuHelper.Get();
    ASSERT_TRUE(Pump([&] { return menu->_healButton->interactable; }));
    // The test picks no troops itself: this is the selection the menu opens with, read before the
    // tap so that it can be compared with what the server took.
    const std::uint64_t chosen = hospital->SelectedInjuredTroopsToHeal();
    ASSERT_GT(chosen, 0u);
    ASSERT_TRUE(PlayerInput::Tap(menu->_healButton->Object())) << Topmost(menu->_healButton->Object());

    ASSERT_TRUE(Pump([] { return GameManager::isHealingTroopsInProgress; }));
    EXPECT_EQ(Number({"troops", "healing", "amount"}), static_cast<std::int64_t>(chosen));
    // A flat hour, not a duration worked out from the selection; the wait below fails if the heal
    // needs longer.
    dev.AdvanceClock(3600);
    ASSERT_TRUE(Pump([] { return !GameManager::isHealingTroopsInProgress; }));
    const std::int64_t after = Number({"troops", "ready", "1", "1"});
    // The selection may include other troops than this one, so only a rise is checked and not
    // ready + chosen.
    EXPECT_GT(after, ready);
    EXPECT_TRUE(dev.State().at("troops").at("healing").is_null());
    EXPECT_TRUE(Pump([&] { return TroopCounts::Of().CalculateTotalTroops(1, 1, true) == after; }));
}

TEST_F(PlayedByTapsTest, ALockedTroopLeadsToTheUniversitysMilitaryResearch) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(kBarracksTile)) << Current();
    SceneObject* content = ShownContent(Content::Barracks);
    ASSERT_NE(content, nullptr);
    auto* barracks = content->GetComponent<UIWindowBarracks>();
    military::UIBarracksTroopItem* locked = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (auto* cell : barracks->Object().GetComponentsInChildren<military::UIBarracksTroopItem>()) {
            // The cell must have a troop, refuse training and show its lock. Cells may still be
            // filling, so the search is repeated until one meets all three, and it leaves that
            // cell in `locked`.
            if (cell->AttachedTroop() && !cell->CanTrain() && cell->_lockedStatus->ActiveSelf()) {
                locked = cell;
                return true;
            }
        }
        return false;
    }));
    // The world's university stands: the question's OK opens it on the military researches.
    ASSERT_TRUE(OnTop(locked->Object())) << Topmost(locked->Object());
    ASSERT_TRUE(PlayerInput::Tap(locked->Object()));
    auto* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    ASSERT_TRUE(TapWhenReady(popup->okButton));
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
    // The tap began on the barracks' tile, 8, so finding the university's here shows that the
    // popup's OK moved the player to another building.
    EXPECT_EQ(GameManager::activeTileId, kUniversityTile);
    SceneObject* college = ShownContent(Content::College);
    ASSERT_NE(college, nullptr);
    auto* window = college->GetComponent<military::UIWindowCollege>();
    // The category is waited for, as it may change after the window is already showing.
    EXPECT_TRUE(Pump([&] { return window->ViewType() == military::ResearchTypes::Category::Military; }));
    EXPECT_TRUE(window->_militaryTab->isOn());
}

TEST_F(PlayedByTapsTest, AResearchLevelThatUnlocksACommanderNamesItInTheRequirements) {
    ASSERT_TRUE(CityShown());
    // Scouting (10) at level 2: its next level unlocks commander 10.
    dev.Push("onRefreshResearches", JsonObject{{"10", 2}});
    // The entry may be null until the push is handled, so it is checked before its level is read.
    ASSERT_TRUE(Pump([] {
        const auto& research = Game::Instance().m_Researches[10];
        return research != nullptr && research->level == 2;
    }));
    ASSERT_TRUE(TapBuilding(kUniversityTile)) << Current();
    SceneObject* college = ShownContent(Content::College);
    ASSERT_NE(college, nullptr);
    auto* window = college->GetComponent<military::UIWindowCollege>();
    // The tap is tried only if the tab is on top, because && stops at the first failure.
    ASSERT_TRUE(OnTop(window->_militaryTab->Object()) &&
                PlayerInput::TapIfReached(window->_militaryTab->Object()));
    UITreeItemListing* node = nullptr;
    // The node is searched for in each round, since its tab may still be opening, and it must be
    // active too: a node found in a hidden branch could not take the tap.
    ASSERT_TRUE(Pump([&] {
        SceneObject* shown = ShownContent(Content::College);
        return shown != nullptr && (node = ResearchNode(*shown, 10)) != nullptr &&
               node->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(TapWhenReady(node->Button()));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    UIWindowUpgradeRequirements* requirements = UIWindowUpgradeRequirements::Find();
    // The pushed level 2 plus one.
    EXPECT_EQ(requirements->_selectedTypeLevel(), 3);
    UIUpgradeStatsHelper* stats = requirements->_uiUpgradeStatsHelper.Get();
    ASSERT_NE(stats, nullptr);
    // The commander as the player's commander list holds it: its small picture and its name.
    const auto commander = Ports::Get<CityCommandersPort>().GetCommander(10);
    ASSERT_TRUE(commander.has_value());
    // An empty path would match the first row without an icon, and the search below would then
    // find the wrong row.
    ASSERT_FALSE(commander->SmallImagePath.empty());
    const auto unlock = std::find_if(
        stats->Data().begin(), stats->Data().end(),
        [&](const UpgradeStatRowData& row) { return row.IconName == commander->SmallImagePath; });
    ASSERT_NE(unlock, stats->Data().end());
    // The expected text is put together from the game's own term and the commander's name, so it
    // holds in whatever language is loaded.
    EXPECT_EQ(unlock->Text, texts::Term("UnlockButton") + " " + commander->Name);
    // An unlock row carries no amount, unlike a row for a stat that grows.
    EXPECT_EQ(unlock->TotalValue, 0u);
}

}  // namespace
}  // namespace bluegray::integration
