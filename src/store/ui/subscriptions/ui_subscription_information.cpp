#include "store/ui/subscriptions/ui_subscription_information.hpp"

#include <cctype>
#include <cmath>
#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/format/date_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "model/config/game_switcher_settings.hpp"
#include "model/state/game.hpp"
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
    if (packId == "52")
        return Utils::ReplaceAll(texts::Term("autoRenewableSubscriptionMoreTitle"), "{MONTH}",
                                 std::to_string(month + 1));
    return texts::Term("autoRenewableSubscriptionBenefits");
}

SubscriptionPanelRules::SubscribeLabels SubscriptionPanelRules::ForOffer(const IAPStoreProduct& pack) {
    SubscribeLabels labels{"autoRenewableSubscriptionSubscribe", pack.Price()};
    const bool neverSubscribed = pack.Streak == 0 && pack.LastSubscriptionDate == kMinDateTime;
    if (neverSubscribed && pack.ProductBackEndId == "52") {
        labels.buttonTerm = "autoRenewableSubscriptionOneWeekFree";
        labels.price =
            Utils::ReplaceAll(texts::Term("autoRenewableSubscriptionLaterPrice"), "{PRICE}", pack.Price());
        for (char& c : labels.price) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return labels;
}

std::int32_t SubscriptionPanelRules::DaysLeft(Clock::TimePoint expiry) {
    const double seconds = static_cast<double>(Utils::GetTimeLeft(expiry));
    return static_cast<std::int32_t>(std::ceil(seconds / 86400.0));
}

std::optional<SubscriptionProductState> SubscriptionPanelRules::StateFromPlatform(bool ready, bool active,
                                                                                  bool autoRenewing) {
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

std::vector<std::string> SubscriptionPanelRules::Lines(const std::vector<StoreProductDisplay>& perks,
                                                       const std::vector<StoreProductDisplay>& permanent,
                                                       const std::vector<StoreProductDisplay>& daily,
                                                       const std::vector<StoreProductDisplay>& monthly,
                                                       std::int32_t month) {
    std::vector<std::string> lines{texts::Term("autoRenewableSubscriptionBaseBonuses")};
    for (const auto& line : perks) lines.push_back(line.displayText);
    for (const auto& line : permanent)
        lines.push_back(line.GetDisplayAmountForMonth(static_cast<float>(month)) + "% " + line.displayText);
    lines.push_back(texts::Term("autoRenewableSubscriptionDailyLoot"));
    for (const auto& line : daily) lines.push_back(line.displayText);
    if (!monthly.empty()) {
        lines.push_back(texts::Term("autoRenewableSubscriptionAdditionalBuffsTitle"));
        for (const auto& line : monthly) lines.push_back(line.monthlyIncreaseText);
    }
    return lines;
}

}  // namespace store

namespace {

UISubscriptionInformation* g_panel = nullptr;

// The legal links after the information text; the links are the product settings' addresses.
std::string LegalLinks() {
    std::string terms, privacy;
    try {
        const auto& data = ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData();
        terms = data.TermsOfServiceURL;
        privacy = data.PrivacyPolicyURL;
    } catch (const std::exception&) {
    }
    std::string text = "\n\n<link=" + terms + "><u><color=#FFCE54>" + texts::Term("TermsOfService") +
                       "</color></u></link>\t\t";
    text +=
        "<link=" + privacy + "><u><color=#FFCE54>" + texts::Term("PrivacyPolicy") + "</color></u></link>\n\n";
    return text;
}

}  // namespace

UISubscriptionInformation* UISubscriptionInformation::Find() {
    return g_panel;
}

void UISubscriptionInformation::OnDestroy() {
    if (g_panel == this) g_panel = nullptr;
}

void UISubscriptionInformation::ShowFor(const std::shared_ptr<IAPStoreProduct>& cardPack) {
    if (!cardPack) return;
    std::int32_t packId = 0;
    try {
        packId = std::stoi(cardPack->ProductBackEndId);
    } catch (const std::exception&) {
    }
    const std::shared_ptr<store::Subscription> held = store::PlayerSubscriptions::Find(packId);
    if (cardPack->ReadyToCollect && held && held->IsActive() && held->IsAutoRenewableSubscription()) {
        Set(held);
    } else {
        Set(cardPack);
    }
    Show();
}

void UISubscriptionInformation::Set(std::shared_ptr<store::Subscription> subscription) {
    _storeProduct.reset();
    _subscription = std::move(subscription);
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
    std::vector<std::string> lines;
    if (_storeProduct) {
        const IAPStoreProduct& pack = *_storeProduct;
        packId = pack.ProductBackEndId;
        if (pack.Streak > 0) _month = pack.Streak;
        lines = store::SubscriptionPanelRules::Lines(pack.PerksOffering, pack.PermanentBuffsOffering,
                                                     pack.ProductOffering, pack.MonthlyDynamic, _month);
    } else if (_subscription) {
        const store::Subscription& s = *_subscription;
        packId = std::to_string(s.PackId);
        _month = s.Streak;
        lines = store::SubscriptionPanelRules::Lines(s.PerksOffering, s.PermanentOffering, s.ProductOffering,
                                                     s.MontlyDynamic, _month);
    }
    if (GameManager* controller = GameManager::Instance(); controller != nullptr && !packId.empty()) {
        JsonObject parameters;
        parameters["packId"] = packId;
        controller->LogMetric("enterMoreDetailsStorePack", parameters);
    }
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        views::SetText(_lines[i], i < lines.size() ? Utils::EscapeRichText(lines[i]) : std::string());
        views::Show(_lines[i], i < lines.size());
    }
    views::SetText(_title, store::SubscriptionPanelRules::Title(packId, _month));
    views::Show(_subTitle, store::SubscriptionPanelRules::ShowsSubTitle(packId));
    std::string info =
        packId.empty() ? std::string() : texts::Term(store::SubscriptionPanelRules::InfoTerm(packId, false));
    info += LegalLinks();
    views::SetText(_subscribeInformationText, info);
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
        // Shown as subscribed until the platform store tells otherwise.
        ChangeState(SubscriptionProductState::Subscribed);
        CheckSubscriptionStatus();
    } else {
        ChangeState(SubscriptionProductState::NotSubscribed);
    }
}

std::string UISubscriptionInformation::SubscriptionProductId() const {
    if (!_subscription) return {};
    for (const auto& pack : Game::Instance().GameStorePacks) {
        if (pack && pack->InternalId == _subscription->PackId) return pack->ExternalId;
    }
    return {};
}

void UISubscriptionInformation::CheckSubscriptionStatus() {
    if (!_subscription) return;
    const std::string productId = SubscriptionProductId();
    if (productId.empty()) return;
    const InAppStore::SubscriptionInfo info = InAppStore::Instance().SubscriptionState(productId);
    if (const auto state =
            store::SubscriptionPanelRules::StateFromPlatform(info.ready, info.active, info.autoRenewing))
        ChangeState(*state);
}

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
    for (const Weak<ScaleButton>& button : {_subscribedCollectButton, _cancelledCollectButton}) {
        ScaleButton* collect = button.Get();
        if (collect == nullptr) continue;
        collect->interactable = !collected;
        views::SetText(Weak<Text>(views::Caption(collect)),
                       texts::Term(collected ? "MessageRewardCollectedButton" : "Collect"));
    }
    if (cancelled && _subscription) {
        const std::int32_t days = store::SubscriptionPanelRules::DaysLeft(_subscription->ExpireDate);
        views::SetText(_subscribeInformationText, store::SubscriptionPanelRules::CancellationNotice(days));
    }
}

void UISubscriptionInformation::Hide() {
    _storeProduct.reset();
    _subscription.reset();
    if (!Object().ActiveSelf()) return;
    Object().SetActive(false);
    for (const Weak<SceneObject>& part : covered_) {
        if (SceneObject* object = part.Get()) object->SetActive(true);
    }
    covered_.clear();
}

bool UISubscriptionInformation::IsShown() const {
    return Object().ActiveSelf();
}

void UISubscriptionInformation::OnPurchase() {
    if (_storeProduct) {
        store::PackPurchase::BuyPackage(_storeProduct, _purchaseButton);
        _storeProduct->SetIsAvailable(false);
    }
}

void UISubscriptionInformation::OnCollect() {
    if (!_subscription || _subscription->IsCollected) return;
    for (const Weak<ScaleButton>& button : {_subscribedCollectButton, _cancelledCollectButton})
        if (ScaleButton* collect = button.Get()) collect->ToggleLoadingIndicator(true);
    const Weak<UISubscriptionInformation> self(this);
    StartRoutine([](Weak<UISubscriptionInformation> panel, std::int32_t packId) -> Routine {
        const bool collected = co_await store::PlayerSubscriptions::Collect(packId);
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
        if (collected) GameManager::UpdateStorePacks.Invoke();
    }(self, _subscription->PackId));
}

void UISubscriptionInformation::OnUnsubscribe() {
    if (!_subscription) return;
    // The shown subscription's own product page.
    const std::string productId = SubscriptionProductId();
    std::string bundle;
    try {
        bundle = ZOLT::GameSwitcher::GameSwitcherSettings::Instance().ActiveGameData().BundleId;
    } catch (const std::exception&) {
    }
    NativePopups::Instance().Show(
        texts::Term("autoRenewableSubscriptionUnsubscribe"),
        texts::Term("autoRenewableSubscriptionUnsubscribeInfoAndroid"),
        {texts::Term("autoRenewableSubscriptionUnsubscribe"), texts::Term("Cancel")},
        [productId, bundle](int button) {
            if (button != 0) return;
            UrlOpener::Instance().Open("https://play.google.com/store/account/subscriptions?sku=" +
                                       productId + "&package=" + bundle);
        });
}

void UISubscriptionInformation::OnResubscribe() {
    if (!_subscription) return;
    const std::string url = InAppStore::Instance().ManagementUrl(SubscriptionProductId());
    if (!url.empty()) UrlOpener::Instance().Open(url);
}

UISubscriptionInformation* UISubscriptionInformation::Build(SceneObject& storeRoot) {
    using namespace views;
    SceneObject* root = Stretched("Subscription Information", &storeRoot);
    root->AddComponent<Image>()->color = Color{0.12f, 0.1f, 0.08f, 1};
    auto* panel = root->AddComponent<UISubscriptionInformation>();
    g_panel = panel;
    const Color light{0.96f, 0.93f, 0.86f, 1};
    Text* title = Label("Title", root, {1000, 80}, {}, 40, light);
    AnchorToTop(title->Object(), -120);
    panel->_title = Weak<Text>(title);
    Text* subTitle = Label("Sub Title", root, {1000, 60}, {}, 30, light);
    AnchorToTop(subTitle->Object(), -200);
    views::SetText(Weak<Text>(subTitle), texts::Term("autoRenewableSubscriptionMoreSubTitle"));
    panel->_subTitle = Weak<Text>(subTitle);
    for (std::size_t i = 0; i < kLineRows; ++i) {
        Text* line = Label("Line " + std::to_string(i), root, {1000, 56}, {}, 28, light);
        AnchorToTop(line->Object(), -290 - static_cast<float>(i) * 62);
        panel->_lines.emplace_back(line);
    }
    Text* info = Label("Information Text", root, {1000, 300}, {}, 26, light);
    AnchorToTop(info->Object(), -1160);
    panel->_subscribeInformationText = Weak<Text>(info);
    const Weak<UISubscriptionInformation> self(panel);
    auto* purchase = MakeButton<ScaleButton>("Purchase Button", root, {420, 110}, {}, "");
    AnchorToBottom(purchase->Object(), 360);
    purchase->onClick.AddPersistentListener([self] {
        if (auto* p = self.Get()) p->OnPurchase();
    });
    panel->_purchaseButton = Weak<ScaleButton>(purchase);
    Text* price = Label("Price", root, {600, 50}, {}, 28, light);
    AnchorToBottom(price->Object(), 280);
    panel->_purchaseButtonPriceLabel = Weak<Text>(price);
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
    root->SetActive(false);
    return panel;
}

}  // namespace bluegray
