// The wheel of fortune's spin signal as the HUD reads it: the events domain raises it after a spin
// changed the wheel's counters (UIWofCustomActions::OnUpdateSpin), and the HUD's events button
// recounts its badge on it while shown. Main thread only.
#pragma once

#include "platform/reactive/event.hpp"

namespace bluegray::events_button {

inline Event<> OnUpdateSpin;

}  // namespace bluegray::events_button
