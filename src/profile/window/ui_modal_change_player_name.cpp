/*
 * Runs the rename dialog, paid for with a rename item or with gold. On enabling it looks up the
 * item, then fills the fields and shows one of two buttons, for an owned item or for a purchase.
 * Each edit is cleaned, written back to the field and checked, and the outcome sets both buttons.
 * Pressing one checks again and passes the name to the item port; the dialog stays open until
 * UpdateUserName reports success or it is closed. The term of the last broken rule is kept for the
 * error toast.
 */
#include "profile/window/ui_modal_change_player_name.hpp"

#include <cstdint>
#include <string>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/format/number_format.hpp"
#include "foundation/text/rich_text.hpp"
#include "foundation/text/string_helpers.hpp"
#include "items/ports/attribution_port.hpp"
#include "items/ports/item_use_list_port.hpp"
#include "model/items/item.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/window/player_name_rules.hpp"
#include "ui/ports/items_screens.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

std::string CurrentName() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Name : std::string();
}

void TermToast(const std::string& title, const std::string& text) {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term(title), text.empty() ? std::string() : texts::Term(text), "_empty");
}

}  // namespace

// Reads the part fields that Build fills in only after adding the component, so it has to run
// after Build has finished; a part still empty then gets no listener.
void UIModalChangePlayerName::Awake() {
    const Weak<UIModalChangePlayerName> self(this);
    for (const Weak<ScaleButton>& weak : {_useButton, _getAndUseButton}) {
        if (ScaleButton* button = weak.Get()) {
            // Both buttons share the same two actions; whether an owned item or gold pays is
            // decided in OnUseItem by _userHasItem, not by the button pressed.
            button->SetButtonActions(
                [self] {
                    if (UIModalChangePlayerName* modal = self.Get()) modal->OnUseItem();
                },
                [self] {
                    if (UIModalChangePlayerName* modal = self.Get()) modal->ShowUseItemError();
                });
        }
    }
    if (InputField* input = _inputField.Get()) {
        const auto changed = [self](const std::string& text) {
            if (UIModalChangePlayerName* modal = self.Get()) modal->UpdateCharsLeftLabel(text);
        };
        input->onValueChanged.AddListener(changed);
        input->onEndEdit.AddListener(changed);
    }
    if (Button* close = _closeButton.Get()) {
        close->onClick.AddListener([self] {
            if (UIModalChangePlayerName* modal = self.Get()) modal->Close();
        });
    }
}

void UIModalChangePlayerName::OnEnable() {
    _errorString.clear();
    const Weak<UIModalChangePlayerName> self(this);
    updateUserName_ = GameManager::UpdateUserName.Subscribe([self](bool ok) {
        if (UIModalChangePlayerName* modal = self.Get()) modal->OnUpdateUserName(ok);
    });
    // The lookup comes before Set, which reads _item and _userHasItem, and is repeated on each
    // enable because the player's items may have changed in between.
    GetChangeNameItem();
    Set();
}

void UIModalChangePlayerName::OnDisable() {
    updateUserName_ = {};
}

void UIModalChangePlayerName::GetChangeNameItem() {
    const ItemUseListPort& items = Ports::Get<ItemUseListPort>();
    // The call with false finds an item the player owns; only when there is none does the call
    // with true look for one to buy. _item can still be null after both.
    _item = items.ChangeNameItem(false);
    _userHasItem = _item != nullptr;
    if (!_userHasItem) _item = items.ChangeNameItem(true);
}

void UIModalChangePlayerName::Set() {
    const std::string name = CurrentName();
    // Escaped for display only: the field below gets the raw name, which the rules compare with
    // the current one.
    views::SetText(_currentName, Utils::EscapeRichText(name));
    if (InputField* input = _inputField.Get()) {
        input->characterLimit = static_cast<int>(profile::kNameMaxLength);
        input->SetTextWithoutNotify(name);
    }
    // The text was set without notifying, so the check is run by hand. An unchanged name is
    // refused, so the buttons start in that state.
    UpdateCharsLeftLabel(name);
    views::Show(_useButton, _userHasItem);
    views::Show(_getAndUseButton, !_userHasItem);
    const std::string cost = Utils::FormatNumber(static_cast<std::int64_t>(_item ? _item->GoldCost : 0));
    if (_userHasItem) {
        views::SetText(_descriptionText, texts::Term("ChangePlayerNameUseItemInfo"));
    } else {
        std::string text = Utils::ReplaceAll(texts::Term("ChangePlayerNameItemMissing"), "{AMOUNT}", "1");
        views::SetText(_descriptionText, Utils::ReplaceAll(text, "{GOLD_COST}", cost));
    }
    views::SetText(_goldPrice, cost);
}

void UIModalChangePlayerName::UpdateCharsLeftLabel(const std::string& typed) {
    // What the keyboard let through, without control characters, is what the rules and the
    // request see.
    const std::string text = profile::StripControlCharacters(typed);
    // Written back before IsNameOk, which reads the field and not `text`, and without notifying,
    // or this listener would call itself. Pasting "Bob", a tab and "by" leaves "Bobby" and "5/12".
    if (InputField* input = _inputField.Get(); input != nullptr && text != input->text())
        input->SetTextWithoutNotify(text);
    views::SetText(_lengthText, profile::NameLengthLabel(text));
    const bool ok = IsNameOk();
    for (const Weak<ScaleButton>& weak : {_useButton, _getAndUseButton}) {
        if (ScaleButton* button = weak.Get()) button->SetState(ok, false);
    }
}

bool UIModalChangePlayerName::IsNameOk() {
    const InputField* input = _inputField.Get();
    // Besides answering, this stores the broken rule's term for ShowUseItemError, or clears it. A
    // missing field counts as an empty name and is refused.
    _errorString = profile::NameError(input != nullptr ? input->text() : std::string(), CurrentName());
    return _errorString.empty();
}

void UIModalChangePlayerName::ShowUseItemError() {
    TermToast("Error", _errorString);
}

void UIModalChangePlayerName::OnUseItem() {
    const InputField* input = _inputField.Get();
    // Checked again because the player's current name may have changed since the last edit; the
    // call also refreshes the term the toast shows.
    if (input == nullptr || !IsNameOk()) {
        ShowUseItemError();
        return;
    }
    ItemUseListPort& items = Ports::Get<ItemUseListPort>();
    // An owned item is used first, whatever the gold. Otherwise gold equal to the cost is enough:
    // at a cost of 500, 500 buys and 499 opens the store popup, as does having no item at all.
    if (_userHasItem) {
        items.UseChangeNameItem(_item, input->text(), false);
    } else if (_item && static_cast<std::int64_t>(Game::Instance().m_GoldAmount) >= _item->GoldCost) {
        items.UseChangeNameItem(_item, input->text(), true);
    } else {
        UIWindowGeneralPopup::ShowGoToStore();
    }
    Ports::Get<AttributionPort>().TrackEvent("changeName");
}

void UIModalChangePlayerName::OnUpdateUserName(bool ok) {
    if (ok) {
        // Success hides the dialog alone, while Close may also hide the screen; a refusal leaves
        // it open with the typed name for another try.
        Object().SetActive(false);
        TermToast("ConfirmationGetItemTitle", "ChangeNameSuccessMessage");
    } else {
        TermToast("Error", "ChangeNameErrorMessage");
    }
}

void UIModalChangePlayerName::Close() {
    // Opened from the inventory's rename item, the profile window closes with the dialog.
    if (ScreenManager* screens = ScreenManager::Find()) {
        const auto& listed = screens->Screens();
        const auto inventory = listed.find(items_screens::Inventory);
        // Being listed is not enough: the entry's weak reference may be empty or its window
        // inactive, and then only the dialog is hidden.
        if (inventory != listed.end() && inventory->second.Get() != nullptr &&
            inventory->second.Get()->Object().ActiveInHierarchy())
            screens->Hide();
    }
    Object().SetActive(false);
}

SceneObject* UIModalChangePlayerName::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("PlayerName", &parent);
    root->SetActive(false);
    // The shade takes the touches meant for the window beneath.
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* body = MakeRect("Body", root, {1000, 900}, {0, 0});
    body->AddComponent<Image>()->spriteName = "popup_background";
    auto* modal = root->AddComponent<UIModalChangePlayerName>();
    Text* title = Label("Title", body, {760, 80}, {0, 380}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "ChangePlayerName");
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {430, 380}, "X"));
    Localize(Label("Current Label", body, {400, 50}, {-220, 270}, 28), "CurrentName");
    modal->_currentName = Weak<Text>(Label("Current Name", body, {440, 50}, {220, 270}, 28));

    SceneObject* inputObject = MakeRect("Input", body, {800, 100}, {0, 150});
    // A light field, so the typed name reads over the dialog's dark shade.
    inputObject->AddComponent<Image>()->color = Color{0.93f, 0.9f, 0.82f, 1.0f};
    modal->_inputField = Weak<InputField>(inputObject->AddComponent<InputField>());
    modal->_lengthText = Weak<Text>(Label("Length", body, {200, 50}, {340, 70}, 26));

    Text* description = Label("Description", body, {880, 160}, {0, -60}, 28);
    // The label shows one of two terms of differing length, so the size may shrink from 28 down to
    // 18 to fit the text.
    description->enableAutoSizing = true;
    description->fontSizeMin = 18;
    description->fontSizeMax = 28;
    modal->_descriptionText = Weak<Text>(description);

    modal->_useButton = Weak<ScaleButton>(
        MakeButton<ScaleButton>("Use", body, {360, 110}, {0, -320}, TermKey{"ChangeNameUseItem"}, 30));
    // It has the same place as the use button, since Set shows only one of them at a time; the
    // icon and the price stand in for its caption.
    auto* buy = MakeButton<ScaleButton>("Get And Use", body, {360, 110}, {0, -320}, "", 30);
    Caption(buy)->Object().SetActive(false);
    modal->_getAndUseButton = Weak<ScaleButton>(buy);
    Picture("Gold Icon", &buy->Object(), {60, 60}, {-100, 0}, "gold_icon");
    modal->_goldPrice = Weak<Text>(Label("Price", &buy->Object(), {200, 60}, {40, 0}, 30));
    return root;
}

}  // namespace bluegray
