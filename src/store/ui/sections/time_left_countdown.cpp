/*
 * Runs a one-second timer that asks `finish` for the event's end, writes the remaining time into
 * the label and stops itself at zero. Asking on each tick lets a changed end date take effect
 * without a restart.
 */
#include "store/ui/sections/time_left_countdown.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include "foundation/format/duration_format.hpp"
#include "model/state/texts.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::store {

void RestartTimeLeftCountdown(Component& section, bluegray::Subscription& timer, Weak<Text> label,
                              std::function<std::optional<Clock::TimePoint>()> finish) {
    // The old timer goes first, so two countdowns do not write to the label in turn.
    timer.Dispose();
    const Weak<Component> self(&section);
    // The timer is the section's member: reached only while the section lives.
    bluegray::Subscription* own = &timer;
    timer = Interval(
        1,
        [self, own, label = std::move(label), finish = std::move(finish)](std::int64_t) {
            if (self.Get() == nullptr) return;
            const std::optional<Clock::TimePoint> end = finish();
            // The timer keeps running here, so the line resumes if a later tick finds an end.
            if (!end) return;
            const auto remaining =
                std::chrono::duration_cast<std::chrono::seconds>(*end - Clock::ServerNow()).count();
            views::SetText(label,
                           texts::Term("TimeLeft") + ": " +
                               Utils::FormatTime(static_cast<double>(std::max<std::int64_t>(remaining, 0))));
            // Stops after the write, so the label is left at zero. Fractions are cut off: 0.4
            // seconds left already counts as 0.
            if (remaining <= 0) own->Dispose();
        },
        TimerOptions{TimeMode::Unscaled, true, &section.Object(), true});
}

}  // namespace bluegray::store
