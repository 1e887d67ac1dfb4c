/*
 * Shows and timed hides run as routines on the manager, so both take effect later than the call. A
 * view enters modalHistory only once IShow has finished waiting, and IHide, HideLast and HideAll
 * take it out again. IsModalOpen follows that list: true when an entry is added, false once a hide
 * finds it empty. The queued after-hide action runs from IHide alone; HideAll discards it and
 * HideLast leaves it stored.
 */
#include "ui/widget_layer/ui_modal.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/core/refusal_notice.hpp"
#include "ui/widget_layer/ui_modal_button.hpp"

#include <algorithm>
#include "foundation/engine/ports.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/map_port.hpp"

namespace bluegray {
namespace {

// Callers pass a live object, since null would match the first entry whose view was destroyed. An
// object that is not listed changes nothing.
void RemoveFirst(std::vector<Weak<SceneObject>>& list, const SceneObject* object) {
    auto it = std::find_if(list.begin(), list.end(),
                           [object](const Weak<SceneObject>& w) { return w.Get() == object; });
    if (it != list.end()) list.erase(it);
}

}  // namespace

bool UIModal::HasDisplayedModals() {
    return !modalHistory.empty();
}

void UIModal::Start() {
    instance_ = this;
    // Only the first start since ResetState clears the list; a later instance takes over the
    // entries already there.
    if (!historyMade_) {
        modalHistory.clear();
        historyMade_ = true;
    }
}

void UIModal::Show(SceneObject* view, float delay) {
    Show(view, delay, false);
}

void UIModal::Show(SceneObject* view, float delay, bool useOverlay) {
    if (view != nullptr) RefusalNotice::NoteShown();
    StartRoutine(IShow(Weak<SceneObject>(view), delay, useOverlay));
    // current() is filled at once, before the delay, and only when it is empty, so a later show
    // does not replace it.
    if (current() == nullptr) mActive = view;
}

Routine UIModal::IShow(Weak<SceneObject> view, float delay, bool /*useOverlay*/) {
    co_await EndOfFrame{};
    const bool inCityView = Ports::Get<GameControllerPort>().InCityView();
    if (delay > 0) co_await WaitSeconds{delay};
    SceneObject* object = view.Get();
    if (Ports::Get<GameControllerPort>().InCityView() != inCityView || object == nullptr) co_return;
    modalHistory.emplace_back(object);
    IsModalOpen.SetValue(true);
    object->SetActive(true);
    // Start values for the two tweens below; without them the view would appear at the size and
    // alpha it last had.
    WidgetTransform::Of(*object).localScale = {0.8f, 0.8f, 0.8f};
    SetWidgetAlpha(*object, 0);
    TweenAlpha(*object, 1, 0.2f, Ease::Linear);
    TweenScale(*object, Vector3::One(), 0.2f, Ease::InSine);
}

void UIModal::Hide(SceneObject* go, float delay) {
    StartRoutine(IHide(Weak<SceneObject>(go), delay));
}

Routine UIModal::IHide(Weak<SceneObject> go, float delay) {
    if (delay != 0) co_await WaitSeconds{delay};
    co_await EndOfFrame{};
    SceneObject* object = go.Get();
    if (object == nullptr) co_return;
    object->SetActive(false);
    RemoveFirst(modalHistory, object);
    // While another entry remains, the flag stays true and the queued action waits for the hide
    // that empties the list.
    if (!modalHistory.empty()) co_return;
    IsModalOpen.SetValue(false);
    GameControllerPort& game = Ports::Get<GameControllerPort>();
    if (game.ExecuteAfterHideAll() == QueueAction::OpenTilePopup) {
        SceneObject* tile = Ports::Get<MapPort>().ActiveKingdomTile();
        if (UIModalButton* button = tile != nullptr ? tile->GetComponent<UIModalButton>() : nullptr) {
            button->OnClick();
        }
    }
    // Reset after the click too, so the action runs once and not after each later hide.
    game.SetExecuteAfterHideAll(QueueAction::None);
}

void UIModal::HideLast() {
    if (!modalHistory.empty()) {
        SceneObject* last = modalHistory.back().Get();
        if (last != nullptr) last->SetActive(false);
        // The first entry of that view goes, as with every hide; a destroyed one is the last entry.
        if (last != nullptr) {
            // With entries A, B, A this deactivates A and leaves B, A.
            RemoveFirst(modalHistory, last);
        } else {
            modalHistory.pop_back();
        }
    }
    if (modalHistory.empty()) IsModalOpen.SetValue(false);
}

void UIModal::HideAll() {
    while (!modalHistory.empty()) {
        if (SceneObject* first = modalHistory.front().Get()) first->SetActive(false);
        modalHistory.erase(modalHistory.begin());
    }
    IsModalOpen.SetValue(false);
    Ports::Get<GameControllerPort>().SetExecuteAfterHideAll(QueueAction::None);
}

void UIModal::HideExistingAndShow(SceneObject* view, float delayModal) {
    HideExistingAndShow(view, delayModal, true);
}

void UIModal::HideExistingAndShow(SceneObject* view, float delayModal, bool darkOverlay) {
    HideAll();
    Show(view, delayModal, darkOverlay);
}

void UIModal::ResetState() {
    instance_.Reset();
    modalHistory.clear();
    historyMade_ = false;
    mActive.Reset();
}

void UIModalOverlay::OnEnable() {
    if (EventLayerHandler* layers = EventLayerHandler::Instance()) layers->OnOpenWidgetModal();
}

void UIModalOverlay::OnDisable() {
    if (EventLayerHandler* layers = EventLayerHandler::Instance()) layers->OnCloseWidgetModal();
}

void UIModalOverlay::OnClick() {
    if (UIModal* modals = UIModal::Instance()) modals->HideAll();
}

}  // namespace bluegray
