/*
 * Once the panel starts, a routine waits for the end of the frame and then gives the close button
 * an action that deactivates the panel's object.
 */
#include "ui/screens/instantiated_screen.hpp"

#include "platform/scene/scene_object.hpp"
#include "ui/widget_layer/ui_close_window_button.hpp"

namespace bluegray {

void InstantiatedScreen::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                  const SceneObject& copyRoot) {
    RetargetToCopy(_closeButton, originalRoot, copyRoot);
}

void InstantiatedScreen::Start() {
    if (_closeButton) StartRoutine(WireCloseButton());
}

Routine InstantiatedScreen::WireCloseButton() {
    co_await EndOfFrame{};
    UICloseWindowButton* button = _closeButton.Get();
    if (!button) co_return;
    // The action holds the panel weakly, so a press after its destruction does nothing.
    const Weak<SceneObject> self(&Object());
    button->SetAction([self] {
        if (SceneObject* panel = self.Get()) panel->SetActive(false);
    });
}

}  // namespace bluegray
