/*
 * Builds the mail's list of blocked players and returns just its scene object, keeping the list's
 * own type from the host.
 */
#include "mail/ports/mail_blocked_users_view.hpp"

#include "mail/ui/ui_blocked_users.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray::mail_blocked_users_view {

SceneObject* Build(SceneObject& parent) {
    return &UIModalBlockedUsers::Build(parent)->Object();
}

}  // namespace bluegray::mail_blocked_users_view
