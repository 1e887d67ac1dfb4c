// The building windows in the running game against the local server: a tap on a built building
// opens its details window with the status panel and the content view of its kind; the panel's
// upgrade button opens the requirements of the next level, whose Upgrade with the builder busy asks
// in words to speed the running construction up and whose busy-builder row leads to the speed-ups;
// the upgrading storehouse (opened as the queue display does) and the castle offer no demolition,
// and the watchtower is demolished after its confirmation with the request the server receives.
#include "city/construction/building_requests.hpp"
#include "city/model/game_buildings.hpp"
#include "city/ui/ui_buildings_status_helper.hpp"
#include "city/ui/ui_modal_stats.hpp"
#include "city/ui/ui_upgrade_requirements_status_helper.hpp"
#include "city/ui/ui_view_castle_skins.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_castle.hpp"
#include "city/ui/ui_window_upgrade_requirements.hpp"
#include "city/view/city_view.hpp"
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/model/items_handler.hpp"
#include "military/ui/ui_window_prison_camp.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_dynamic_values_row.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

class BuildingWindowsTest : public CityTapsTest {
  protected:
    BuildingWindowsTest() {
        MakeRoot();
        root->Start();
    }

    static UIWindowGeneralPopup* Popup() {
        return dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
    }
};

TEST_F(BuildingWindowsTest, ATappedBuildingLeadsToItsDetailsItsRequirementsAndItsDemolition) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 2; }));

    // The castle: its window, the idle panel, and the requirements of level 9 behind its upgrade button.
    ASSERT_TRUE(TapBuilding(0)) << Current();
    auto* window = UIWindowBuildingDetails::Find();
    ASSERT_NE(window, nullptr);
    UIBuildingsStatusHelper* panel = window->_buildingsStatusHelper.Get();
    EXPECT_EQ(
        panel->_upgradeBuildingLevelText->text.substr(panel->_upgradeBuildingLevelText->text.size() - 5),
        " 8/10");
    // Its information button shows the castle's level table with level 8 highlighted.
    ASSERT_TRUE(PlayerInput::Tap(panel->_buildingInfoButton->Object()));
    ASSERT_TRUE(Showing(UIModalStats::kScreenName)) << Current();
    const auto statRows = UIModalStats::Find()->Rows();
    ASSERT_EQ(statRows.size(), 11u) << "a header and the ten levels of the cap";
    EXPECT_TRUE(statRows[8]->GetComponent<UIComponentStat>()->IsSelected());
    // The level-4 house's table reads the world's income and capacity of each level.
    ASSERT_TRUE(TapBuilding(11)) << Current();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(panel->_buildingInfoButton->Object()); }));
    ASSERT_TRUE(Showing(UIModalStats::kScreenName)) << Current();
    const UIComponentStat* houseLevel = nullptr;
    for (SceneObject* row : UIModalStats::Find()->Rows()) {
        const auto* stat = row->GetComponent<UIComponentStat>();
        if (stat != nullptr && stat->IsSelected()) houseLevel = stat;
    }
    ASSERT_NE(houseLevel, nullptr) << "the house's own level is marked";
    EXPECT_EQ(houseLevel->_indexLabel->text, "4");
    const auto& houseStats = houseLevel->_stats;
    ASSERT_GE(houseStats.size(), 2u);
    EXPECT_EQ(houseStats[0]->text, "500") << "income of level 4";
    EXPECT_EQ(houseStats[1]->text, "20k") << "capacity of level 4";
    // Its header names each of the three columns, which stand side by side without overlapping.
    const auto houseRows = UIModalStats::Find()->Rows();
    ASSERT_FALSE(houseRows.empty());
    const auto& header = houseRows.front()->GetComponent<UIComponentStat>()->_stats;
    float rightEdge = -1e9f;
    int named = 0;
    for (const auto& cell : header) {
        if (!cell->Object().ActiveSelf()) continue;
        EXPECT_FALSE(cell->text.empty()) << "column " << named + 1;
        const auto* rect = cell->Object().GetComponent<RectTransform>();
        const float left = rect->anchoredPosition.x - rect->sizeDelta.x / 2;
        EXPECT_GE(left, rightEdge) << cell->text;
        rightEdge = rect->anchoredPosition.x + rect->sizeDelta.x / 2;
        ++named;
    }
    EXPECT_EQ(named, 3);
    ASSERT_TRUE(TapBuilding(0)) << Current();
    ASSERT_TRUE(panel->_startUpgradeHolder->ActiveSelf());
    ASSERT_TRUE(PlayerInput::Tap(panel->_upgradeButton->Object()));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    auto* requirements = UIWindowUpgradeRequirements::Find();
    EXPECT_EQ(requirements->_selectedTypeLevel(), 9);
    // The storehouse's upgrade keeps the one builder busy: its row counts down, blocks nothing, and
    // its tap opens the speed-ups. Level 9 also takes stone and wood, which the player holds.
    const auto rows = requirements->_uiUpgradeRequirementsHelper->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Object().Name(), "0001");
    EXPECT_EQ(rows[1]->Object().Name(), "0004");
    EXPECT_EQ(rows[2]->Object().Name(), "0004 (2)") << "a second resource row is numbered";
    EXPECT_TRUE(requirements->AreRequirementsMet);
    auto* status = requirements->_uiUpgradeRequirementsStatusHelper.Get();
    EXPECT_TRUE(status->_actionButton->Object().ActiveSelf() && status->_actionButton->interactable);
    // Upgrade with the builder busy asks first whether to speed the running construction up, in words;
    // cancel closes the requirements behind the question, and the upgrade button opens them again.
    ASSERT_TRUE(PlayerInput::Tap(status->_actionButton->Object()));
    ASSERT_TRUE(Pump([] { return Popup() != nullptr && !Popup()->IsTransitioning(); })) << Current();
    EXPECT_EQ(Popup()->header->text, texts::Term("BuildingInProgress"));
    EXPECT_EQ(Popup()->content->text,
              "Your builder is busy. Speed up the current construction to start this one.");
    ASSERT_TRUE(PlayerInput::Tap(Popup()->cancelButton->Object()));
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(panel->_upgradeButton->Object()); }));
    ASSERT_TRUE(Showing(UIWindowUpgradeRequirements::kScreenName)) << Current();
    const auto shownRows = UIWindowUpgradeRequirements::Find()->_uiUpgradeRequirementsHelper->Rows();
    ASSERT_EQ(shownRows.size(), 3u);
    SceneObject& busyRow = shownRows[0]->_actionArea->Object();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(busyRow); })) << Topmost(busyRow);
    ASSERT_TRUE(Showing("SpeedUps")) << Current();

    // The prison camp's window hosts the troops subsystem's prison camp content.
    ASSERT_TRUE(TapBuilding(2)) << Current();
    SceneObject* prison = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (prison = window->ContentView(UIWindowBuildingDetails::BuildingContentType::PrisonCamp)) !=
               nullptr;
    }));
    EXPECT_TRUE(prison->ActiveInHierarchy());
    // Its default choice needs more passes than the 10 held: Liberate says that the passes are too
    // few for this liberation, sends nothing, and the pass pack it offers is named by its passes.
    auto* camp = prison->GetComponent<military::UIWindowPrisonCamp>();
    ASSERT_NE(camp, nullptr);
    ASSERT_TRUE(Pump([&] {
        const ScaleButton* liberate = camp->_liberateButton.Get();
        return liberate != nullptr && liberate->Object().ActiveInHierarchy() &&
               PlayerInput::TapIfReached(liberate->Object());
    }));
    ASSERT_TRUE(Pump([] { return Popup() != nullptr && !Popup()->IsTransitioning(); })) << Current();
    EXPECT_EQ(Popup()->header->text, "Not enough liberation passes");
    EXPECT_EQ(Popup()->content->text,
              "You do not have enough liberation passes to free these troops. Get more in the store.");
    EXPECT_TRUE(dev.Requests("city.cityHandler.startLiberate").empty());
    const auto pack = ItemsHandler::Instance().GetStoreItemsItemsLiberationPassPack();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->GetTitle(), "10 liberation passes");
    ASSERT_TRUE(PlayerInput::Tap(Popup()->cancelButton->Object()));

    // The storehouse is being upgraded: the panel shows the timer, and, the storehouse being a kind
    // that may not be demolished (the server refuses it), offers no Demolish; nor does the castle.
    // Its tile shows the construction; the window opens on it the way the queue display's shortcut does.
    // (A demolishable building's refusal while upgrading is played by the window's own tests.)
    Screens()->HideAll();
    ASSERT_TRUE(Pump([] { return Screens()->Current.Get() == nullptr; }));
    GameManager::activeTileId = 3;
    Screens()->ShowScreen(UIWindowBuildingDetails::kScreenName, true);
    ASSERT_TRUE(Showing(UIWindowBuildingDetails::kScreenName)) << Current();
    EXPECT_TRUE(panel->_speedupUpgradeHolder->ActiveSelf());
    SceneObject* demolish = panel->Object().Find("Demolish");
    ASSERT_NE(demolish, nullptr);
    EXPECT_FALSE(demolish->ActiveInHierarchy());
    ASSERT_TRUE(TapBuilding(0)) << Current();
    EXPECT_FALSE(demolish->ActiveInHierarchy()) << "the castle";

    // The watchtower goes after its confirmation.
    ASSERT_TRUE(TapBuilding(7)) << Current();
    ASSERT_TRUE(demolish->ActiveInHierarchy());
    ASSERT_TRUE(PlayerInput::Tap(*demolish));
    ASSERT_TRUE(Pump([] { return Popup() != nullptr && !Popup()->IsTransitioning(); })) << Current();
    EXPECT_EQ(Popup()->content->text, texts::Term("AreYouSureDemolishPopUp"));
    ASSERT_TRUE(PlayerInput::Tap(Popup()->okButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(BuildingRequests::InstantDemolishRoute).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(BuildingRequests::InstantDemolishRoute).at(0)),
              R"({"tileId":7})");
    EXPECT_TRUE(Pump([] { return GameBuildings::Of().GetBuilding(7) == nullptr && Tile(7)->TileIsEmpty; }));
}

// The window is reused from building to building: in the very frame it comes up for the castle it
// names the castle and its level, never the building it showed last.
TEST_F(BuildingWindowsTest, AReopenedWindowShowsTheNewBuildingInItsFirstFrame) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(4)) << Current();
    auto* window = UIWindowBuildingDetails::Find();
    ASSERT_NE(window, nullptr);
    UIBuildingsStatusHelper* panel = window->_buildingsStatusHelper.Get();
    ASSERT_EQ(window->_buildingName->text, GameBuildings::Of().GetBuilding(4)->Name());
    std::vector<std::string> firstFrame;
    auto shown = Screens()->onScreenShow.Subscribe([&](BaseScreen* screen) {
        if (screen == nullptr || screen != window) return;
        Engine::Current().StartRoutine(
            [](UIWindowBuildingDetails* w, UIBuildingsStatusHelper* p,
               std::vector<std::string>* out) -> Routine {
                co_await EndOfFrame{};
                out->push_back(w->_buildingName->text);
                out->push_back(p->_upgradeBuildingLevelText->text);
            }(window, panel, &firstFrame),
            {});
    });
    ASSERT_TRUE(TapBuilding(0)) << Current();
    ASSERT_TRUE(Pump([&] { return !firstFrame.empty(); }));
    ASSERT_EQ(firstFrame.size(), 2u);
    EXPECT_EQ(firstFrame[0], GameBuildings::Of().GetBuilding(0)->Name());
    EXPECT_TRUE(firstFrame[1].ends_with(" 8/10")) << firstFrame[1];
}

// The stats modal is reused too: in the frame it comes up for the marketplace after the prison camp
// it shows the marketplace's rows, each under the one before, and no prison-camp column.
TEST_F(BuildingWindowsTest, TheStatsModalShowsTheNewBuildingsRowsInPlaceInItsFirstFrame) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(2)) << Current();
    UIBuildingsStatusHelper* panel = UIWindowBuildingDetails::Find()->_buildingsStatusHelper.Get();
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(panel->_buildingInfoButton->Object()); }));
    ASSERT_TRUE(Showing(UIModalStats::kScreenName)) << Current();
    ASSERT_TRUE(TapBuilding(10)) << Current();
    struct Row {
        float y;
        std::vector<std::string> texts;
    };
    std::vector<Row> firstFrame;
    bool seen = false;
    auto shown = Screens()->onScreenShow.Subscribe([&](BaseScreen* screen) {
        auto* modal = dynamic_cast<UIModalStats*>(screen);
        if (modal == nullptr) return;
        Engine::Current().StartRoutine(
            [](UIModalStats* m, std::vector<Row>* out, bool* done) -> Routine {
                co_await EndOfFrame{};
                for (SceneObject* row : m->Rows()) {
                    Row entry{row->GetComponent<RectTransform>()->anchoredPosition.y, {}};
                    for (const Text* text : row->GetComponentsInChildren<Text>(false))
                        if (!text->text.empty()) entry.texts.push_back(text->text);
                    out->push_back(entry);
                }
                *done = true;
            }(modal, &firstFrame, &seen),
            {});
    });
    ASSERT_TRUE(Pump([&] { return PlayerInput::TapIfReached(panel->_buildingInfoButton->Object()); }));
    ASSERT_TRUE(Pump([&] { return seen; }));
    ASSERT_GE(firstFrame.size(), 2u);
    for (std::size_t i = 0; i < firstFrame.size(); ++i) {
        for (const std::string& text : firstFrame[i].texts) {
            EXPECT_EQ(text.find(texts::Term("PrisonCampCapacity")), std::string::npos) << text;
        }
        if (i > 0) {
            EXPECT_LT(firstFrame[i].y, firstFrame[i - 1].y) << "row " << i;
        }
    }
}

// The castle's window: its economy tab lists the five resources, and its skins tab lists the running
// skin as the chosen one and returns the castle to the default look through the server, which takes
// the skin's marker boost away.
TEST_F(BuildingWindowsTest, TheCastleWindowShowsTheEconomyAndAppliesASkinThroughTheServer) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(TapBuilding(0)) << Current();
    auto* window = UIWindowBuildingDetails::Find();
    SceneObject* content = nullptr;
    ASSERT_TRUE(Pump([&] {
        return (content = window->ContentView(UIWindowBuildingDetails::BuildingContentType::Castle)) !=
               nullptr;
    }));
    auto* castle = content->GetComponent<UIWindowCastle>();
    ASSERT_NE(castle, nullptr);
    ASSERT_TRUE(Pump([&] { return castle->Object().ActiveInHierarchy(); }));

    ASSERT_TRUE(PlayerInput::Tap(castle->_economyTab->Object()));
    ASSERT_TRUE(Pump([&] { return castle->_economyView->ActiveInHierarchy(); }));
    EXPECT_EQ(castle->_economyView->GetComponent<UIViewCastleEconomics>()->Lines().size(), 25u);

    // The fixture's running skin 612 is one of this product's listed skins: it is the chosen one.
    ASSERT_TRUE(Game::Instance().ActiveSkin && !Game::Instance().ActiveSkin->IsDefaultSkin);
    auto hasMarker = [] {
        const auto& boosts = Game::Instance().ActiveBoosts;
        return std::any_of(boosts.begin(), boosts.end(),
                           [](const auto& b) { return b && b->BoosterName == "castleSkin"; });
    };
    EXPECT_TRUE(hasMarker());
    ASSERT_TRUE(PlayerInput::Tap(castle->_skinsTab->Object())) << Topmost(castle->_skinsTab->Object());
    auto* skins = castle->_skinsView->GetComponent<UIViewCastleSkins>();
    ASSERT_TRUE(Pump([&] { return castle->_skinsView->ActiveInHierarchy() && !skins->Skins().empty(); }));
    EXPECT_TRUE(castle->_skinsTab->isOn());
    ASSERT_EQ(skins->Skins().size(), 2u) << "the default look and the winter skin";
    EXPECT_EQ(skins->SelectedSkin(), skins->Skins()[1].Get());
    // The seven-day skin in use is named, counts down the time it has left and names both the
    // bonus it gives and the one it takes by their pictures.
    EXPECT_EQ(skins->_title->text, "Winter castle");
    ASSERT_TRUE(Pump([&] { return skins->_duration->text.starts_with(texts::Term("TimeLeft") + " : "); }))
        << skins->_duration->text;
    const auto bonusRows = skins->BonusRows();
    ASSERT_EQ(bonusRows.size(), 2u);
    for (SceneObject* row : bonusRows) {
        const auto* bonus = row->GetComponent<UICastleSkinBonus>();
        ASSERT_NE(bonus, nullptr);
        EXPECT_FALSE(bonus->_bonusIcon->spriteName.empty()) << bonus->_bonusValue->text;
    }
    // The default look's entry, then the apply button, each by a tap.
    ASSERT_TRUE(Pump([n = 0]() mutable { return ++n > 3; }));
    SceneObject& entry = skins->Skins()[0]->_button->Object();
    ASSERT_TRUE(PlayerInput::Tap(entry)) << Topmost(entry);
    ASSERT_EQ(skins->SelectedSkin(), skins->Skins()[0].Get());
    ASSERT_TRUE(skins->_applyButton->interactable);
    // The toasts of before are off the screen: what follows is the apply's.
    UINotification::Instance()->StopShowingNotifications();
    ASSERT_TRUE(PlayerInput::Tap(skins->_applyButton->Object())) << Topmost(skins->_applyButton->Object());
    // Taking the timed skin off loses the days it has left: the player is warned and confirms.
    ASSERT_TRUE(Pump([] { return Popup() != nullptr && !Popup()->IsTransitioning(); })) << Current();
    EXPECT_EQ(Popup()->header->text, texts::Term("Warning"));
    EXPECT_TRUE(dev.Requests(BuildingRequests::UseSkinRoute).empty());
    ASSERT_TRUE(PlayerInput::Tap(Popup()->okButton->Object()));
    ASSERT_TRUE(Pump([&] { return !dev.Requests(BuildingRequests::UseSkinRoute).empty(); }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(BuildingRequests::UseSkinRoute).at(0)), "{}");
    EXPECT_TRUE(Pump([] { return Game::Instance().ActiveSkin->IsDefaultSkin; }));
    EXPECT_FALSE(hasMarker());
    // The player is told the castle has its new look.
    EXPECT_TRUE(Pump([] {
        return testing::QueuedToastTexts() ==
               std::vector<std::string>{texts::Term("Success") + " | " +
                                        texts::Term("ChangeSkinConfirmationDescription")};
    })) << (testing::QueuedToastTexts().empty() ? "no toast" : testing::QueuedToastTexts().front());
    EXPECT_EQ(texts::Term("ChangeSkinConfirmationDescription"), "Your castle wears its new look.");
}

}  // namespace
}  // namespace bluegray::integration
