/*
 * Switches the main scene's listed objects off and on as a group, skipping destroyed ones.
 */
#include "trail/veldtrek_helper.hpp"

#include "platform/scene/scene_manager.hpp"

namespace bluegray::ZOLT::Veldtrek {

VeldtrekHelper* VeldtrekHelper::Instance() {
    return FindObjectOfType<VeldtrekHelper>(true);
}

void VeldtrekHelper::DisableObjects() {
    for (const Weak<SceneObject>& object : _objectsToBeDisabled) {
        if (SceneObject* live = object.Get()) live->SetActive(false);
    }
}

// Activates each listed object still alive, whatever its state was before DisableObjects.
void VeldtrekHelper::EnableObjects() {
    for (const Weak<SceneObject>& object : _objectsToBeDisabled) {
        if (SceneObject* live = object.Get()) live->SetActive(true);
    }
}

}  // namespace bluegray::ZOLT::Veldtrek
