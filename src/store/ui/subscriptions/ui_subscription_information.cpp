/*
 * Fills and drives the panel that details one subscription, either as an offer (a store pack) or
 * as a held subscription. ShowFor picks which record applies, Set stores it and clears the other,
 * and Show turns it into text rows, hides the sibling views and enters a button state.
 * SubscriptionPanelRules holds the decisions on texts and states, apart from the widgets. For a
 * held subscription the platform store's answer then picks the buttons through ChangeState. Set
 * has to run before Show, since Show reads whichever record is stored, and Hide drops both records
 * and brings the siblings back.
 */
#include "store/ui/subscriptions/ui_subscription_information.hpp"

#include <cctype>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/items/bonus_types.hpp"
#include "model/state/game.hpp"
#include "model/state/perks.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/in_app_store.hpp"
#include "platform/standins/native_popup.hpp"
#include "platform/standins/url_opener.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "store/subscriptions/player_subscriptions.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace store {

std::string SubscriptionPanelRules::Title(const std::string& packId, std::int32_t month) {
    if (packId.empty()) return {};
    // The title names the month after the given one: with month 2 the placeholder becomes 3. Packs
    // other than this one get the general benefits title, and an empty id gets no title.
    if (packId == "52")
        return Utils::ReplaceAll(texts::Term("autoRenewableSubscriptionMoreTitle"), "{MONTH}",
                                 std::to_string(month + 1));
    return texts::Term("autoRenewableSubscriptionBenefits");
}

SubscriptionPanelRules::SubscribeLabels SubscriptionPanelRules::ForOffer(const IAPStoreProduct& pack) {
    SubscribeLabels labels{"autoRenewableSubscriptionSubscribe", pack.Price()};
    // Both conditions must hold: a streak of 0 alone can also belong to a player whose earlier
    // subscription has lapsed, and the date then differs from the minimum.
    const bool neverSubscribed = pack.Streak == 0 && pack.LastSubscriptionDate == kMinDateTime;
    if (neverSubscribed && pack.ProductBackEndId == "52") {
        labels.buttonTerm = "autoRenewableSubscriptionOneWeekFree";
        labels.price =
            Utils::ReplaceAll(texts::Term("autoRenewableSubscriptionLaterPrice"), "{PRICE}", pack.Price());
        // Uppercases the finished line, the inserted price included. The cast to unsigned char is
        // needed because toupper is undefined for negative values, which bytes of non-ASCII text
        // can have where char is signed.
        for (char& c : labels.price) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return labels;
}

std::int32_t SubscriptionPanelRules::DaysLeft(Clock::TimePoint expiry) {
    const double seconds = static_cast<double>(Utils::GetTimeLeft(expiry));
    // A started day counts as a whole one: 90000 seconds are 1.04 days and give 2, while exactly
    // 86400 give 1.
    return static_cast<std::int32_t>(std::ceil(seconds / 86400.0));
}

std::optional<SubscriptionProductState> SubscriptionPanelRules::StateFromPlatform(bool ready, bool active,
                                                                                  bool autoRenewing) {
    // No value means that the store has no answer yet, and the caller then leaves the panel's
    // state alone.
    if (!ready) return std::nullopt;
    if (active && !autoRenewing) return SubscriptionProductState::CanceledAndStillActive;
    return SubscriptionProductState::Subscribed;
}

std::string SubscriptionPanelRules::CancellationNotice(std::int32_t days) {
    return Utils::ReplaceAll(texts::Term("autoRenewableSubscriptionCollectCancellationNotice1"), "{DAYS}",
                             std::to_string(days)) +
           "\n\n" + texts::Term("autoRenewableSubscriptionCollectCancellationNotice2");
}

std::string SubscriptionPanelRules::InfoTerm(const std::string& packId, bool iPhone) {
    if (iPhone)
        return packId == "52" ? "autoRenewableSubscriptionInfoTextiOS"
                              : "autoRenewableSubscriptionResearchInfoTextiOS";
    return packId == "52" ? "autoRenewableSubscriptionInfoTextAndroid"
                          : "autoRenewableSubscriptionResearchInfoTextAndroid";
}

namespace {

std::string BonusIcon(std::int32_t id) {
    const auto details = BonusTypes::GetBonusImageDetails(id);
    return details ? details->ImageName : std::string();
}

// A line's bonus icon, else the gold icon for a gold line with a text.
std::string BonusOrGoldIcon(const StoreProductDisplay& line, const std::string& text) {
    // The bonus's own icon wins. Gold is the fallback only for a line that has a text, so a
    // monthly line with an empty text gets no icon.
    std::string icon = BonusIcon(line.id);
    if (icon.empty() && !text.empty() && line.typeException == StoreProductDisplay::TypeException::Gold)
        icon = "gold_l";
    return icon;
}

}  // namespace

std::vector<SubscriptionPanelRules::Row> SubscriptionPanelRules::Rows(
    const std::vector<StoreProductDisplay>& perks, const std::vector<StoreProductDisplay>& permanent,
    const std::vector<StoreProductDisplay>& daily, const std::vector<StoreProductDisplay>& monthly,
    std::int32_t month) {
    // Builds the rows in display order, with headings marked by true and without an icon. The
    // first two headings are there even when nothing follows them, the third only with monthly
    // lines. Two perks, one permanent bonus, three daily lines and no monthly ones give 1 + 3 + 1
    // + 3 = 8 rows; one monthly line adds its heading and itself, making 10.
    std::vector<Row> rows{{texts::Term("autoRenewableSubscriptionBaseBonuses"), {}, true}};
    const auto base = [&](const StoreProductDisplay& line) {
        // The line's own flag decides the form, not the list it came from: a perk shows its plain
        // text, any other line its amount for the month, a percent sign and the text.
        if (line.isPerk) {
            const auto details = Perks::GetPerkImageDetails(line.id);
            rows.push_back({line.displayText, details ? details->ImageName : std::string()});
            return;
        }
        std::string text = line.GetDisplayAmountForMonth(static_cast<float>(month)) + "% " + line.displayText;
        // The icon is worked out before the push because the push moves the text away.
        std::string icon = BonusOrGoldIcon(line, text);
        rows.push_back({std::move(text), std::move(icon)});
    };
    for (const auto& line : perks) base(line);
    for (const auto& line : permanent) base(line);
    rows.push_back({texts::Term("autoRenewableSubscriptionDailyLoot"), {}, true});
    for (const auto& line : daily) rows.push_back({line.displayText, line.displayIcon});
    if (!monthly.empty()) {
        rows.push_back({texts::Term("autoRenewableSubscriptionAdditionalBuffsTitle"), {}, true});
        for (const auto& line : monthly)
            rows.push_back({line.monthlyIncreaseText, BonusOrGoldIcon(line, line.monthlyIncreaseText)});
    }
    return rows;
}

std::string SubscriptionPanelRules::LegalLinks(const std::string& termsUrl, const std::string& privacyUrl,
                                               bool iPhone, const std::string& managementUrl) {
    // The address goes into the link tag and the label is what the player sees, so the result has
    // to reach the text widget unescaped.
    const auto link = [](const std::string& url, const std::string& label) {
        return "<link=" + url + "><u><color=#FFCE54>" + label + "</color></u></link>";
    };
    std::string text = "\n\n" + link(termsUrl, texts::Term("TermsOfService")) + "\t\t" +
                       link(privacyUrl, texts::Term("PrivacyPolicy")) + "\n\n";
    // The iPhone store gets no management link here; OnUnsubscribe tells those players where to
    // find the device's settings.
    if (!iPhone) text += link(managementUrl, "Manage subscriptions") + "\n\n";
    return text;
}

std::string SubscriptionPanelRules::ManagementPage(const std::string& namedPage, const std::string& productId,
                                                   const std::string& packageId) {
    // A page named by the store wins; otherwise the address is put together from the product and
    // the application's package id.
    if (!namedPage.empty()) return namedPage;
    return "https://play.google.com/store/account/subscriptions?sku=" + productId + "&package=" + packageId;
}

}  // namespace store

namespace {

// The panel built last, which Find hands out; null before the first Build and after that panel is
// destroyed.
UISubscriptionInformation* g_panel = nullptr;

// The active product settings, or none when the build has none.
const ZOLT::GameSwitcher::GameSwitcherData* ActiveGameData() {
    // A throw from the settings becomes null, so callers fall back to empty addresses and an empty
    // package id and the panel still opens.
    try {
        return &ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData();
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string PackageId() {
    const auto* data = ActiveGameData();
    return data != nullptr ? data->BundleId : std::string();
}

std::string PriceOfProduct(const std::string& productId) {
    for (const auto& product : Game::Instance().GameProducts) {
        if (product && product->productId == productId) return product->price;
    }
    return {};
}

}  // namespace

UISubscriptionInformation* UISubscriptionInformation::Find() {
    return g_panel;
}

void UISubscriptionInformation::OnDestroy() {
    // Only the registered panel clears the pointer, so destroying an older one does not lose a
    // newer one.
    if (g_panel == this) g_panel = nullptr;
}

void UISubscriptionInformation::ShowFor(const std::shared_ptr<IAPStoreProduct>& cardPack) {
    if (!cardPack) return;
    std::int32_t packId = 0;
    try {
        // An id that does not start with a number makes stoi throw; packId then stays 0 and the
        // lookup goes on with that.
        packId = std::stoi(cardPack->ProductBackEndId);
    } catch (const std::exception&) {
    }
    const std::shared_ptr<store::Subscription> held = store::PlayerSubscriptions::Find(packId);
    // The held record is shown only when the card's pack is ready to collect and the subscription
    // is both active and auto-renewing. In any other case the panel shows the pack as an offer.
    if (cardPack->ReadyToCollect && held && held->IsActive() && held->IsAutoRenewableSubscription()) {
        Set(held);
    } else {
        Set(cardPack);
    }
    Show();
}

void UISubscriptionInformation::Set(std::shared_ptr<store::Subscription> subscription) {
    // At most one of the two records is set at a time. Show, ShownProductId and OnPurchase test
    // the store product first, so a leftover one would hide the subscription.
    _storeProduct.reset();
    _subscription = std::move(subscription);
    if (!_subscription) return;
    const std::string productId = SubscriptionProductId();
    // Without the pack among the configured packs the labels stay as they were.
    if (productId.empty()) return;
    if (ScaleButton* purchase = _purchaseButton.Get())
        views::SetText(Weak<Text>(views::Caption(purchase)),
                       texts::Term("autoRenewableSubscriptionSubscribe"));
    views::SetText(_purchaseButtonPriceLabel, Utils::EscapeRichText(PriceOfProduct(productId)));
}

void UISubscriptionInformation::Set(std::shared_ptr<IAPStoreProduct> storeProduct) {
    _subscription.reset();
    _storeProduct = std::move(storeProduct);
    if (!_storeProduct) return;
    const auto labels = store::SubscriptionPanelRules::ForOffer(*_storeProduct);
    if (ScaleButton* purchase = _purchaseButton.Get())
        views::SetText(Weak<Text>(views::Caption(purchase)), texts::Term(labels.buttonTerm));
    views::SetText(_purchaseButtonPriceLabel, Utils::EscapeRichText(labels.price));
}

void UISubscriptionInformation::Show() {
    std::string packId;
    std::vector<store::SubscriptionPanelRules::Row> lines;
    if (_storeProduct) {
        const IAPStoreProduct& pack = *_storeProduct;
        packId = pack.ProductBackEndId;
        // An offer is logged each time Show runs for it, provided the game manager exists and the
        // pack has an id.
        if (GameManager* controller = GameManager::Instance(); controller != nullptr && !packId.empty())
            controller->LogEnterMoreDetailsStorePack(packId);
        if (pack.Streak > 0) _month = pack.Streak;
        lines = store::SubscriptionPanelRules::Rows(pack.PerksOffering, pack.PermanentBuffsOffering,
                                                    pack.ProductOffering, pack.MonthlyDynamic, _month);
    } else if (_subscription) {
        const store::Subscription& s = *_subscription;
        packId = std::to_string(s.PackId);
        _month = s.Streak;
        lines = store::SubscriptionPanelRules::Rows(s.PerksOffering, s.PermanentOffering, s.ProductOffering,
                                                    s.MontlyDynamic, _month);
    }
    // The panel has a fixed set of row widgets. Rows beyond the list are emptied and hidden, and
    // list entries beyond the widgets are dropped: with 14 widgets and 16 rows, the last two would
    // not appear.
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const bool shown = i < lines.size();
        views::SetText(_lines[i], shown ? Utils::EscapeRichText(lines[i].text) : std::string());
        views::Show(_lines[i], shown);
        Image* icon = i < _lineIcons.size() ? _lineIcons[i].Get() : nullptr;
        if (icon == nullptr) continue;
        icon->spriteName = shown ? lines[i].icon : std::string();
        // Headings and lines without a known icon switch their picture off, so no empty image is
        // drawn beside them.
        icon->Object().SetActive(shown && !lines[i].icon.empty());
    }
    views::SetText(_title, store::SubscriptionPanelRules::Title(packId, _month));
    views::Show(_subTitle, store::SubscriptionPanelRules::ShowsSubTitle(packId));
    const bool iPhone = InAppStore::Instance().IsIPhoneStore();
    std::string info =
        packId.empty() ? std::string() : texts::Term(store::SubscriptionPanelRules::InfoTerm(packId, iPhone));
    const auto* data = ActiveGameData();
    const std::string productId = ShownProductId();
    info += store::SubscriptionPanelRules::LegalLinks(
        data != nullptr ? data->TermsOfServiceURL : std::string(),
        data != nullptr ? data->PrivacyPolicyURL : std::string(), iPhone,
        store::SubscriptionPanelRules::ManagementPage(InAppStore::Instance().ManagementUrl(productId),
                                                      productId, PackageId()));
    // Set unescaped, as the link tags must work. This comes before ChangeState, which replaces the
    // whole text with the cancellation notice for a cancelled subscription; in the reverse order
    // the notice would be lost.
    views::SetText(_subscribeInformationText, info);
    // Siblings are collected only when the panel goes from hidden to shown. On a repeated Show
    // they are already off, so collecting again would clear the list and Hide could not bring them
    // back. Views that were already inactive are left out, so Hide does not switch them on.
    if (!Object().ActiveSelf() && Object().Parent() != nullptr) {
        covered_.clear();
        for (SceneObject* part : Object().Parent()->Children()) {
            if (part == &Object() || !part->ActiveSelf()) continue;
            covered_.emplace_back(part);
            part->SetActive(false);
        }
    }
    Object().SetActive(true);
    if (_subscription) {
        // The platform store's answer decides; while it is not ready (a subscription this device's
        // store does not hold) the panel stays in its state, and one never changed offers to
        // subscribe, which buys the subscription's product.
        ChangeState(_state);
        CheckSubscriptionStatus();
    } else {
        ChangeState(SubscriptionProductState::NotSubscribed);
    }
}

std::string UISubscriptionInformation::ShownProductId() const {
    return _storeProduct ? _storeProduct->ProductId : SubscriptionProductId();
}

std::string UISubscriptionInformation::SubscriptionProductId() const {
    if (!_subscription) return {};
    // A subscription knows only its pack id, so the platform product comes from the configured
    // pack with the same id. Empty means no subscription or no such pack, and callers have to
    // allow for that.
    for (const auto& pack : Game::Instance().GameStorePacks) {
        if (pack.InternalId == _subscription->PackId) return std::string(pack.ExternalId);
    }
    return {};
}

void UISubscriptionInformation::CheckSubscriptionStatus() {
    if (!_subscription) return;
    const std::string productId = SubscriptionProductId();
    // Without a product there is nothing to ask the store about, and the state entered before
    // stays.
    if (productId.empty()) return;
    const InAppStore::SubscriptionInfo info = InAppStore::Instance().SubscriptionState(productId);
    if (const auto state =
            store::SubscriptionPanelRules::StateFromPlatform(info.ready, info.active, info.autoRenewing))
        ChangeState(*state);
}

// Shows the widgets of one state and hides those of the others: purchase with its price, collect
// with unsubscribe, or collect with resubscribe. It is also run again with an unchanged state to
// refresh the collect buttons after IsCollected changes.
void UISubscriptionInformation::ChangeState(SubscriptionProductState state) {
    _state = state;
    const bool subscribed = state == SubscriptionProductState::Subscribed;
    views::Show(_purchaseButton, state == SubscriptionProductState::NotSubscribed);
    views::Show(_purchaseButtonPriceLabel, state == SubscriptionProductState::NotSubscribed);
    const bool cancelled = state == SubscriptionProductState::CanceledAndStillActive;
    views::Show(_subscribedCollectButton, subscribed);
    views::Show(_unsubscribeButton, subscribed);
    views::Show(_cancelledCollectButton, cancelled);
    views::Show(_resubscribeButton, cancelled);
    const bool collected = _subscription && _subscription->IsCollected;
    // Both collect buttons are updated, including the hidden one, so a later change between the
    // two subscribed states finds the right caption and lock.
    for (const Weak<ScaleButton>& button : {_subscribedCollectButton, _cancelledCollectButton}) {
        ScaleButton* collect = button.Get();
        if (collect == nullptr) continue;
        collect->interactable = !collected;
        views::SetText(Weak<Text>(views::Caption(collect)),
                       texts::Term(collected ? "MessageRewardCollectedButton" : "Collect"));
    }
    // The notice needs the expiry date, so it appears only with a held subscription, and it takes
    // the place of the information text and its links.
    if (cancelled && _subscription) {
        const std::int32_t days = store::SubscriptionPanelRules::DaysLeft(_subscription->ExpireDate);
        views::SetText(_subscribeInformationText, store::SubscriptionPanelRules::CancellationNotice(days));
    }
}

void UISubscriptionInformation::Hide() {
    // The records go even if the panel is already hidden, but only a panel that was showing
    // restores its siblings and calls OnHidden. A second Hide therefore does not report twice.
    _storeProduct.reset();
    _subscription.reset();
    if (!Object().ActiveSelf()) return;
    Object().SetActive(false);
    for (const Weak<SceneObject>& part : covered_) {
        if (SceneObject* object = part.Get()) object->SetActive(true);
    }
    covered_.clear();
    // Called last, when the panel is off and the covered views are back, so the listener sees the
    // restored store.
    if (OnHidden) OnHidden();
}

// Turns a shown offer into the held subscription once the player has an active one for the same
// pack. It does nothing while the panel is hidden or already shows a subscription. Unlike ShowFor
// it does not wait for the pack to be ready to collect.
void UISubscriptionInformation::FollowHeldSubscription() {
    if (!IsShown() || !_storeProduct) return;
    std::int32_t packId = 0;
    try {
        packId = std::stoi(_storeProduct->ProductBackEndId);
    } catch (const std::exception&) {
        return;
    }
    std::shared_ptr<store::Subscription> held = store::PlayerSubscriptions::Find(packId);
    if (!held || !held->IsActive()) return;
    Set(std::move(held));
    Show();
}

bool UISubscriptionInformation::IsShown() const {
    return Object().ActiveSelf();
}

void UISubscriptionInformation::OnPurchase() {
    if (_storeProduct) {
        store::PackPurchase::BuyPackage(_storeProduct, _purchaseButton);
        // Marks the pack unavailable as soon as the purchase has been started, without waiting
        // here for its outcome.
        _storeProduct->SetIsAvailable(false);
        return;
    }
    // A held subscription is bought again through its platform product.
    if (const std::string productId = SubscriptionProductId(); _subscription && !productId.empty())
        store::PackPurchase::BuyProductWithId(productId);
}

void UISubscriptionInformation::OnCollect() {
    // Leaves a subscription alone whose reward the record already counts as collected.
    if (!_subscription || _subscription->IsCollected) return;
    for (const Weak<ScaleButton>& button : {_subscribedCollectButton, _cancelledCollectButton})
        if (ScaleButton* collect = button.Get()) collect->ToggleLoadingIndicator(true);
    const Weak<UISubscriptionInformation> self(this);
    // The lambda captures nothing and takes its values as parameters, because parameters are
    // copied into the coroutine's frame. Captures would live in the temporary lambda, which is
    // gone at the end of this statement while the routine may still be waiting.
    StartRoutine([](Weak<UISubscriptionInformation> panel, std::int32_t packId) -> Routine {
        const bool collected = co_await store::PlayerSubscriptions::Collect(packId);
        // The panel may have been destroyed during the wait, so it is looked up again through the
        // weak reference before any use.
        UISubscriptionInformation* live = panel.Get();
        if (live == nullptr) co_return;
        for (const Weak<ScaleButton>& button :
             {live->_subscribedCollectButton, live->_cancelledCollectButton})
            if (ScaleButton* collect = button.Get()) collect->ToggleLoadingIndicator(false);
        // The collect button follows the record: the state's entry runs again.
        if (live->_subscription) {
            live->ChangeState(live->_state);
            live->CheckSubscriptionStatus();
        }
        // The store packs are refreshed only after a successful collection; a failed one just
        // gives the buttons back.
        if (collected) GameManager::UpdateStorePacks.Invoke();
    }(self, _subscription->PackId));
}

void UISubscriptionInformation::OnUnsubscribe() {
    if (!_subscription) return;
    if (InAppStore::Instance().IsIPhoneStore()) {
        // That store manages subscriptions in the device's settings: the message says where.
        NativePopups::Instance().Show(texts::Term("autoRenewableSubscriptionUnsubscribe"),
                                      texts::Term("autoRenewableSubscriptionUnsubscribeInfoiOS"), {"Ok"});
        return;
    }
    // The shown subscription's own product page.
    const std::string productId = SubscriptionProductId();
    // The page is worked out now and captured by value, since the answer to the popup arrives
    // after this method's locals are gone.
    const std::string page = store::SubscriptionPanelRules::ManagementPage(
        InAppStore::Instance().ManagementUrl(productId), productId, PackageId());
    NativePopups::Instance().Show(
        texts::Term("autoRenewableSubscriptionUnsubscribe"),
        texts::Term("autoRenewableSubscriptionUnsubscribeInfoAndroid"),
        {texts::Term("autoRenewableSubscriptionUnsubscribe"), texts::Term("Cancel")}, [page](int button) {
            // The index follows the order of the captions above: 0 is unsubscribe and 1 is cancel,
            // which does nothing.
            if (button == 0) UrlOpener::Instance().Open(page);
        });
}

void UISubscriptionInformation::OnResubscribe() {
    if (!_subscription) return;
    const std::string url = InAppStore::Instance().ManagementUrl(SubscriptionProductId());
    // Opens only a page that the store itself names; with an empty answer the button has no
    // effect.
    if (!url.empty()) UrlOpener::Instance().Open(url);
}

UISubscriptionInformation* UISubscriptionInformation::Build(SceneObject& storeRoot) {
    using namespace views;
    SceneObject* root = Stretched("Subscription Information", &storeRoot);
    root->AddComponent<Image>()->color = Color{0.12f, 0.1f, 0.08f, 1};
    auto* panel = root->AddComponent<UISubscriptionInformation>();
    // Registered here, so Find returns the panel even before it is first shown.
    g_panel = panel;
    const Color light{0.96f, 0.93f, 0.86f, 1};
    Text* title = Label("Title", root, {1000, 80}, {}, 40, light);
    AnchorToTop(title->Object(), -120);
    panel->_title = Weak<Text>(title);
    Text* subTitle = Label("Sub Title", root, {1000, 60}, {}, 30, light);
    AnchorToTop(subTitle->Object(), -200);
    // The subtitle's text is fixed at this point; Show only switches its visibility by pack.
    views::SetText(Weak<Text>(subTitle), texts::Term("autoRenewableSubscriptionMoreSubTitle"));
    panel->_subTitle = Weak<Text>(subTitle);
    for (std::size_t i = 0; i < kLineRows; ++i) {
        // Rows are 62 apart and 56 high, so 6 stay free between them: row 0 is at -290 and row 3
        // at -476. Sideways, the icon ends at -450 + 26 = -424 and the text starts at 40 - 450 =
        // -410.
        const float y = -290 - static_cast<float>(i) * 62;
        Text* line = Label("Line " + std::to_string(i), root, {900, 56}, {40, 0}, 28, light);
        AnchorToTop(line->Object(), y);
        panel->_lines.emplace_back(line);
        Image* icon = Picture("Line Icon " + std::to_string(i), root, {52, 52}, {-450, 0});
        AnchorToTop(icon->Object(), y);
        icon->Object().SetActive(false);
        panel->_lineIcons.emplace_back(icon);
    }
    Text* info = Label("Information Text", root, {1000, 300}, {}, 26, light);
    AnchorToTop(info->Object(), -1160);
    panel->_subscribeInformationText = Weak<Text>(info);
    // The listeners hold the panel weakly, so a click that comes after its destruction does
    // nothing.
    const Weak<UISubscriptionInformation> self(panel);
    // Built without a caption, because Set fills it in to match the record shown.
    auto* purchase = MakeButton<ScaleButton>("Purchase Button", root, {420, 110}, {}, "");
    AnchorToBottom(purchase->Object(), 360);
    purchase->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->OnPurchase();
    });
    panel->_purchaseButton = Weak<ScaleButton>(purchase);
    Text* price = Label("Price", root, {600, 50}, {}, 28, light);
    AnchorToBottom(price->Object(), 280);
    panel->_purchaseButtonPriceLabel = Weak<Text>(price);
    // The two collect buttons share one place on the left, and unsubscribe and resubscribe share
    // one on the right. ChangeState shows one pair at most. At 420 wide and 230 from the middle,
    // the two sides leave 40 between them.
    auto* collect = MakeButton<ScaleButton>("Collect Button", root, {420, 110}, {-230, 0}, "");
    AnchorToBottom(collect->Object(), 360);
    collect->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->OnCollect();
    });
    panel->_subscribedCollectButton = Weak<ScaleButton>(collect);
    auto* unsubscribe = MakeButton<ScaleButton>("Unsubscribe Button", root, {420, 110}, {230, 0},
                                                TermKey{"autoRenewableSubscriptionUnsubscribe"});
    AnchorToBottom(unsubscribe->Object(), 360);
    unsubscribe->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->OnUnsubscribe();
    });
    panel->_unsubscribeButton = Weak<ScaleButton>(unsubscribe);
    auto* cancelledCollect =
        MakeButton<ScaleButton>("Cancelled Collect Button", root, {420, 110}, {-230, 0}, "");
    AnchorToBottom(cancelledCollect->Object(), 360);
    cancelledCollect->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->OnCollect();
    });
    panel->_cancelledCollectButton = Weak<ScaleButton>(cancelledCollect);
    auto* resubscribe = MakeButton<ScaleButton>("Resubscribe Button", root, {420, 110}, {230, 0},
                                                TermKey{"autoRenewableSubscriptionSubscribe"});
    AnchorToBottom(resubscribe->Object(), 360);
    resubscribe->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->OnResubscribe();
    });
    panel->_resubscribeButton = Weak<ScaleButton>(resubscribe);
    auto* close = MakeButton<ScaleButton>("Close Button", root, {110, 110}, {}, "X");
    AnchorToBottom(close->Object(), 80);
    close->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->Hide();
    });
    panel->_closeButton = Weak<ScaleButton>(close);
    // Starts hidden, so that the first Show sees an inactive panel and collects the siblings it
    // covers.
    root->SetActive(false);
    return panel;
}

}  // namespace bluegray
