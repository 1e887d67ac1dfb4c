// The profile's settings: the settings tab of the profile window, its sub-dialogs (the game
// options, the coupons), the language drawer and the push-notification settings. Installed by the
// profile's module; main thread only.
#pragma once

#include <functional>
#include <map>

#include "profile/ports/profile_modals.hpp"

namespace bluegray {

class DomainContext;
class SceneObject;

namespace profile_settings {

// The settings' screens and hooks.
void Install(DomainContext& context);
// The settings tab under the profile window's root, inactive.
SceneObject* BuildSettingsTab(SceneObject& windowRoot);
// The settings' sub-dialogs of the profile window, by kind.
void AddProfileModals(
    std::map<PlayerProfileModal, std::function<SceneObject*(SceneObject& parent)>>& templates);

}  // namespace profile_settings
}  // namespace bluegray
