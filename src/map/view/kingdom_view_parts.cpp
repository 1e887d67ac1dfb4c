/*
 * Records the active flag of each object below the view and, when the view is enabled, switches
 * the recorded active ones back on.
 */
#include "map/view/kingdom_view_parts.hpp"

#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

void NotePartStates(SceneObject& object, std::vector<std::pair<Weak<SceneObject>, bool>>& out) {
    for (SceneObject* child : object.Children()) {
        out.emplace_back(child, child->ActiveSelf());
        NotePartStates(*child, out);
    }
}

}  // namespace

void KingdomViewParts::Snapshot() {
    states_.clear();
    NotePartStates(Object(), states_);
}

void KingdomViewParts::OnEnable() {
    // Parts are only switched on, never off, and parents come before their children; a part
    // destroyed since the snapshot is skipped.
    for (auto& [object, active] : states_) {
        SceneObject* part = object.Get();
        if (part != nullptr && active && !part->ActiveSelf()) part->SetActive(true);
    }
}

void KingdomViewPartsGuard::OnDisable() {
    if (KingdomViewParts* owner = parts.Get()) owner->Snapshot();
}

}  // namespace bluegray
