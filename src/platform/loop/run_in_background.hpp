// Whether the frame loop keeps running while the application is in the background: on until a
// developer switches it off (the developer console's "Run in Background"). The engine reads it at
// each step: with it off, a step while the engine is paused runs nothing and time stands still.
// One switch for the process. Main thread only.
#pragma once

namespace bluegray::run_in_background {

void Set(bool run);
bool Get();

}  // namespace bluegray::run_in_background
