// The device's rating from its figures and the quality it applies: frame rate, particles and the
// first values of the power-saving and city-animations options; a device whose figures cannot be
// read plays at the medium level; the watchdog starts once the remote flag is known and on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/standins/device_figures.hpp"
#include "services/device/device_rating.hpp"
#include "services/device/performance_manager.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;

TEST(DeviceRatingTest, TheFiguresWeighIntoThePartialScoresTheAverageAndTheQualityScore) {
    struct Case {
        DeviceFigures figures;
        float graphics, memory, cpu, total, average;
        std::int32_t quality;
    };
    const Case cases[] = {
        {{1024, 35, "", 2048, 4, 1400}, 3.3125f, 4.0f, 5.333333f, 12.645833f, 2.107639f, 2},
        {{2048, 50, "", 4096, 8, 2400}, 5.625f, 8.0f, 10.0f, 23.625f, 3.9375f, 3},
        {{4096, 50, "", 8192, 8, 3000}, 8.75f, 16.0f, 11.0f, 35.75f, 5.958333f, 5},
    };
    for (const Case& c : cases) {
        DeviceRating rating;
        rating.GetValues(c.figures);
        rating.CalculateScores();
        rating.SetQualityLevel(0);
        EXPECT_NEAR(rating.GraphicsScore, c.graphics, 1e-5);
        EXPECT_NEAR(rating.MemoryScore, c.memory, 1e-5);
        EXPECT_NEAR(rating.CPUScore, c.cpu, 1e-5);
        EXPECT_NEAR(rating.TotalScore, c.total, 1e-5);
        EXPECT_NEAR(rating.AverageScore, c.average, 1e-5);
        EXPECT_EQ(rating.CurrentQualityScore, c.quality);
    }
    DeviceRating overridden;
    overridden.SetQualityLevel(5);
    EXPECT_EQ(overridden.CurrentQualityScore, 5);
}

class PerformanceManagerTest : public ServicesTest {
  protected:
    ~PerformanceManagerTest() override {
        DeviceFigures::SetForTests(std::nullopt);
        MemoryFigures::SetForTests(std::nullopt);
        NotRespondingWatchdog::Instance().Reset();
    }
    std::optional<bool> flag;
};

TEST_F(PerformanceManagerTest, TheQualityScoreChoosesFrameRateParticlesAndTheOptionsFirstValues) {
    struct Case {
        DeviceFigures figures;
        bool fail;
        int frameRate;
        bool particles, powerSaving, animations;
    };
    const Case cases[] = {
        {{1024, 35, "", 2048, 4, 1400}, false, 30, false, true, false},  // 2: low
        {{2048, 50, "", 4096, 8, 2400}, false, 30, false, false, true},  // 3: medium
        {{4096, 50, "", 8192, 8, 3000}, false, 60, true, false, true},   // 5: high
        {{}, true, 30, false, false, true},                              // no figures: medium
    };
    for (const Case& c : cases) {
        Settings::Instance().DeleteAll();
        DeviceFigures::SetForTests(c.figures, c.fail);
        engine.SetTargetFrameRate(1000);
        PerformanceManager manager([this] { return flag; });
        manager.Start();
        EXPECT_EQ(engine.TargetFrameRate(), c.frameRate);
        EXPECT_EQ(manager.CanUseParticles(), c.particles);
        EXPECT_EQ(manager.PowerSavingMode(), c.powerSaving);
        EXPECT_EQ(manager.CityAnimationsEnabled(), c.animations);
        EXPECT_EQ(manager.CurrentQualityLevel, c.powerSaving ? PerformanceManager::QualityLevel::Low
                                                             : PerformanceManager::QualityLevel::High);
    }
}

TEST_F(PerformanceManagerTest, TheRatingAndTheMemoryFiguresGoToTheCrashReporterInOrder) {
    DeviceFigures::SetForTests(DeviceFigures{2048, 50, "", 4096, 8, 2400});
    constexpr std::int64_t kMb = 1'048'576;
    MemoryFigures::SetForTests(MemoryFigures{300 * kMb + 5, 200 * kMb, 100 * kMb, 8192 * kMb, 2048 * kMb - 1});
    PerformanceManager performance([this] { return flag; });
    performance.Start();
    std::vector<std::string> keys;
    for (const CrashReporter::Record& record : CrashReporter::Instance().Records())
        if (record.kind == CrashReporter::Kind::CustomKey) keys.push_back(record.text + "=" + record.value);
    ASSERT_EQ(keys.size(), 10u);
    EXPECT_EQ(keys[0].rfind("GraphicsScore=", 0), 0u);
    EXPECT_EQ(keys[5].rfind("TotalRam=", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 6, keys.end()),
              (std::vector<std::string>{"TotalReservedMemory=300", "TotalAllocatedMemory=200", "TotalMemory=8192",
                                        "AvailableMemory=2047"}))
        << "whole megabytes, rounded down";
}

TEST_F(PerformanceManagerTest, StoredOptionsStayAndTheWatchdogWaitsForTheRemoteFlag) {
    Settings::Instance().SetString("powerSavingMode", "False");
    Settings::Instance().SetString("cityAnimationsEnabled", "False");
    DeviceFigures::SetForTests(DeviceFigures{1024, 35, "", 2048, 4, 1400});
    PerformanceManager manager([this] { return flag; });
    manager.Start();
    EXPECT_FALSE(manager.PowerSavingMode());
    EXPECT_FALSE(manager.CityAnimationsEnabled());
    EXPECT_EQ(engine.TargetFrameRate(), 30) << "the frame rate follows the score alone";
    Steps(3);
    EXPECT_TRUE(NotRespondingWatchdog::Instance().Calls().empty());
    flag = true;
    Steps(2);
    EXPECT_EQ(NotRespondingWatchdog::Instance().Calls(), std::vector<std::string>{"create"});
}

}  // namespace
}  // namespace bluegray::services
