// The trail's network time: the main game's query of the public time servers (one loop, one
// packet codec), storing its offset in the trail's model (GameData::TimeOffset) instead of the main
// game's clock. An answer more than a day away from the device's clock fails that server.
// Started from the main thread; the offset is written there.
#pragma once

#include <chrono>
#include <future>

#include "platform/clock/clock.hpp"

namespace bluegray::ZOLT::Veldtrek {

class NTPTime {
  public:
    static constexpr std::chrono::hours MaxOffset{24};
    // The offset found, also stored in GameData::TimeOffset; fails with "All NTP servers failed."
    // when no server gave a believable one (the stored offset then stays as it was).
    static std::future<Clock::Ticks> GetOffset();
};

}  // namespace bluegray::ZOLT::Veldtrek
