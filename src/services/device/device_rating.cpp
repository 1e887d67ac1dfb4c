/*
 * Turns hardware figures into a score through a fixed sequence: the figures are copied into
 * floats, the partial scores are computed from them, and the truncated average becomes the quality
 * score unless the caller names one. The memory report is separate and shares no state with the
 * rating.
 */
#include "services/device/device_rating.hpp"

#include "platform/log/log.hpp"
#include "platform/standins/device_info.hpp"

namespace bluegray::services {

void DeviceRating::DetectScore() {
    GetValues(DeviceFigures::Read());
    CalculateScores();
}

void DeviceRating::GetValues(const DeviceFigures& figures) {
    _gMem = static_cast<float>(figures.graphicsMemoryMb);
    _gShdr = static_cast<float>(figures.graphicsShaderLevel);
    _gfxN = figures.graphicsDeviceName;
    _mem = static_cast<float>(figures.systemMemoryMb);
    TotalRam = static_cast<float>(figures.systemMemoryMb);
    _procF = static_cast<float>(figures.processorFrequencyMhz);
    _procC = static_cast<float>(figures.processorCount);
    _osMult = 1.0f;
}

// Works on what `GetValues` stored, so that must run first. With 2048 MB of graphics memory and
// shader level 50, graphics is 3.125 + 2.5 = 5.625; 4096 MB of memory gives 8; 8 cores at 2400 MHz
// give 6 + 4 = 10. The total is 23.625 and the average 3.9375.
void DeviceRating::CalculateScores() {
    GraphicsScore = (_gMem / 1024.0f) * GRAPHICS_MEMORY_WEIGHT * MULTI_THREAD_WEIGHT +
                    (_gShdr / 25.0f) * GRAPHICS_SHADER_WEIGHT;
    MemoryScore = _mem / 512.0f;
    CPUScore = _procC * 0.75f + _procF / 600.0f;
    TotalScore = (GraphicsScore + (MemoryScore + CPUScore)) * _osMult;
    AverageScore = TotalScore / 6.0f;
}

void DeviceRating::SetQualityLevel(std::int32_t deviceScore) {
    // Truncation, not rounding: an average of 3.9375 becomes 3.
    if (deviceScore < 1) deviceScore = static_cast<std::int32_t>(AverageScore);
    CurrentQualityScore = deviceScore;
    if (DeviceInfo::Instance().IsDebugBuild())
        log::Debug("[DeviceRating] Setting Quality score to: {}", deviceScore);
}

void MemoryInformation::DetectMemoryInformation() {
    constexpr std::int64_t kMb = 1'048'576;
    // Read before any field is assigned, so a throw leaves the earlier values whole. The divisions
    // below drop the remainder: 1,572,864 bytes become 1.
    const MemoryFigures figures = MemoryFigures::Read();
    TotalReservedMemory = figures.reservedBytes / kMb;
    TotalAllocatedMemory = figures.allocatedBytes / kMb;
    TotalUnusedReservedMemory = figures.unusedReservedBytes / kMb;
    TotalMemory = figures.totalBytes / kMb;
    AvailableMemory = figures.availableBytes / kMb;
}

}  // namespace bluegray::services
