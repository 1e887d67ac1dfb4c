#include "store/purchase/pack_purchase.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "core/ports/commanders_port.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/standins/native_popup.hpp"
#include "store/growth/growth_funds.hpp"
#include "store/manager/iap_store_manager.hpp"
#include "store/model/offered_pack.hpp"
#include "store/ui/featured/ui_fullscreen_featured_store_pack.hpp"
#include "store/ui/sections/ui_event_store_section.hpp"
#include "store/ui/sections/ui_growth_fund_section.hpp"
#include "store/ui/sections/ui_resource_trove_store_section.hpp"
#include "store/ui/window/ui_drawer_use_game_tokens.hpp"
#include "store/vip/ui_window_vip.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::store {
namespace {

bool LocksOnPurchase(const IAPStoreProduct& pack) {
    return pack.IsUniqueOffer || pack.PackType == PackTypeEnum::Subscription;
}

std::shared_ptr<IAPStoreProduct> LiveOffer(const std::string& backEndId) {
    for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
        if (pack && pack->ProductBackEndId == backEndId) return pack;
    }
    return nullptr;
}

void Toast(const char* title, const char* text, const char* icon) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), texts::Term(text), icon);
}

void LoadingIndicator(const Weak<ScaleButton>& button, bool on) {
    if (ScaleButton* b = button.Get()) b->ToggleLoadingIndicator(on);
}

Component* Host() {
    return IAPStoreManager::Ensure();
}

std::uint64_t PlayerId() {
    const Game& game = Game::Instance();
    return game.m_User ? static_cast<std::uint64_t>(game.m_User->Id) : 0;
}

// The VIP window while it shows.
UIWindowVip* ShownVipWindow() {
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    const auto found = screens->Screens().find(UIWindowVip::kScreenName);
    auto* window =
        dynamic_cast<UIWindowVip*>(found != screens->Screens().end() ? found->second.Get() : nullptr);
    return window != nullptr && window->isVisible ? window : nullptr;
}

}  // namespace

JsonObject PackPurchase::AddIntentBody(const IAPStoreProduct& pack) {
    JsonObject body;
    body["packId"] = pack.ProductBackEndId;
    return body;
}

JsonObject PackPurchase::ValidateTransactionBody(std::int32_t packId) {
    JsonObject body;
    body["productId"] = packId;
    body["specialStore"] = "packGameToken";
    return body;
}

bool PackPurchase::ShowsIntentWarning(const JsonNode& message) {
    if (!message.is_object()) return false;
    const JsonNode* warning = message.get_object().if_contains("showIntentWarning");
    return warning != nullptr && warning->is_bool() && warning->get_bool();
}

bool PackPurchase::PaysWithToken(const IAPStoreProduct& pack) {
    if (pack.PackGameTokenId == 0 || IAPStoreProductExtensions::IsAutoRenewableSubscription(pack))
        return false;
    const auto token = Ports::Get<ItemsPort>().DescribeItem(pack.PackGameTokenId);
    return token && token->Owned > 0;
}

void PackPurchase::BuyPackage(std::shared_ptr<IAPStoreProduct> pack, Weak<ScaleButton> buyButton) {
    if (!pack) return;
    Component* host = Host();
    if (host == nullptr) return;
    host->StartRoutine(IBuyPackage(std::move(pack), std::move(buyButton)));
}

Routine PackPurchase::IBuyPackage(std::shared_ptr<IAPStoreProduct> pack, Weak<ScaleButton> buyButton) {
    if (LocksOnPurchase(*pack)) pack->SetIsAvailable(false);
    LoadingIndicator(buyButton, true);
    Response response;
    co_await RequestManager::Instance().Send(kAddIntentRoute, AddIntentBody(*pack), response);
    if (response.Code() != Response::OK) {
        // Without a registered intent the server delivers nothing for the purchase: the player is
        // not charged for it.
        log::Warn("[store] the payment intent for pack {} was not registered (code {}); nothing is bought",
                  pack->ProductBackEndId, response.Code());
        Restore(pack);
        Toast("ActionNotCompleted", "PleaseTryAgainLater", "error_icon");
        LoadingIndicator(buyButton, false);
        co_return;
    }
    const bool warning = ShowsIntentWarning(response.Message());
    if (warning) {
        NativePopups::Instance().Show(texts::Term("Warning"),
                                      texts::Term("GameTokenWarningMessageMultipleTransactions"),
                                      {texts::Term("Confirm"), texts::Term("Cancel")}, [pack](int button) {
                                          if (button == 0) {
                                              ChoosePayment(pack);
                                          } else {
                                              Restore(pack);
                                          }
                                      });
    } else {
        ChoosePayment(pack);
    }
    LoadingIndicator(buyButton, false);
}

void PackPurchase::ChoosePayment(const std::shared_ptr<IAPStoreProduct>& pack) {
    if (PaysWithToken(*pack)) {
        if (UIDrawerUseGameTokens* drawer = ServiceLocator::Get<UIDrawerUseGameTokens>()) {
            drawer->ShowDrawer(pack, [pack] { StartMoneyPurchase(pack); });
            return;
        }
    }
    StartMoneyPurchase(pack);
}

void PackPurchase::StartMoneyPurchase(const std::shared_ptr<IAPStoreProduct>& pack) {
    IAPStoreManager* manager = IAPStoreManager::Ensure();
    if (manager == nullptr) return;
    const auto before = LiveOffer(pack->ProductBackEndId);
    const std::int32_t count = (before ? before : pack)->PurchasedCount;
    std::string payload = PurchasePayload(PlayerId(), pack->ProductBackEndId, count);
    manager->PurchaseProduct(
        pack,
        [count](bool ok, std::shared_ptr<IAPStoreProduct> bought) {
            if (!bought) return;
            if (!ok) {
                Restore(bought);
                return;
            }
            const IAPStoreManager* reporter = IAPStoreManager::Instance();
            awaiting_.push_back({bought->ProductBackEndId, count,
                                 reporter != nullptr ? reporter->LastOrderId() : std::string()});
            log::Info("[store] pack {} bought on the platform; waiting for the server's delivery",
                      bought->ProductBackEndId);
        },
        std::move(payload));
}

std::string PackPurchase::PurchasePayload(std::uint64_t playerId, const std::string& backEndId,
                                          std::int32_t purchasedCount) {
    JsonObject payload;
    payload["player"] = playerId;
    payload["packId"] = backEndId;
    payload["purchasedCount"] = purchasedCount;
    return boost::json::serialize(payload);
}

std::optional<PackPurchase::Awaiting> PackPurchase::AwaitedFromPayload(std::string_view payload,
                                                                       std::uint64_t playerId,
                                                                       std::string orderId) {
    boost::system::error_code error;
    const JsonNode root = boost::json::parse(payload, error);
    const JsonObject* object = error ? nullptr : root.if_object();
    if (object == nullptr) return std::nullopt;
    const JsonNode* player = object->if_contains("player");
    const JsonNode* pack = object->if_contains("packId");
    const JsonNode* count = object->if_contains("purchasedCount");
    if (player == nullptr || !player->is_number() || pack == nullptr || !pack->is_string() ||
        count == nullptr || !count->is_int64())
        return std::nullopt;
    boost::system::error_code converted;
    const auto owner = player->to_number<std::uint64_t>(converted);
    if (converted || owner != playerId) return std::nullopt;
    const std::int64_t before = count->get_int64();
    if (before < 0 || before > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return Awaiting{std::string(pack->get_string()), static_cast<std::int32_t>(before), std::move(orderId)};
}

void PackPurchase::ResumeUnconsumed() {
    resumed_ = true;
    for (InAppStore::OwnedPurchase& owned : InAppStore::Instance().Unconsumed()) {
        const bool known = std::any_of(awaiting_.begin(), awaiting_.end(), [&owned](const Awaiting& awaited) {
            return awaited.orderId == owned.orderId;
        });
        if (known) continue;
        std::optional<Awaiting> awaited = AwaitedFromPayload(owned.payload, PlayerId(), owned.orderId);
        if (!awaited) continue;
        log::Info("[store] the platform's purchase {} of pack {} is not consumed; awaiting its delivery",
                  owned.orderId, awaited->backEndId);
        awaiting_.push_back(std::move(*awaited));
    }
}

void PackPurchase::Restore(const std::shared_ptr<IAPStoreProduct>& pack) {
    if (!pack || !LocksOnPurchase(*pack)) return;
    pack->SetIsAvailable(true);
    const auto live = LiveOffer(pack->ProductBackEndId);
    if (live && live != pack) live->SetIsAvailable(true);
}

Routine PackPurchase::PayWithToken(std::int32_t packId, std::function<void(bool)> done) {
    Response response;
    co_await RequestManager::Instance().Send(kValidateTransactionRoute, ValidateTransactionBody(packId),
                                             response);
    const bool ok = response.Code() == Response::OK;
    if (ok) {
        Toast("PurchaseCompletedSubTitle", "PurchaseCompletedMessage", "advisor_circle");
    } else {
        Toast("ActionNotCompleted", "PleaseTryAgainLater", "error_icon");
    }
    if (done) done(ok);
}

void PackPurchase::BuyProductWithId(const std::string& productId) {
    IAPStoreManager* manager = IAPStoreManager::Ensure();
    if (manager == nullptr) return;
    manager->PurchaseProductWithId(productId, [](bool ok, std::string id) {
        if (ok) PurchaseWithIdFinished(id);
    });
}

bool PackPurchase::CheckIfEnoughGoldAvailable(std::int64_t amount) {
    if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) >= amount) return true;
    if (Component* host = Host()) {
        host->StartRoutine([]() -> Routine {
            co_await EndOfFrame{};
            UIWindowGeneralPopup::ShowGoToStore();
        }());
    }
    return false;
}

void PackPurchase::CheckDeliveries() {
    if (!resumed_ && Game::Instance().m_User) ResumeUnconsumed();
    std::vector<Awaiting> still;
    for (const Awaiting& awaited : awaiting_) {
        const auto live = LiveOffer(awaited.backEndId);
        if (live && live->PurchasedCount > awaited.purchasedCount) {
            // The server has delivered: the platform's purchase is used up.
            if (!awaited.orderId.empty()) InAppStore::Instance().Consume(awaited.orderId);
            PurchaseFinished(live);
        } else {
            still.push_back(awaited);
        }
    }
    awaiting_ = std::move(still);
}

void PackPurchase::PurchaseFinished(const std::shared_ptr<IAPStoreProduct>& pack) {
    if (!pack) return;
    Ports::Get<EventKindsPort>().CloseEventPassPurchaseAfterPurchase();
    if (UIWindowVip* vip = ShownVipWindow()) vip->AfterPackPurchase();
    Ports::Get<EventKindsPort>().RefreshPiggyBankAfterPurchase();
    // A growth fund is owned once the server delivered its pack.
    for (const GrowthFunds::Fund fund : {GrowthFunds::Fund::City, GrowthFunds::Fund::Monster}) {
        const std::string* fundPack = GrowthFunds::PackId(fund);
        if (fundPack == nullptr || *fundPack != pack->ProductBackEndId) continue;
        if (UIGrowthFundSection* section = UIGrowthFundSection::Find(fund)) {
            section->AfterPackPurchase(true);
        } else {
            GrowthFunds::SetOwned(fund, true);
        }
    }
    // A resource trove pack: the resources received.
    if (pack->StoreSection == StoreSection::ResourceTrove)
        if (UIResourceTroveStoreSection* trove = UIResourceTroveStoreSection::Find())
            trove->AfterPackPurchase(true, *pack);
    Toast("PurchaseCompletedSubTitle", "PurchaseCompletedMessage", "advisor_circle");
    if (UIEventStoreSection* section = UIEventStoreSection::Find()) section->RefreshEvent();
    for (const auto& event : Game::Instance().m_GameEvents) {
        if (!event || event->Type != GameEvent::EventServerType::BattlePass) continue;
        if (event->BattlePassPackId != pack->ProductBackEndId) continue;
        event->HasEventPass = true;
        GameManagerEvents::OnUnlockEventPass.Invoke(event->Id);
    }
    if (UIFullscreenFeaturedStorePack* overlay = UIFullscreenFeaturedStorePack::Instance())
        overlay->AfterPurchase(*pack);
    Ports::Get<CommandersPort>().RefreshEquipmentUpgradeAfterPurchase();
}

void PackPurchase::PurchaseWithIdFinished(const std::string& /*productId*/) {
    Toast("PurchaseCompletedSubTitle", "PurchaseCompletedMessage", "advisor_circle");
}

}  // namespace bluegray::store
