/*
 * Turns a tap into calls on the modal manager or the canvas layer, chosen by mAction and by
 * whether view or screenName is set. Without a manager only the modal part is skipped: canvas
 * calls and callbacks still run.
 */
#include "ui/widget_layer/ui_modal_button.hpp"

#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widget_layer/ui_modal.hpp"

namespace bluegray {

void UIModalButton::OnClick() {
    SceneObject* target = view.Get();
    UIModal* modals = UIModal::Instance();
    CanvasLayerPort& canvas = Ports::Get<CanvasLayerPort>();
    if (target != nullptr && modals == nullptr)
        log::Warn("modal button '{}': no modal manager yet", Object().Path());
    switch (mAction) {
        case ModalAction::HideExistingAndShow:
            if (target != nullptr) {
                if (modals != nullptr) modals->HideExistingAndShow(target, delayModal, darkOverlay);
            } else if (!screenName.empty()) {
                if (modals != nullptr) modals->HideAll();
                canvas.HideAllAndShow(screenName);
            }
            break;
        case ModalAction::Hide:
            if (screenName.empty()) {
                if (modals != nullptr) modals->Hide(target, delayModal);
            } else {
                canvas.HideAll();
            }
            break;
        case ModalAction::Show:
            if (target != nullptr) {
                // Drops a queued after-hide action, so closing this modal does not re-open the
                // tile popup. The replacing case gets the same from HideAll.
                Ports::Get<GameControllerPort>().SetExecuteAfterHideAll(QueueAction::None);
                if (modals != nullptr) modals->Show(target, delayModal, darkOverlay);
            } else if (!screenName.empty()) {
                canvas.Show(screenName);
            }
            break;
    }
    // Runs for every action, and before a shown view appears, because IShow waits at least until
    // the end of the frame.
    RunWidgetCallbacks(onClick);
}

}  // namespace bluegray
