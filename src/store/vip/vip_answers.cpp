/*
 * Answers VIP questions from the game state and the level table, opens the shop and the activation
 * prompt, and carries a shop purchase from request to result. The VipAnswers methods are thin:
 * they guard their input and pass on to the free functions or read the state directly. A purchase
 * sends its request with a callback, and the reply then updates the owned amount, announces the
 * change and shows a toast, or shows an error. The state may be absent, and each query then gives
 * a neutral answer.
 */
#include "store/vip/vip_answers.hpp"

#include <utility>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/ports/attribution_port.hpp"
#include "items/ports/items_windows.hpp"
#include "model/config/tolerant_json.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "store/vip/ui_window_vip_shop_inventory.hpp"
#include "store/vip/vip_requests.hpp"
#include "store/vip/vip_rules.hpp"
#include "ui/core/interface_blocking.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::vip {
namespace {

// Takes the callback by value so that it lives in the routine across the wait, then moves it into
// the cancel handler.
Routine IOpenActivateVip(std::function<void()> onCancel) {
    co_await EndOfFrame{};
    UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
        [] {
            // The blocking canvas is switched off before the inventory opens, so that it does not
            // stay active over the items.
            if (UIManager* ui = UIManager::Instance()) {
                if (SceneObject* blocking = ui->BlockingCanvas.Get()) blocking->SetActive(false);
            }
            items_windows::OpenSpecificInventoryVipItems("vipTime");
        },
        [onCancel = std::move(onCancel)] {
            // Calling an empty std::function throws, and the callback is optional, so it is tested
            // first.
            if (onCancel) onCancel();
        },
        texts::Term("VipInactivePopupTitle"), texts::Term("VipInactivePopupText"),
        texts::Term("VipActivateButton"), texts::Term("Cancel"));
}

UIWindowVipShopInventory* ShopWindow() {
    return UIWindowVipShopInventory::Find();
}

// GameManager::IPurchaseVipShopItem's reply: only 200 is a purchase. A refusal that says the offer
// list is outdated reloads the open shop.
void OnVipShopPurchased(const Response& response, std::uint32_t position, std::int32_t amount) {
    if (response.Code() != Response::OK) {
        const JsonNode* message = tolerant_json::Member(response.Message(), "errorMessage");
        const UIWindowVipShopInventory* window = ShopWindow();
        // The reload needs both the word "outdated" in the message, in lower case, and a shop
        // window that is active. The error popup below is shown for every refusal, whether the
        // list was reloaded or not.
        if (message != nullptr && tolerant_json::Text(message).find("outdated") != std::string::npos &&
            window != nullptr && window->Object().ActiveInHierarchy())
            GameManagerEvents::OnUpdateVipShop.Invoke();
        InterfaceBlocking::Instance().ShowGeneralModal(texts::Term("ActionNotCompleted"), "",
                                                       texts::Term("PleaseTryAgainLater"), true);
        return;
    }
    ItemCataloguePort& catalogue = Ports::Get<ItemCataloguePort>();
    std::shared_ptr<Item> bought;
    // The reply carries no item here, so the bought one is found by the position captured with the
    // request. Holding it by shared_ptr keeps it usable for the toast after the listeners have
    // run.
    for (const auto& item : catalogue.GetVipShopItems()) {
        if (item && item->VipShopDetails().Position == position) {
            bought = item;
            break;
        }
    }
    // A negative amount counts as 0; cast directly, -1 would become 4294967295.
    const auto count = static_cast<std::uint32_t>(amount > 0 ? amount : 0);
    // Passes the new total, not the difference: 2 owned and 3 bought give 5.
    if (bought)
        catalogue.UpdatePlayerVipShopItemsDict(position, bought->VipShopDetails().OwnedAmount + count);
    // Announced after the owned amount is stored, so that listeners reading the catalogue find the
    // new number.
    GameManagerEvents::OnUpdateVipShop.Invoke();
    // The offer may have left the list meanwhile: the toast then names no item.
    if (UINotification* toasts = UINotification::Instance()) {
        // The amount is put in first and the name last, so an item title is never searched for the
        // amount's placeholder.
        const std::string text = Utils::ReplaceAll(
            Utils::ReplaceAll(texts::Term("ItemsMultipleGetMessageConfirmation"), "{ITEM_AMOUNT}",
                              Utils::FormatNumber(static_cast<std::uint64_t>(count))),
            "{ITEM_NAME}", bought ? bought->GetTitle() : std::string());
        toasts->Show(texts::Term("ConfirmationGetItemTitle"), text,
                     bought ? bought->GetIconSpriteName() : std::string("_empty"));
    }
    Ports::Get<AttributionPort>().TrackEvent("vipShopBuy");
}

}  // namespace

void VipAnswers::PurchaseVipShopItem(std::int32_t itemId, std::uint32_t /*price*/, std::uint32_t position,
                                     std::int32_t amount, const std::string& listKey) {
    // A negative id is dropped without a request or a message, because the cast below would turn
    // it into a large positive one.
    if (itemId < 0) return;
    // The vip:: prefix is needed: inside this method the plain name finds the method itself. The
    // reply comes later, so position and amount are captured by value.
    vip::PurchaseVipShopItem(
        position, static_cast<std::uint32_t>(itemId), amount, listKey,
        [position, amount](Response response) { OnVipShopPurchased(response, position, amount); });
}

// Sets the offers and the target row but does not show the window; the scrolling happens when the
// rows are next loaded. True means that the window exists, not that the item is among the offers.
bool VipAnswers::ScrollVipShopTo(std::int32_t itemId) {
    UIWindowVipShopInventory* window = ShopWindow();
    if (window == nullptr) return false;
    window->SetDataAndScroll(itemId);
    return true;
}

// The city's VIP shop building: the shop, and the week of the visit remembered (its indicator
// stays off for the rest of the week).
bool ShowVipShopInventory() {
    UIWindowVipShopInventory* window = ShopWindow();
    ScreenManager* screens = ScreenManager::Find();
    if (window == nullptr || screens == nullptr) return false;
    // SetData comes before Show because the window builds its rows from the offers taken here.
    // When either pointer is missing, nothing is shown and the visit is not recorded.
    window->SetData();
    screens->Show(window);
    SetVipPrefs();
    return true;
}

void SetVipPrefs() {
    Settings& settings = Settings::Instance();
    settings.SetInt(kVipIndicatorWeekKey,
                    Utils::GetWeekOfYear(DateTime(Clock::LocalNow().time_since_epoch())));
    settings.TrySave();
}

bool VipAnswers::IsVipActive() const {
    const auto& state = Game::Instance().VipState;
    return state != nullptr && state->IsActive;
}

std::int64_t VipAnswers::VipPoints() const {
    const auto& state = Game::Instance().VipState;
    return state != nullptr ? state->Points : 0;
}

// Gives 0 for a negative level and for one missing from the table, so a caller cannot tell these
// from a level that needs 0 points. The sign is checked before the cast to unsigned.
std::int64_t VipAnswers::VipPointsNeeded(std::int32_t level) const {
    if (level < 0) return 0;
    const VipLevel* entry = FindLevel(Game::VIPLevels, static_cast<std::uint32_t>(level));
    return entry != nullptr ? entry->PointsNedeed : 0;
}

void VipAnswers::OpenActivateVip(std::function<void()> onCancel) {
    // Without the prefix this would call itself without end.
    vip::OpenActivateVip(std::move(onCancel));
}

std::optional<std::int32_t> VipAnswers::VipFreeSpeedUpMinutes() const {
    return FreeSpeedUpMinutes();
}

// No value means that VIP is inactive, the state is absent, or the level is negative or not in the
// table. A level that grants no minutes gives 0 instead, so callers should test for a value first.
std::optional<std::int32_t> FreeSpeedUpMinutes() {
    const auto& state = Game::Instance().VipState;
    if (!state || !state->IsActive || state->Level < 0) return std::nullopt;
    const VipLevel* entry = FindLevel(Game::VIPLevels, static_cast<std::uint32_t>(state->Level));
    if (entry == nullptr) return std::nullopt;
    return static_cast<std::int32_t>(entry->Details().FreeSpeedUp);
}

bool VipHasNotification() {
    const auto& state = Game::Instance().VipState;
    return state != nullptr && HasNotification(*state, Today());
}

// The prompt runs as a routine and needs a host component. Without a host nothing opens and
// onCancel is not called.
void OpenActivateVip(std::function<void()> onCancel) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) return;
    host->StartRoutine(IOpenActivateVip(std::move(onCancel)));
}

}  // namespace bluegray::vip
