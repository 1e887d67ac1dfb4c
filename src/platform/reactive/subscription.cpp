/*
 * Both overloads hand over to a SceneObject, so a component's subscription lasts until its object
 * is destroyed.
 */
#include "platform/reactive/subscription.hpp"

#include "platform/scene/scene_object.hpp"

namespace bluegray {

void Subscription::AddTo(SceneObject& owner) && {
    owner.KeepUntilDestroyed(std::move(*this));
}

void Subscription::AddTo(Component& owner) && {
    owner.Object().KeepUntilDestroyed(std::move(*this));
}

}  // namespace bluegray
