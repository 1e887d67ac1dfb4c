/*
 * Offers a choice between paying for a pack with a token and paying with money. ShowDrawer stores
 * the pack, its numeric id and the money purchase's action, and the three buttons then lead to
 * UseNow, UseLater or CloseDrawer. Holding _pack means the drawer still has to settle that
 * purchase: each way out empties it, and the purchase is restored when the drawer is closed or the
 * token payment is refused.
 */
#include "store/ui/window/ui_drawer_use_game_tokens.hpp"

#include <charconv>
#include <string>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/ports/reward_cells_port.hpp"
#include "ui/widgets/item_cell.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIDrawerUseGameTokens::Awake() {
    ServiceLocator::Register<UIDrawerUseGameTokens>(this);
}

bool UIDrawerUseGameTokens::Shown() const {
    return Object().ActiveSelf();
}

// Takes over the pack and the action for one purchase. A null pack leaves the drawer and its
// earlier values untouched.
void UIDrawerUseGameTokens::ShowDrawer(const std::shared_ptr<IAPStoreProduct>& pack,
                                       std::function<void()> buyAction) {
    if (!pack) return;
    const auto token = Ports::Get<ItemsPort>().DescribeItem(pack->PackGameTokenId);
    // Stays 0 when the product id does not begin with a number, since from_chars leaves its target
    // unchanged on failure.
    std::int32_t id = 0;
    std::from_chars(pack->ProductBackEndId.data(),
                    pack->ProductBackEndId.data() + pack->ProductBackEndId.size(), id);
    _packId = id;
    _buyAction = std::move(buyAction);
    _pack = pack;
    // The pay-with-money button carries the price as its caption, which is why Build gives it an
    // empty one.
    if (ScaleButton* later = _useLaterButton.Get())
        views::SetText(Weak<Text>(views::Caption(later)), pack->Price());
    // The token's title goes into a rich text, so it is escaped to keep its characters from being
    // read as markup. An unknown token gives an empty name.
    const std::string tokenName = token ? Utils::EscapeRichText(token->Title) : std::string();
    if (SceneObject* tile = _itemDisplay.Get()) {
        if (IItemCell* cell = tile->GetComponent<IItemCell>()) {
            cell->SetData(Ports::Get<ItemsPort>().GetItem(pack->PackGameTokenId), true, true, false);
            tile->SetActive(true);
        }
    }
    std::string description = texts::Term("GameTokenPaymentInfo");
    // The 8 is the length of "{AMOUNT}" with its braces. The token's name takes that place; a text
    // without the placeholder is shown as it is.
    if (const std::size_t at = description.find("{AMOUNT}"); at != std::string::npos)
        description.replace(at, 8, tokenName);
    views::SetText(_description, std::move(description));
    // ShowDrawer runs for each purchase but the listeners stay on the buttons, so they are added
    // once; adding them again would run one tap several times.
    if (!wired_) {
        wired_ = true;
        const Weak<UIDrawerUseGameTokens> self(this);
        if (ScaleButton* now = _useNowButton.Get())
            now->onClick.AddPersistentListener([self] {
                if (auto* d = self.Get()) d->UseNow();
            });
        if (ScaleButton* later = _useLaterButton.Get())
            later->onClick.AddPersistentListener([self] {
                if (auto* d = self.Get()) d->UseLater();
            });
        if (Button* close = _closeButton.Get())
            close->onClick.AddPersistentListener([self] {
                if (auto* d = self.Get()) d->CloseDrawer();
            });
    }
    Object().SetActive(true);
}

// Starts the token payment and leaves the drawer on screen, its button loading, until the answer
// comes.
void UIDrawerUseGameTokens::UseNow() {
    if (ScaleButton* now = _useNowButton.Get()) now->ToggleLoadingIndicator(true);
    const Weak<UIDrawerUseGameTokens> self(this);
    // The pack is the drawer's no longer: the payment's answer decides.
    std::shared_ptr<IAPStoreProduct> pack = std::move(_pack);
    StartRoutine(store::PackPurchase::PayWithToken(_packId, [self, pack](bool paid) {
        // Comes before the check on the drawer: a refused payment must free the pack even when the
        // drawer no longer exists.
        if (!paid) store::PackPurchase::Restore(pack);
        if (auto* d = self.Get()) {
            d->Object().SetActive(false);
            if (ScaleButton* now = d->_useNowButton.Get()) now->ToggleLoadingIndicator(false);
        }
    }));
}

// Drops the pack without restoring it, because the purchase goes on through the money action.
void UIDrawerUseGameTokens::UseLater() {
    Object().SetActive(false);
    _pack.reset();
    // Calls a copy, so the running function stays alive if the action leads back to ShowDrawer and
    // _buyAction is replaced.
    if (auto action = _buyAction) action();
}

// May be called at any time, and the window does so on showing and hiding. A drawer already hidden
// restores nothing.
void UIDrawerUseGameTokens::CloseDrawer() {
    // Read before the drawer is hidden, since afterwards it would be false in every case.
    const bool shown = Object().ActiveSelf();
    Object().SetActive(false);
    const std::shared_ptr<IAPStoreProduct> pack = std::move(_pack);
    if (shown && pack) store::PackPurchase::Restore(pack);
}

// Positions count from the panel's centre. The description reaches 400 to the right and the close
// button starts at 470 - 50 = 420, so they do not touch; the two pay buttons, 400 wide at -220 and
// 220, leave a gap of 40.
UIDrawerUseGameTokens* UIDrawerUseGameTokens::Build(SceneObject& parent) {
    using namespace views;
    // A shade over the window that takes the touches meant for what lies under it, and the drawer
    // itself at the bottom.
    SceneObject* root = Stretched("Drawer Use Game Tokens", &parent);
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
    auto* drawer = root->AddComponent<UIDrawerUseGameTokens>();
    SceneObject* panel = MakeRect("Panel", root, {1080, 620}, {});
    AnchorToBottom(*panel, 310);
    panel->AddComponent<Image>()->color = Color{0.12f, 0.1f, 0.08f, 1};
    // From the top: the explanation (clear of the close button in the corner), the token's tile
    // with its name below it, and the two ways of paying.
    Text* description = Label("Description", panel, {800, 110}, {0, 230}, 28);
    description->alignment = Text::Alignment::Center;
    FitCaption(*description);
    drawer->_description = Weak<Text>(description);
    // The tile may be missing, in which case _itemDisplay stays empty and ShowDrawer skips it.
    if (SceneObject* tile = Ports::Get<RewardCellsPort>().BuildItemCell(*panel, "Item Display")) {
        tile->GetComponent<RectTransform>()->anchoredPosition = {0, 60};
        drawer->_itemDisplay = Weak<SceneObject>(tile);
    }
    drawer->_useNowButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Use Now", panel, {400, 110}, {-220, -200}, TermKey{"UseNow"}));
    drawer->_useLaterButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Use Later", panel, {400, 110}, {220, -200}, ""));
    drawer->_closeButton = Weak<Button>(MakeButton("Close", panel, {100, 100}, {470, 250}, "X"));
    root->SetActive(false);
    return drawer;
}

}  // namespace bluegray
