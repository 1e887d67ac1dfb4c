// The queue panel on the map against the local game server, played by taps: the player leads a
// rally and marches to an ally's; after the switch to the map the panel opens on its map tab, lists
// the rallies' rows there, and a rally row's action opens that rally's details.
#include "core/game/game_manager.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "hud/queues/ui_component_new_queue_display_item.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "marches/ui/ui_window_rally_details.hpp"
#include "model/config/queue_timer.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/layout_check.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace bluegray::integration {
namespace {

class QueueDisplayTapsTest : public CityTapsTest {
  protected:
    QueueDisplayTapsTest() {
        dev.Reset();
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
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
    // The rows under the panel's content whose timer is a rally's start.
    static std::vector<UIComponentNewQueueDisplayItem*> RallyRows(const UIComponentNewQueueDisplay& panel) {
        std::vector<UIComponentNewQueueDisplayItem*> rows;
        for (UIComponentNewQueueDisplayItem* row : panel.RowsInOrder()) {
            if (row->Object().ActiveInHierarchy() && !row->IsDummyTimer() &&
                std::dynamic_pointer_cast<StartRallyTimer>(row->QueueTimer()) != nullptr)
                rows.push_back(row);
        }
        return rows;
    }
    // The rows under the content as "kind: description", for a failure's message.
    static std::string ListedRows(const UIComponentNewQueueDisplay& panel) {
        std::string all;
        for (const UIComponentNewQueueDisplayItem* row : panel.RowsInOrder()) {
            const std::string kind = row->QueueTimer() ? row->QueueTimer()->GetStringType() : "idle";
            all += fmt::format("[{}: {}] ", kind, row->_description.Get()->text);
        }
        return all;
    }
    std::string ProblemsUnder(const std::string& part) { return SettledLayoutProblemsUnder(part); }

    ScopedFixtureFile member_{"initGame-alliance.json", "initGame-alliance.json"};
    ScopedFixtureFile rallies_{"rallies-leader.json", "rallies.json"};
};

TEST_F(QueueDisplayTapsTest, OnTheMapThePanelsMapTabLeadsToARallysDetails) {
    ASSERT_TRUE(CityShown());
    Game& game = Game::Instance();
    ASSERT_TRUE(Pump([&] { return game.OffensiveRallies().size() == 2; }));
    UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(ToTheMap());

    // The switch collapsed the panel; the player opens it again, on the map tab.
    ASSERT_TRUE(Pump([&] { return panel->IsCollapsed(); }));
    ASSERT_TRUE(TapWhenReady(panel->_toggleCollapseButton));
    // Open once its slide has ended: the rows take touches from then on.
    ASSERT_TRUE(Pump([&] {
        return !panel->IsCollapsed() && panel->IsMapTabActive() &&
               panel->_contentCanvasGroup.Get()->interactable;
    }));
    // The map tab taken by a tap keeps it on, with the rallies' rows listed.
    Toggle* mapTab = panel->_mapTab.Get()->Toggle();
    ASSERT_TRUE(OnTop(mapTab->Object())) << Topmost(mapTab->Object());
    ASSERT_TRUE(PlayerInput::Tap(mapTab->Object()));
    ASSERT_TRUE(Pump([&] { return panel->IsMapTabActive() && RallyRows(*panel).size() == 2; }))
        << ListedRows(*panel);
    EXPECT_EQ(ProblemsUnder("/New Queue Display/"), "");

    // A rally row's action opens the details of the panel's rally.
    const std::shared_ptr<Rally> rally = panel->ActiveRally();
    ASSERT_NE(rally, nullptr);
    ASSERT_TRUE(TapWhenReady(RallyRows(*panel).front()->_actionButton));
    ASSERT_TRUE(Showing(UIWindowRallyDetails::kScreenName)) << Current();
    UIWindowRallyDetails* details = UIWindowRallyDetails::Find();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->_rally, rally);
    EXPECT_EQ(game.SelectedRally, rally);
    EXPECT_EQ(ProblemsUnder("/" + std::string(UIWindowRallyDetails::kScreenName) + "/"), "");
}

}  // namespace
}  // namespace bluegray::integration
