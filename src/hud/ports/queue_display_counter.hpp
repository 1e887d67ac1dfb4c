// The queue display's count badge as the game options switch it: stored under
// "queueDisplayCounter" and applied to the HUD's queue display when one is shown. Main thread only.
#pragma once

namespace bluegray::queue_display_counter {

bool IsOn();
void Set(bool on);

}  // namespace bluegray::queue_display_counter
