// The device's rating from its hardware figures: three partial scores (graphics, memory,
// processor), their total and average, and the quality score the average gives (below 3 low,
// 3 medium, above 3 high). Plain object, owned by the performance manager. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/standins/device_figures.hpp"

namespace bluegray::services {

class DeviceRating {
  public:
    static constexpr float MULTI_THREAD_WEIGHT = 1.25f;
    static constexpr float GRAPHICS_MEMORY_WEIGHT = 1.25f;
    static constexpr float GRAPHICS_SHADER_WEIGHT = 1.25f;

    // Reads the figures (may throw) and scores them.
    void DetectScore();
    void GetValues(const DeviceFigures& figures);
    void CalculateScores();
    // A score below 1 is replaced by the truncated average.
    void SetQualityLevel(std::int32_t deviceScore);

    float GraphicsScore = 0;
    float MemoryScore = 0;
    float CPUScore = 0;
    float TotalScore = 0;
    float AverageScore = 0;
    float TotalRam = 0;
    std::int32_t CurrentQualityScore = 0;

  private:
    float _gMem = 0;
    float _gShdr = 0;
    float _mem = 0;
    float _procC = 0;
    float _procF = 0;
    float _osMult = 1.0f;
    std::string _gfxN;
};

// The process's and the device's memory in whole megabytes, read once for the crash reporter.
struct MemoryInformation {
    std::int64_t TotalReservedMemory = 0;
    std::int64_t TotalAllocatedMemory = 0;
    std::int64_t TotalUnusedReservedMemory = 0;
    std::int64_t TotalMemory = 0;
    std::int64_t AvailableMemory = 0;

    // Throws std::runtime_error when the figures cannot be read.
    void DetectMemoryInformation();
};

}  // namespace bluegray::services
