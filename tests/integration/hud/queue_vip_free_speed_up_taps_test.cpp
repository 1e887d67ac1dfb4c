// The queue panel's free speed-up follows the player's VIP, played by taps against the local server:
// a building upgrade with ten minutes left is beyond the five free minutes, so its row offers the
// speed-up window; once the player makes VIP active (the header's VIP button, the activation button,
// a VIP time item used from the inventory) the level's fifteen free minutes take it in, the row
// offers the free speed-up, and its tap finishes the upgrade on the server.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "foundation/engine/ports.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "hud/queues/ui_component_new_queue_display_item.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "integration/support/devserver.hpp"
#include "items/ports/item_vip_port.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "model/config/queue_timer.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/vip/ui_window_vip.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration {
namespace {

using State = UIComponentNewQueueDisplayItem::State;

constexpr const char* kVipButton = "Interface/Main UI/User Header/VIP";
constexpr const char* kUseFreeSpeedUp = "city.cityHandler.useFreeSpeedUp";
// The seconds left of the player's builder upgrade at the login; the VIP time item of its items.
constexpr std::int64_t kUpgradeLeft = 600;
constexpr std::int32_t kVipTimeItem = 1020;

class QueueVipFreeSpeedUpTapsTest : public CityTapsTest {
  protected:
    QueueVipFreeSpeedUpTapsTest() {
        // Ten minutes of the upgrade are left when the player logs in: more than the five free
        // ones without VIP, fewer than the fifteen of the player's VIP level.
        world_.emplace("initGame.json", "initGame.json");
        std::ifstream in(world_->Path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        boost::json::value game = boost::json::parse(text);
        game.at("msg").at("player").at("upgradeTimer").at("time_left") = kUpgradeLeft;
        std::ofstream(world_->Path(), std::ios::trunc) << boost::json::serialize(game);
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }

    bool CloseEveryScreen() {
        Screens()->HideAll();
        return Pump([] {
            const BaseScreen* current = Screens()->Current.Get();
            if (current != nullptr && !current->IsTransitioning()) Screens()->HideAll();
            return current == nullptr && !Screens()->IsChangePending();
        });
    }
    // The panel opened by a tap on its handle, once its rows take touches (closed first when open, so
    // that it lists its rows afresh).
    UIComponentNewQueueDisplay* OpenPanel() {
        UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
        if (panel == nullptr) return nullptr;
        if (!panel->IsCollapsed()) {
            if (!TapWhenReady(panel->_toggleCollapseButton)) return nullptr;
            if (!Pump([&] { return panel->IsCollapsed(); })) return nullptr;
        }
        if (!TapWhenReady(panel->_toggleCollapseButton)) return nullptr;
        const bool open =
            Pump([&] { return !panel->IsCollapsed() && panel->_contentCanvasGroup.Get()->interactable; });
        return open ? panel : nullptr;
    }
    std::optional<ScopedFixtureFile> world_;
    // The first builder's running row.
    static UIComponentNewQueueDisplayItem* BuilderRow(const UIComponentNewQueueDisplay& panel) {
        for (UIComponentNewQueueDisplayItem* row : panel.RowsInOrder()) {
            if (row->Object().ActiveInHierarchy() && !row->IsDummyTimer() && row->QueueTimer() &&
                row->QueueTimer()->GetStringType() == "upgrade")
                return row;
        }
        return nullptr;
    }
    static std::string Rows(const UIComponentNewQueueDisplay& panel) {
        std::string all;
        for (const UIComponentNewQueueDisplayItem* row : panel.RowsInOrder()) {
            const std::string kind = row->QueueTimer() ? row->QueueTimer()->GetStringType() : "none";
            all += fmt::format("[{}{} state {} left {}] ", kind, row->IsDummyTimer() ? " idle" : "",
                               static_cast<int>(row->CurrentState()),
                               row->QueueTimer() ? row->QueueTimer()->TimeLeft() : 0);
        }
        const auto free = Ports::Get<ItemVipPort>().VipFreeSpeedUpMinutes();
        return all + fmt::format("free minutes {}", free ? std::to_string(*free) : "none");
    }
    // The player makes VIP active: the header's VIP button, the window's activation button, and the
    // VIP time item's use in the inventory that opens.
    ::testing::AssertionResult ActivateVipByTaps() {
        if (!Pump([] {
                return PlayerInput::Find(kVipButton) != nullptr && PlayerInput::TapIfReached(kVipButton);
            }))
            return ::testing::AssertionFailure() << "no VIP button";
        UIWindowVip* window = CurrentAs<UIWindowVip>();
        if (window == nullptr) return ::testing::AssertionFailure() << "no VIP window: " << Current();
        if (auto tapped = TapWhenReady(window->_activateVipButton); !tapped) return tapped;
        UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
        if (inventory == nullptr) return ::testing::AssertionFailure() << "no inventory: " << Current();
        UISpecificInventoryItem* row = nullptr;
        const bool listed = Pump([&] {
            for (std::int32_t i = 0; i < static_cast<std::int32_t>(inventory->_data.size()); ++i) {
                auto* cell =
                    dynamic_cast<UISpecificInventoryItem*>(inventory->_scroller->GetCellViewAtDataIndex(i));
                if (cell != nullptr && cell->_item && cell->_item->IntegerId() == kVipTimeItem &&
                    cell->_actionButton->Object().ActiveInHierarchy())
                    row = cell;
            }
            return row != nullptr;
        });
        if (!listed) return ::testing::AssertionFailure() << "no VIP time item listed";
        if (auto tapped = TapWhenReady(row->_actionButton); !tapped) return tapped;
        UIInventoryBottomMenu* menu = inventory->_bottomMenu.Get();
        if (menu == nullptr) return ::testing::AssertionFailure() << "no bottom menu";
        if (auto tapped = TapWhenReady(menu->_useButton); !tapped) return tapped;
        if (!Pump([] { return Game::Instance().VipState && Game::Instance().VipState->IsActive; }))
            return ::testing::AssertionFailure() << "VIP never became active";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(QueueVipFreeSpeedUpTapsTest, AnActiveVipsFreeMinutesLetTheRowFinishALongerUpgradeForFree) {
    ASSERT_TRUE(CityShown());
    UIComponentNewQueueDisplay* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Pump([&] {
        const UIComponentNewQueueDisplayItem* row = BuilderRow(*panel);
        return row != nullptr && row->CurrentState() != State::None;
    })) << Rows(*panel);
    const std::int32_t left = BuilderRow(*panel)->QueueTimer()->TimeLeft();
    ASSERT_GT(left, 300) << Rows(*panel);
    ASSERT_LE(left, 900) << Rows(*panel);
    EXPECT_NE(BuilderRow(*panel)->CurrentState(), State::FreeSpeedUpAvailable) << Rows(*panel);

    ASSERT_TRUE(ActivateVipByTaps());
    ASSERT_TRUE(CloseEveryScreen()) << Current();
    panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    UIComponentNewQueueDisplayItem* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        row = BuilderRow(*panel);
        return row != nullptr && row->CurrentState() == State::FreeSpeedUpAvailable;
    })) << Rows(*panel);
    EXPECT_EQ(row->ActionButtonIconName(), "speedup");

    // The row's button asks the server for the free speed-up, which the VIP's minutes allow.
    ASSERT_TRUE(TapWhenReady(row->_actionButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kUseFreeSpeedUp).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kUseFreeSpeedUp).at(0)), R"({"slot":1})");
    EXPECT_TRUE(Pump([&] {
        return dev.State().at("builders").at("slots").at("1").is_null() && BuilderRow(*panel) == nullptr;
    })) << boost::json::serialize(dev.State().at("builders"))
        << " " << Rows(*panel);
}

}  // namespace
}  // namespace bluegray::integration
