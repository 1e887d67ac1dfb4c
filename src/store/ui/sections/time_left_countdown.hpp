// The "Time left" line of an event's store section, rewritten each second of unscaled time until the
// event's end has passed. Main thread only.
#pragma once

#include <functional>
#include <optional>

#include "platform/clock/clock.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Component;
class Text;

namespace store {

// Starts the countdown into `timer` (ending the one it held), ticking with `section`'s object.
// `finish` gives the event's end, or none once the section has no event: that tick writes nothing.
// The countdown ends itself once the end has passed, and with the section.
void RestartTimeLeftCountdown(Component& section, bluegray::Subscription& timer, Weak<Text> label,
                              std::function<std::optional<Clock::TimePoint>()> finish);

}  // namespace store
}  // namespace bluegray
