#include "items/items_module.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_context.hpp"
#include "items/bonuses/active_boosts.hpp"
#include "items/kinds/resource_item_kinds.hpp"
#include "items/market/black_market.hpp"
#include "items/market/ui_window_black_market.hpp"
#include "items/model/item_pushes.hpp"
#include "items/model/items_handler.hpp"
#include "items/ports/items_windows.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"
#include "items/ui/ui_modal_item_information.hpp"
#include "items/ui/ui_window_boosters.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "items/ui/ui_window_resources.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "model/config/convert_json.hpp"
#include "model/items/bonuses.hpp"
#include "model/items/item.hpp"
#include "model/items/item_types.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_places.hpp"
#include "model/state/login_data_readers.hpp"
#include "platform/log/log.hpp"
#include "platform/reactive/subscription.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray {
namespace {

// A rewards line's view of the catalogue's item of a decimal id, for the rewards toast: none when
// the catalogue lacks it (a text that is not a number raises the conversion's error, which ends
// the toast). A gold item shows as a new gold item of its own quantity.
std::optional<RewardItemInfo> RewardItemOf(const std::string& id) {
    std::shared_ptr<Item> item = ItemsHandler::Instance().GetItem(std::string_view(id));
    if (!item) return std::nullopt;
    const bool gold = dynamic_cast<const ItemGold*>(item.get()) != nullptr;
    if (gold) item = std::make_shared<ItemGold>(*item, item->Quantity());
    return RewardItemInfo{item->GetTitle(), item->GetIconSpriteName(),
                          item->ItemCategory() == ItemCategory::Resource, gold,
                          static_cast<std::int64_t>(item->Quantity())};
}

// BlackMarketDetail.BlackMarketPosition by name; -1 for another.
int BlackMarketPosition(std::string_view name) {
    if (name == "firstItem") return 0;
    if (name == "secondItem") return 1;
    if (name == "thirdItem") return 2;
    if (name == "fourthItem") return 3;
    return -1;
}

// The post-init black market, when present (even as null): the refresh count and the offers by
// position replace the earlier ones; a member of an unknown position is reported and skipped. The
// window learns of the offers from a main-thread task.
void ReadPostInitBlackMarket(const LoginValue& value) {
    if (!value.Message().contains(value.Key())) return;
    Game& game = Game::Instance();
    game.BlackMarketItems = {};
    if (const JsonObject* members = value.Value().if_object()) {
        for (const auto& member : *members) {
            try {
                if (member.key() == "refreshes") {
                    game.m_blackMarketRefreshesCount = ConvertJson::ToUInt32(member.value());
                    continue;
                }
                const int position = BlackMarketPosition(member.key());
                if (position < 0)
                    throw std::runtime_error("unknown position \"" + std::string(member.key()) + "\"");
                BlackMarket::ReadPostInitOffer(JsonObject{{"position", position}, {"offer", member.value()}});
            } catch (const std::exception& e) {
                value.Report(e.what());
            }
        }
    } else {
        value.Report("expected an object");
    }
    GameManager::ScheduleTask([] { GameManager::OnBuyBlackMarketItem.Invoke(); });
}

// What the item windows of other subsystems call to send the player to the gold store: every
// window, screen and modal closes and the inventory opens on its gold shop.
void OpenItemsStore() {
    UIWindow::CloseAll();
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    if (!ServiceLocator::Has<ScreenManager>()) return;
    ScreenManager* screens = ServiceLocator::Get<ScreenManager>();
    screens->HideAll();
    items_windows::OpenInventoryWindow(InventoryWindowType::GoldShop);
}

}  // namespace

SceneObject* ItemsAnswers::BuildItemCell(SceneObject& parent, const std::string& name) {
    ItemDisplay* cell = item_cells::BuildItemDisplay(parent, name);
    cell->Object().SetActive(false);
    return &cell->Object();
}

SceneObject* ItemsAnswers::BuildPrizeItemCell(SceneObject& parent, const std::string& name) {
    ItemDisplayWithTooltip* cell = item_cells::BuildTooltipCell(parent, name);
    cell->Object().SetActive(false);
    return &cell->Object();
}

void ItemsModule::Install(DomainContext& context) {
    // The ports the items answer.
    context.Provide<BoostersPort, ItemsPort, RewardCellsPort, AllianceDonationsBonusPort, QuestItemsPort>(
        answers_);
    context.Provide<MarchItemsPort>(marchItems_);
    context.Provide<ItemUseListPort>(useList_);
    context.Provide<ItemCataloguePort>(catalogue_);
    context.Provide<BlackMarketPort>(blackMarket_);
    context.Provide<MiniItemDisplayPort>(miniItemDisplay_);
    context.Provide<InventoryGridPort>(inventoryGrid_);

    // The items' share of the configuration, their pushes and their parts of the player data.
    context.ReadConfig(
        [](const ConfigDocument& config) { ItemsHandler::Instance().LoadDataFromConfig(config); });
    context.HandlePushes({
        {"onRefreshItems", &OnRefreshItems},
        // A whole new set of offers; the window redraws on the event.
        {"onRefreshBlackMarket",
         [](const JsonNode& body) {
             BlackMarket::ReadBlackMarket(body);
             GameManager::OnBuyBlackMarketItem.Invoke();
         }},
        // A whole bonus object: parsed aside, refused whole when damaged, published in one step.
        {"onRefreshBonuses", &Bonuses::Refresh},
        // The running boosts: the end of a peace shield (its body is not read), and the castle
        // state, which ends war frenzy and brings the new shield.
        {"onPeaceShieldExpired",
         [](const JsonNode&) { ActiveBoosts::OnPeaceShieldExpired(Game::Instance()); }},
        {"onRefreshCastleState",
         [](const JsonNode& body) { ActiveBoosts::OnRefreshCastleState(Game::Instance(), body); }},
    });
    // The owned items and VIP-shop offers of the player object, and the post-init black market.
    context.ReadLoginData({
        {"items", login_places::player::Items,
         [](const LoginValue& value) {
             value.Object();
             ItemsHandler::Instance().PlayerItems(value.Value());
         }},
        {"vipShop", login_places::player::VipShop,
         [](const LoginValue& value) {
             value.Object();
             ItemsHandler::Instance().PlayerVipShopItems(value.Value());
         }},
        {"blackMarket", login_places::post_init::BlackMarket, &ReadPostInitBlackMarket,
         LoginMessage::PostInit, LoginDataReader::When::Always},
    });
    // Nothing of the player logged in before may show after the next login.
    context.Keep(context.Lifecycle().Reset.Subscribe([] { ItemsHandler::Instance().ResetPlayerData(); }));

    // The items' screens: the inventory, resources, black market and boosters windows and the item
    // information modal, loaded when first opened, and the specific inventory, the speed-ups and
    // the item popups, placed in the main scene; through them the gold store opens for the other
    // windows.
    using P = ScreenPlacement;
    context.RegisterScreens({
        {UIWindowInventory::kScreenName, &UIWindowInventory::Build},
        {UIWindowResources::kScreenName, &UIWindowResources::Build},
        {UIWindowBlackMarket::kScreenName, &UIWindowBlackMarket::Build},
        {UIWindowBoosters::kScreenName, &UIWindowBoosters::Build},
        {UIModalItemInformation::kScreenName, &UIModalItemInformation::Build},
        {UIWindowSpecificInventory::kScreenName, &UIWindowSpecificInventory::Build, P::MainScene},
        {UIWindowSpeedup::kScreenName, &UIWindowSpeedup::Build, P::MainScene},
        {UIModalGetUseItemNeeded::kScreenName, &UIModalGetUseItemNeeded::Build, P::MainScene},
        {UIModalItemsReceived::kScreenName, &UIModalItemsReceived::Build, P::MainScene},
        {UIModalPlayerBuffs::kScreenName, &UIModalPlayerBuffs::Build, P::MainScene},
    });
    context.KeepConnectedWhileOpen({UIWindowSpeedup::kScreenName});
    context.SetHook(InterfaceContext::ItemsStoreOpener, &OpenItemsStore);
    // The rewards toasts of the other domains read their lines from the catalogue.
    InterfaceContext::SetItemLookup(&RewardItemOf);
    context.Keep(Subscription([] { InterfaceContext::SetItemLookup(nullptr); }));
}

}  // namespace bluegray
