// Copies of interface trees whose components refer to each other. Instantiate copies fields as they
// are, so a copied reference still leads into the original tree; components that hold such
// references implement ICopyRetargetable, and InstantiateWithReferences points them at the matching
// objects of the copy (same child indices, same component of that type). References that lead
// outside the original tree are kept. Main thread only.
#pragma once

#include <type_traits>
#include <vector>

#include "platform/scene/engine_object.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

struct ICopyRetargetable {
    virtual ~ICopyRetargetable() = default;
    virtual void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) = 0;
};

// Instantiate, then retarget every ICopyRetargetable component of the copy. A copy whose name
// ("X(Clone)") another child of `parent` holds already is numbered ("X(Clone) (2)"), so that the rows
// copied from one template are each named by their path.
SceneObject* InstantiateWithReferences(const SceneObject& original, SceneObject* parent);

template <typename T>
void RetargetToCopy(Weak<T>& reference, const SceneObject& originalRoot, const SceneObject& copyRoot) {
    T* target = reference.Get();
    if (!target) return;
    const SceneObject* object = nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
        object = target;
    } else {
        object = &target->Object();
    }
    std::vector<std::size_t> steps;  // child indices from the root down to the object, reversed
    for (const SceneObject* at = object; at != &originalRoot; at = at->Parent()) {
        if (!at) return;  // outside the original: keep
        steps.push_back(at->SiblingIndex());
    }
    const SceneObject* mirror = &copyRoot;
    for (auto it = steps.rbegin(); it != steps.rend() && mirror; ++it) mirror = mirror->GetChild(*it);
    if (!mirror) {
        reference.Reset();
        return;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        reference = Weak<T>(const_cast<SceneObject*>(mirror));
    } else {
        const auto originals = object->GetComponents<T>();
        const auto copies = mirror->GetComponents<T>();
        std::size_t index = 0;
        while (index < originals.size() && originals[index] != target) ++index;
        reference = index < copies.size() ? Weak<T>(copies[index]) : Weak<T>();
    }
}

}  // namespace bluegray
