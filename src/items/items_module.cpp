#include "items/items_module.hpp"

#include "core/game/game_manager.hpp"
#include "foundation/text/interface_context.hpp"
#include "items/bonuses/active_boosts.hpp"
#include "items/bonuses/bonuses.hpp"
#include "items/market/black_market.hpp"
#include "items/market/ui_window_black_market.hpp"
#include "items/model/item_pushes.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_modal_get_use_item_needed.hpp"
#include "items/ui/ui_modal_item_information.hpp"
#include "items/ui/ui_window_boosters.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "items/ui/ui_window_resources.hpp"
#include "items/ui/ui_window_specific_inventory.hpp"
#include "items/ui/ui_window_speedup.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "ui/screens/screen_builders.hpp"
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
    screens->OpenInventoryWindow(InventoryWindowType::GoldShop);
}

void InstallScreens(DomainContext& context) {
    ScreenBuilders& builders = ScreenBuilders::Instance();
    builders.Register(UIWindowInventory::kScreenName, &UIWindowInventory::Build);
    builders.Register(UIModalGetUseItemNeeded::kScreenName, &UIModalGetUseItemNeeded::Build);
    builders.Register(UIModalItemsReceived::kScreenName, &UIModalItemsReceived::Build);
    builders.Register(UIWindowResources::kScreenName, &UIWindowResources::Build);
    builders.Register(UIWindowBlackMarket::kScreenName, &UIWindowBlackMarket::Build);
    builders.Register(UIWindowSpecificInventory::kScreenName, &UIWindowSpecificInventory::Build);
    builders.Register(UIWindowSpeedup::kScreenName, &UIWindowSpeedup::Build);
    builders.Register(UIWindowBoosters::kScreenName, &UIWindowBoosters::Build);
    builders.Register(UIModalPlayerBuffs::kScreenName, &UIModalPlayerBuffs::Build);
    builders.Register(UIModalItemInformation::kScreenName, &UIModalItemInformation::Build);
    InterfaceContext::SetItemsStoreOpener(&OpenItemsStore);
    context.Keep(Subscription([] {
        InterfaceContext::SetItemsStoreOpener({});
        for (const char* name : {UIWindowInventory::kScreenName, UIModalGetUseItemNeeded::kScreenName,
                                 UIModalItemsReceived::kScreenName, UIWindowResources::kScreenName,
                                 UIWindowBlackMarket::kScreenName, UIWindowSpecificInventory::kScreenName,
                                 UIWindowSpeedup::kScreenName, UIWindowBoosters::kScreenName,
                                 UIModalPlayerBuffs::kScreenName, UIModalItemInformation::kScreenName}) {
            ScreenBuilders::Instance().Unregister(name);
        }
    }));
}

}  // namespace

SceneObject* ItemsAnswers::BuildItemCell(SceneObject& parent, const std::string& name) {
    ItemDisplay* cell = item_cells::BuildItemDisplay(parent, name);
    cell->Object().SetActive(false);
    return &cell->Object();
}

void ItemsModule::Install(DomainContext& context) {
    context.Keep(context.Lifecycle().ConfigData.Subscribe([](const JsonNode& config) {
        ItemsHandler::Instance().LoadDataFromConfig(config, GameManager::ConfigDocument());
    }));
    context.HandlePush("onRefreshItems", [](const JsonNode& message) { OnRefreshItems(message); });
    context.ReadGameData(GameDataPart::PlayerItems,
                         [](const JsonNode& node) { ItemsHandler::Instance().PlayerItems(node); });
    context.ReadGameData(GameDataPart::PlayerVipShopItems,
                         [](const JsonNode& node) { ItemsHandler::Instance().PlayerVipShopItems(node); });
    // A whole new set of offers; the window redraws on the event.
    context.HandlePush("onRefreshBlackMarket", [](const JsonNode& body) {
        BlackMarket::ReadBlackMarket(body);
        GameManager::OnBuyBlackMarketItem.Invoke();
    });
    context.ReadGameData(GameDataPart::BlackMarketItem,
                         [](const JsonNode& node) { BlackMarket::ReadPostInitOffer(node); });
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
    context.Provide<BoostersPort, ItemsPort, RewardCellsPort>(answers_);
    // A whole bonus object: parsed aside, refused whole when damaged, published in one step.
    context.HandlePush("onRefreshBonuses", [](const JsonNode& body) { Bonuses::Refresh(body); });
    // The running boosts: the end of a peace shield (its body is not read), and the castle state,
    // which ends war frenzy and brings the new shield.
    context.HandlePush("onPeaceShieldExpired",
                       [](const JsonNode&) { ActiveBoosts::OnPeaceShieldExpired(Game::Instance()); });
    context.HandlePush("onRefreshCastleState", [](const JsonNode& body) {
        ActiveBoosts::OnRefreshCastleState(Game::Instance(), body);
    });
    InstallScreens(context);
}

}  // namespace bluegray
