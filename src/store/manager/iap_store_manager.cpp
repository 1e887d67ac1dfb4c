/*
 * Links the platform store to the packs on offer: it fetches the catalogue, puts its prices on the
 * packs, picks a pack to greet the player with and runs purchases. GetGameProducts fills
 * Game::GameProducts, which the routine behind LoadProducts waits for before it copies prices.
 * IAfterLoad then follows a frame later and ends in the full-screen promotion check. The popup,
 * the daily welcome and the castle welcome share one recorded day and one showing routine. Both
 * ways to buy share a single in-progress flag and meet again in OnPurchaseReported, which clears
 * the state before it calls back.
 */
#include "store/manager/iap_store_manager.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <utility>

#include "city/ports/city_buildings_port.hpp"
#include "core/game/game_manager.hpp"
#include "core/ports/services_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/incoming_march.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "store/model/offered_pack.hpp"
#include "store/ports/store_services_port.hpp"
#include "store/ui/featured/ui_fullscreen_featured_store_pack.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray::store {
namespace {

// The live manager; reads as none once its object is gone, however the scene ended.
Weak<IAPStoreManager> liveManager;

constexpr std::int32_t kCastle = 1;

// The cast matters: a byte above 0x7F may be a negative char, and std::isdigit is undefined for
// negative values other than EOF.
bool IsDigitOrPoint(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
}

// The text without blanks at either end (ASCII blanks and the no-break space).
std::string Trimmed(std::string text) {
    // Gives the byte length of the blank at the front: 1 for an ASCII blank, 2 for the no-break
    // space (C2 A0 in UTF-8), 0 for none. The empty case comes first because front() needs a
    // character.
    const auto blank = [](std::string_view rest) {
        if (rest.empty()) return std::size_t{0};
        if (std::isspace(static_cast<unsigned char>(rest.front())) != 0) return std::size_t{1};
        return rest.rfind("\xC2\xA0", 0) == 0 ? std::size_t{2} : std::size_t{0};
    };
    // A length of 0 ends the loop. With nothing but blanks, start reaches the text's size, where
    // substr still gives a valid empty view.
    std::size_t start = 0;
    while (std::size_t n = blank(std::string_view(text).substr(start))) start += n;
    text.erase(0, start);
    for (;;) {
        if (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
            text.pop_back();
        } else if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\xC2\xA0") == 0) {
            // Both bytes go together; dropping only the last would leave a broken UTF-8 sequence.
            // "4.99" followed by a no-break space shrinks from 6 bytes to 4.
            text.resize(text.size() - 2);
        } else {
            break;
        }
    }
    return text;
}

// The packs on offer that are of the art-bundle kind and pass `keep`.
template <typename Keep>
IAPStoreManager::Packs BundlePacks(const IAPStoreManager::Packs& packs, Keep keep) {
    IAPStoreManager::Packs chosen;
    for (const auto& pack : packs) {
        // Null entries are dropped here, so `keep` and the sorts that follow may dereference every
        // pack.
        if (pack && pack->IsAssetBundle && keep(*pack)) chosen.push_back(pack);
    }
    return chosen;
}

// The lower tier wins outright and the position only breaks ties: tier 1 at position 9 comes
// before tier 2 at position 0.
bool GreetingOrder(const std::shared_ptr<IAPStoreProduct>& a, const std::shared_ptr<IAPStoreProduct>& b) {
    if (a->TierType != b->TierType) return a->TierType < b->TierType;
    return a->Position < b->Position;
}

// Midnight of `now`'s day, as whole seconds since 1970.
std::int64_t DaySeconds(Clock::TimePoint now) {
    // Floors to whole days since the epoch: 15:00 on 2 January 1970 is 140400 seconds and gives
    // 86400.
    const auto day = std::chrono::floor<std::chrono::days>(now);
    return std::chrono::duration_cast<std::chrono::seconds>(day.time_since_epoch()).count();
}

// An attack or a rally heading for the player's city.
bool AttackOrRallyComing() {
    // Without a game manager no march is known, which counts as no threat. March types other than
    // attack and rally do not hold the welcome screen back.
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return false;
    for (const auto& march : controller->PlayerIncomingMarches()) {
        if (march && (march->MarchType == March::Type::Attack || march->MarchType == March::Type::Rally))
            return true;
    }
    return false;
}

// A full-screen pack shows (over the store or the main screen).
bool FullScreenPackShows() {
    const UIFullscreenFeaturedStorePack* overlay = UIFullscreenFeaturedStorePack::Instance();
    return overlay != nullptr && overlay->IsVisible;
}

std::shared_ptr<IAPProduct> ToProduct(InAppStore::Product product) {
    auto entry = std::make_shared<IAPProduct>();
    entry->productId = std::move(product.productId);
    entry->title = std::move(product.title);
    entry->price = std::move(product.price);
    entry->description = std::move(product.description);
    entry->currencyCode = std::move(product.currencyCode);
    return entry;
}

}  // namespace

IAPStoreManager* IAPStoreManager::Instance() {
    return liveManager.Get();
}

// The new component gets into liveManager only through Awake, so the last line returns it only if
// Awake has run by then.
IAPStoreManager* IAPStoreManager::Ensure() {
    if (liveManager.Get() == nullptr)
        SceneObject::Create("IAP Store Manager")->AddComponent<IAPStoreManager>();
    return liveManager.Get();
}

// The first live manager keeps the place; a second one that wakes does not replace it.
void IAPStoreManager::Awake() {
    if (liveManager.Get() == nullptr) liveManager = Weak<IAPStoreManager>(this);
}

// Only the registered manager clears the entry, so the end of a surplus one leaves the live one
// reachable.
void IAPStoreManager::OnDestroy() {
    if (liveManager.Get() == this) liveManager = Weak<IAPStoreManager>();
}

// ---- the catalogue

void IAPStoreManager::GetGameProducts() {
    std::vector<std::string> oneTime;
    std::vector<std::string> subscriptions;
    // The conditional picks one of the two vectors by reference, so each external id lands in
    // exactly one list.
    for (const GameStorePack pack : Game::Instance().GameStorePacks)
        (pack.IsAutoRenewableSubscription ? subscriptions : oneTime).emplace_back(pack.ExternalId);
    // The counts are logged before the query because the call below moves both vectors away.
    log::Info("[IAP] Product list received from our backend count: {}", oneTime.size());
    log::Info("[IAP] Subscriptions list received from our backend count: {}", subscriptions.size());
    InAppStore::Instance().QueryProducts(
        std::move(oneTime), std::move(subscriptions),
        [](std::optional<std::vector<InAppStore::Product>> answer) {
            // No answer leaves the currency, the products and the loaded flag as they were. An
            // empty answer differs: it sets the loaded flag and empties GameProducts, so
            // ILoadProducts goes on waiting.
            if (!answer) return;
            if (!answer->empty()) {
                currencyCode = answer->front().currencyCode;
                Ports::Get<StoreServicesPort>().SetCurrencyCode(currencyCode);
            }
            Game::List<IAPProduct> products;
            for (InAppStore::Product& product : *answer) products.push_back(ToProduct(std::move(product)));
            Game::Instance().GameProducts = std::move(products);
            GameManager::isStoreLoaded = true;
            // While the store or the full-screen pack shows, they decide the gold button (the pack
            // keeps it off); a list that arrives then leaves it as it is.
            if (MainUIView* hud = MainUIView::Find();
                hud != nullptr && !Game::Instance().IsStoreVisible && !FullScreenPackShows())
                hud->Widgets().SetMainGoldButtonVisible(true);
        });
}

// Left-to-right text passes through unchanged. For right-to-left, "4.99 €" splits into the amount
// "4.99" and the symbol " €"; the symbol is trimmed, fixed and put first, then a space and the
// amount. The bytes of a multi-byte symbol keep their order because they all go to the same
// string.
std::string IAPStoreManager::PriceText(std::string_view price, bool rightToLeft) {
    if (!rightToLeft) return std::string(price);
    std::string symbol;
    std::string amount;
    for (const char c : price) (IsDigitOrPoint(c) ? amount : symbol).push_back(c);
    return Localization::FixRTL(Trimmed(std::move(symbol))) + " " + Trimmed(std::move(amount));
}

void IAPStoreManager::CopyPriceTexts(const std::vector<std::shared_ptr<IAPProduct>>& products,
                                     const Packs& packs, bool rightToLeft) {
    for (const auto& product : products) {
        if (!product) continue;
        // Formatted at the first matching pack and reused for the others, since several packs may
        // share one product id. A pack whose product the catalogue lacks keeps the price it had.
        std::optional<std::string> text;
        for (const auto& pack : packs) {
            if (!pack || pack->ProductId != product->productId) continue;
            if (!text) text = PriceText(product->price, rightToLeft);
            pack->SetPrice(*text);
        }
    }
}

void IAPStoreManager::LoadProducts() {
    // Ends the wait of an earlier refresh, so that only the newest routine copies prices.
    loading_.Stop();
    // The packs on offer are new and without prices until the copy below.
    m_ProductsLoadedFromStore = false;
    loading_ = StartRoutine(ILoadProducts());
}

Routine IAPStoreManager::ILoadProducts() {
    while (Game::Instance().GameProducts.empty()) co_await NextFrame{};
    m_ProductsLoadedFromStore = false;
    const Game& game = Game::Instance();
    CopyPriceTexts(game.GameProducts, game.m_InAppPurchaseStoreItems,
                   Localization::Instance().IsRightToLeft());
    // This handle is not kept in loading_, so a later LoadProducts does not stop the follow-up
    // through it.
    StartRoutine(IAfterLoad());
    m_ProductsLoadedFromStore = true;
}

Routine IAPStoreManager::IAfterLoad() {
    co_await NextFrame{};
    // Views and store visibility are read after the waited frame, so they reflect that moment and
    // not the time of the price copy.
    GameManager* controller = GameManager::Instance();
    const bool onAView =
        controller != nullptr && (controller->IsCityViewActive() || controller->isKingdomViewActive());
    if (!Game::Instance().IsStoreVisible && onAView) {
        if (MainUIView* hud = MainUIView::Find()) {
            if (!FullScreenPackShows()) hud->Widgets().SetMainGoldButtonVisible(true);
            hud->CheckForPromos();
        }
    }
    // Runs whichever view is active; IShowPromo does its own waiting and choice of where to show.
    CheckForFullScreenPromo();
}

// ---- the full-screen packs

std::shared_ptr<IAPStoreProduct> IAPStoreManager::PopupPack(const Packs& packs) {
    Packs popups = BundlePacks(packs, [](const IAPStoreProduct& pack) { return pack.IsShowPopup; });
    if (popups.empty()) return nullptr;
    std::stable_sort(popups.begin(), popups.end(), [](const auto& a, const auto& b) {
        if (a->TierType != b->TierType) return a->TierType < b->TierType;
        if (a->Position != b->Position) return a->Position < b->Position;
        // Among packs equal in tier and position, the one that ends soonest wins: 2 hours left
        // comes before 5 hours. A full tie keeps the order of the offered list.
        return IAPStoreProductExtensions::GetTimeLeft(*a) < IAPStoreProductExtensions::GetTimeLeft(*b);
    });
    return popups.front();
}

std::shared_ptr<IAPStoreProduct> IAPStoreManager::WelcomePack(const Packs& packs,
                                                              std::optional<std::int32_t> castleLevel) {
    Packs welcome = BundlePacks(packs, [castleLevel](const IAPStoreProduct& pack) {
        // A given level must match exactly: for 10, a pack set to 9 or 11 is passed over. Without
        // a level, welcome packs of every level compete.
        return pack.IsWelcomeScreen && (!castleLevel || pack.WelcomeScreenCastleLevel == *castleLevel);
    });
    if (welcome.empty()) return nullptr;
    std::stable_sort(welcome.begin(), welcome.end(), GreetingOrder);
    return welcome.front();
}

std::string IAPStoreManager::WelcomeDayKey() {
    const Game& game = Game::Instance();
    // Player 42 gets "42_welcomeScreenPromoTime", so accounts on one device keep separate days.
    // With no user loaded the id is 0.
    return std::to_string(game.m_User ? game.m_User->Id : 0) + "_welcomeScreenPromoTime";
}

// Not a plain query: without a usable value it writes today and returns true, so a second call the
// same day returns false. Callers should ask once and keep the result. With 86400 stored, it turns
// true only after 172800, not at that very second.
bool IAPStoreManager::IsNewWelcomeDay(Clock::TimePoint now) {
    Settings& settings = Settings::Instance();
    const std::string key = WelcomeDayKey();
    if (settings.HasKey(key)) {
        const std::int64_t day = settings.GetInt(key, -1);
        // A value that is no day (an older client's date text) counts as none.
        if (day >= 0) return std::chrono::sys_seconds(std::chrono::seconds(day)) + std::chrono::days(1) < now;
    }
    settings.SetInt(key, DaySeconds(now));
    return true;
}

// Unlike the write in IsNewWelcomeDay, this one also asks the settings to save.
void IAPStoreManager::RecordWelcomeDay(Clock::TimePoint now) {
    Settings& settings = Settings::Instance();
    settings.SetInt(WelcomeDayKey(), DaySeconds(now));
    settings.TrySave();
}

bool IAPStoreManager::WelcomeScreenMayShow(Clock::TimePoint now) {
    return IsNewWelcomeDay(now) && !AttackOrRallyComing();
}

void IAPStoreManager::CheckForFullScreenPromo() {
    const Clock::TimePoint now = Clock::ServerNow();
    const Packs& packs = Game::Instance().m_InAppPurchaseStoreItems;
    if (const auto popup = PopupPack(packs)) {
        ShowPromo(popup);
        // A popup is shown without regard to the day, yet it uses the day up, so no welcome screen
        // follows it on the same day.
        if (IsNewWelcomeDay(now)) RecordWelcomeDay(now);
        return;
    }
    const auto welcome = WelcomePack(packs);
    if (!welcome) return;
    // Checked before the day, because WelcomeScreenMayShow may write the setting and a pack out of
    // the castle's reach must not use the day up. A level below 1 sets no requirement; a pack for
    // level 12 is held back at castle 11.
    if (welcome->WelcomeScreenCastleLevel >= 1 &&
        Ports::Get<CityBuildingsPort>().GetBuildingLevel(kCastle) < welcome->WelcomeScreenCastleLevel)
        return;
    if (!WelcomeScreenMayShow(now)) return;
    RecordWelcomeDay(now);
    ShowPromo(welcome);
}

// Shares the day with the daily welcome: once either has shown, the other stays away until the
// next welcome day.
void IAPStoreManager::CheckForCastleWelcomePack(std::int32_t level) {
    const Clock::TimePoint now = Clock::ServerNow();
    const auto welcome = WelcomePack(Game::Instance().m_InAppPurchaseStoreItems, level);
    if (!welcome || !WelcomeScreenMayShow(now)) return;
    RecordWelcomeDay(now);
    ShowPromo(welcome);
}

void IAPStoreManager::ShowPromo(const std::shared_ptr<IAPStoreProduct>& pack) {
    // The newest request wins; a pack still waiting for the tutorial or the player's side is
    // dropped for it.
    showing_.Stop();
    showing_ = StartRoutine(IShowPromo(pack));
}

// The pack is taken by value so that the coroutine keeps it alive over the waits, even if a
// refresh replaces the offered packs meanwhile.
Routine IAPStoreManager::IShowPromo(std::shared_ptr<IAPStoreProduct> pack) {
    const auto ready = [] {
        const Game& game = Game::Instance();
        return Ports::Get<TutorialPort>().IsTutorialCompleted() && game.m_User &&
               game.m_User->PlayerSide != PlayerSide::None;
    };
    while (!ready()) co_await NextFrame{};
    shownFullScreen_ = pack;
    // Over the store window while it shows, else over the main screen.
    UIFullscreenFeaturedStorePack* overlay = nullptr;
    // A window that is registered while the store is not visible is passed over, and the main
    // screen's overlay is used.
    if (ServiceLocator::Has<UIWindowStore>() && Game::Instance().IsStoreVisible)
        if (UIWindowStore* window = ServiceLocator::Get<UIWindowStore>())
            overlay = window->FullscreenFeaturedPack.Get();
    if (overlay == nullptr) overlay = UIFullscreenFeaturedStorePack::OverMainScreen();
    if (overlay == nullptr) {
        log::Warn("[store] no interface to show pack {} on", pack->ProductBackEndId);
        co_return;
    }
    overlay->ShowPack(pack);
}

// ---- purchases

void IAPStoreManager::PurchaseProduct(const std::shared_ptr<IAPStoreProduct>& pack,
                                      PurchaseCallback completion, std::string payload) {
    if (!pack) {
        if (completion) completion(false, pack);
        return;
    }
    if (m_IsTransactionInProgress) {
        if (pack->IsUniqueOffer || pack->PackType == PackTypeEnum::Subscription) pack->SetIsAvailable(false);
        log::Info("[store] a purchase runs already; {} is not bought", pack->ProductId);
        if (completion) completion(false, pack);
        return;
    }
    // The flag, pack and completion are set before the platform is called, so OnPurchaseReported
    // finds them however soon the result comes.
    m_IsTransactionInProgress = true;
    m_ProductAwaitingPurchase = pack;
    m_PurchaseCallback = std::move(completion);
    // The result may arrive after the manager is destroyed; the weak reference then drops it, and
    // the completion is not called.
    const Weak<IAPStoreManager> self(this);
    InAppStore::Instance().Purchase(
        pack->ProductId,
        [self](InAppStore::PurchaseResult result) {
            if (IAPStoreManager* manager = self.Get()) manager->OnPurchaseReported(result);
        },
        std::move(payload));
}

// Follows the same path as PurchaseProduct under the same flag, but holds no pack, so there is
// none to mark unavailable.
void IAPStoreManager::PurchaseProductWithId(const std::string& productId, PurchaseWithIdCallback completion,
                                            std::string payload) {
    if (m_IsTransactionInProgress) {
        log::Info("[store] a purchase runs already; {} is not bought", productId);
        if (completion) completion(false, productId);
        return;
    }
    m_IsTransactionInProgress = true;
    m_ProductIdAwaitingPurchase = productId;
    m_PurchaseProductWithIdCallback = std::move(completion);
    const Weak<IAPStoreManager> self(this);
    InAppStore::Instance().Purchase(
        productId,
        [self](InAppStore::PurchaseResult result) {
            if (IAPStoreManager* manager = self.Get()) manager->OnPurchaseReported(result);
        },
        std::move(payload));
}

void IAPStoreManager::OnPurchaseReported(const InAppStore::PurchaseResult& result) {
    // Everything is taken out first: a completion may start the next purchase.
    PurchaseCallback packDone = std::exchange(m_PurchaseCallback, nullptr);
    // Only one of the two pairs was filled, by whichever method started the purchase; the other
    // comes out empty and its callback is skipped below.
    std::shared_ptr<IAPStoreProduct> pack = std::exchange(m_ProductAwaitingPurchase, nullptr);
    PurchaseWithIdCallback idDone = std::exchange(m_PurchaseProductWithIdCallback, nullptr);
    const std::string productId = std::exchange(m_ProductIdAwaitingPurchase, std::string());
    m_IsTransactionInProgress = false;
    // Set before the completions run, because they read it through LastOrderId(). A failed
    // purchase empties it, so an earlier order's id cannot be taken for this one.
    lastOrderId_ = result.ok ? result.orderId : std::string();
    if (result.ok) {
        // A one-time offer leaves the lists at once, without waiting for the next push. `pack` is
        // null for a purchase by product id.
        if (pack && (pack->IsUniqueOffer || pack->PackType == PackTypeEnum::Subscription))
            pack->SetIsAvailable(false);
        Ports::Get<ServicesPort>().TrackAttributionEvent("validateTransaction");
    } else {
        log::Info("[store] the purchase of {} did not go through: {}", result.productId, result.error);
    }
    if (packDone) packDone(result.ok, pack);
    if (idDone) idDone(result.ok, productId);
}

}  // namespace bluegray::store
