/*
 * Shows or hides the lava warning by status and type, and counts its duration down while the
 * warning is active. Build leaves the panel hidden with its starting duration; Init then picks the
 * visibility and starts the countdown, which ends when the panel is disabled.
 */
#include "events/variants/arena/ui_lava_warning_alert.hpp"

#include <algorithm>

#include "platform/loop/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UILavaWarningAlert::Init(bool status, LavaWarningType warningType) {
    if (!status || warningType == LavaWarningType::None) {
        Object().SetActive(false);
        return;
    }
    if (warningType == LavaWarningType::ActiveWarning) {
        Object().SetActive(true);
        setAlertText(alertDuration);
        // Stopping first keeps a repeated Init from leaving two loops that would each take off a
        // second.
        StopAllRoutines();
        StartRoutine(updateAlertTimer());
    } else if (warningType == LavaWarningType::OccupiedByLava) {
        Object().SetActive(true);
        setAlertText(alertDuration);
    }
}

void UILavaWarningAlert::setAlertText(std::int32_t /*remainingTime*/) {
    if (Text* label = alertLabel.Get()) label->text.clear();
}

Routine UILavaWarningAlert::updateAlertTimer() {
    for (;;) {
        co_await WaitSeconds(1.0);
        // Holds at 0: from 2 it goes 1, 0, 0, and the loop itself runs on until stopped.
        alertDuration = std::max(alertDuration - 1, 0);
        setAlertText(alertDuration);
    }
}

UILavaWarningAlert* UILavaWarningAlert::Build(SceneObject& parent, std::int32_t duration) {
    SceneObject* object = views::MakeRect("Lava Warning", &parent, {600, 80});
    auto* alert = object->AddComponent<UILavaWarningAlert>();
    alert->alertDuration = duration;
    alert->alertLabel = Weak<Text>(views::Label("Alert", object, {580, 60}, {0, 0}, 28));
    object->SetActive(false);
    return alert;
}

}  // namespace bluegray
