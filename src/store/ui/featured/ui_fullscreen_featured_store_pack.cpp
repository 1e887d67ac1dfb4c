/*
 * Puts one featured pack at a time on an overlay above the rest of the interface, and leads its
 * closing through a question when the pack is a show-once one. Build or OverMainScreen makes the
 * overlay; ShowPack then sets IsVisible and _currentProduct, from which the close button and
 * CloseAction work. A plain close, a confirmed question and a purchase end in HideWindow, which
 * clears IsVisible before its fade starts, so that flag and not the object's active state tells
 * whether a pack is on screen. _currentProduct stays set after hiding.
 */
#include "store/ui/featured/ui_fullscreen_featured_store_pack.hpp"

#include <charconv>
#include <utility>
#include <vector>

#include "core/game/game_manager.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "store/manager/iap_store_manager.hpp"
#include "store/model/offered_pack.hpp"
#include "store/store_requests.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/cards/ui_store_pack_kinds.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_modal.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

// The live overlays, latest first: the store window's and the one the store manager shows over
// the main screen.
std::vector<UIFullscreenFeaturedStorePack*> g_fullscreenPacks;

constexpr float kFullscreenFade = 0.5f;
// Seconds before the close button's own fade begins, so it is fully shown 1 + 0.5 = 1.5 seconds
// after the pack was opened.
constexpr float kCloseButtonDelay = 1;

// The pack's back-end id as a number; -1 when it is not one.
std::int64_t FullscreenPackId(const IAPStoreProduct& product) {
    // from_chars leaves id untouched when it fails, and the check on end also turns down a number
    // with text behind it: "12" gives 12, while "12a", an empty text and a number too large for 64
    // bits give -1.
    std::int64_t id = -1;
    const std::string& text = product.ProductBackEndId;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : -1;
}

}  // namespace

UIFullscreenFeaturedStorePack* UIFullscreenFeaturedStorePack::Instance() {
    for (UIFullscreenFeaturedStorePack* overlay : g_fullscreenPacks)
        if (overlay->IsVisible) return overlay;
    return g_fullscreenPacks.empty() ? nullptr : g_fullscreenPacks.front();
}

void UIFullscreenFeaturedStorePack::Awake() {
    // The list holds plain pointers, so OnDestroy has to take this one out again or Instance would
    // read a destroyed overlay.
    g_fullscreenPacks.insert(g_fullscreenPacks.begin(), this);
    const Weak<UIFullscreenFeaturedStorePack> self(this);
    if (ScaleButton* close = _closeButton.Get()) {
        close->onClick.AddPersistentListener([self] {
            UIFullscreenFeaturedStorePack* overlay = self.Get();
            if (overlay == nullptr) return;
            // Logged for the click itself, so it counts even when the player then goes back to the
            // pack from the question.
            if (overlay->_currentProduct) Metric("close", *overlay->_currentProduct);
            overlay->CloseAction();
        });
    }
}

void UIFullscreenFeaturedStorePack::OnDestroy() {
    std::erase(g_fullscreenPacks, this);
}

void UIFullscreenFeaturedStorePack::Metric(const char* action, const IAPStoreProduct& product) {
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return;
    JsonObject parameters;
    parameters["action"] = action;
    parameters["packId"] = product.ProductBackEndId;
    controller->LogMetric("welcomeScreen", parameters);
}

UIComponentStorePack* UIFullscreenFeaturedStorePack::CardOf(const IAPStoreProduct& product) const {
    return store::IAPStoreProductExtensions::HasNewLayout(product) ? _newPlayerPack.Get() : _storePack.Get();
}

// Fills the chosen card while it is inactive, then turns on the overlay, then the card, and fades
// the card in. A null product changes nothing.
void UIFullscreenFeaturedStorePack::ShowPack(std::shared_ptr<IAPStoreProduct> product) {
    if (IsVisible || !product) return;
    views::Show(_storePack, false);
    views::Show(_newPlayerPack, false);
    UIComponentStorePack* card = CardOf(*product);
    // Leaves before IsVisible is set; otherwise a missing card would mark the overlay as showing
    // and block later packs.
    if (card == nullptr) return;
    // A fade-out still running from HideWindow checks this flag at its end, so setting it keeps
    // the object active for the new pack.
    IsVisible = true;
    _currentProduct = product;
    CanvasGroup* cardGroup = card->Object().GetComponent<CanvasGroup>();
    if (cardGroup != nullptr) {
        cardGroup->alpha = 0;
        cardGroup->blocksRaycasts = false;
    }
    if (CanvasGroup* closeGroup = _closeButtonCanvasGroup.Get()) closeGroup->alpha = 0;
    card->SetProduct(product);
    card->AddWelcomeScreenMetric();
    // Undoes what HideWindow left: an inactive object, alpha 0 and no raycasts. The backdrop
    // appears at once; just the card and the close button fade in.
    if (CanvasGroup* canvas = _canvas.Get()) {
        canvas->Object().SetActive(true);
        canvas->alpha = 1;
        canvas->blocksRaycasts = true;
        canvas->interactable = true;
    }
    card->Object().SetActive(true);
    if (cardGroup != nullptr) {
        cardGroup->blocksRaycasts = true;
        Fade(*cardGroup, 1, kFullscreenFade);
    }
    if (!store::IAPStoreProductExtensions::IsAutoRenewableSubscription(*product)) Metric("show", *product);
    if (CanvasGroup* closeGroup = _closeButtonCanvasGroup.Get())
        Fade(*closeGroup, 1, kFullscreenFade)->SetDelay(kCloseButtonDelay);
    if (MainUIView* hud = MainUIView::Find()) hud->Widgets().SetMainGoldButtonVisible(false);
}

// Hides directly rather than through CloseAction, so a bought show-once pack raises no question.
void UIFullscreenFeaturedStorePack::AfterPurchase(const IAPStoreProduct& pack) {
    if (!IsVisible || !pack.IsAssetBundle) return;
    Metric("purchaseDone", pack);
    HideWindow();
}

void UIFullscreenFeaturedStorePack::CloseAction() {
    if (!_currentProduct) return;
    if (!_currentProduct->ShowOnce || HasPackBeenSeen()) {
        HideWindow();
    } else {
        NotifyUser();
    }
}

// One key holds one id, that of the pack marked last: with 12 stored, pack 12 counts as seen and
// pack 7 does not, even if it was marked earlier. The HasKey test matters for a pack without a
// numeric id, whose -1 would otherwise equal the default for a missing key.
bool UIFullscreenFeaturedStorePack::HasPackBeenSeen() const {
    Settings& settings = Settings::Instance();
    return _currentProduct && settings.HasKey("PROMO_PACK_SEEN") &&
           settings.GetInt("PROMO_PACK_SEEN", -1) == FullscreenPackId(*_currentProduct);
}

void UIFullscreenFeaturedStorePack::NotifyUser() {
    const Weak<UIFullscreenFeaturedStorePack> self(this);
    UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
        // Back to the pack: the popup closes alone.
        [] {},
        [self] {
            UIFullscreenFeaturedStorePack* overlay = self.Get();
            if (overlay == nullptr) return;
            // The mark runs on the store manager, which outlives the overlay and the store window.
            store::IAPStoreManager* manager = store::IAPStoreManager::Ensure();
            // With no product or no manager no mark is sent, but the overlay hides all the same.
            if (overlay->_currentProduct && manager != nullptr)
                manager->StartRoutine(IMarkPromoPackAsSeen(FullscreenPackId(*overlay->_currentProduct)));
            overlay->HideWindow();
        },
        texts::Term("PromoShowOncePopupTitle"), texts::Term("PromoShowOncePopupText"),
        texts::Term("PromoShowOncePopupButtonBack"), texts::Term("PromoShowOncePopupButtonClose"));
}

// Static and given the id by value, so it needs no overlay member after the wait, when the overlay
// may be gone.
Routine UIFullscreenFeaturedStorePack::IMarkPromoPackAsSeen(std::int64_t packId) {
    Response response;
    co_await store::StoreRequests::MarkAsSeen(packId, response);
    // Any other code leaves the stored id as it was, so the same pack asks again at its next
    // closing.
    if (response.Code() != Response::OK) {
        log::Warn("[store] pack {} not marked as seen (code {})", packId, response.Code());
        co_return;
    }
    Settings& settings = Settings::Instance();
    settings.SetInt("PROMO_PACK_SEEN", packId);
    settings.TrySave();
}

void UIFullscreenFeaturedStorePack::HideWindow() {
    IsVisible = false;
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
    if (CanvasGroup* closeGroup = _closeButtonCanvasGroup.Get()) closeGroup->alpha = 0;
    views::Show(_storePack, false);
    views::Show(_newPlayerPack, false);
    if (MainUIView* hud = MainUIView::Find()) hud->Widgets().SetMainGoldButtonVisible(true);
    CanvasGroup* canvas = _canvas.Get();
    if (canvas == nullptr) return;
    // The overlay stops catching taps at the start of the fade, not at its end.
    canvas->blocksRaycasts = false;
    const Weak<CanvasGroup> weak(canvas);
    // The object goes inactive only if no pack was shown meanwhile: a ShowPack 0.2 seconds after
    // the hide sets IsVisible again, and this callback, due at 0.5 seconds, then leaves the object
    // active. Both captures are weak because the overlay may be destroyed during the fade.
    Fade(*canvas, 0, kFullscreenFade)->OnComplete([weak, self = Weak<UIFullscreenFeaturedStorePack>(this)] {
        UIFullscreenFeaturedStorePack* overlay = self.Get();
        if (CanvasGroup* group = weak.Get(); group != nullptr && overlay != nullptr && !overlay->IsVisible)
            group->Object().SetActive(false);
    });
}

UIFullscreenFeaturedStorePack* UIFullscreenFeaturedStorePack::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Fullscreen Featured Pack", &parent);
    root->AddComponent<Image>()->color = Color{0.05f, 0.04f, 0.03f, 0.92f};
    auto* canvas = root->AddComponent<CanvasGroup>();
    const auto makeCard = [root](const char* name) {
        // Centred with its contents below it.
        UIComponentStorePack* card = UIComponentStorePack::Build<UIStorePackFeatured>(
            *root, name, UIComponentStorePack::kContentsHeight * 0.5f);
        card->settings.isFullscreenPack = true;
        // ShowPack looks this group up on the card to fade it in; a card without one would appear
        // at once.
        card->Object().AddComponent<CanvasGroup>();
        card->Object().SetActive(false);
        return card;
    };
    UIComponentStorePack* storePack = makeCard("Store Pack");
    UIComponentStorePack* newPlayerPack = makeCard("New Player Pack");
    auto* close = MakeButton<ScaleButton>("Close Button", root, {110, 110}, {}, "X");
    AnchorToTop(close->Object(), -200);
    close->Object().GetComponent<RectTransform>()->anchoredPosition.x = 420;
    auto* closeGroup = close->Object().AddComponent<CanvasGroup>();
    // The references are set before the component wakes, which binds the close button.
    root->SetActive(false);
    auto* overlay = root->AddComponent<UIFullscreenFeaturedStorePack>();
    overlay->_canvas = Weak<CanvasGroup>(canvas);
    overlay->_storePack = Weak<UIComponentStorePack>(storePack);
    overlay->_newPlayerPack = Weak<UIComponentStorePack>(newPlayerPack);
    overlay->_closeButton = Weak<ScaleButton>(close);
    overlay->_closeButtonCanvasGroup = Weak<CanvasGroup>(closeGroup);
    return overlay;
}

UIFullscreenFeaturedStorePack* UIFullscreenFeaturedStorePack::OverMainScreen() {
    MainInterface* interface = MainInterface::Current();
    if (interface == nullptr) return nullptr;
    SceneObject& root = interface->Object();
    // Finding the canvas by its name tells that an earlier call made it, so repeated calls return
    // the same overlay instead of stacking new ones.
    if (SceneObject* layer = root.Find(kMainScreenCanvas)) {
        if (SceneObject* overlay = layer->Find("Fullscreen Featured Pack"))
            return overlay->GetComponent<UIFullscreenFeaturedStorePack>();
        return nullptr;
    }
    SceneObject* layer = SceneObject::Create(kMainScreenCanvas, &root);
    layer->AddComponent<RectTransform>();
    auto* canvas = layer->AddComponent<Canvas>();
    canvas->sortingOrder = MainInterface::kScreensSorting - 1;
    canvas->FitScreen({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    layer->AddComponent<GraphicRaycaster>();
    return Build(*layer);
}

}  // namespace bluegray
