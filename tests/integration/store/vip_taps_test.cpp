// The VIP as a player meets it in the running game against the local server: the header's VIP
// button opens "VIP" on the player's level, whose panel collects today's points (the server takes
// the rule's figure and pushes the new state), whose daily chest is collected once (a refusal
// shows the server's message and leaves the chest collectable), whose level buttons browse the
// levels above with the points still missing, and whose activation button leads to the VIP time
// items, one of which the server turns into an active period. The city's VIP-shop building opens
// "Vip Shop Inventory", whose offers are bought through the buy panel (the server counts them
// against their limits and spends the price; a refusal leaves the count as it was), and whose
// locked offer asks for VIP points. A boost sold only in the VIP shop, none owned, sends the player
// from its items in "Specific Inventory" to its offer in the shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/format/date_format.hpp"
#include "foundation/format/number_format.hpp"
#include "integration/city/city_taps_fixture.hpp"
#include "items/ui/ui_inventory_bottom_menu.hpp"
#include "items/ui/ui_window_boosters.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tooltip.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/vip/ui_vip_level_chest.hpp"
#include "store/vip/ui_vip_my_level_helper.hpp"
#include "store/vip/ui_vip_shop_inventory_item.hpp"
#include "store/vip/ui_vip_todays_points.hpp"
#include "store/vip/ui_window_vip.hpp"
#include "store/vip/ui_window_vip_shop_inventory.hpp"
#include "store/vip/vip_answers.hpp"
#include "store/vip/vip_requests.hpp"
#include "ui/widgets/tooltips.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::integration {
namespace {

constexpr const char* kVipButton = "Interface/Main UI/User Header/VIP";
constexpr const char* kCollectPoints = "city.cityHandler.collectVipPoints";
constexpr const char* kCollectChest = "city.cityHandler.collectVipChest";
constexpr const char* kBuy = "city.vipShopHandler.buy";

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
    // Hides the screens over the VIP window until it is the current one again.
    bool BackToTheVipWindow() {
        return Pump([this] {
            const BaseScreen* current = Screens()->Current.Get();
            if (current == nullptr || current->IsTransitioning()) return false;
            if (current->Object().Name() == UIWindowVip::kScreenName) return true;
            Screens()->Hide();
            return false;
        });
    }
    // The add-points inventory's row of the VIP points item 1019 once its use button shows.
    static UISpecificInventoryItem* PointsItemRow(UIWindowSpecificInventory& inventory) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(inventory._data.size()); ++i) {
            auto* cell =
                dynamic_cast<UISpecificInventoryItem*>(inventory._scroller->GetCellViewAtDataIndex(i));
            if (cell != nullptr && cell->_item && cell->_item->IntegerId() == 1019 &&
                cell->_actionButton->Object().ActiveInHierarchy())
                return cell;
        }
        return nullptr;
    }
    // The player closes every screen and taps the city's VIP-shop building.
    UIWindowVipShopInventory* OpenShopFromTheCity() {
        Screens()->HideAll();
        if (!Pump([] {
                const BaseScreen* current = Screens()->Current.Get();
                if (current != nullptr && !current->IsTransitioning()) Screens()->HideAll();
                return current == nullptr && !Screens()->IsChangePending();
            }))
            return nullptr;
        CityView* city = CityView::Current();
        UICityTileComponent* tile = city != nullptr ? city->VipShopBuilding.Get() : nullptr;
        // The special building's tap is the button on its tile.
        SceneObject* target =
            tile != nullptr ? (tile->GetButton() != nullptr ? tile->GetButton() : &tile->Object()) : nullptr;
        Button* button = target != nullptr ? target->GetComponent<Button>() : nullptr;
        if (button == nullptr) return nullptr;
        // The building lies outside the first view of the city: its button is pressed as the tap
        // there after panning would.
        if (!PlayerInput::TapIfReached(button->Object())) button->Press();
        return CurrentAs<UIWindowVipShopInventory>();
    }
    static UIVipShopInventoryItem* Row(const UIWindowVipShopInventory& shop, std::size_t index) {
        return index < shop._cells.size() ? shop._cells[index].first.Get() : nullptr;
    }
    std::int64_t Bought(const char* position) {
        const JsonObject bought = dev.State().at("vipShop").as_object();
        return bought.contains(position) ? bought.at(position).to_number<std::int64_t>() : 0;
    }
    // The player taps a chest's picture: its tooltip, titled `title` over the chest's description
    // line, lists `cells` items, and passes the layout check.
    ::testing::AssertionResult TapShowsChestTooltip(const UIVipLevelChest& chest, const std::string& title,
                                                    std::size_t cells) {
        if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideAll();
        if (!TapWhenReady(chest._tooltipChestButton)) return ::testing::AssertionFailure() << "no tap";
        const std::string description = chest._chestType == UIVipLevelChest::ChestType::Vip
                                            ? "A pack sold once for each VIP level."
                                            : "Free once a day at your own VIP level.";
        std::string seen = "(no tooltip)";
        std::string path;
        const bool shown = Pump([&] {
            TooltipManager* tooltips = TooltipManager::Instance();
            const DisplayedTooltip* tip = tooltips != nullptr ? tooltips->Current() : nullptr;
            SceneObject* root = tip != nullptr ? tip->root.Get() : nullptr;
            if (root == nullptr) return false;
            auto* list = TooltipTriggerItemsListingHelper::Find(
                *root, TooltipTriggerItemsListingHelper::TooltipTypes::Vip);
            if (list == nullptr || list->_title.Get() == nullptr || list->_content.Get() == nullptr ||
                list->_description.Get() == nullptr)
                return false;
            std::size_t active = 0;
            for (const SceneObject* cell : list->_content->Children()) active += cell->ActiveSelf() ? 1 : 0;
            seen = list->_title->text + " / " + list->_description->text + " / " + std::to_string(active);
            path = root->Path();
            return list->_title->text == title && list->_description->text == description &&
                   active == cells && list->_description->Object().ActiveInHierarchy();
        });
        const std::string problems = shown ? SettledLayoutProblemsUnder(path) : std::string();
        if (TooltipManager* tooltips = TooltipManager::Instance()) tooltips->HideAll();
        if (!shown) return ::testing::AssertionFailure() << "the tooltip shows " << seen;
        if (!problems.empty()) return ::testing::AssertionFailure() << problems;
        return ::testing::AssertionSuccess();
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
    // The queued toast that lists rewards, or none.
    static SceneObject* RewardsToast() {
        UINotification* toasts = UINotification::Instance();
        if (toasts == nullptr) return nullptr;
        for (SceneObject* toast : toasts->Queued()) {
            const SceneObject* rewards = toast != nullptr ? toast->Find("Rewards") : nullptr;
            if (rewards != nullptr && rewards->ActiveSelf()) return toast;
        }
        return nullptr;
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
    EXPECT_EQ(TextOf(points->_daysInaRowLabel), "Login streak:");
    EXPECT_EQ(TextOf(points->_daysInaRow), "2");
    EXPECT_EQ(SettledLayoutProblemsUnder("/VIP"), "");
    ASSERT_TRUE(TapWhenReady(points->_closeButton));
    EXPECT_TRUE(Pump([&] { return !points->Object().ActiveInHierarchy(); }));

    // More points from the inventory: back on the window, it shows the server's new figure.
    ASSERT_TRUE(TapWhenReady(panel->_addPointsButton));
    UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
    ASSERT_NE(inventory, nullptr) << Current();
    UISpecificInventoryItem* row = nullptr;
    ASSERT_TRUE(Pump([&] { return (row = PointsItemRow(*inventory)) != nullptr; }));
    ASSERT_TRUE(TapWhenReady(row->_actionButton));
    ASSERT_NE(inventory->_bottomMenu.Get(), nullptr);
    ASSERT_TRUE(TapWhenReady(inventory->_bottomMenu->_useButton));
    ASSERT_TRUE(Pump([&] { return Vip().at("points").to_number<std::int64_t>() > 1800; })) << Current();
    const std::int64_t added = Vip().at("points").to_number<std::int64_t>();
    // The inventory's own progress follows the server's figure while it stays open.
    EXPECT_TRUE(Pump([&] {
        return inventory->_progressBarValueText.Get() != nullptr &&
               inventory->_progressBarValueText->text == Utils::FormatNumber(added) + " / 4,000";
    })) << (inventory->_progressBarValueText.Get() != nullptr ? inventory->_progressBarValueText->text : "");
    ASSERT_TRUE(BackToTheVipWindow()) << Current();
    EXPECT_TRUE(Pump([&] {
        return TextOf(panel->_progressLabel) == Utils::FormatNumber(added) + " / 4,000";
    })) << TextOf(panel->_progressLabel)
        << " with " << added << " on the server";
}

// The level's VIP pack bought from the window's VIP chest and delivered by the platform while the
// window shows; its VIP points items, used from the window's add-points inventory, raise the
// window's figure to the server's.
TEST_F(VipTapsTest, PointsOfThePackBoughtFromTheWindowShowOnItOnceUsed) {
    ASSERT_TRUE(CityShown());
    UIWindowVip* window = OpenByTap();
    ASSERT_NE(window, nullptr) << Current();
    UIVipLevelChest* chest = window->_vipChest.Get();
    ASSERT_TRUE(Pump([&] { return chest->_product != nullptr && chest->_collectButton->interactable; }));
    ASSERT_TRUE(TapWhenReady(chest->_collectButton));
    ASSERT_TRUE(Pump([&] { return !dev.Requests("city.paymentsHandler.addIntent").empty(); }));
    ASSERT_TRUE(Pump([] {
        for (const auto& awaited : store::PackPurchase::AwaitingDelivery())
            if (awaited.backEndId == "40") return true;
        return false;
    }));
    JsonObject platform;
    platform["packId"] = 40;
    const JsonNode delivered = dev.Call("POST", "/platform/purchase", &platform).body;
    ASSERT_TRUE(delivered.as_object().contains("delivered")) << boost::json::serialize(delivered);
    ASSERT_TRUE(BackToTheVipWindow()) << Current();
    UIVipMyLevelHelper* panel = window->_myLevelHelper.Get();
    ASSERT_TRUE(TapWhenReady(panel->_addPointsButton));
    UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
    ASSERT_NE(inventory, nullptr) << Current();
    UISpecificInventoryItem* row = nullptr;
    ASSERT_TRUE(Pump([&] { return (row = PointsItemRow(*inventory)) != nullptr; }));
    ASSERT_TRUE(TapWhenReady(row->_actionButton));
    ASSERT_NE(inventory->_bottomMenu.Get(), nullptr);
    ASSERT_TRUE(TapWhenReady(inventory->_bottomMenu->_useButton));
    ASSERT_TRUE(Pump([&] { return Vip().at("points").to_number<std::int64_t>() > 1500; })) << Current();
    const std::int64_t added = Vip().at("points").to_number<std::int64_t>();
    ASSERT_TRUE(BackToTheVipWindow()) << Current();
    EXPECT_TRUE(Pump([&] {
        return TextOf(panel->_progressLabel) == Utils::FormatNumber(added) + " / 4,000";
    })) << TextOf(panel->_progressLabel)
        << " with " << added << " on the server";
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
    // The toast shows each reward in its own place along its row, none over another.
    ASSERT_TRUE(Pump([] { return RewardsToast() != nullptr; }));
    {
        const SceneObject* rewards = RewardsToast()->Find("Rewards");
        ASSERT_NE(rewards, nullptr);
        std::vector<float> xs;
        for (const SceneObject* entry : rewards->Children())
            if (entry->ActiveSelf()) xs.push_back(entry->GetComponent<RectTransform>()->anchoredPosition.x);
        ASSERT_GE(xs.size(), 2u);
        const float half = rewards->GetComponent<RectTransform>()->sizeDelta.x / 2;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_GE(xs[i] - 55, -half - 0.5f) << i;
            EXPECT_LE(xs[i] + 55, half + 0.5f) << i;
            if (i > 0) {
                EXPECT_GE(xs[i] - xs[i - 1], 110.0f) << i;
            }
        }
    }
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
    // Each row shows its own benefit.
    ASSERT_TRUE(Pump([&] { return window->_rows->Children().size() == window->_data.size(); }));
    for (std::size_t i = 0; i < window->_data.size(); ++i) {
        const auto* row = window->_rows->Children()[i]->GetComponent<UIVipBonusRowListing>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->_bonusValue), window->_data[i].BenefitValue) << i;
    }
    EXPECT_FALSE(window->_nextVipButton->interactable) << "5 is the top level";
    UIVipLevelChest* daily = window->_dailyChest.Get();
    UIVipLevelChest* chest = window->_vipChest.Get();
    EXPECT_FALSE(daily->_collectButton->Object().ActiveSelf());
    EXPECT_FALSE(chest->_collectButton->Object().ActiveSelf());
    EXPECT_TRUE(chest->_label->Object().ActiveSelf());
    EXPECT_EQ(SettledLayoutProblemsUnder("/VIP"), "");
    // A locked chest still shows what it holds: level 5's daily chest, two speed-ups.
    EXPECT_TRUE(TapShowsChestTooltip(*daily, "VIP 5 daily chest", 1));
    ASSERT_TRUE(TapWhenReady(window->_prevVipButton));
    ASSERT_TRUE(TapWhenReady(window->_prevVipButton));
    ASSERT_TRUE(Pump([&] { return window->CurrentVipLevelNo() == 3u; }));
    // At the player's level the VIP chest is the level's pack, on sale, with its items (the local
    // server's catalogue has no gold item, so the pack's gold line shows no cell).
    EXPECT_TRUE(Pump([&] { return chest->_product != nullptr && chest->_collectButton->interactable; }));
    EXPECT_TRUE(TapShowsChestTooltip(*chest, "VIP 3 chest", 1));
    EXPECT_TRUE(TapShowsChestTooltip(*daily, "VIP 3 daily chest", 2));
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

// The window's get-time action asks an inactive player to activate VIP: cancelling goes back to the
// window, confirming leads to the VIP time items.
TEST_F(VipTapsTest, TheGetTimeActionAsksToActivateAndItsConfirmLeadsToTheVipTime) {
    ASSERT_TRUE(CityShown());
    UIWindowVip* window = OpenByTap();
    ASSERT_NE(window, nullptr) << Current();
    ASSERT_TRUE(Pump([] { return !Screens()->IsChangePending(); }));
    window->OpenGetTimeWindow();
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowGeneralPopup>() != nullptr; })) << Current();
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    EXPECT_EQ(popup->header->text, texts::Term("VipInactivePopupTitle"));
    EXPECT_EQ(popup->content->text, texts::Term("VipInactivePopupText"));
    EXPECT_EQ(popup->okText->text, texts::Term("VipActivateButton"));
    EXPECT_EQ(popup->cancelText->text, texts::Term("Cancel"));
    ASSERT_TRUE(TapWhenReady(popup->cancelButton));
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowVip>() != nullptr && !Screens()->IsChangePending(); }))
        << Current();

    window->OpenGetTimeWindow();
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowGeneralPopup>() != nullptr; })) << Current();
    ASSERT_TRUE(TapWhenReady(CurrentAs<UIWindowGeneralPopup>()->okButton));
    ASSERT_TRUE(Pump([this] { return CurrentAs<UIWindowSpecificInventory>() != nullptr; })) << Current();
    UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
    EXPECT_TRUE(Pump([&] {
        for (const auto& item : inventory->_data)
            if (item && item->IntegerId() == 1020) return true;
        return false;
    }));
    EXPECT_TRUE(dev.Requests("city.cityHandler.useItem").empty());
}

TEST_F(VipTapsTest, TheCityBuildingOpensTheShopWhoseOfferIsBoughtOnceAndThenRefused) {
    ASSERT_TRUE(CityShown());
    UIWindowVipShopInventory* shop = OpenShopFromTheCity();
    ASSERT_NE(shop, nullptr) << Current();
    // The week of the visit is on the disk at once: a restart in the same week keeps the building's
    // indicator off.
    {
        Settings stored(DataFolder() / "settings.db");
        EXPECT_EQ(stored.GetInt(vip::kVipIndicatorWeekKey, -1),
                  Utils::GetWeekOfYear(DateTime(Clock::LocalNow().time_since_epoch())));
    }
    // The offers in the order of their positions: 1 of the first 5 bought, the third above the
    // player's VIP 3.
    ASSERT_TRUE(Pump([&] { return shop->_cells.size() == 4; }));
    UIVipShopInventoryItem* first = Row(*shop, 0);
    EXPECT_EQ(first->Object().Name(), "VipShopItem_1002");
    EXPECT_EQ(Row(*shop, 1)->Object().Name(), "VipShopItem_1012");
    EXPECT_EQ(TextOf(first->_itemsOwned), "4 left");
    EXPECT_EQ(TextOf(first->_vipShopInventoryTag._purpleTagText), "30%");
    EXPECT_TRUE(first->_vipShopInventoryTag._purpleTag->ActiveSelf());
    EXPECT_TRUE(Row(*shop, 1)->_vipShopInventoryTag._orangeTag->ActiveSelf());
    EXPECT_EQ(TextOf(Row(*shop, 2)->_itemsOwned), "VIP 5 only");
    EXPECT_EQ(TextOf(first->_actionButtonText), "100");
    EXPECT_TRUE(Pump([&] { return TextOf(shop->_timerLabel).rfind("New offers in ", 0) == 0; }))
        << TextOf(shop->_timerLabel);
    EXPECT_EQ(SettledLayoutProblemsUnder("/Vip Shop Inventory"), "");

    // The first offer's button opens the buy panel on it; its buy button buys one for 100 gold.
    const std::int64_t gold = dev.State().at("gold").to_number<std::int64_t>();
    ASSERT_TRUE(TapWhenReady(first->_actionButton));
    auto* menu = dynamic_cast<UIInventoryBottomMenu*>(shop->_bottomMenu.Get());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Pump([&] { return shop->IsMenuBottomShown(); }));
    EXPECT_EQ(SettledLayoutProblemsUnder("/Vip Shop Inventory/Offers"), "");
    ASSERT_TRUE(TapWhenReady(menu->_buyButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kBuy).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kBuy).at(0)), R"({"position":1,"itemId":1002,"amount":1})");
    ASSERT_TRUE(Pump([&] { return Bought("1") == 2; }));
    EXPECT_EQ(dev.State().at("gold").to_number<std::int64_t>(), gold - 100);
    // The row counts the purchase at once, and the toast names it.
    EXPECT_TRUE(Pump([&] { return TextOf(first->_itemsOwned) == "3 left"; })) << TextOf(first->_itemsOwned);
    EXPECT_TRUE(Pump([] { return ToastShows(texts::Term("ConfirmationGetItemTitle")); }));

    // The server refuses the next purchase: the popup says so and the count stays.
    JsonObject refusal;
    refusal["code"] = 500;
    refusal["msg"] = JsonObject{{"errorMessage", "The shop is closing"}};
    dev.Reply(kBuy, refusal);
    ASSERT_TRUE(Pump([&] { return shop->IsMenuBottomShown() && menu->_buyButton->interactable; }));
    ASSERT_TRUE(TapWhenReady(menu->_buyButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kBuy).size() == 2; }));
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    EXPECT_EQ(TextOf(popup->header), texts::Term("ActionNotCompleted"));
    EXPECT_EQ(Bought("1"), 2);
    EXPECT_EQ(TextOf(first->_itemsOwned), "3 left");
}

TEST_F(VipTapsTest, ALockedOfferAsksForVipPointsAndTheServerRefusesOffersAboveTheLevel) {
    ASSERT_TRUE(CityShown());
    UIWindowVipShopInventory* shop = OpenShopFromTheCity();
    ASSERT_NE(shop, nullptr) << Current();
    ASSERT_TRUE(Pump([&] { return shop->_cells.size() == 4; }));
    UIVipShopInventoryItem* locked = Row(*shop, 2);
    ASSERT_FALSE(locked->IsUnlocked());
    ASSERT_TRUE(TapWhenReady(locked->_actionButton));
    UIWindowGeneralPopup* popup = CurrentAs<UIWindowGeneralPopup>();
    ASSERT_NE(popup, nullptr) << Current();
    EXPECT_NE(TextOf(popup->content).find("VIP 5"), std::string::npos) << TextOf(popup->content);
    EXPECT_FALSE(shop->IsMenuBottomShown());
    // Its confirm opens the VIP-point items.
    ASSERT_TRUE(TapWhenReady(popup->okButton));
    EXPECT_NE(CurrentAs<UIWindowSpecificInventory>(), nullptr) << Current();
    // Asked for the locked offer all the same, the server refuses it.
    std::optional<std::int32_t> code;
    vip::PurchaseVipShopItem(3, 1019, 1, "default", [&code](Response response) { code = response.Code(); });
    ASSERT_TRUE(Pump([&] { return code.has_value(); }));
    EXPECT_EQ(*code, Response::FAIL);
    EXPECT_EQ(Bought("3"), 0);
}

}  // namespace
}  // namespace bluegray::integration

namespace bluegray::integration {
namespace {

TEST_F(VipTapsTest, TheServerStartsTheBoughtCountsAgainEachMonday) {
    ASSERT_TRUE(CityShown());
    ASSERT_EQ(Bought("1"), 1);
    // A week later a Monday has passed: nothing of the offers is bought this week.
    dev.AdvanceClock(7 * 86400.0);
    EXPECT_EQ(Bought("1"), 0);
    // The offer's whole limit of 5 can be bought again.
    std::optional<std::int32_t> code;
    vip::PurchaseVipShopItem(1, 1002, 5, "default", [&code](Response response) { code = response.Code(); });
    ASSERT_TRUE(Pump([&] { return code.has_value(); }));
    EXPECT_EQ(*code, Response::OK);
    EXPECT_EQ(Bought("1"), 5);
}

TEST_F(VipTapsTest, ABoostSoldInTheVipShopLeadsFromItsItemsToItsOfferWhichIsBought) {
    constexpr std::int32_t kTrainingBoost = 2911;
    ASSERT_TRUE(CityShown());
    // The boosts button opens the boosters; the training capacity boost is listed for its offer.
    ASSERT_TRUE(Pump([] { return PlayerInput::TapIfReached("Interface/Main UI/Boosts Button"); }));
    UIWindowBoosters* boosters = CurrentAs<UIWindowBoosters>();
    ASSERT_NE(boosters, nullptr) << Current();
    std::optional<std::int32_t> at;
    ASSERT_TRUE(Pump([&] {
        for (std::size_t i = 0; i < boosters->_data.size(); ++i)
            if (boosters->_data[i].BoosterName == "trainingCapacityBooster")
                at = static_cast<std::int32_t>(i);
        return at.has_value();
    }));
    boosters->_scroller->JumpToDataIndex(*at);
    UIBoosterItem* boost = nullptr;
    ASSERT_TRUE(Pump([&] {
        boost = dynamic_cast<UIBoosterItem*>(boosters->_scroller->GetCellViewAtDataIndex(*at));
        return boost != nullptr && boost->_getButton->Object().ActiveInHierarchy();
    }));
    ASSERT_TRUE(TapWhenReady(boost->_getButton));

    // Its items: none owned, so the row's button sends the player to the VIP shop.
    UIWindowSpecificInventory* inventory = CurrentAs<UIWindowSpecificInventory>();
    ASSERT_NE(inventory, nullptr) << Current();
    UISpecificInventoryItem* row = nullptr;
    ASSERT_TRUE(Pump([&] {
        for (auto* cell : inventory->Object().GetComponentsInChildren<UISpecificInventoryItem>())
            if (cell->_item && cell->_item->IntegerId() == kTrainingBoost &&
                cell->_actionButton->Object().ActiveInHierarchy())
                row = cell;
        return row != nullptr;
    }));
    EXPECT_EQ(TextOf(row->_actionButtonLabel), texts::Term("BoostersVipShopRedirectButton"));
    EXPECT_EQ(SettledLayoutProblemsUnder(UIWindowSpecificInventory::kScreenName), "");
    ASSERT_TRUE(TapWhenReady(row->_actionButton));

    // The shop opens with the boost's offer brought into view and highlighted; it is bought there.
    UIWindowVipShopInventory* shop = CurrentAs<UIWindowVipShopInventory>();
    ASSERT_NE(shop, nullptr) << Current();
    UIVipShopInventoryItem* offer = nullptr;
    ASSERT_TRUE(Pump([&] {
        offer = shop->RowOf(kTrainingBoost);
        return offer != nullptr && shop->_sequence != nullptr;
    }));
    ASSERT_TRUE(TapWhenReady(offer->_actionButton));
    auto* menu = dynamic_cast<UIInventoryBottomMenu*>(shop->_bottomMenu.Get());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Pump([&] { return shop->IsMenuBottomShown(); }));
    ASSERT_TRUE(TapWhenReady(menu->_buyButton));
    ASSERT_TRUE(Pump([&] { return dev.Requests(kBuy).size() == 1; }));
    EXPECT_EQ(boost::json::serialize(dev.Requests(kBuy).at(0)), R"({"position":4,"itemId":2911,"amount":1})");
    EXPECT_TRUE(Pump([&] { return Bought("4") == 1; }));
}

}  // namespace
}  // namespace bluegray::integration
