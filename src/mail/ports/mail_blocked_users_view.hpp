// The mail's list of blocked players as another domain's screen hosts it (the game options'
// blocked-users view): rows built each time it shows, each with its unblock button. Main thread
// only.
#pragma once

namespace bluegray {

class SceneObject;

namespace mail_blocked_users_view {

// The list under `parent`, inactive until its host shows it.
SceneObject* Build(SceneObject& parent);

}  // namespace mail_blocked_users_view
}  // namespace bluegray
