// The toasts waiting or shown, each as "title | description", oldest first: what the tests of
// the screens read to see which message reached the player.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::testing {

inline std::vector<std::string> QueuedToastTexts() {
    std::vector<std::string> texts;
    if (UINotification* toasts = UINotification::Instance()) {
        for (SceneObject* toast : toasts->Queued()) {
            const auto* view = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            if (view) texts.push_back(view->_title->text + " | " + view->_description->text);
        }
    }
    return texts;
}

}  // namespace bluegray::testing
