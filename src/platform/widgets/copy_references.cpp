/*
 * Makes the copy, lets its components redirect their own references, then gives it a name free
 * among its siblings.
 */
#include "platform/widgets/copy_references.hpp"

#include <string>

namespace bluegray {

SceneObject* InstantiateWithReferences(const SceneObject& original, SceneObject* parent) {
    SceneObject* copy = Instantiate(original, parent);
    if (!copy) return nullptr;
    for (ICopyRetargetable* component : copy->GetComponentsInChildren<ICopyRetargetable>(true)) {
        component->RetargetCopiedReferences(original, *copy);
    }
    if (parent != nullptr) {
        const std::string name = copy->Name();
        const auto taken = [&](const std::string& candidate) {
            // The copy itself and siblings queued for destruction don't count, so a dying
            // sibling's name can be reused at once.
            for (const SceneObject* sibling : parent->Children())
                if (sibling != copy && !sibling->IsDestroyQueued() && sibling->Name() == candidate)
                    return true;
            return false;
        };
        std::string unique = name;
        // With "Row(Clone)" and "Row(Clone) (2)" taken, a third copy gets "Row(Clone) (3)".
        for (int n = 2; taken(unique); ++n) unique = name + " (" + std::to_string(n) + ")";
        if (unique != name) copy->SetName(unique);
    }
    return copy;
}

}  // namespace bluegray
