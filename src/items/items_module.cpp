#include "items/items_module.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/interface_context.hpp"
#include "items/bonuses/active_boosts.hpp"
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
#include "model/items/bonuses.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_builders.hpp"
#include "ui/screens/screen_hosts.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray {
namespace {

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

// The speed-ups on the first running construction timer; false when none runs.
bool OpenSpeedUpsOnATimer() {
    for (const auto& [slot, timer] : Game::Instance().m_buildingTimers) {
        if (!timer || !ServiceLocator::Has<ScreenManager>()) continue;
        Ports::Get<ItemsPort>().SetSpeedupTimer(timer);
        return ServiceLocator::Get<ScreenManager>()->HideAllAndShow(UIWindowSpeedup::kScreenName) != nullptr;
    }
    return false;
}

// The item information of the first item the player owns, as the inventory's info button opens
// it; false when the player owns none.
bool OpenInformationOfAnOwnedItem() {
    ItemsHandler& items = ItemsHandler::Instance();
    for (const auto& [id, count] : items.playerOwnedItemsDict) {
        std::shared_ptr<Item> item = count > 0 ? items.GetItem(id) : nullptr;
        if (!item || ScreenManager::Find() == nullptr) continue;
        ScreenManager::Find()->HideAll();
        Engine::Current().StartRoutine(
            [](std::shared_ptr<Item> shown) -> Routine {
                co_await UIModalItemInformation::Open(std::move(shown), InventoryWindowType::MyItems);
            }(std::move(item)),
            {});
        return true;
    }
    return false;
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
    context.ReadGameData({
        {GameDataPart::PlayerItems, [](const JsonNode& node) { ItemsHandler::Instance().PlayerItems(node); }},
        {GameDataPart::PlayerVipShopItems,
         [](const JsonNode& node) { ItemsHandler::Instance().PlayerVipShopItems(node); }},
        {GameDataPart::BlackMarketItem, [](const JsonNode& node) { BlackMarket::ReadPostInitOffer(node); }},
    });
    // Nothing of the player logged in before may show after the next login.
    context.Keep(context.Lifecycle().Reset.Subscribe([] { ItemsHandler::Instance().ResetPlayerData(); }));
    // Each time the store replaces its packs the temporary items are asked for again; the
    // controller's instance is new with each main scene, so the subscription follows the login.
    context.Keep(context.Lifecycle().LoginAccepted.Subscribe([this](const JsonNode&, User*) {
        if (GameManager* controller = Singleton<GameManager>::Instance()) {
            storePacks_ = controller->instanceEvents.OnRefreshStorePacks.Subscribe(
                [] { ItemsHandler::Instance().UpdateTemporaryItems(); });
        }
    }));
    context.Keep(Subscription([this] { storePacks_.Dispose(); }));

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
    // The speed-ups open on one of the player's running timers, as a queue row's button does, and
    // the item information on an item the player owns.
    context.HostScreens({
        {UIWindowSpeedup::kScreenName, {"", &OpenSpeedUpsOnATimer, {}}},
        {UIModalItemInformation::kScreenName, {"", &OpenInformationOfAnOwnedItem, {}}},
    });
    InterfaceContext::SetItemsStoreOpener(&OpenItemsStore);
    context.Keep(Subscription([] { InterfaceContext::SetItemsStoreOpener({}); }));
}

}  // namespace bluegray
