// The layer priorities of canvas screens: the ordering key of the screen queue (also reachable as
// ScreenManager::LayerPriority).
#pragma once

#include <cstdint>

namespace bluegray {

enum class LayerPriority : std::int32_t {
    Low = -100,
    Normal = 0,
    Popup = 100,
    High = 200,
    Alert = 300,
};

}  // namespace bluegray
