// The toasts waiting or shown, oldest first: what the tests of the screens read to see which
// message reached the player.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::testing {

// Each as "title | description".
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

// The rewards toasts waiting or shown, each as "title | line [icon]; line [icon]", oldest first.
inline std::vector<std::string> QueuedRewardToasts() {
    std::vector<std::string> toastsShown;
    if (UINotification* toasts = UINotification::Instance()) {
        for (SceneObject* toast : toasts->Queued()) {
            const auto* view = toast ? toast->GetComponent<UIComponentNotification>() : nullptr;
            SceneObject* lines = view != nullptr ? view->_rewards.Get() : nullptr;
            if (lines == nullptr || !lines->ActiveSelf()) continue;
            std::string text = view->_title->text + " |";
            const char* separator = " ";
            for (SceneObject* entry : lines->Children()) {
                const auto* line = entry->GetComponent<UIComponentNotificationReward>();
                if (line == nullptr || !entry->ActiveSelf()) continue;
                text += separator + line->_title->text + " [" + line->_icon->spriteName + "]";
                separator = "; ";
            }
            toastsShown.push_back(text);
        }
    }
    return toastsShown;
}

}  // namespace bluegray::testing
