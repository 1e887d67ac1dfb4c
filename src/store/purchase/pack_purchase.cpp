/*
 * Carries a pack from the buy button to its completion. The intent is sent first, then a warning
 * popup may ask for confirmation, then the token drawer or the platform's payment takes over. A
 * successful platform payment only adds an entry to the shared list awaiting_; CheckDeliveries
 * later compares each entry with the offers and subscriptions in Game and completes those that
 * have arrived. The same facts travel as text in the platform's payload, so the list can be
 * rebuilt after a login. BeforePurchase must therefore run before the payment, since it records
 * the state that delivery is measured against.
 */
#include "store/purchase/pack_purchase.hpp"

#include <algorithm>
#include <chrono>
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
#include "model/state/subscription_record.hpp"
#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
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

// Both the locking in IBuyPackage and the unlocking in Restore ask this, so the two cover the same
// packs; a pack locked by some other test would stay unavailable after a cancelled purchase.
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

// The button is held weakly because its card may be gone by the time the server answers; then
// nothing is toggled.
void LoadingIndicator(const Weak<ScaleButton>& button, bool on) {
    if (ScaleButton* b = button.Get()) b->ToggleLoadingIndicator(on);
}

Component* Host() {
    return IAPStoreManager::Ensure();
}

std::uint64_t PlayerId() {
    const Game& game = Game::Instance();
    // 0 stands for no loaded user, which is why CheckDeliveries waits for the user before it
    // matches payloads against this id.
    return game.m_User ? static_cast<std::uint64_t>(game.m_User->Id) : 0;
}

std::int64_t Seconds(Clock::TimePoint at) {
    return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

// The expiry of the player's subscription of that pack, none without one.
std::optional<std::int64_t> SubscriptionExpiry(const std::string& backEndId) {
    // Subscriptions are keyed by a number while packs carry their id as text, so key 42 is
    // compared as "42". An expiry before 1970 counts as 0, which keeps the value in the range
    // AwaitedFromPayload accepts.
    const auto& held = Game::Instance().PlayerSubscriptions;
    for (const auto& [packId, record] : held) {
        if (record && std::to_string(packId) == backEndId)
            return std::max<std::int64_t>(0, Seconds(record->ExpireDate));
    }
    return std::nullopt;
}

// The internal id (as text) of the configured pack sold as that platform product; empty for none.
std::string BackEndIdOfProduct(const std::string& productId) {
    for (const auto& pack : Game::Instance().GameStorePacks) {
        if (pack.ExternalId == productId) return std::to_string(pack.InternalId);
    }
    return {};
}

// The VIP window while it shows.
UIWindowVip* ShownVipWindow() {
    const ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) return nullptr;
    // The screen can be missing from the map, destroyed, or loaded but hidden; each of these gives
    // null, so the caller needs a single check.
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
    // A pack without a token, or one that renews itself, is settled here without asking the items
    // port.
    if (pack.PackGameTokenId == 0 || IAPStoreProductExtensions::IsAutoRenewableSubscription(pack))
        return false;
    const auto token = Ports::Get<ItemsPort>().DescribeItem(pack.PackGameTokenId);
    return token && token->Owned > 0;
}

void PackPurchase::BuyPackage(std::shared_ptr<IAPStoreProduct> pack, Weak<ScaleButton> buyButton) {
    if (!pack) return;
    Component* host = Host();
    if (host == nullptr) return;
    // The routine takes both arguments by value: it outlives this call, and references to the
    // caller's variables would dangle after the first wait.
    host->StartRoutine(IBuyPackage(std::move(pack), std::move(buyButton)));
}

Routine PackPurchase::IBuyPackage(std::shared_ptr<IAPStoreProduct> pack, Weak<ScaleButton> buyButton) {
    // The lock comes before the first wait, so the pack is already unavailable while the intent is
    // on its way. From here each way out that buys nothing has to go through Restore.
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
        // The routine does not wait for the answer: it goes on to switch the indicator off, and
        // the popup's callback continues the purchase later. The callback holds its own reference
        // to the pack for that reason.
        NativePopups::Instance().Show(texts::Term("Warning"),
                                      texts::Term("GameTokenWarningMessageMultipleTransactions"),
                                      {texts::Term("Confirm"), texts::Term("Cancel")}, [pack](int button) {
                                          // Buttons are numbered in the order of the list above,
                                          // so 0 is Confirm; every other answer counts as a cancel
                                          // and unlocks the pack.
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
    // The drawer is handed the money purchase as a callback, so declining the token there still
    // leads to a payment. With no drawer registered, a player who owns the token goes straight to
    // money.
    if (PaysWithToken(*pack)) {
        if (UIDrawerUseGameTokens* drawer = ServiceLocator::Get<UIDrawerUseGameTokens>()) {
            drawer->ShowDrawer(pack, [pack] { StartMoneyPurchase(pack); });
            return;
        }
    }
    StartMoneyPurchase(pack);
}

PackPurchase::Awaiting PackPurchase::BeforePurchase(const std::string& backEndId,
                                                    const std::shared_ptr<IAPStoreProduct>& pack) {
    Awaiting awaited;
    awaited.backEndId = backEndId;
    awaited.pack = pack;
    // The offer in Game is preferred to the caller's pack because its count is the one DeliveryOf
    // will read later; a stale count from an old copy could make an earlier purchase look like
    // this one's delivery.
    const auto live = LiveOffer(backEndId);
    const IAPStoreProduct* offered = live ? live.get() : pack.get();
    if (offered != nullptr) awaited.purchasedCount = offered->PurchasedCount;
    // Only a pack on offer can leave the offers; this purchase sells out a limited pack at its
    // last one, and a unique offer that has not ended. A pack that leaves when its offer ends (a
    // limited one with a timer, as the resource trove's crates) was not sold out by this purchase
    // once that end has passed: its delivery is still awaited.
    if (live) {
        // With a limit of 3 and 2 already bought, 2 + 1 reaches the limit, so the pack's
        // disappearance will prove delivery. With 1 bought it does not, and the count rising to 2
        // is the proof instead. Without a timer nothing but selling out is expected to remove the
        // pack, hence the largest possible moment.
        if (live->Limit > 0 && live->PurchasedCount + 1 >= live->Limit) {
            awaited.deliveredIfGoneBefore =
                live->HasTimer ? Seconds(live->EndDate) : std::numeric_limits<std::int64_t>::max();
        } else if (live->IsUniqueOffer && live->HasTimer) {
            awaited.deliveredIfGoneBefore = Seconds(live->EndDate);
        }
    }
    const std::optional<std::int64_t> expires = SubscriptionExpiry(backEndId);
    const bool subscription =
        offered != nullptr &&
        (offered->PackType == PackTypeEnum::Subscription || offered->DaysSubscription > 0 ||
         IAPStoreProductExtensions::IsAutoRenewableSubscription(*offered));
    // A first subscription has no expiry yet and is recorded as 0, so whatever later date the
    // server sends counts as newer. For a pack that is no subscription the field stays unset, and
    // DeliveryOf skips that test.
    if (expires || subscription) awaited.expiresBefore = expires.value_or(0);
    return awaited;
}

void PackPurchase::StartMoneyPurchase(const std::shared_ptr<IAPStoreProduct>& pack) {
    IAPStoreManager* manager = IAPStoreManager::Ensure();
    if (manager == nullptr) return;
    Awaiting before = BeforePurchase(pack->ProductBackEndId, pack);
    // The payload is composed in its own statement because the record is moved into the callback
    // below; argument evaluation order would not guarantee that it is read first. It carries no
    // order id, since the platform has not created the order yet.
    std::string payload = PurchasePayload(PlayerId(), before);
    manager->PurchaseProduct(
        pack,
        [before = std::move(before)](bool ok, std::shared_ptr<IAPStoreProduct> bought) mutable {
            if (!bought) return;
            // A failed or cancelled payment undoes the lock that IBuyPackage set; no record
            // reaches awaiting_.
            if (!ok) {
                Restore(bought);
                return;
            }
            const IAPStoreManager* reporter = IAPStoreManager::Instance();
            // The order id exists only once the platform has answered. Without it the purchase
            // could not be consumed on delivery, nor be recognised by ResumeUnconsumed as already
            // awaited.
            before.orderId = reporter != nullptr ? reporter->LastOrderId() : std::string();
            before.pack = std::move(bought);
            log::Info("[store] pack {} bought on the platform; waiting for the server's delivery",
                      before.backEndId);
            awaiting_.push_back(std::move(before));
        },
        std::move(payload));
}

std::string PackPurchase::PurchasePayload(std::uint64_t playerId, const Awaiting& awaited) {
    JsonObject payload;
    payload["player"] = playerId;
    payload["packId"] = awaited.backEndId;
    payload["purchasedCount"] = awaited.purchasedCount;
    // Fields still at their default are left out, and AwaitedFromPayload restores the same default
    // for a missing key, so the two methods must change together.
    if (!awaited.productId.empty()) payload["productId"] = awaited.productId;
    if (awaited.deliveredIfGoneBefore > 0) payload["deliveredIfGoneBefore"] = awaited.deliveredIfGoneBefore;
    if (awaited.expiresBefore) payload["expiresBefore"] = *awaited.expiresBefore;
    return boost::json::serialize(payload);
}

std::optional<PackPurchase::Awaiting> PackPurchase::AwaitedFromPayload(std::string_view payload,
                                                                       std::uint64_t playerId,
                                                                       std::string orderId) {
    // The error code overload reports malformed text instead of throwing, so a payload in another
    // format is simply passed over.
    boost::system::error_code error;
    const JsonNode root = boost::json::parse(payload, error);
    const JsonObject* object = error ? nullptr : root.if_object();
    if (object == nullptr) return std::nullopt;
    const JsonNode* player = object->if_contains("player");
    const JsonNode* pack = object->if_contains("packId");
    const JsonNode* count = object->if_contains("purchasedCount");
    // These three keys are required, unlike the later ones: without the owner, the pack and the
    // earlier count a delivery could not be matched to this purchase.
    if (player == nullptr || !player->is_number() || pack == nullptr || !pack->is_string() ||
        count == nullptr || !count->is_int64())
        return std::nullopt;
    boost::system::error_code converted;
    // The conversion fails for a negative or fractional number rather than rounding it, so such a
    // value cannot turn into some player's id.
    const auto owner = player->to_number<std::uint64_t>(converted);
    if (converted || owner != playerId) return std::nullopt;
    const std::int64_t before = count->get_int64();
    // The count is checked before it is narrowed to 32 bits; 4294967297 would otherwise become 1
    // and pass for a real count.
    if (before < 0 || before > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    Awaiting awaited;
    awaited.backEndId = std::string(pack->get_string());
    awaited.purchasedCount = static_cast<std::int32_t>(before);
    awaited.orderId = std::move(orderId);
    // The keys that apply to some purchases only; one of the wrong kind is left out.
    if (const JsonNode* product = object->if_contains("productId");
        product != nullptr && product->is_string())
        awaited.productId = std::string(product->get_string());
    if (const JsonNode* gone = object->if_contains("deliveredIfGoneBefore");
        gone != nullptr && gone->is_int64() && gone->get_int64() > 0)
        awaited.deliveredIfGoneBefore = gone->get_int64();
    if (const JsonNode* expires = object->if_contains("expiresBefore");
        expires != nullptr && expires->is_int64() && expires->get_int64() >= 0)
        awaited.expiresBefore = expires->get_int64();
    return awaited;
}

void PackPurchase::ResumeUnconsumed() {
    // Set before the loop, so the platform is asked once per login; Reset clears it together with
    // the list.
    resumed_ = true;
    for (InAppStore::OwnedPurchase& owned : InAppStore::Instance().Unconsumed()) {
        // A purchase made in this session may already be in the list under the same order; adding
        // it again would complete it twice, with two toasts.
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
    // The offers may have been rebuilt during the purchase, leaving the caller with an older
    // object than the one the cards show. Both are unlocked when they differ.
    const auto live = LiveOffer(pack->ProductBackEndId);
    if (live && live != pack) live->SetIsAvailable(true);
}

Routine PackPurchase::PayWithToken(std::int32_t packId, std::function<void(bool)> done) {
    Response response;
    // The server's reply settles a token payment at once: there is no platform order, so nothing
    // is added to awaiting_ and CheckDeliveries plays no part in it.
    co_await RequestManager::Instance().Send(kValidateTransactionRoute, ValidateTransactionBody(packId),
                                             response);
    const bool ok = response.Code() == Response::OK;
    if (ok) {
        Toast("PurchaseCompletedSubTitle", "PurchaseCompletedMessage", "advisor_circle");
    } else {
        Toast("ActionNotCompleted", "PleaseTryAgainLater", "error_icon");
    }
    // The callback gets refusals too, since the caller has to make the pack available again in
    // that case.
    if (done) done(ok);
}

void PackPurchase::BuyProductWithId(const std::string& productId) {
    IAPStoreManager* manager = IAPStoreManager::Ensure();
    if (manager == nullptr) return;
    // The platform's product id is first translated to the internal pack id, because offers and
    // subscriptions are looked up by that one. No pack object is passed, so the count comes from a
    // live offer or stays 0.
    Awaiting before = BeforePurchase(BackEndIdOfProduct(productId), nullptr);
    before.productId = productId;
    // Bought by product id, the pack is the subscription the panel shows: its delivery is the
    // subscription running longer.
    if (!before.expiresBefore) before.expiresBefore = 0;
    std::string payload = PurchasePayload(PlayerId(), before);
    manager->PurchaseProductWithId(
        productId,
        [before = std::move(before)](bool ok, const std::string& id) mutable {
            // Nothing was locked on this path, so a failure leaves nothing to restore.
            if (!ok) return;
            const IAPStoreManager* reporter = IAPStoreManager::Instance();
            before.orderId = reporter != nullptr ? reporter->LastOrderId() : std::string();
            log::Info("[store] product {} bought on the platform; waiting for the server's delivery", id);
            awaiting_.push_back(std::move(before));
        },
        std::move(payload));
}

bool PackPurchase::CheckIfEnoughGoldAvailable(std::int64_t amount) {
    if (static_cast<std::int64_t>(Game::Instance().m_GoldAmount) >= amount) return true;
    if (Component* host = Host()) {
        // The popup waits for the end of the frame, so the caller has its answer first. The lambda
        // must capture nothing: the temporary closure is destroyed after this statement, while the
        // routine resumes later.
        host->StartRoutine([]() -> Routine {
            co_await EndOfFrame{};
            UIWindowGeneralPopup::ShowGoToStore();
        }());
    }
    return false;
}

PackPurchase::Delivery PackPurchase::DeliveryOf(const Awaiting& awaited, const IAPStoreProduct* live,
                                                std::optional<std::int64_t> expires, std::int64_t now) {
    // Any one of the three signs is enough. Bought at count 1, a pack now offered with count 2 has
    // been delivered.
    if (live != nullptr && live->PurchasedCount > awaited.purchasedCount) return Delivery::Delivered;
    // For a sold-out pack whose offer ends at 1000, being gone at 900 is the delivery, but first
    // seen gone at 1000 it may just have ended, so it stays awaited. The default 0 makes this test
    // fail for any time since 1970.
    if (live == nullptr && now < awaited.deliveredIfGoneBefore) return Delivery::Delivered;
    // The comparison is strict: an expiry that has not moved is the old subscription still
    // running.
    if (awaited.expiresBefore && expires && *expires > *awaited.expiresBefore) return Delivery::Delivered;
    return Delivery::Awaited;
}

void PackPurchase::CheckDeliveries() {
    // Owners in the payloads are compared with PlayerId, so resuming without a user would turn the
    // player's purchases away and still use up the one attempt.
    if (!resumed_ && Game::Instance().m_User) ResumeUnconsumed();
    const std::int64_t now = Seconds(Clock::ServerNow());
    std::vector<Awaiting> still;
    // The offer found here is kept beside its record, so the completion works on the very pack
    // that proved the delivery.
    std::vector<std::pair<Awaiting, std::shared_ptr<IAPStoreProduct>>> delivered;
    for (Awaiting& awaited : awaiting_) {
        auto live = LiveOffer(awaited.backEndId);
        if (DeliveryOf(awaited, live.get(), SubscriptionExpiry(awaited.backEndId), now) ==
            Delivery::Delivered) {
            delivered.emplace_back(std::move(awaited), std::move(live));
        } else {
            still.push_back(std::move(awaited));
        }
    }
    // The list is settled before any completion runs: a completion may start the next purchase.
    awaiting_ = std::move(still);
    for (auto& [awaited, live] : delivered) Complete(awaited, std::move(live));
}

void PackPurchase::Complete(const Awaiting& awaited, std::shared_ptr<IAPStoreProduct> live) {
    // The server has delivered: the platform's purchase is used up.
    if (!awaited.orderId.empty()) InAppStore::Instance().Consume(awaited.orderId);
    log::Info("[store] the server delivered the purchase of pack {}", awaited.backEndId);
    if (!awaited.productId.empty()) {
        // A purchase by product id ends with its toast; the pack steps in PurchaseFinished are
        // skipped for it.
        PurchaseWithIdFinished(awaited.productId);
        return;
    }
    // A pack no longer on offer completes as it was bought, or as the configuration describes it.
    if (!live) live = awaited.pack;
    // A record rebuilt from a payload has no pack, so one is made from the id alone, enough for
    // the id comparisons in PurchaseFinished.
    if (!live) {
        JsonObject offer;
        offer["internalId"] = awaited.backEndId;
        live = MakeOfferedPack(offer, false);
    }
    PurchaseFinished(live);
}

void PackPurchase::PurchaseFinished(const std::shared_ptr<IAPStoreProduct>& pack) {
    if (!pack) return;
    Ports::Get<EventKindsPort>().CloseEventPassPurchaseAfterPurchase();
    if (UIWindowVip* vip = ShownVipWindow()) vip->AfterPackPurchase();
    Ports::Get<EventKindsPort>().RefreshPiggyBankAfterPurchase();
    // A growth fund is owned once the server delivered its pack.
    for (const GrowthFunds::Fund fund : {GrowthFunds::Fund::City, GrowthFunds::Fund::Monster}) {
        const std::string* fundPack = GrowthFunds::PackId(fund);
        // The pack is compared with both funds by id; an ordinary pack matches neither, and a fund
        // without a configured pack is skipped.
        if (fundPack == nullptr || *fundPack != pack->ProductBackEndId) continue;
        if (UIGrowthFundSection* section = UIGrowthFundSection::Find(fund)) {
            section->AfterPackPurchase(true);
        } else {
            // With no section on screen the ownership is recorded directly, so it does not depend
            // on the store being open.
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
        // Only the battle pass event sold through this very pack is unlocked; others running at
        // the same time keep their state. The flag is set before the event fires, so listeners
        // already find the pass owned.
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
