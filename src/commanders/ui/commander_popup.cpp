/*
 * Fills a scroll strip with commander buttons and keeps the selected id, the selected index and
 * the buttons' marks in step. A set-up clears the strip, adds the buttons in picker order with
 * their events subscribed, and then places them. The ordinary set-up ends by clicking the initial
 * button, while the line-up set-up marks several buttons at once and clicks none. Arrows and
 * swipes share one path that moves the index with wrap-around and hands the move to the button.
 * Positions refer to the list of live buttons, so ids and buttons must be read from that same
 * list.
 */
#include "commanders/ui/commander_popup.hpp"

#include <algorithm>

#include "commanders/model/commander.hpp"
#include "commanders/model/commanders_handler.hpp"
#include "commanders/ui/commander_picker_order.hpp"
#include "commanders/ui/commander_popup_button.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widget_layer/scroll_rect_ensure_visible.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

std::vector<CommanderPopupButton*> CommanderPopup::Buttons() const {
    std::vector<CommanderPopupButton*> buttons;
    for (const auto& weak : _instantiatedCommandersList) {
        // Buttons destroyed elsewhere are skipped, so a position counts live buttons and may
        // differ from the index in the stored list.
        if (CommanderPopupButton* button = weak.Get()) buttons.push_back(button);
    }
    return buttons;
}

std::vector<std::uint32_t> CommanderPopup::Ids() const {
    std::vector<std::uint32_t> ids;
    for (CommanderPopupButton* button : Buttons()) {
        // A button without a commander still adds an entry, 0, which keeps every id at the same
        // position as its button.
        ids.push_back(button->AttachedCommander ? button->AttachedCommander->CommanderID : 0);
    }
    return ids;
}

void CommanderPopup::Clear() {
    // The references and subscriptions go even when there is no content to empty, so no old button
    // can report to the picker afterwards. The selected id and index are left alone for the next
    // set-up.
    _instantiatedCommandersList.clear();
    buttonEvents_.clear();
    ScrollRect* scroll = commandersScrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    for (SceneObject* child : content->Object().Children()) Destroy(child);
}

CommanderPopupButton* CommanderPopup::AddButton(const std::shared_ptr<Commander>& commander) {
    ScrollRect* scroll = commandersScrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    // Callers must expect null: without a scroll content there is nowhere to put a button.
    if (content == nullptr || !commander) return nullptr;
    CommanderPopupButton* button = CommanderPopupButton::Build(content->Object(), buttonSize);
    // The button joins the list before it is set up; the caller still has to subscribe to it and
    // give it its commander.
    _instantiatedCommandersList.emplace_back(button);
    return button;
}

void CommanderPopup::PlaceButtons() {
    ScrollRect* scroll = commandersScrollRect.Get();
    RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    const auto buttons = Buttons();
    const float step = buttonSize + kButtonGap;
    // The content is as wide as all the steps together, which sets how far the strip can scroll.
    // With a side of 160 and a gap of 20 the step is 180, so three buttons need 540.
    content->sizeDelta = {step * static_cast<float>(buttons.size()), content->sizeDelta.y};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SceneObject& object = buttons[i]->Object();
        object.SetSiblingIndex(i);
        auto* rect = object.GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0.5f};
        // The half step puts each button in the middle of its slot: with a step of 180 the centres
        // lie at 90, 270 and 450, leaving half a gap at both ends.
        rect->anchoredPosition = {step * (static_cast<float>(i) + 0.5f), 0};
    }
}

void CommanderPopup::Setup(bool showOnlyRestingCommanders) {
    Clear();
    const auto ordered =
        commander_picker::PickerOrder(CommandersHandler::Instance().commanders, showOnlyRestingCommanders);
    // The callbacks hold the picker weakly, so one that runs after the picker is gone does
    // nothing.
    Weak<CommanderPopup> self(this);
    for (const auto& commander : ordered) {
        CommanderPopupButton* button = AddButton(commander);
        if (button == nullptr) continue;
        button->NotificationEnabled = SetupWithNotifications;
        button->RegisterNotificationsEvents();
        buttonEvents_.push_back(button->onUserSelectedCommander.Subscribe([self](std::uint32_t id) {
            if (CommanderPopup* popup = self.Get()) popup->OnItemSelected(id);
        }));
        button->Setup(commander);
    }
    PlaceButtons();
    // This runs after the buttons have their commanders, since Ids reads the ids from them. The
    // remembered id wins over the remembered index.
    const std::int32_t position =
        commander_picker::InitialSelection(Ids(), SelectedCommanderId, SelectedCommanderIndex);
    if (position < 0) return;
    SelectedCommanderIndex = position;
    // The click comes last, when the buttons are placed and subscribed, so its handlers find a
    // complete strip.
    Buttons()[static_cast<std::size_t>(position)]->OnClick();
}

bool CommanderPopup::CanSelectLineUp() const {
    const auto buttons = Buttons();
    const auto chosen = std::count_if(buttons.begin(), buttons.end(), [](auto* b) { return b->IsSelected; });
    // Counts the marks on the buttons themselves, so there is no separate counter to keep in step.
    // Once kLineUpLimit buttons are selected the answer is false.
    return chosen < CommanderPopupButton::kLineUpLimit;
}

void CommanderPopup::SetupLineUp() {
    Clear();
    std::vector<std::shared_ptr<Commander>> unlocked;
    for (const auto& commander : CommandersHandler::Instance().commanders) {
        if (commander && commander->IsUnlocked()) unlocked.push_back(commander);
    }
    Weak<CommanderPopup> self(this);
    // With owned commanders only, the summonable key is equal for all, which leaves level, rarity
    // and id to decide the order.
    for (const auto& commander : commander_picker::PickerOrder(unlocked, false)) {
        CommanderPopupButton* button = AddButton(commander);
        if (button == nullptr) continue;
        button->canSelectLineUp = [self] {
            const CommanderPopup* popup = self.Get();
            return popup != nullptr && popup->CanSelectLineUp();
        };
        buttonEvents_.push_back(
            button->onSelectLineUpCommander.Subscribe([self](std::uint32_t id, bool chosen) {
                if (CommanderPopup* popup = self.Get()) popup->OnItemSelected(id, chosen);
            }));
        // Position 0 means outside the line-up; any other value marks the button from the start.
        const bool chosen = commander->playerData.LineUpPosition != 0;
        button->SetupForLineUp(commander, chosen);
        button->SetAsSelected(chosen);
    }
    PlaceButtons();
}

void CommanderPopup::OnItemSelected(std::uint32_t id) {
    if (SwipeAnimationInProgress) return;
    SelectedCommanderId = id;
    const auto ids = Ids();
    const auto it = std::find(ids.begin(), ids.end(), id);
    // An id without a button gives -1, which matches no position below, so every mark is removed.
    SelectedCommanderIndex = it != ids.end() ? static_cast<std::int32_t>(it - ids.begin()) : -1;
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->SetAsSelected(static_cast<std::int32_t>(i) == SelectedCommanderIndex);
    }
    // Raised last, so that listeners already see the new id, index and marks.
    onItemSelected.Invoke(id);
}

void CommanderPopup::OnItemSelected(std::uint32_t id, bool isSelected) {
    // Each button keeps its own choice and is only told to show it again. The single selection,
    // its id and its index, is not touched by line-up choices.
    for (CommanderPopupButton* button : Buttons()) button->SetAsSelected(button->IsSelected);
    onLineUpItemSelected.Invoke(id, isSelected);
}

void CommanderPopup::MoveThroughItems(std::int32_t delta, bool swipe) {
    const auto buttons = Buttons();
    if (buttons.empty()) return;
    // The list is not empty here, so the result is a valid index into it.
    const std::int32_t position =
        commander_picker::Wrapped(SelectedCommanderIndex, delta, static_cast<std::int32_t>(buttons.size()));
    SelectedCommanderIndex = position;
    CommanderPopupButton* button = buttons[static_cast<std::size_t>(position)];
    if (ScrollRect* scroll = commandersScrollRect.Get()) {
        auto* centring = scroll->Object().GetComponent<ScrollRectEnsureVisible>();
        // The target button is scrolled to the centre before it is told of the move; a strip
        // without the centring component just skips this.
        if (centring != nullptr) centring->CenterOnItem(button->Object().GetComponent<RectTransform>());
    }
    // Only a delta of exactly -1 counts as left.
    const std::string direction = delta == -1 ? "Left" : "Right";
    if (swipe) {
        button->OnSwipe(direction);
    } else {
        button->OnClickArrow(direction);
    }
}

void CommanderPopup::ScrollThroughItems(std::int32_t delta) {
    MoveThroughItems(delta, false);
}

void CommanderPopup::SwipeThroughItems(std::int32_t delta) {
    MoveThroughItems(delta, true);
}

std::int32_t CommanderPopup::GetDirectionForItem(std::uint32_t id) const {
    return commander_picker::DirectionForItem(Ids(), SelectedCommanderIndex, id);
}

std::uint32_t CommanderPopup::GetNextItemId(std::int32_t direction) const {
    const auto next = GetNextItem(direction);
    return next ? next->CommanderID : 0;
}

std::shared_ptr<Commander> CommanderPopup::GetNextItem(std::int32_t direction) const {
    const auto buttons = Buttons();
    if (buttons.empty()) return nullptr;
    // Looks ahead without moving the selection: with 5 buttons and the last one selected,
    // direction 1 gives the first button's commander.
    const std::int32_t position = commander_picker::Wrapped(SelectedCommanderIndex, direction,
                                                            static_cast<std::int32_t>(buttons.size()));
    return buttons[static_cast<std::size_t>(position)]->AttachedCommander;
}

void CommanderPopup::OnEnable() {
    // A flag left over from a swipe cut short by hiding would make OnItemSelected ignore every
    // choice.
    SwipeAnimationInProgress = false;
}

void CommanderPopup::OnDisable() {
    // Hiding empties the strip, so the picker needs a new set-up when it is shown again.
    Clear();
}

CommanderPopup* CommanderPopup::Build(SceneObject& parent, float width, float buttonSide) {
    using namespace views;
    const float height = buttonSide + 40;
    SceneObject* root = MakeRect("Commander Popup", &parent, {width, height});
    root->AddComponent<Image>()->spriteName = "modal_background";
    auto* popup = root->AddComponent<CommanderPopup>();
    popup->buttonSize = buttonSide;
    // The 240 leaves 120 on each side for an arrow 100 wide. At a width of 1000 the view is 760
    // wide and the arrows are centred at -440 and 440.
    SceneObject* view = MakeRect("Commanders", root, {width - 240, height});
    view->AddComponent<Image>()->color = Color{0, 0, 0, 0};  // catches the drags
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    SceneObject* content = MakeRect("Content", view, {0, buttonSide});
    auto* rect = content->GetComponent<RectTransform>();
    // Anchored and pivoted at the left edge, the content grows to the right when PlaceButtons
    // widens it, and the first button stays at the start.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0.5f};
    scroll->content = Weak<RectTransform>(rect);
    view->AddComponent<ScrollRectEnsureVisible>();
    popup->commandersScrollRect = Weak<ScrollRect>(scroll);
    Weak<CommanderPopup> self(popup);
    MakeButton("Left", root, {100, 100}, {-width / 2 + 60, 0}, std::string("<"))->onClick.AddListener([self] {
        if (CommanderPopup* p = self.Get()) p->ScrollThroughItems(-1);
    });
    MakeButton("Right", root, {100, 100}, {width / 2 - 60, 0}, std::string(">"))->onClick.AddListener([self] {
        if (CommanderPopup* p = self.Get()) p->ScrollThroughItems(1);
    });
    return popup;
}

}  // namespace bluegray
