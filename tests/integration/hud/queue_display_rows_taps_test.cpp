// The queue panel's rows that lead elsewhere, played by taps against the local game server: the idle
// builder's row, tapped on the map, brings the player back to the city and highlights the building
// of the first build quest; a gathering's row shows the map at the gathering's place; the builder's
// row is titled by its group and describes the running upgrade.
#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "hud/queues/ui_component_new_queue_display_item.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace bluegray::integration {
namespace {

class QueueDisplayRowsTapsTest : public CityTapsTest {
  protected:
    QueueDisplayRowsTapsTest() {
        MakeRoot();
        root->Start();
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
    static SceneObject* CityViewObject() { return GameManager::Instance()->uiWindows.cityView.Get(); }
    bool ToTheMap() {
        return PlayerInput::TapIfReached("Interface/Main UI/Switch View Button") && Pump([] {
                   return GameManager::ActiveView.Get() == KingdomView() &&
                          KingdomView()->ActiveInHierarchy();
               }) &&
               Pump([] {
                   const SceneObject* clouds = PlayerInput::Find("Interface/Main UI/Clouds");
                   return clouds == nullptr || !clouds->ActiveInHierarchy();
               });
    }
    // The panel opened by a tap on its handle, once its rows take touches.
    UIComponentNewQueueDisplay* OpenPanel() {
        UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
        if (panel == nullptr) return nullptr;
        if (panel->IsCollapsed() && !TapWhenReady(panel->_toggleCollapseButton)) return nullptr;
        const bool open =
            Pump([&] { return !panel->IsCollapsed() && panel->_contentCanvasGroup.Get()->interactable; });
        return open ? panel : nullptr;
    }
    // The first row shown whose timer is of kind T (a dummy row or not, as asked).
    template <typename T>
    static UIComponentNewQueueDisplayItem* RowOf(const UIComponentNewQueueDisplay& panel, bool dummy) {
        for (UIComponentNewQueueDisplayItem* row : panel.RowsInOrder()) {
            if (row->Object().ActiveInHierarchy() && row->IsDummyTimer() == dummy &&
                std::dynamic_pointer_cast<T>(row->QueueTimer()) != nullptr)
                return row;
        }
        return nullptr;
    }
    static std::string ListedRows(const UIComponentNewQueueDisplay& panel) {
        std::string all;
        for (const UIComponentNewQueueDisplayItem* row : panel.RowsInOrder()) {
            const std::string kind = row->QueueTimer() ? row->QueueTimer()->GetStringType() : "none";
            all += fmt::format("[{}{}] ", kind, row->IsDummyTimer() ? " idle" : "");
        }
        return all;
    }
};

TEST_F(QueueDisplayRowsTapsTest, TheIdleBuildersRowOnTheMapHighlightsTheBuildQuestsBuildingInTheCity) {
    ASSERT_TRUE(CityShown());
    // The world's first build quest raises the castle (kind 1) to level 9; the castle stands on tile 0.
    ASSERT_TRUE(Pump([] {
        for (const auto& quest : GameManager::Instance()->cityQuests)
            if (quest && quest->QuestCategory == CityQuest::Category::Build) return true;
        return false;
    }));
    // The world's storehouse construction holds the one builder until the server finishes it.
    dev.AdvanceClock(5400);
    ASSERT_TRUE(Pump([] { return Game::Instance().m_buildingTimers[1] == nullptr; }));
    ASSERT_TRUE(ToTheMap());
    UIComponentNewQueueDisplay* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    if (panel->IsMapTabActive()) {
        Toggle* cityTab = panel->_cityTab.Get()->Toggle();
        ASSERT_TRUE(OnTop(cityTab->Object())) << Topmost(cityTab->Object());
        ASSERT_TRUE(PlayerInput::Tap(cityTab->Object()));
    }
    UIComponentNewQueueDisplayItem* idle = nullptr;
    ASSERT_TRUE(Pump([&] { return (idle = RowOf<UpgradeBuildingTimer>(*panel, true)) != nullptr; }))
        << ListedRows(*panel);
    ASSERT_TRUE(TapWhenReady(idle->_actionButton));

    ASSERT_TRUE(Pump([] {
        return GameManager::ActiveView.Get() == CityViewObject() && CityViewObject()->ActiveInHierarchy();
    }));
    UICityTileComponent* castle = Tile(0);
    ASSERT_NE(castle, nullptr);
    EXPECT_TRUE(Pump([&] {
        SceneObject* highlight = castle->_highlightTileHolder.Get();
        return highlight != nullptr && highlight->ActiveInHierarchy();
    }));
    EXPECT_TRUE(panel->IsCollapsed()) << "the tap collapses the panel";
}

TEST_F(QueueDisplayRowsTapsTest, AGatheringsRowShowsTheMapAtTheGathering) {
    ASSERT_TRUE(CityShown());
    UIComponentNewQueueDisplay* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    if (!panel->IsMapTabActive()) {
        Toggle* mapTab = panel->_mapTab.Get()->Toggle();
        ASSERT_TRUE(OnTop(mapTab->Object())) << Topmost(mapTab->Object());
        ASSERT_TRUE(PlayerInput::Tap(mapTab->Object()));
    }
    // The world's gathering 601 on the stone tile at (6444, 500).
    UIComponentNewQueueDisplayItem* row = nullptr;
    ASSERT_TRUE(Pump([&] { return (row = RowOf<GatheringTimer>(*panel, false)) != nullptr; }))
        << ListedRows(*panel);
    ASSERT_TRUE(TapWhenReady(row->_actionButton));

    ASSERT_TRUE(Pump(
        [] { return GameManager::ActiveView.Get() == KingdomView() && KingdomView()->ActiveInHierarchy(); }));
    EXPECT_TRUE(Pump([] {
        const KingdomGridHandler* grid = KingdomGridHandler::Instance.Get();
        return grid != nullptr && grid->ViewCentre().x == 6444 * 192 && grid->ViewCentre().y == 500 * 96;
    }));
}

// The construction and research group's first row is titled by its category and describes the
// storehouse's running upgrade in words and its level.
TEST_F(QueueDisplayRowsTapsTest, TheBuildersRowIsTitledByItsGroupAndDescribesTheUpgrade) {
    ASSERT_TRUE(CityShown());
    UIComponentNewQueueDisplayItem* builder = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (auto* row : FindObjectsOfType<UIComponentNewQueueDisplayItem>()) {
            if (row->Object().Name().rfind("buildAndResearch-", 0) == 0 && row->_description &&
                row->_description->text.find("Storehouse") != std::string::npos)
                builder = row;
        }
        return builder != nullptr;
    }));
    EXPECT_EQ(builder->_titleLabel->text, "Construction and research");
    EXPECT_EQ(builder->_description->text, "Building Storehouse level 7");
}

}  // namespace
}  // namespace bluegray::integration
