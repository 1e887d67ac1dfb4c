#include "platform/widgets/copy_references.hpp"

namespace bluegray {

SceneObject* InstantiateWithReferences(const SceneObject& original, SceneObject* parent) {
    SceneObject* copy = Instantiate(original, parent);
    if (!copy) return nullptr;
    for (ICopyRetargetable* component : copy->GetComponentsInChildren<ICopyRetargetable>(true)) {
        component->RetargetCopiedReferences(original, *copy);
    }
    return copy;
}

}  // namespace bluegray
