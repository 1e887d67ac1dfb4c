/*
 * Answers other domains' questions about the store by passing each to the code that holds the
 * answer: the live game model, the purchase manager, the store window, or the VIP and tavern
 * functions. The object keeps no state of its own, so an answer is worked out from the model or
 * manager at the moment of the call. Questions about the overlay or the purchase manager read a
 * null instance as "no". Results that come later reach the caller through a callback or an awaited
 * task.
 */
#include "store/store_answers.hpp"

#include <utility>

#include "core/net/request_manager.hpp"
#include "core/net/response.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/standins/in_app_store.hpp"
#include "store/manager/iap_store_manager.hpp"
#include "store/model/offered_pack.hpp"
#include "store/notifications/store_notifications.hpp"
#include "store/ports/store_windows.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/tavern/tavern_answers.hpp"
#include "store/tavern/tavern_chests.hpp"
#include "store/ui/featured/ui_fullscreen_featured_store_pack.hpp"
#include "store/ui/window/store_offer_rules.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "store/vip/vip_answers.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray::store {

bool StoreAnswers::IsFeaturedPackVisible() const {
    const UIFullscreenFeaturedStorePack* overlay = UIFullscreenFeaturedStorePack::Instance();
    return overlay != nullptr && overlay->IsVisible;
}

void StoreAnswers::NotifyFeaturedPack() {
    if (UIFullscreenFeaturedStorePack* overlay = UIFullscreenFeaturedStorePack::Instance())
        overlay->NotifyUser();
}

void StoreAnswers::CheckForPromotions() {
    // The HUD's special-promotions and animated promotion buttons look at the offers again.
    if (MainUIView* hud = MainUIView::Find()) hud->CheckForPromos();
}

bool StoreAnswers::AnyActiveStoreNotifications() {
    return StoreNotifications::AnyActive();
}

bool StoreAnswers::HasStoreExclamationMark() const {
    return StoreNotifications::HasExclamationMark();
}

bool StoreAnswers::IsStorePurchaseInProgress() const {
    // A question takes Instance() and reads null as no purchase under way. The calls that start
    // something, such as PurchaseProduct, go through Ensure() and test its result as well.
    const IAPStoreManager* manager = IAPStoreManager::Instance();
    return manager != nullptr && manager->IsTransactionInProgress();
}

void StoreAnswers::SetStoreTab(StoreSection section) {
    SetStoreTabOnPack(section, {}, true);
}

void StoreAnswers::SetStoreTabOnPack(StoreSection section, std::string_view packId, bool force) {
    // Before the window is first made there is no request to keep.
    if (!ServiceLocator::Has<UIWindowStore>()) return;
    UIWindowStore* window = ServiceLocator::Get<UIWindowStore>();
    // SetTab comes before SetupTabs so that the tabs of a visible window are rebuilt with the new
    // request. The id is copied into a string, so the caller's view has to stay valid only until
    // this call.
    window->SetTab(section, std::string(packId), force);
    // Asked for after the window has shown: its tabs are set up again for the request.
    if (window->isVisible) window->SetupTabs();
}

void StoreAnswers::BuyPackage(const IAPStoreProduct& product) {
    std::shared_ptr<IAPStoreProduct> pack;
    // The loop has no break, so the last equal offer wins: with equal packs at positions 1 and 4,
    // the one at 4 is bought. Taking the model's own object lets the purchase share it with the
    // list of offers.
    for (const auto& offered : Game::Instance().m_InAppPurchaseStoreItems) {
        if (offered && offered->Equals(product)) pack = offered;
    }
    // A product that is no longer on offer is bought through a copy, so the caller's reference
    // need not outlive this call.
    if (!pack) pack = std::make_shared<IAPStoreProduct>(product);
    PackPurchase::BuyPackage(std::move(pack));
}

std::shared_ptr<IAPStoreProduct> StoreAnswers::ReadStorePack(const JsonNode& pack) const {
    return pack.is_object() ? MakeOfferedPack(pack, false) : nullptr;
}

void StoreAnswers::LoadProductData(const std::string& productId,
                                   std::function<void(std::optional<IAPProduct>)> done) {
    // For a product already in the model, done runs before this method returns; otherwise it runs
    // from the platform's answer. A caller must be ready for both, and must have its own state set
    // up before calling.
    for (const auto& product : Game::Instance().GameProducts) {
        if (product && product->productId == productId) {
            done(*product);
            return;
        }
    }
    InAppStore::Instance().QueryProducts(
        {productId}, {}, [done = std::move(done)](std::optional<std::vector<InAppStore::Product>> answer) {
            // A failed query and an empty list look the same to the caller: both arrive as
            // nullopt.
            if (!answer || answer->empty()) {
                done(std::nullopt);
                return;
            }
            const InAppStore::Product& first = answer->front();
            done(
                IAPProduct{first.productId, first.title, first.price, first.description, first.currencyCode});
        });
}

// The id is taken by value, so the coroutine owns its text whatever becomes of the caller's
// string.
Task<StorePort::PaymentIntent> StoreAnswers::AddPaymentIntent(std::string packId) {
    IAPStoreProduct pack;
    pack.ProductBackEndId = std::move(packId);
    const Response response =
        co_await RequestManager::Instance().Request(kAddIntentRoute, PackPurchase::AddIntentBody(pack));
    const JsonNode* payload =
        response.Message().is_object() ? response.Message().get_object().if_contains("payload") : nullptr;
    // A missing, null or empty-string payload becomes an empty text. Anything else is written out
    // as JSON, so a string payload abc comes back as five characters, its quotes included, and an
    // object as its JSON text. The code is returned in either case, so the caller has to look at
    // it as well.
    const bool empty =
        payload == nullptr || payload->is_null() || (payload->is_string() && payload->get_string().empty());
    co_return PaymentIntent{response.Code(), empty ? std::string() : boost::json::serialize(*payload)};
}

void StoreAnswers::PurchaseProduct(const std::shared_ptr<IAPStoreProduct>& pack, const std::string& payload,
                                   std::function<void(bool completed)> done) {
    IAPStoreManager* manager = IAPStoreManager::Ensure();
    // Without a manager or a pack, done hears false before this method returns, so the caller gets
    // an answer on this path too.
    if (manager == nullptr || !pack) {
        done(false);
        return;
    }
    // The platform's receipt carries the intent's payload to the server, which checks it there.
    log::Info("[store] pack {} bought with an intent payload of {} characters", pack->ProductBackEndId,
              payload.size());
    manager->PurchaseProduct(
        pack, [done = std::move(done)](bool ok, const std::shared_ptr<IAPStoreProduct>&) { done(ok); });
}

void StoreAnswers::GetGameProducts() {
    IAPStoreManager::GetGameProducts();
}

bool StoreAnswers::ProductsLoaded() const {
    const IAPStoreManager* manager = IAPStoreManager::Instance();
    return manager != nullptr && manager->ProductsLoadedFromStore();
}

bool StoreAnswers::IsPerkAvailable(std::string_view perk) const {
    const Game& game = Game::Instance();
    return game.m_Perks != nullptr && game.m_Perks->IsPerkAvailable(perk);
}

bool StoreAnswers::IsGrowthEventActive() const {
    return offers::IsGrowthEventActive(LiveOfferFacts());
}

void StoreAnswers::CheckForCastleWelcomePack(std::int32_t level) {
    if (IAPStoreManager* manager = IAPStoreManager::Ensure()) manager->CheckForCastleWelcomePack(level);
}

std::vector<SubscriptionsPort::PlayerSubscription> StoreAnswers::PlayerSubscriptions() const {
    std::vector<PlayerSubscription> held;
    // Null records are skipped but inactive ones are kept, with IsActive passed along for the
    // caller to filter on. The id comes from the record, not from the map's key.
    for (const auto& [packId, record] : Game::Instance().PlayerSubscriptions) {
        if (record)
            held.push_back({record->IsAutoRenewableSubscription(), record->IsActive(), record->SpecialTitle,
                            std::to_string(record->PackId)});
    }
    return held;
}

std::vector<std::string> StoreAnswers::GameStorePackIds() const {
    std::vector<std::string> ids;
    for (const GameStorePack pack : Game::Instance().GameStorePacks)
        ids.push_back(std::to_string(pack.InternalId));
    return ids;
}

std::optional<ItemStorePack> StoreAnswers::FindStorePack(const std::string& productId) const {
    // The first match wins here, unlike in BuyPackage. The section travels as a plain number,
    // which SetStoreTab turns back into the enum.
    for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
        if (pack && pack->ProductId == productId) {
            return ItemStorePack{pack->PackName, static_cast<std::int32_t>(pack->StoreSection),
                                 pack->ProductBackEndId};
        }
    }
    return std::nullopt;
}

void StoreAnswers::SetStoreTab(const ItemStorePack& pack) {
    // The cast does not check its value, so the number has to be a StoreSection, as FindStorePack
    // supplies it.
    SetStoreTabOnPack(static_cast<StoreSection>(pack.StoreSection), pack.ProductBackEndId, true);
}

bool StoreAnswers::VipHasNotification() const {
    return vip::VipHasNotification();
}

std::optional<std::int32_t> StoreAnswers::VipFreeSpeedUpMinutes() const {
    return vip::FreeSpeedUpMinutes();
}

bool StoreAnswers::ShowVipShopInventory() {
    return vip::ShowVipShopInventory();
}

void StoreAnswers::RefreshTavernWindow() {
    tavern::RefreshTavernWindow();
}

void StoreAnswers::OpenTavernWindow() {
    store_windows::OpenTavernWindow();
}

void StoreAnswers::OpenFlaggedTavernWindow() {
    tavern::OpenTavernWindow();
}

void StoreAnswers::OpenCanvasStore(StoreTab tab) {
    store_windows::OpenCanvasStore(tab);
}

bool StoreAnswers::SetupTavernButton(SceneObject& building) {
    return tavern::SetupTavernButton(building);
}

}  // namespace bluegray::store
