/*
 * Runs one endless scale tween on the object's RectTransform from enable to disable; SetPulse is
 * the switch the achievement views use.
 */
#include "quests/ui/achievements/achievement_pulse.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/tween.hpp"
#include "platform/widgets/widget_tweens.hpp"

namespace bluegray {

bool UIAchievementPulse::Pulsing() const {
    return swing_ != nullptr && swing_->IsActive();
}

void UIAchievementPulse::OnEnable() {
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (rect == nullptr) return;
    if (swing_) swing_->Kill();
    // Resting the scale first keeps 1 as the low end, even if an earlier swing stopped midway.
    // With the default half period of 0.6 a full swing there and back takes 1.2 seconds.
    rect->localScale = Vector3::One();
    swing_ = Scale(*rect, peak, halfPeriod);
    swing_->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void UIAchievementPulse::OnDisable() {
    if (swing_) swing_->Kill();
    swing_.reset();
    if (RectTransform* rect = Object().GetComponent<RectTransform>()) rect->localScale = Vector3::One();
}

namespace achievements {

void SetPulse(UIAchievementPulse* pulse, bool on) {
    // Skipped when the state already matches, so a repeated call does not restart a running swing.
    if (pulse != nullptr && pulse->Enabled() != on) pulse->SetEnabled(on);
    // A pulse switched off while its object was hidden never ran its OnDisable: rest it here.
    if (pulse != nullptr && !on)
        if (RectTransform* rect = pulse->Object().GetComponent<RectTransform>())
            rect->localScale = Vector3::One();
}

}  // namespace achievements

}  // namespace bluegray
