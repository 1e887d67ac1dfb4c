/*
 * Runs the button above the prize list that sells an event's pass. The details panel's hook finds
 * or builds the button, activates it and calls Set, which stores the event and wires the click to
 * the gold purchase or to the store-pack modal. A click only starts a purchase; the button hides
 * later, when the unlock signal names the stored event and that event holds its pass. Showing and
 * hiding must go together with ReserveTop, or the prize list would not match the space the button
 * takes.
 */
#include "events/variants/pass/ui/ui_unlock_event.hpp"

#include <string>

#include "core/game/domain_module.hpp"
#include "core/game/game_manager_events.hpp"
#include "events/ui/ui_event_details.hpp"
#include "events/variants/pass/event_pass_purchase.hpp"
#include "events/variants/pass/ui/ui_modal_purchase_battle_pass.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/interface_utils.hpp"
#include "model/state/game.hpp"
#include "model/state/game_event.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/widget_tweens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

using Theme = EventTheme;

// A theme without a case gets the last text, for which Set passes the Easter keys, so a new theme
// shows Easter wording until it is added here.
const char* UnlockThemed(Theme theme, const char* thanksGiving, const char* stPatrick, const char* gettysburg,
                         const char* other) {
    switch (theme) {
        case Theme::ThanksGiving:
            return thanksGiving;
        case Theme::stPatrick:
            return stPatrick;
        case Theme::gettysburg:
            return gettysburg;
        default:
            return other;
    }
}

// The platform store's price of the event pass's pack, or "not active" while the store sells none.
std::string PassPackPrice(const std::string& packId) {
    // Entries can be null, and a product whose price is still empty is passed over, so it ends in
    // the not-active text and not in a blank label.
    for (const auto& product : Game::Instance().m_InAppPurchaseStoreItems)
        if (product && product->ProductBackEndId == packId && !product->price.empty()) return product->price;
    return texts::Term("NotActive");
}

}  // namespace

void UIUnlockEvent::Awake() {
    ServiceLocator::Register<UIUnlockEvent>(this);
}

void UIUnlockEvent::OnDestroy() {
    // The registration is removed only while it is still this object's, so destroying one button
    // leaves another's registration in place.
    if (ServiceLocator::Has<UIUnlockEvent>() && ServiceLocator::Get<UIUnlockEvent>() == this)
        ServiceLocator::Unregister<UIUnlockEvent>();
}

void UIUnlockEvent::OnEnable() {
    Weak<UIUnlockEvent> self(this);
    // The weak reference makes a signal that comes after the component's end do nothing.
    _unlocked = GameManagerEvents::OnUnlockEventPass.Subscribe([self](std::int32_t eventId) {
        if (UIUnlockEvent* unlock = self.Get()) unlock->OnUnlockPremiumPrizes(eventId);
    });
}

void UIUnlockEvent::OnDisable() {
    // Giving up the handle ends the subscription from OnEnable, so a hidden button does not react
    // to unlocks and one shown again does not react twice.
    _unlocked = {};
}

void UIUnlockEvent::Set(std::shared_ptr<GameEvent> gameEvent) {
    Button* button = _unlockButton.Get();
    // The hook calls Set on the same button at each show, so the earlier listeners must go first,
    // or one click would start several purchases. This comes before the null check, so a button
    // without an event does nothing when clicked.
    if (button != nullptr) button->onClick.RemoveAllListeners();
    _gameEvent = std::move(gameEvent);
    if (!_gameEvent) return;
    if (!_gameEvent->HasEventPass) AnimateUnlockButton();
    const Theme theme = _gameEvent->EventTheme;
    views::SetText(_titleLabel, texts::Term(UnlockThemed(
                                    theme, "GrindThanksGivingUnlockTitle", "GrindstPatrickUnlockTitle",
                                    "GrindGettysburgUnlockTitle", "GrindEasterUnlockTitle")));
    // An event of neither type gets no listener, keeps the previous description and shows neither
    // currency icon.
    const bool grind = _gameEvent->Type == "grind";
    const bool battlePass = _gameEvent->Type == "battlePass";
    Weak<UIUnlockEvent> self(this);
    if (grind) {
        if (button != nullptr)
            button->onClick.AddListener([self] {
                if (UIUnlockEvent* unlock = self.Get()) unlock->UnlockPremiumPrizes();
            });
        views::SetText(_descriptionLabel,
                       texts::Term(UnlockThemed(
                           theme, "GrindThanksGivingUnlockDescription", "GrindstPatrickUnlockDescription",
                           "GrindGettysburgUnlockDescription", "GrindEasterUnlockDescription")));
    } else if (battlePass) {
        if (button != nullptr)
            button->onClick.AddListener([self] {
                if (UIUnlockEvent* unlock = self.Get()) unlock->ShowBattlePassModal();
            });
        views::SetText(_descriptionLabel, texts::Term("BattlePassUnlockMainDescription"));
    }
    views::Show(_buttonTypeGold, grind);
    views::Show(_buttonTypeMoney, battlePass);
    // A gold pass costs its gold; an event pass is a store pack, whose price is the platform's.
    views::SetText(_priceLabel,
                   battlePass ? PassPackPrice(_gameEvent->BattlePassPackId)
                              : Utils::FormatNumber(static_cast<std::int64_t>(_gameEvent->EventPassCost)));
}

void UIUnlockEvent::AnimateUnlockButton() {
    // Set and the bounce hook can both call this while a bounce still runs; two sequences would
    // then work on the same scale.
    if (seq) seq->Kill();
    Button* button = _unlockButton.Get();
    auto* rect = button != nullptr ? button->Object().GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr) return;
    // A killed punch can stop at an in-between scale, and the next one would start from there.
    rect->localScale = {1, 1, 1};
    Weak<RectTransform> weak(rect);
    seq = MakeSequence();
    seq->AppendInterval(0.5f);
    auto punch = PunchScale(*rect, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1);
    punch->SetEase(Ease::OutCirc);
    seq->Append(punch);
    // The rectangle may be destroyed while the sequence runs, hence the weak reference; if it is
    // still there, its scale ends at exactly 1.
    seq->OnComplete([weak] {
        if (RectTransform* shown = weak.Get()) shown->localScale = {1, 1, 1};
    });
}

void UIUnlockEvent::UnlockPremiumPrizes() {
    // The pass may have been unlocked between the show and the click; such a click is dropped
    // before any gold is spent.
    if (!_gameEvent || _gameEvent->HasEventPass) return;
    const std::int64_t price = _gameEvent->EventPassCost;
    // The id is copied because the question below may be answered later, when this button shows
    // another event or no longer exists.
    const std::int32_t eventId = _gameEvent->Id;
    // The decision uses the gold held at the click, not at the time the button was shown.
    switch (event_pass::DecidePassPurchase(price, Game::Instance().m_GoldAmount)) {
        case event_pass::PassPurchase::GoToStore:
            UIWindowGeneralPopup::ShowGoToStore();
            return;
        case event_pass::PassPurchase::BuyNow:
            event_pass::BuyEventSeasonPass(eventId);
            return;
        case event_pass::PassPurchase::AskFirst:
            // The question closes itself after either answer.
            UIWindowGeneralPopup::ShowGeneral([eventId] { event_pass::BuyEventSeasonPass(eventId); }, [] {},
                                              texts::Term("Notice"),
                                              texts::Term("GoldSpendConfirmationPopupText"));
            return;
    }
}

void UIUnlockEvent::ShowBattlePassModal() {
    if (!_gameEvent) return;
    ScreenManager* screens = ScreenManager::Find();
    // A missing manager, a screen that cannot be shown or one without the modal component each end
    // the click without effect.
    BaseScreen* shown = screens != nullptr ? screens->Show(UIModalPurchaseBattlePass::kScreenName) : nullptr;
    auto* modal = shown != nullptr ? shown->Object().GetComponent<UIModalPurchaseBattlePass>() : nullptr;
    if (modal == nullptr) return;
    const UIEventDetails* details = _details.Get();
    // Without the details panel the modal still gets the pack id, but an empty reward list.
    modal->Setup(details != nullptr ? details->GetHighestRewards() : std::vector<ItemModel>{},
                 _gameEvent->BattlePassPackId);
}

// The signal carries the id of whichever event was unlocked: with event 7 stored, a signal for 8
// leaves this button as it is.
void UIUnlockEvent::OnUnlockPremiumPrizes(std::int32_t eventId) {
    if (!_gameEvent || _gameEvent->Id != eventId) return;
    // Visibility follows the event's own flag, not the signal, so HasEventPass must already be
    // updated when the signal arrives; otherwise the button stays.
    Object().SetActive(!_gameEvent->HasEventPass);
    // This reads the active state just set above: 130 is reserved while the button stays, 0 once
    // it is hidden.
    if (UIEventDetails* details = _details.Get()) details->ReserveTop(Object().ActiveSelf() ? kHeight : 0);
}

// Returns a button that has no event yet, so Set must follow. The root is 130 - 10 = 120 high and
// placed at y = 310 - 65 = 245.
UIUnlockEvent* UIUnlockEvent::Build(UIEventDetails& panel) {
    using namespace views;
    // Over the top of the prize list (the list's top moves down by the button's height).
    SceneObject* root =
        MakeRect("Unlock Event", &panel.Object(), {1000, kHeight - 10}, {0, 310 - kHeight / 2});
    // The root stays inactive while its parts are added, so that the component is enabled only
    // after its fields are filled.
    root->SetActive(false);
    auto* unlock = root->AddComponent<UIUnlockEvent>();
    unlock->_details = Weak<UIEventDetails>(&panel);
    root->AddComponent<Image>()->color = Utils::HexToColor("2A241B");
    unlock->_titleLabel =
        Weak<Text>(Label("Title", root, {660, 40}, {-160, 30}, 26, Utils::HexToColor("FFCE54")));
    Text* description = Label("Description", root, {660, 56}, {-160, -22}, 20);
    // Longer translations shrink from size 20 down to 10 to fit the 660 by 56 box.
    description->enableAutoSizing = true;
    description->fontSizeMin = 10;
    description->fontSizeMax = 20;
    unlock->_descriptionLabel = Weak<Text>(description);
    Button* button = MakeButton("Unlock Button", root, {280, 90}, {340, 0}, "");
    unlock->_unlockButton = Weak<Button>(button);
    // Both currency icons share one place on the button; Set shows at most one of them.
    Image* gold = Picture("Gold", &button->Object(), {40, 40}, {-100, 0}, "icon_gold");
    unlock->_buttonTypeGold = Weak<SceneObject>(&gold->Object());
    Image* money = Picture("Money", &button->Object(), {40, 40}, {-100, 0}, "icon_money");
    unlock->_buttonTypeMoney = Weak<SceneObject>(&money->Object());
    // The button's own caption serves as the price. Measured from the button's centre, the icon
    // ends at -100 + 20 = -80 and the caption starts at 25 - 100 = -75, so they do not overlap.
    if (Text* caption = Caption(button)) {
        caption->GetComponent<RectTransform>()->anchoredPosition = {25, 0};
        caption->GetComponent<RectTransform>()->sizeDelta = {200, 80};
        unlock->_priceLabel = Weak<Text>(caption);
    }
    root->SetActive(true);
    return unlock;
}

void UIUnlockEvent::InstallHooks(DomainContext& context) {
    context.SetHook(UIEventDetails::KindHooks, UIEventDetails::KindPanel::Unlock,
                    [](const UIEventDetails::KindCall& call) {
                        UIUnlockEvent* unlock = nullptr;
                        // A button built at an earlier show is found among the panel's children
                        // and used again, so repeated shows do not stack buttons.
                        for (SceneObject* child : call.panel.Object().Children())
                            if ((unlock = child->GetComponent<UIUnlockEvent>()) != nullptr) break;
                        if (!call.show) {
                            // The space is given back only if this button was holding it; a hide
                            // call without a visible button leaves the panel's reserve untouched.
                            if (unlock != nullptr && unlock->Object().ActiveSelf()) {
                                unlock->Object().SetActive(false);
                                call.panel.ReserveTop(0);
                            }
                            return;
                        }
                        if (unlock == nullptr) unlock = Build(call.panel);
                        // A reused button may have been hidden by an unlock or a hide call, so it
                        // is activated again here.
                        unlock->Object().SetActive(true);
                        unlock->Set(call.event);
                        call.panel.ReserveTop(kHeight);
                    });
    // This hook is given no panel, so it reaches the button through the service locator and does
    // nothing before one is registered.
    context.SetHook(UIEventDetails::AnimateUnlock, [] {
        if (ServiceLocator::Has<UIUnlockEvent>()) ServiceLocator::Get<UIUnlockEvent>()->AnimateUnlockButton();
    });
}

}  // namespace bluegray
