// The timed missions of a player whose VIP was just made active, played by taps against the local
// server: the VIP time item used from the VIP window opens the missions on their VIP tab; on the
// Commander tab the player's VIP level completes every daily mission at once, so each offers its
// collect, which the server honours and rewards; a collect the server refuses tells the server's
// reason, shows no rewards and leaves the list as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/quest_records.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "quests/ui/ui_component_expandable_mission.hpp"
#include "quests/ui/ui_window_missions.hpp"
#include "store/vip/ui_window_vip.hpp"
#include "ui/toast_texts.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::integration {
namespace {

const std::string kMissions = "Interface/Canvas/Safe Area/Screens/Window - Missions";
constexpr const char* kCollect = "city.cityHandler.collectDailyQuest";

class MissionsVipTapsTest : public CityTapsTest {
  protected:
    MissionsVipTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    // The header's VIP button, Activate, and the VIP time item's Use in its bottom panel.
    ::testing::AssertionResult ActivateVipByTaps() {
        if (!Pump([] { return PlayerInput::TapIfReached("Interface/Main UI/User Header/VIP"); }))
            return ::testing::AssertionFailure() << "no VIP button";
        UIWindowVip* window = CurrentAs<UIWindowVip>();
        if (window == nullptr) return ::testing::AssertionFailure() << "no VIP window: " << Current();
        if (auto tapped = TapWhenReady(window->_activateVipButton); !tapped) return tapped;
        UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
        if (inventory == nullptr) return ::testing::AssertionFailure() << "no items: " << Current();
        UISpecificInventoryItem* row = nullptr;
        Pump([&] {
            for (std::int32_t i = 0; i < static_cast<std::int32_t>(inventory->_data.size()); ++i) {
                auto* cell =
                    dynamic_cast<UISpecificInventoryItem*>(inventory->_scroller->GetCellViewAtDataIndex(i));
                if (cell != nullptr && cell->_item && cell->_item->IntegerId() == 1020 &&
                    cell->_actionButton->Object().ActiveInHierarchy())
                    row = cell;
            }
            return row != nullptr;
        });
        if (row == nullptr) return ::testing::AssertionFailure() << "no VIP time item";
        if (auto tapped = TapWhenReady(row->_actionButton); !tapped) return tapped;
        if (auto tapped = TapWhenReady(inventory->_bottomMenu.Get()->_useButton); !tapped) return tapped;
        if (!Pump([] { return Game::Instance().VipState && Game::Instance().VipState->IsActive; }))
            return ::testing::AssertionFailure() << "VIP never became active";
        return ::testing::AssertionSuccess();
    }
    static UIWindowMissions* Window() {
        auto* window = dynamic_cast<UIWindowMissions*>(Screens()->Current.Get());
        return window != nullptr && window->Object().ActiveInHierarchy() && !window->IsTransitioning()
                   ? window
                   : nullptr;
    }
    static bool TabOn(const std::string& name) {
        const SceneObject* tab = PlayerInput::Find(kMissions + "/Tabs/" + name);
        return tab != nullptr && tab->GetComponent<Toggle>()->isOn();
    }
    static UIComponentExpandableMission* Row(int id) {
        UIWindowMissions* window = Window();
        MissionsObjectPool* pool = window ? window->_missionsObjectPool.Get() : nullptr;
        if (pool == nullptr) return nullptr;
        for (UIComponentExpandableMission* row : pool->Shown())
            if (row->_baseQuest && row->_baseQuest->Id == id) return row;
        return nullptr;
    }
    // The daily missions' ids in the order the tab lists them.
    static std::vector<int> Listed() {
        std::vector<int> ids;
        UIWindowMissions* window = Window();
        MissionsObjectPool* pool = window ? window->_missionsObjectPool.Get() : nullptr;
        if (pool == nullptr) return ids;
        for (UIComponentExpandableMission* row : pool->Shown())
            if (row->_baseQuest) ids.push_back(row->_baseQuest->Id);
        return ids;
    }
    std::string Missions() {
        return boost::json::serialize(dev.State().at("quests").at("missions").at("dailyQuests"));
    }
    static std::vector<std::string> ToastsTitled(const std::string& title) {
        std::vector<std::string> found;
        for (const std::string& toast : testing::QueuedToastTexts())
            if (toast.rfind(title + " |", 0) == 0) found.push_back(toast);
        return found;
    }
    static void ClearToasts() {
        if (UINotification* toasts = UINotification::Instance()) toasts->StopShowingNotifications();
    }
};

TEST_F(MissionsVipTapsTest, AnActiveVipLevelCollectsMissionsNotDoneAndARefusalChangesNothing) {
    ASSERT_TRUE(CityShown());
    ASSERT_TRUE(ActivateVipByTaps());
    // The used VIP time opens the missions on their VIP tab.
    ASSERT_TRUE(Showing("Window - Missions")) << Current();
    ASSERT_TRUE(Pump([] { return TabOn("Vip"); }));

    // The item's toasts pass over the tabs for a moment.
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(kMissions + "/Tabs/Commander"); }));
    ASSERT_TRUE(Pump([] {
        return TabOn("Commander") && Listed() == std::vector<int>{41, 42, 43};
    })) << ::testing::PrintToString(Listed());
    // VIP 3 completes daily missions at once: the ones not done offer their collect as well.
    for (const int id : {41, 42, 43}) {
        EXPECT_EQ(Row(id)->_actionButtonText.Get()->text, "Collect") << id;
        EXPECT_TRUE(Row(id)->_actionButton.Get()->interactable) << id;
    }

    // The server takes the mission not done and gives its rewards; the notice follows its answer.
    ClearToasts();
    const std::int64_t food = dev.State().at("resources").at("4").at("amount").to_number<std::int64_t>();
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(*Row(42)->Object().Find("Body/Action")); }));
    ASSERT_TRUE(Pump([&] {
        return Missions() == R"([{"id":41,"status":"completed"},{"id":43,"status":"available"}])";
    })) << Missions();
    EXPECT_GE(dev.State().at("resources").at("4").at("amount").to_number<std::int64_t>(), food + 3000);
    ASSERT_TRUE(Pump([] { return !ToastsTitled("Rewards").empty(); }));
    EXPECT_TRUE(ToastsTitled("Error").empty());
    ASSERT_TRUE(Pump([] {
        return Listed() == std::vector<int>{41, 43};
    })) << ::testing::PrintToString(Listed());

    // A refused collect: the server's reason is told, no rewards, the list stays as it was.
    ClearToasts();
    const std::string before = Missions();
    dev.Reply(kCollect,
              JsonObject{{"code", 500}, {"msg", JsonObject{{"errorMessage", "The mission has expired"}}}});
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached(*Row(41)->Object().Find("Body/Action")); }));
    ASSERT_TRUE(Pump([] { return !ToastsTitled("Error").empty(); }));
    EXPECT_EQ(ToastsTitled("Error"), (std::vector<std::string>{"Error | The mission has expired"}));
    EXPECT_TRUE(ToastsTitled("Rewards").empty());
    ASSERT_TRUE(Pump([] {
        return Listed() == std::vector<int>{41, 43} && Row(41)->_actionButton.Get()->interactable;
    })) << ::testing::PrintToString(Listed());
    EXPECT_EQ(Missions(), before);
    EXPECT_TRUE(dev.Violations().empty()) << boost::json::serialize(dev.Violations());
}

}  // namespace
}  // namespace bluegray::integration
