// The VIP as a player meets it in the running game against the local server: the header's VIP
// button opens "VIP" on the player's level, whose panel collects today's points (the server takes
// the rule's figure and pushes the new state), whose daily chest is collected once (a refusal
// shows the server's message and leaves the chest collectable), whose level buttons browse the
// levels above with the points still missing, and whose activation button leads to the VIP time
// items, one of which the server turns into an active period.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "integration/city_taps_fixture.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/vip/ui_vip_level_chest.hpp"
#include "store/vip/ui_vip_my_level_helper.hpp"
#include "store/vip/ui_vip_todays_points.hpp"
#include "store/vip/ui_window_vip.hpp"
#include "store/vip/vip_requests.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kVipButton = "Interface/Main UI/User Header/VIP";
constexpr const char* kCollectPoints = "city.cityHandler.collectVipPoints";
constexpr const char* kCollectChest = "city.cityHandler.collectVipChest";

class VipTapsTest : public CityTapsTest {
  protected:
    // The server's terms, so that the window's captions read as a player sees them.
    VipTapsTest() {
        MakeRoot([this](GameRootOptions& options) { options.localizationOrigin = LocalizationOrigin(); });
        root->Start();
    }
    JsonObject Vip() { return dev.State().at("vip").as_object(); }
    // The header's VIP button opens the window on the player's level.
    UIWindowVip* OpenByTap() {
        if (!Pump([] {
                return PlayerInput::Find(kVipButton) != nullptr && PlayerInput::TapIfReached(kVipButton);
            }))
            return nullptr;
        return CurrentAs<UIWindowVip>();
    }
    static std::string TextOf(const Weak<Text>& text) {
        return text.Get() != nullptr ? text->text : "(none)";
    }
    // A toast queued or on screen shows `part`.
    static bool ToastShows(const std::string& part) {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return false;
        for (SceneObject* toast : toasts->Queued()) {
            for (const Text* text : toast->GetComponentsInChildren<Text>(true))
                if (text->text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(VipTapsTest, TheHeaderOpensTheWindowWhoseTodaysPointsAreCollected) {
    ASSERT_TRUE(CityShown());
    // The header shows the level, and its badge the news of today's points.
    ASSERT_TRUE(Pump([] {
        const SceneObject* label = PlayerInput::Find(std::string(kVipButton) + "/Label");
        const Text* text = label != nullptr ? label->GetComponent<Text>() : nullptr;
        return text != nullptr && text->text == "VIP 3";
    }));
    UIWindowVip* window = OpenByTap();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_EQ(window->CurrentVipLevelNo(), 3u);
    EXPECT_TRUE(window->HasNotification());
    UIVipMyLevelHelper* panel = window->_myLevelHelper.Get();
    ASSERT_NE(panel, nullptr);
    // Two days in a row, VIP inactive: 300 points today; 1,500 of level 4's 4,000.
    EXPECT_EQ(TextOf(panel->_todayPoints), "300");
    EXPECT_EQ(TextOf(panel->_progressLabel), "1,500 / 4,000");
    EXPECT_EQ(SettledLayoutProblemsUnder("/VIP"), "");

    ASSERT_TRUE(TapWhenReady(panel->_claimButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kCollectPoints).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kCollectPoints).at(0)),
              R"({"todaysPoints":300,"daysInARow":2})");
    // The server's push brings the new points; the claim waits for the next day, and the points
    // panel shows today's and tomorrow's figures.
    ASSERT_TRUE(Pump([&] { return TextOf(panel->_progressLabel) == "1,800 / 4,000"; }))
        << TextOf(panel->_progressLabel);
    EXPECT_EQ(Vip().at("points"), 1800);
    EXPECT_FALSE(panel->_claimButton->interactable);
    UIVipTodaysPoints* points = window->TodaysPointsModal.Get();
    ASSERT_TRUE(Pump([&] { return points->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(TextOf(points->_tomorrowPoints), "400");
    EXPECT_EQ(SettledLayoutProblemsUnder("/VIP"), "");
    ASSERT_TRUE(TapWhenReady(points->_closeButton));
    EXPECT_TRUE(Pump([&] { return !points->Object().ActiveInHierarchy(); }));
}

TEST_F(VipTapsTest, TheDailyChestIsCollectedOnceAfterARefusalLeavesItCollectable) {
    ASSERT_TRUE(CityShown());
    UIWindowVip* window = OpenByTap();
    ASSERT_NE(window, nullptr) << Current();
    UIVipLevelChest* daily = window->_dailyChest.Get();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(Pump([&] { return daily->CanCollectPoints(); }));

    // The server refuses once: its message shows, and the chest can be collected still.
    JsonObject refusal;
    refusal["code"] = 500;
    refusal["msg"] = JsonObject{{"errorMessage", "The chest is resting"}};
    dev.Reply(kCollectChest, refusal);
    ASSERT_TRUE(TapWhenReady(daily->_collectButton));
    ASSERT_TRUE(Pump([] { return ToastShows("The chest is resting"); }));
    EXPECT_TRUE(Pump([&] { return daily->_collectButton->interactable; }));
    EXPECT_FALSE(Vip().contains("lastChestCollectDay"));

    // The second tap collects level 3's chest: two speed-ups and the gold item reach the inventory.
    const auto held = [this](const char* id) {
        const JsonObject items = dev.State().at("items").as_object();
        return items.contains(id) ? items.at(id).to_number<std::int64_t>() : 0;
    };
    const std::int64_t speedUps = held("1001");
    ASSERT_TRUE(TapWhenReady(daily->_collectButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kCollectChest).size() == 2; }));
    ASSERT_TRUE(Pump([&] { return Vip().contains("lastChestCollectDay"); }));
    EXPECT_EQ(held("1001"), speedUps + 2);
    // The push marks the day collected: the chest counts down to the next day.
    EXPECT_TRUE(Pump([&] { return !daily->CanCollectPoints() && !daily->_collectButton->interactable; }));
    EXPECT_TRUE(Pump([&] { return TextOf(daily->_priceLabel).find(':') != std::string::npos; }))
        << TextOf(daily->_priceLabel);
    // Asked again the same day, the server refuses by itself.
    std::optional<std::int32_t> again;
    vip::CollectVipChest([&again](Response response) { again = response.Code(); });
    ASSERT_TRUE(Pump([&] { return again.has_value(); }));
    EXPECT_EQ(*again, Response::FAIL);
}

TEST_F(VipTapsTest, TheLevelsAboveShowThePointsMissingAndTheirChestsLocked) {
    ASSERT_TRUE(CityShown());
    UIWindowVip* window = OpenByTap();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_FALSE(window->_data.empty());
    ASSERT_TRUE(TapWhenReady(window->_nextVipButton));
    ASSERT_TRUE(Pump([&] { return window->CurrentVipLevelNo() == 4u; }));
    ASSERT_TRUE(TapWhenReady(window->_nextVipButton));
    ASSERT_TRUE(Pump([&] { return window->CurrentVipLevelNo() == 5u; }));
    // Level 4's 4,000 and level 5's 5,000 less the player's 1,500.
    ASSERT_FALSE(window->_data.empty());
    EXPECT_NE(window->_data[0].BenefitValue.find("7,500"), std::string::npos)
        << window->_data[0].BenefitValue;
    EXPECT_FALSE(window->_nextVipButton->interactable) << "5 is the top level";
    UIVipLevelChest* daily = window->_dailyChest.Get();
    UIVipLevelChest* chest = window->_vipChest.Get();
    EXPECT_FALSE(daily->_collectButton->Object().ActiveSelf());
    EXPECT_FALSE(chest->_collectButton->Object().ActiveSelf());
    EXPECT_TRUE(chest->_label->Object().ActiveSelf());
    EXPECT_EQ(SettledLayoutProblemsUnder("/VIP"), "");
    ASSERT_TRUE(TapWhenReady(window->_prevVipButton));
    ASSERT_TRUE(TapWhenReady(window->_prevVipButton));
    ASSERT_TRUE(Pump([&] { return window->CurrentVipLevelNo() == 3u; }));
    // At the player's level the VIP chest is the level's pack, on sale.
    EXPECT_TRUE(Pump([&] { return chest->_product != nullptr && chest->_collectButton->interactable; }));
}

TEST_F(VipTapsTest, TheActivationButtonLeadsToTheVipTimeThatTheServerMakesActive) {
    ASSERT_TRUE(CityShown());
    UIWindowVip* window = OpenByTap();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_FALSE(window->_activeVipLabel->Object().ActiveSelf());
    ASSERT_TRUE(TapWhenReady(window->_activateVipButton));
    UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
    ASSERT_NE(inventory, nullptr) << Current();
    UISpecificInventoryItem* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(inventory->_data.size()); ++i) {
            auto* cell =
                dynamic_cast<UISpecificInventoryItem*>(inventory->_scroller->GetCellViewAtDataIndex(i));
            if (cell != nullptr && cell->_item && cell->_item->IntegerId() == 1020 &&
                cell->_actionButton->Object().ActiveInHierarchy())
                row = cell;
        }
        return row != nullptr;
    }));
    // The row opens the bottom panel, whose use button uses one.
    ASSERT_TRUE(TapWhenReady(row->_actionButton));
    UIInventoryBottomMenu* menu = inventory->_bottomMenu.Get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(TapWhenReady(menu->_useButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests("city.cityHandler.useItem").size() == 1; })) << Current();
    ASSERT_TRUE(Pump([&] { return Vip().at("active").as_bool(); }))
        << boost::json::serialize(dev.Requests("city.cityHandler.useItem")) << " "
        << boost::json::serialize(Vip());
    ASSERT_TRUE(Pump([] { return Game::Instance().VipState && Game::Instance().VipState->IsActive; }));
    // The window, shown again, counts the day's VIP time down.
    // The used time opens the missions on their VIP tab; the player closes every screen, and the
    // header opens the window again.
    ASSERT_TRUE(Showing("Window - Missions")) << Current();
    ASSERT_TRUE(Pump([this] {
        const BaseScreen* current = Screens()->Current.Get();
        if (current != nullptr && !current->IsTransitioning()) Screens()->HideAll();
        return current == nullptr;
    })) << Current();
    window = OpenByTap();
    ASSERT_NE(window, nullptr) << Current();
    EXPECT_TRUE(Pump([&] {
        return window->_activeVipLabel->Object().ActiveSelf() &&
               TextOf(window->_activeVipLabel).find("23:59") != std::string::npos;
    })) << TextOf(window->_activeVipLabel);
    EXPECT_EQ(SettledLayoutProblemsUnder("/VIP"), "");
}

}  // namespace
}  // namespace bluegray::integration
