/*
 * Runs the shared network time query, handing it a callback that writes the offset to GameData and
 * MaxOffset converted to clock ticks.
 */
#include "trail/ntp_time.hpp"

#include "foundation/engine/network_time.hpp"
#include "trail/model/game_data.hpp"

namespace bluegray::ZOLT::Veldtrek {

std::future<Clock::Ticks> NTPTime::GetOffset() {
    return bluegray::NTPTime::GetOffset(
        bluegray::NTPTime::OffsetStore{[](Clock::Ticks offset) { GameData::Instance().TimeOffset = offset; },
                                       std::chrono::duration_cast<Clock::Ticks>(MaxOffset)});
}

}  // namespace bluegray::ZOLT::Veldtrek
