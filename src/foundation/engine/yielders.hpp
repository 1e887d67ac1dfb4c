// Cached wait objects for frame-stepped routines, so routines that wait in a loop make no new wait
// object on each pass. Main thread only.
#pragma once

#include "platform/loop/routine.hpp"

namespace bluegray {

class Yielders {
  public:
    // The one wait of exactly `seconds` (compared exactly); every duration asked for stays cached.
    static const WaitSeconds& Get(float seconds);
    static const bluegray::EndOfFrame EndOfFrame;
};

}  // namespace bluegray
