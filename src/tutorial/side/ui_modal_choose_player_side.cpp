/*
 * Shows the side the player can change to and pays for the change with an item, owned or bought on
 * the spot. SetSide derives the whole view from the player's side and the item catalogue, and runs
 * after building, on each showing and on each side refresh. The buttons lead to one of three ways:
 * a plain side request for a player without a side, the use of an owned item, or buy-and-use. The
 * last two share the awaitingSideChange_ flag, which blocks a second spending until the side
 * refresh or the next showing clears it.
 */
#include "tutorial/side/ui_modal_choose_player_side.hpp"

#include <functional>
#include <utility>

#include "core/game/game_manager.hpp"
#include "core/game/game_manager_events.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "items/ports/items_windows.hpp"
#include "model/items/item.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "tutorial/side/player_side_choice.hpp"
#include "tutorial/side/ui_modal_choose_player_side_fullscreen.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widget_layer/ui_window.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tutorial {
namespace {

void ListenChangeSide(const Weak<Button>& button, std::function<void()> action) {
    if (Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

PlayerSide CurrentSide() {
    const Game& game = Game::Instance();
    return game.m_User ? game.m_User->PlayerSide : PlayerSide::None;
}

void ChangeSideToast(const std::string& title, const std::string& text, const std::string& icon) {
    if (UINotification* toasts = UINotification::Instance()) toasts->Show(title, text, icon);
}

}  // namespace

void UIModalChoosePlayerSide::Awake() {
    SimpleTweenScreen::Awake();
    ServiceLocator::Register<UIModalChoosePlayerSide>(this);
    // The event can outlive the modal, so its handler holds a weak reference and does nothing once
    // the modal is gone.
    const Weak<UIModalChoosePlayerSide> self(this);
    sideChanged_ = GameManagerEvents::OnRefreshPlayerSide.Subscribe([self] {
        if (UIModalChoosePlayerSide* live = self.Get()) live->SetPlayerFortFlag();
    });
    ListenChangeSide(_changeNorthSideButton, [this] { OnSideButton(1); });
    ListenChangeSide(_changeSouthSideButton, [this] { OnSideButton(2); });
    ListenChangeSide(_getAndUseButton, [this] { GetAndUse(); });
    ListenChangeSide(_closeButton, [this] {
        if (ScreenManager* screens = screenManager.Get()) screens->Hide();
    });
}

void UIModalChoosePlayerSide::OnDestroy() {
    // Unregisters only itself: if another instance has registered since, that one stays reachable
    // through the locator.
    if (ServiceLocator::Has<UIModalChoosePlayerSide>() &&
        ServiceLocator::Get<UIModalChoosePlayerSide>() == this)
        ServiceLocator::Unregister<UIModalChoosePlayerSide>();
    sideChanged_ = {};
    SimpleTweenScreen::OnDestroy();
}

void UIModalChoosePlayerSide::OnEnable() {
    SimpleTweenScreen::OnEnable();
    // Shown again, the modal takes a new try: a use that failed before leaves no button dead.
    awaitingSideChange_ = false;
    SetSide();
}

// Owning an item decides between a side button and the purchase button, the side decides which
// side button, so at most one of the three shows. A South player with an item sees the north
// picture and the north button; without one, the north picture and the purchase button.
void UIModalChoosePlayerSide::SetSide() {
    const PlayerSide side = CurrentSide();
    const bool owned = CheckAvailableChangeSideItems();
    views::SetText(_title, texts::Term(side == PlayerSide::North ? "ChangeSideConfederacyTitle"
                                                                 : "ChangeSideUnionTitle"));
    views::Show(_northSideImageBackground, side == PlayerSide::South);
    views::Show(_southSideImageBackground, side == PlayerSide::North);
    views::Show(_changeNorthSideButton, side == PlayerSide::South && owned);
    views::Show(_changeSouthSideButton, side == PlayerSide::North && owned);
    views::Show(_getAndUseButton, !owned);
    const std::shared_ptr<Item> offer = StoreOffer();
    // A negative cost is shown as 0, since the cast to unsigned would otherwise turn it into a
    // huge price.
    views::SetText(
        _getAndUseLabel,
        offer ? Utils::FormatNumber(static_cast<std::uint64_t>(offer->GoldCost > 0 ? offer->GoldCost : 0))
              : std::string("-"));
    if (Text* text = _changeSideItemText.Get()) {
        text->text = texts::Term(owned ? "ChangePlayerSideUseItemInfo" : "ChooseSideGetUse");
        // Colour channels run from 0 to 1: white at about 0.89 opacity when an item is owned, else
        // red with green and blue at about 0.45.
        text->color = owned ? Color{1, 1, 1, 226.f / 255.f} : Color{1, 116.f / 255.f, 116.f / 255.f, 1};
    }
}

bool UIModalChoosePlayerSide::CheckAvailableChangeSideItems() const {
    return OwnedItem() != nullptr;
}

std::shared_ptr<Item> UIModalChoosePlayerSide::OwnedItem() const {
    // The first entry with a positive amount wins; null entries and used-up stacks are passed
    // over, so a listed item with amount 0 does not count as owned.
    for (const auto& item : Ports::Get<ItemCataloguePort>().GetMyItems(kItemCategory, false)) {
        if (item && item->Amount > 0) return item;
    }
    return nullptr;
}

std::shared_ptr<Item> UIModalChoosePlayerSide::StoreOffer() {
    return Ports::Get<ItemCataloguePort>().GetItem(kStoreItemId);
}

void UIModalChoosePlayerSide::SetPlayerSideNorth() {
    OnSideButton(1);
}
void UIModalChoosePlayerSide::SetPlayerSideSouth() {
    OnSideButton(2);
}

void UIModalChoosePlayerSide::OnSideButton(std::int32_t side) {
    // Once the player has a side, the number is not used: the item use carries no side, and the
    // view offers only the button of the opposite one.
    if (CurrentSide() != PlayerSide::None) {
        HandleUseItem();
        return;
    }
    // The reply can come after the modal is destroyed, hence the weak reference. A tap while
    // another choice is pending is refused inside SetPlayerSide and never reaches this callback.
    const Weak<UIModalChoosePlayerSide> self(this);
    PlayerSideChoice::SetPlayerSide(side, [self](bool success) {
        if (UIModalChoosePlayerSide* live = self.Get()) live->OnSetPlayerSide(success);
    });
}

void UIModalChoosePlayerSide::HandleUseItem() {
    const std::shared_ptr<Item> item = OwnedItem();
    // The item is looked up again at the tap, as the view may have been drawn before the last one
    // was spent; with none left the gold shop opens on the store offer instead.
    if (!item) {
        ShowBuyItem();
        return;
    }
    if (awaitingSideChange_) return;  // one use per showing: a second tap spends no second item
    // Set before the use goes out, so a call that comes back here during it is already stopped.
    awaitingSideChange_ = true;
    Ports::Get<ItemUseListPort>().UseItem(item, 1, JsonObject{});
    UIWindow::ShowClean(nullptr, true, true);
    if (ScreenManager* screens = screenManager.Get()) screens->HideAll();
    // The confirmation does not wait for the server: the side follows with its push.
    ShowConfirmation();
}

void UIModalChoosePlayerSide::ShowBuyItem() {
    UIWindow::ShowClean(nullptr, true, true);
    items_windows::OpenInventoryWindow(StoreOffer(), InventoryWindowType::GoldShop);
}

void UIModalChoosePlayerSide::GetAndUse() {
    const std::shared_ptr<Item> offer = StoreOffer();
    if (!offer || awaitingSideChange_) return;
    // The test is strict: with a cost of 500, 499 gold leads to the store popup and 500 goes on to
    // the purchase. The flag is still unset on the popup's path, so the player can try again after
    // getting gold.
    if (Game::Instance().GoldAmount() <
        static_cast<std::uint32_t>(offer->GoldCost > 0 ? offer->GoldCost : 0)) {
        UIWindowGeneralPopup::ShowGoToStore();
        return;
    }
    awaitingSideChange_ = true;
    Ports::Get<ItemUseListPort>().BuyAndUseItem(offer, 1, {});
    if (ScreenManager* screens = screenManager.Get()) screens->HideAll();
    ShowConfirmation();
}

// The reply to a first choice only; item uses do not come through here. A refusal stores nothing,
// so the player can choose again.
void UIModalChoosePlayerSide::OnSetPlayerSide(bool success) {
    if (!success) {
        ChangeSideToast(texts::Term("Error"), texts::Term("ActionNotCompleted"), "error_icon");
        return;
    }
    Settings& settings = Settings::Instance();
    // The key belongs to the full-screen selector, so a side chosen here is recorded under the
    // same setting, as the text "true".
    settings.SetString(UIModalChoosePlayerSideFullscreen::kDisplayedSetting, "true");
    settings.TrySave();
    const std::string title = texts::Term("ChangePlayerSideConfirmationTitle");
    ChangeSideToast(title, title, "advisor_circle");
}

void UIModalChoosePlayerSide::ShowConfirmation() {
    ChangeSideToast(texts::Term("ChangePlayerSideConfirmationTitle"),
                    texts::Term("ChangePlayerSideConfirmationDescription"), "check");
}

void UIModalChoosePlayerSide::SetPlayerFortFlag() {
    // On the kingdom map the own city's tile takes the new side's flag at once.
    const GameManager* controller = GameManager::Instance();
    const auto& user = Game::Instance().m_User;
    // The flag is touched only with a controller present, the city view inactive and a user
    // loaded. The two steps after it run in every case, as they unlock the next use and redraw the
    // view for the new side.
    if (controller != nullptr && !controller->IsCityViewActive() && user)
        Ports::Get<MapPort>().SetPlayerSideFlag(static_cast<int>(user->PlayerSide));
    awaitingSideChange_ = false;
    SetSide();
}

// Creates the widgets under the popup frame's body and stores weak references to them in the
// modal's fields, through which the other methods reach them. Returns the modal's own object, not
// the body.
SceneObject* UIModalChoosePlayerSide::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* body = nullptr;
    auto* modal = BuildPopupFrame<UIModalChoosePlayerSide>(parent, body, {960, 1200});

    Text* title = Label("Title", body, {760, 90}, {0, 520}, 44);
    title->alignment = Text::Alignment::Center;
    modal->_title = Weak<Text>(title);
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {410, 520}, "X"));

    modal->_northSideImageBackground = Weak<SceneObject>(
        &Picture("North Background", body, {800, 560}, {0, 140}, "change_side_north")->Object());
    modal->_southSideImageBackground = Weak<SceneObject>(
        &Picture("South Background", body, {800, 560}, {0, 140}, "change_side_south")->Object());

    Text* itemText = Label("Item Text", body, {840, 140}, {0, -230}, 32);
    itemText->alignment = Text::Alignment::Center;
    itemText->enableAutoSizing = true;
    itemText->fontSizeMin = 20;
    itemText->fontSizeMax = 32;
    modal->_changeSideItemText = Weak<Text>(itemText);

    // This button and the next two share one place and size, which works because SetSide shows no
    // more than one of them at a time.
    modal->_changeNorthSideButton = Weak<Button>(
        MakeButton<ScaleButton>("Change North", body, {520, 130}, {0, -450}, TermKey{"ChangeSideToNorth"}));
    modal->_changeSouthSideButton = Weak<Button>(
        MakeButton<ScaleButton>("Change South", body, {520, 130}, {0, -450}, TermKey{"ChangeSideToSouth"}));
    auto* getAndUse = MakeButton<ScaleButton>("Get And Use", body, {520, 130}, {0, -450}, std::string());
    if (Text* caption = Caption(getAndUse)) {
        modal->_getAndUseLabel = Weak<Text>(caption);
        caption->text = "-";
    }
    // The icon lies over the button, so it is kept from taking the touches meant for it.
    Picture("Gold", &getAndUse->Object(), {60, 60}, {-200, 0}, "gold_icon")->raycastTarget = false;
    modal->_getAndUseButton = Weak<Button>(getAndUse);
    // Comes last because it fills in texts and visibility through the fields assigned above.
    modal->SetSide();
    return &modal->Object();
}

}  // namespace bluegray::tutorial
