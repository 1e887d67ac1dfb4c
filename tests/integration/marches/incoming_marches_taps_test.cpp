// The marches coming at the player in the running game against the local server: with the world of
// incoming marches in place, the player data's four (an attack with troops and researches, a scout, a trade
// and a reinforcement) are listed by the watchtower's page of the building details window, and a tap on a row
// opens "Modal - Incoming March" for that march, which passes the layout check and closes again; from a
// high watchtower the attack's details name its commander and the attacker's military researches. A
// rival's gathering march heading for the tile the player's own march goes to is listed as a collision,
// and its row shows the map where the player's march stands on its way. The reinforcement on its way
// is counted down in the embassy's reinforcement list, whose row speeds it up or sends it home.
#include "city/model/game_buildings.hpp"
#include "city/ui/ui_window_building_details.hpp"
#include "city/ui/ui_window_watchtower.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/format/duration_format.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "marches/reinforcements/ui_expandable_troops_item.hpp"
#include "marches/reinforcements/ui_reinforcements_status_helper.hpp"
#include "marches/reinforcements/ui_window_reinforcements_list.hpp"
#include "marches/ui/ui_modal_incoming_march.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

class IncomingMarchesTapsTest : public CityTapsTest {
  protected:
    IncomingMarchesTapsTest() {
        dev.Reset();
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    ScopedFixtureFile incoming_{"incoming-world.json", "incoming.json"};
    std::string IncomingProblemsUnder(const std::string& screen) {
        return SettledLayoutProblemsUnder("/" + screen + "/");
    }
};

TEST_F(IncomingMarchesTapsTest, TheWatchtowerListsTheIncomingMarchesAndARowOpensItsDetails) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerIncomingMarches().size() == 4; }));

    // The watchtower's tile: its page lists the four marches in the player data's order.
    ASSERT_TRUE(TapBuilding(7)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Watchtower);
    ASSERT_NE(content, nullptr);
    auto* watchtower = content->GetComponent<UIWindowWatchtower>();
    ASSERT_NE(watchtower, nullptr);
    std::vector<UIIncomingMarchListing*> rows;
    ASSERT_TRUE(Pump([&] { return (rows = watchtower->MarchRows()).size() == 4; }));
    std::vector<std::string> ids;
    for (const auto* row : rows) ids.push_back(row->_incomingMarch.Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"801", "802", "803", "804"}));

    // The attack's row opens its details: at the watchtower's level 2 only the banner towards the
    // castle, the icon and the date, with the note that no details are known.
    ASSERT_TRUE(OnTop(rows[0]->_button->Object())) << Topmost(rows[0]->_button->Object());
    ASSERT_TRUE(PlayerInput::Tap(rows[0]->_button->Object()));
    ASSERT_TRUE(Showing(UIModalIncomingMarchDetails::kScreenName)) << Current();
    auto* modal = UIModalIncomingMarchDetails::Find();
    ASSERT_NE(modal, nullptr);
    ASSERT_NE(modal->_incomingMarch, nullptr);
    EXPECT_EQ(modal->_incomingMarch->Id, 801u);
    EXPECT_EQ(modal->_watchtowerLevel, 2);
    EXPECT_EQ(modal->Shown().TypeIcon, "watchtower_attack_icon");
    EXPECT_TRUE(modal->Shown().ShowNoDetails);
    EXPECT_FALSE(modal->Shown().ShowPlayer);
    EXPECT_TRUE(modal->DataRows().empty());
    EXPECT_EQ(IncomingProblemsUnder(UIModalIncomingMarchDetails::kScreenName), "");

    // Closing it leaves the watchtower's page; the reinforcement's row opens its own details.
    SceneObject* close = modal->Object().Find("Body/Close");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(PlayerInput::Tap(*close));
    ASSERT_TRUE(Pump([&] { return !modal->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(OnTop(rows[3]->_button->Object())) << Topmost(rows[3]->_button->Object());
    ASSERT_TRUE(PlayerInput::Tap(rows[3]->_button->Object()));
    ASSERT_TRUE(Showing(UIModalIncomingMarchDetails::kScreenName)) << Current();
    EXPECT_EQ(modal->_incomingMarch->Id, 804u);
    EXPECT_EQ(modal->Shown().TypeIcon, "watchtower_reinforcements");
}

TEST_F(IncomingMarchesTapsTest, AHighWatchtowerNamesTheAttacksCommanderAndResearches) {
    ASSERT_TRUE(CityShown());
    // The commander's name is a term of the server's table, which may come after the game start.
    ASSERT_TRUE(Pump([] { return Localization::Instance().Has("CommanderFullName7North"); }));
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerIncomingMarches().size() == 4; }));
    // The watchtower raised to the level at which everything is revealed.
    const auto watchtower = GameBuildings::Of().GetBuilding(7);
    ASSERT_NE(watchtower, nullptr);
    watchtower->Level(21);

    ASSERT_TRUE(TapBuilding(7)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Watchtower);
    ASSERT_NE(content, nullptr);
    auto* page = content->GetComponent<UIWindowWatchtower>();
    std::vector<UIIncomingMarchListing*> rows;
    ASSERT_TRUE(Pump([&] { return (rows = page->MarchRows()).size() == 4; }));
    ASSERT_TRUE(OnTop(rows[0]->_button->Object())) << Topmost(rows[0]->_button->Object());
    ASSERT_TRUE(PlayerInput::Tap(rows[0]->_button->Object()));
    ASSERT_TRUE(Showing(UIModalIncomingMarchDetails::kScreenName)) << Current();
    auto* modal = UIModalIncomingMarchDetails::Find();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->_watchtowerLevel, 21);

    // The commander by the commanders' name for the sender's side, at its level.
    const auto& shown = modal->Shown().Rows;
    const std::string commander = texts::Term("CommanderFullName7North");
    ASSERT_FALSE(commander.empty());
    const auto named =
        std::find_if(shown.begin(), shown.end(), [&](const auto& row) { return row.Name == commander; });
    ASSERT_NE(named, shown.end());
    EXPECT_EQ(named->Value, texts::Term("Level") + " 12");
    EXPECT_EQ(named->Icon, "commander_7_North_avatar");
    // The two researches by the research tables' names and icons, each with its level.
    const auto header = std::find_if(shown.begin(), shown.end(), [](const auto& row) {
        return row.IsHeader && row.Name == texts::Term("MilitaryResearches");
    });
    ASSERT_NE(header, shown.end());
    ASSERT_EQ(std::distance(header, shown.end()), 3);
    for (auto row = header + 1; row != shown.end(); ++row) {
        EXPECT_FALSE(row->Name.empty());
        EXPECT_FALSE(row->Icon.empty());
    }
    EXPECT_EQ((header + 1)->Value, texts::Term("Level") + " 3");
    EXPECT_EQ(IncomingProblemsUnder(UIModalIncomingMarchDetails::kScreenName), "");
}

class IncomingCollisionTapsTest : public CityTapsTest {
  protected:
    IncomingCollisionTapsTest() {
        dev.Reset();
        MakeRoot();
        root->Start();
    }
    // The player's march 501, from the castle (6456, 488) to the monster at (6462, 496): where it
    // stands, to the whole tile, with `left` of its 150 seconds to go.
    static GridVector OwnMarchAt(std::int32_t left) {
        const double done = (150.0 - left) / 150.0;
        return {std::trunc(static_cast<float>(6456 + 6 * done)),
                std::trunc(static_cast<float>(488 + 8 * done))};
    }
    static std::int32_t OwnMarchLeft() {
        for (const auto& timer : Game::Instance().MarchTimers())
            if (timer && timer->m_MarchID == 501) return timer->TimeLeft();
        return -1;
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }

    ScopedFixtureFile incoming_{"incoming-collision.json", "incoming.json"};
};

TEST_F(IncomingCollisionTapsTest, ACollisionsRowShowsTheMapWhereThePlayersMarchStands) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerIncomingMarches().size() == 1; }));
    ASSERT_TRUE(Pump([] { return OwnMarchLeft() > 0; }));
    ASSERT_TRUE(TapBuilding(7)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Watchtower);
    ASSERT_NE(content, nullptr);
    auto* page = content->GetComponent<UIWindowWatchtower>();
    std::vector<UIIncomingMarchListing*> rows;
    ASSERT_TRUE(Pump([&] { return (rows = page->MarchRows()).size() == 1; }));
    ASSERT_TRUE(rows[0]->_isMarchCollision);

    const std::int32_t before = OwnMarchLeft();
    ASSERT_TRUE(OnTop(rows[0]->_button->Object())) << Topmost(rows[0]->_button->Object());
    ASSERT_TRUE(PlayerInput::Tap(rows[0]->_button->Object()));
    ASSERT_TRUE(Pump(
        [] { return GameManager::ActiveView.Get() == KingdomView() && KingdomView()->ActiveInHierarchy(); }));
    const std::int32_t after = OwnMarchLeft();
    EXPECT_TRUE(Pump([&] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        if (grid == nullptr) return false;
        for (std::int32_t left = after; left <= before; ++left) {
            const GridVector at = OwnMarchAt(left);
            if (grid->ViewCentre().x == at.x * 192 && grid->ViewCentre().y == at.y * 96) return true;
        }
        return false;
    }));
}

// The ally's reinforcement on its way to the city, in the embassy's reinforcement list: its row
// counts the march down and, opened, offers to speed it up (the speed-up window on the march's own
// timer, as a reinforcement march) or to send it home through the recall's confirmation.
TEST_F(IncomingMarchesTapsTest, AReinforcementOnItsWayIsCountedDownSpedUpOrSentHomeFromTheList) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(Pump([] { return GameManager::Instance()->PlayerIncomingMarches().size() == 4; }));
    ASSERT_TRUE(TapBuilding(6)) << Current();
    SceneObject* content = ShownContent(UIWindowBuildingDetails::BuildingContentType::Garrison);
    ASSERT_NE(content, nullptr);
    UIReinforcementsStatusHelper* status = content->GetComponent<UIWindowGarrison>()->_status.Get();
    ASSERT_TRUE(Pump([&] { return status->_viewDetails.Get()->Object().ActiveInHierarchy(); }));
    ASSERT_TRUE(TapWhenReady(status->_viewDetails.Get()));
    auto* list = CurrentAs<UIWindowReinforcementsList>();
    ASSERT_NE(list, nullptr) << Current();
    UIExpandableTroopsItem* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (UIExpandableTroopsItem* r : list->Rows())
            if (r->Data().incomingMarch && r->Data().incomingMarch->Id == 804) row = r;
        return row != nullptr;
    }));
    const std::shared_ptr<BaseIncomingMarch> march = row->Data().incomingMarch;
    // The countdown of the march's time left, ticking while the row shows.
    ASSERT_TRUE(row->_timerContainer.Get()->ActiveInHierarchy());
    EXPECT_TRUE(Pump([&] {
        return row->_timer.Get()->text == Utils::FormatTime(static_cast<double>(march->TimeLeft()));
    })) << row->_timer.Get()->text;
    EXPECT_FALSE(row->_ralliedIndicator.Get()->ActiveInHierarchy());

    // Opened: speed-up and send-home, the ally's march captioned as sent home.
    ASSERT_TRUE(TapWhenReady(row->_toggleButton.Get()));
    ASSERT_TRUE(Pump([&] { return row->_speedUpButton.Get()->Object().ActiveInHierarchy(); }));
    EXPECT_TRUE(row->_sendHomeButton.Get()->Object().ActiveInHierarchy());
    EXPECT_EQ(views::Caption(row->_sendHomeButton.Get())->text,
              Localization::Instance().Get("SendReinforcementsHome"));
    EXPECT_EQ(SettledLayoutProblemsUnder("/" + std::string(UIWindowReinforcementsList::kScreenName) + "/"),
              "");

    // Send home asks through the recall of an ally's march; cancelled, nothing is asked of the server.
    ASSERT_TRUE(TapWhenReady(row->_sendHomeButton.Get()));
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowGeneralPopup>() != nullptr; })) << Current();
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    EXPECT_EQ(popup->content.Get()->text, texts::Term("GarrisonSendIncomingMarchHome"));
    ASSERT_TRUE(TapWhenReady(popup->cancelButton.Get()));
    ASSERT_TRUE(Pump([&] { return CurrentAs<UIWindowReinforcementsList>() == list; })) << Current();
    EXPECT_TRUE(dev.Requests("city.cityHandler.useItem").empty());

    // Speed-up: every screen goes for the speed-up window on the march's own timer.
    ASSERT_NE(march->MarchTimer, nullptr);
    ASSERT_TRUE(TapWhenReady(row->_speedUpButton.Get()));
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowSpeedup>() != nullptr; })) << Current();
    EXPECT_EQ(UIWindowSpeedup::timerPressed().get(), march->MarchTimer.get());
    EXPECT_TRUE(UIWindowSpeedup::IsReinforcementMarch());
}

}  // namespace
}  // namespace bluegray::integration
