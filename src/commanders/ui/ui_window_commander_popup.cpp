/*
 * Shows commanders as a grid of buttons and reports the choice, in one of two modes. Setup is for
 * a single castle leader: a button's event goes to OnItemSelected, which stores the choice, moves
 * the mark and raises onItemSelected. SetupLineUp allows several at once and reports each change
 * with its on or off state. Both modes clear the grid, add and subscribe the buttons, then place
 * them. Buttons(), Ids() and SelectedCommanderIndex share one order, so an index from one is valid
 * in the others. Hiding drops buttons and subscriptions, so the popup must be set up again for the
 * next opening.
 */
#include "commanders/ui/ui_window_commander_popup.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_picker_order.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widgets/popup_frame.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

// Returns false when there is no screen manager, and onSelected is then dropped uncalled. True
// means the popup was asked for, not that a commander was chosen.
bool OpenCastleLeaderPicker(std::uint32_t selectedId, std::function<void(std::uint32_t)> onSelected) {
    if (ScreenManager::Find() == nullptr) return false;
    auto chosen = std::make_shared<std::function<void(std::uint32_t)>>(std::move(onSelected));
    screen_opener::Open<UIWindowCommanderPopup>(UIWindowCommanderPopup::kScreenName, false,
                                                screen_opener::StepText("Setup", true, selectedId),
                                                [selectedId, chosen](UIWindowCommanderPopup& popup) {
                                                    popup.SubscribeChoice(*chosen);
                                                    // Has to precede Setup, which reads
                                                    // SelectedCommanderId to find the starting position.
                                                    popup.SelectedCommanderId = selectedId;
                                                    popup.Setup(true, selectedId);
                                                });
    return true;
}

// Skips handles whose button is gone, so the result can be shorter than the stored list; take
// indexes from this result, not from _instantiatedCommandersList.
std::vector<CommanderPopupButton*> UIWindowCommanderPopup::Buttons() const {
    std::vector<CommanderPopupButton*> buttons;
    for (const auto& weak : _instantiatedCommandersList) {
        if (CommanderPopupButton* button = weak.Get()) buttons.push_back(button);
    }
    return buttons;
}

// A button without a commander yields 0 instead of being left out, which keeps each id at the same
// position as its button.
std::vector<std::uint32_t> UIWindowCommanderPopup::Ids() const {
    std::vector<std::uint32_t> ids;
    for (CommanderPopupButton* button : Buttons())
        ids.push_back(button->AttachedCommander ? button->AttachedCommander->CommanderID : 0);
    return ids;
}

// Reads the visible mark and not IsSelected, so it tells what the player sees.
std::vector<std::uint32_t> UIWindowCommanderPopup::MarkedIds() const {
    std::vector<std::uint32_t> marked;
    for (CommanderPopupButton* button : Buttons()) {
        const SceneObject* mark = button->selectedCommanderContainer.Get();
        if (mark != nullptr && mark->ActiveSelf() && button->AttachedCommander)
            marked.push_back(button->AttachedCommander->CommanderID);
    }
    return marked;
}

// Clearing first keeps at most one outside listener, so reopening does not report a choice twice.
// An empty function just removes the old one.
void UIWindowCommanderPopup::SubscribeChoice(std::function<void(std::uint32_t)> onSelected) {
    choice_.list.clear();
    if (onSelected) choice_.list.push_back(onItemSelected.Subscribe(std::move(onSelected)));
}

// The button subscriptions are dropped before the buttons are destroyed. The outside listener in
// choice_ stays, because Setup calls this after SubscribeChoice.
void UIWindowCommanderPopup::Clear() {
    _instantiatedCommandersList.clear();
    buttonEvents_.list.clear();
    ScrollRect* scroll = commandersScrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    for (SceneObject* child : content->Object().Children()) Destroy(child);
}

// Gives null when there is no content to build into or no commander, and both setup loops skip
// that entry. The button is only created and recorded here; the caller subscribes, fills and later
// places it.
CommanderPopupButton* UIWindowCommanderPopup::AddButton(const std::shared_ptr<Commander>& commander) {
    ScrollRect* scroll = commandersScrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr || !commander) return nullptr;
    CommanderPopupButton* button = CommanderPopupButton::Build(content->Object(), kButtonSize);
    button->Object().SetName("Commander " + std::to_string(commander->CommanderID));
    _instantiatedCommandersList.emplace_back(button);
    return button;
}

// A grid of kPerRow buttons a row, from the top left, in display order.
void UIWindowCommanderPopup::PlaceButtons() {
    ScrollRect* scroll = commandersScrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    const auto buttons = Buttons();
    // Rounds up, so a part-filled last row still gets its height: if kPerRow were 4, 9 buttons
    // would give (9 + 3) / 4 = 3 rows, and no buttons give 0.
    const auto rows = static_cast<float>((buttons.size() + kPerRow - 1) / kPerRow);
    content->sizeDelta = {content->sizeDelta.x, kButtonStep * rows};
    // Centres the columns on the content's middle. With 4 a row and a step of 220, left is -330
    // and the columns stand at -330, -110, 110 and 330.
    const float left = -kButtonStep * (kPerRow - 1) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SceneObject& object = buttons[i]->Object();
        object.SetSiblingIndex(i);
        auto* rect = object.GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        const auto column = static_cast<float>(i % kPerRow);
        const auto row = static_cast<float>(i / kPerRow);
        // The half step puts the first row's centre half a cell below the top edge, so the rows
        // exactly fill the height set above.
        rect->anchoredPosition = {left + kButtonStep * column, -kButtonStep * (row + 0.5f)};
    }
}

// Fills the popup for choosing one leader. The parameter is the current leader, with 0 for none,
// while the SelectedCommanderId field feeds the search for the starting position. Marking that
// position does not raise onItemSelected; only a selection does.
void UIWindowCommanderPopup::Setup(bool showOnlyRestingCommanders, std::uint32_t selectedCommanderId) {
    _commanderPopupType = CommanderPopupType::CastleLeaders;
    views::Show(_disableOverlay, true);
    Clear();
    const auto ordered = commander_picker::CastleLeadersOrder(CommandersHandler::Instance().commanders,
                                                              showOnlyRestingCommanders);
    Weak<UIWindowCommanderPopup> self(this);
    for (const auto& commander : ordered) {
        CommanderPopupButton* button = AddButton(commander);
        if (button == nullptr) continue;
        button->NotificationEnabled = SetupWithNotifications;
        button->RegisterNotificationsEvents();
        buttonEvents_.list.push_back(button->onUserSelectedCommander.Subscribe([self](std::uint32_t id) {
            if (UIWindowCommanderPopup* popup = self.Get()) popup->OnItemSelected(id);
        }));
        button->Setup(commander);
        button->SetAsSelected(false);
    }
    PlaceButtons();
    const auto ids = Ids();
    const std::int32_t position =
        commander_picker::InitialSelection(ids, SelectedCommanderId, SelectedCommanderIndex);
    // A negative position means there is nothing to select, and it must not reach the index below.
    if (position < 0) return;
    SelectedCommanderIndex = position;
    // A current leader not listed (away, or not at rest) leaves every button unmarked.
    const auto at = static_cast<std::size_t>(position);
    // The position is kept in SelectedCommanderIndex even when no mark is set, so stepping still
    // has a place to start from. Example: with leader 7 and ids 3 and 5, position 0 holds 3, not
    // 7, so nothing is marked; with leader 0, commander 3 would be.
    if (selectedCommanderId != 0 && ids[at] != selectedCommanderId) return;
    Buttons()[at]->SetAsSelected(true);
}

void UIWindowCommanderPopup::SetupLineUp() {
    _commanderPopupType = CommanderPopupType::LineUp;
    views::Show(_disableOverlay, false);
    Clear();
    Weak<UIWindowCommanderPopup> self(this);
    for (const auto& commander : commander_picker::LineUpOrder(CommandersHandler::Instance().commanders)) {
        CommanderPopupButton* button = AddButton(commander);
        if (button == nullptr) continue;
        buttonEvents_.list.push_back(
            button->onSelectLineUpCommander.Subscribe([self](std::uint32_t id, bool chosen) {
                if (UIWindowCommanderPopup* popup = self.Get()) popup->OnItemSelected(id, chosen);
            }));
        // A line-up position of 0 means not in the line-up; any other value starts the button as
        // chosen.
        const bool chosen = commander->playerData.LineUpPosition != 0;
        button->SetupForLineUp(commander, chosen);
        button->SetAsSelected(chosen);
        // The profile's line-up holds three commanders: a fourth is refused with a toast.
        button->canSelectLineUp = [self] {
            const UIWindowCommanderPopup* popup = self.Get();
            return popup != nullptr && popup->LineUpChosen() < CommanderPopupButton::kLineUpLimit;
        };
    }
    PlaceButtons();
}

std::int32_t UIWindowCommanderPopup::LineUpChosen() const {
    std::int32_t chosen = 0;
    for (const CommanderPopupButton* button : Buttons()) chosen += button->IsSelected ? 1 : 0;
    return chosen;
}

// A single choice: the id, the index and the marks are all updated before the event is raised, so
// a listener sees the new state. The event comes last because a listener may hide the popup, which
// clears the buttons. An id not listed sets the index to -1 and unmarks every button.
void UIWindowCommanderPopup::OnItemSelected(std::uint32_t itemId) {
    SelectedCommanderId = itemId;
    const auto ids = Ids();
    const auto it = std::find(ids.begin(), ids.end(), itemId);
    SelectedCommanderIndex = it != ids.end() ? static_cast<std::int32_t>(it - ids.begin()) : -1;
    for (CommanderPopupButton* button : Buttons())
        button->SetAsSelected(button->AttachedCommander && button->AttachedCommander->CommanderID == itemId);
    onItemSelected.Invoke(itemId);
}

// Here the buttons' own IsSelected decides: each mark is set again from it, so several can stay
// on, and the arguments are just passed on to the listener.
void UIWindowCommanderPopup::OnItemSelected(std::uint32_t itemId, bool isSelected) {
    for (CommanderPopupButton* button : Buttons()) button->SetAsSelected(button->IsSelected);
    onLineUpItemSelected.Invoke(itemId, isSelected);
}

// Moves the selection by delta and clicks the button there, so the button's own click handling
// decides what follows. An empty list returns early, as there is no valid index; otherwise Wrapped
// has to give one inside the list, because it is used unchecked.
void UIWindowCommanderPopup::ScrollThroughItems(std::int32_t delta) {
    const auto buttons = Buttons();
    if (buttons.empty()) return;
    SelectedCommanderIndex =
        commander_picker::Wrapped(SelectedCommanderIndex, delta, static_cast<std::int32_t>(buttons.size()));
    buttons[static_cast<std::size_t>(SelectedCommanderIndex)]->OnClick();
}

std::int32_t UIWindowCommanderPopup::GetDirectionForItem(std::uint32_t itemId) const {
    return commander_picker::DirectionForItem(Ids(), SelectedCommanderIndex, itemId);
}

// The leader card redraws itself once the server accepts the change, so closing only hides.
void UIWindowCommanderPopup::Hide() {
    if (ScreenManager* screens = ScreenManager::Find()) screens->Hide(this);
}

// Dropping choice_ here releases the caller's function, so it is not called for a later opening by
// someone else.
void UIWindowCommanderPopup::OnHide() {
    Clear();
    choice_.list.clear();
}

SceneObject* UIWindowCommanderPopup::Build(SceneObject& parent) {
    using namespace views;
    // Shown over the castle's window, which stays.
    auto* popup = BuildPopupRoot<UIWindowCommanderPopup>(parent);
    SceneObject* root = &popup->Object();
    // The castle-leaders mode keeps the screens beneath from taking taps.
    Image* overlay = Picture("Disable Overlay", root, {}, {});
    overlay->Object().GetComponent<RectTransform>()->Stretch();
    overlay->color = Color{0, 0, 0, 0.7f};
    overlay->raycastTarget = true;
    popup->_disableOverlay = Weak<SceneObject>(&overlay->Object());

    Image* panel = Picture("Body", root, {1000, 1300}, {});
    panel->color = Color{0.14f, 0.15f, 0.19f, 1};
    panel->raycastTarget = true;
    SceneObject* body = &panel->Object();
    Text* title = Label("Title", body, {760, 80}, {0, 580}, 40);
    title->alignment = Text::Alignment::Center;
    Localize(title, "Commanders");
    Weak<UIWindowCommanderPopup> self(popup);
    Button* close = MakeButton("Close", body, {100, 100}, {430, 580}, std::string("X"));
    close->onClick.AddListener([self] {
        if (UIWindowCommanderPopup* shown = self.Get()) shown->Hide();
    });
    // Setup and SetupLineUp find the grid's content through this handle; without it AddButton
    // gives null and the popup stays empty.
    popup->commandersScrollRect =
        Weak<ScrollRect>(MakeVerticalScroll("Commanders", body, {920, 1100}, {0, -40}));
    return root;
}

}  // namespace bluegray
