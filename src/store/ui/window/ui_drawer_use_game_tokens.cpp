#include "store/ui/window/ui_drawer_use_game_tokens.hpp"

#include <charconv>
#include <string>
#include <utility>

#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "store/purchase/pack_purchase.hpp"
#include "ui/ports/items_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIDrawerUseGameTokens::Awake() {
    ServiceLocator::Register<UIDrawerUseGameTokens>(this);
}

bool UIDrawerUseGameTokens::Shown() const {
    return Object().ActiveSelf();
}

void UIDrawerUseGameTokens::ShowDrawer(const std::shared_ptr<IAPStoreProduct>& pack,
                                       std::function<void()> buyAction) {
    if (!pack) return;
    const auto token = Ports::Get<ItemsPort>().DescribeItem(pack->PackGameTokenId);
    std::int32_t id = 0;
    std::from_chars(pack->ProductBackEndId.data(),
                    pack->ProductBackEndId.data() + pack->ProductBackEndId.size(), id);
    _packId = id;
    _buyAction = std::move(buyAction);
    if (ScaleButton* later = _useLaterButton.Get())
        views::SetText(Weak<Text>(views::Caption(later)), pack->Price());
    const std::string tokenName = token ? Utils::EscapeRichText(token->Title) : std::string();
    views::SetText(
        _itemDisplay,
        tokenName + " x" + Utils::FormatNumber(static_cast<std::int64_t>(token ? token->Owned : 0)));
    std::string description = texts::Term("GameTokenPaymentInfo");
    if (const std::size_t at = description.find("{AMOUNT}"); at != std::string::npos)
        description.replace(at, 8, tokenName);
    views::SetText(_description, std::move(description));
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

void UIDrawerUseGameTokens::UseNow() {
    if (ScaleButton* now = _useNowButton.Get()) now->ToggleLoadingIndicator(true);
    const Weak<UIDrawerUseGameTokens> self(this);
    StartRoutine(store::PackPurchase::PayWithToken(_packId, [self](bool) {
        if (auto* d = self.Get()) {
            d->Object().SetActive(false);
            if (ScaleButton* now = d->_useNowButton.Get()) now->ToggleLoadingIndicator(false);
        }
    }));
}

void UIDrawerUseGameTokens::UseLater() {
    Object().SetActive(false);
    if (auto action = _buyAction) action();
}

void UIDrawerUseGameTokens::CloseDrawer() {
    Object().SetActive(false);
}

UIDrawerUseGameTokens* UIDrawerUseGameTokens::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = MakeRect("Drawer Use Game Tokens", &parent, {1080, 620}, {0, -650});
    root->AddComponent<Image>()->color = Color{0.12f, 0.1f, 0.08f, 1};
    auto* drawer = root->AddComponent<UIDrawerUseGameTokens>();
    Text* description = Label("Description", root, {900, 150}, {0, 170}, 30);
    description->alignment = Text::Alignment::Center;
    drawer->_description = Weak<Text>(description);
    Text* item = Label("Item", root, {900, 60}, {0, 50}, 30);
    item->alignment = Text::Alignment::Center;
    drawer->_itemDisplay = Weak<Text>(item);
    drawer->_useNowButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Use Now", root, {400, 110}, {-220, -120}, TermKey{"UseNow"}));
    drawer->_useLaterButton =
        Weak<ScaleButton>(MakeButton<ScaleButton>("Use Later", root, {400, 110}, {220, -120}, ""));
    drawer->_closeButton = Weak<Button>(MakeButton("Close", root, {100, 100}, {470, 250}, "X"));
    root->SetActive(false);
    return drawer;
}

}  // namespace bluegray
