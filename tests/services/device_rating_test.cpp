// The device's rating from its figures and the quality it applies: frame rate, particles and the
// first values of the power-saving and city-animations options; a device whose figures cannot be
// read plays at the medium level; the watchdog starts once the remote flag is known and on.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/engine/local_atlases.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "model/config/debug_variables.hpp"
#include "platform/assets/assets.hpp"
#include "platform/assets/sprite_atlas_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/developer_console.hpp"
#include "platform/standins/device_figures.hpp"
#include "platform/standins/device_info.hpp"
#include "platform/standins/native_popup.hpp"
#include "services/device/device_rating.hpp"
#include "services/device/performance_manager.hpp"
#include "services_fixture.hpp"

namespace bluegray::services {
namespace {

using testing::ServicesTest;

// The three partial scores add up to the total, and the average is a sixth of it. First row:
// 3.3125 + 4 + 5.333333 = 12.645833, divided by 6 gives 2.107639, quality 2. The quality score
// cuts the fraction off and does not round: 3.9375 gives 3 and 5.958333 gives 5.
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
        // Zero means no score is forced, so the quality comes from the average just calculated. It
        // therefore has to follow CalculateScores.
        rating.SetQualityLevel(0);
        // The table's scores are rounded to six decimals (5.333333 for five and a third), so they
        // are compared within a tolerance and not for equality.
        EXPECT_NEAR(rating.GraphicsScore, c.graphics, 1e-5);
        EXPECT_NEAR(rating.MemoryScore, c.memory, 1e-5);
        EXPECT_NEAR(rating.CPUScore, c.cpu, 1e-5);
        EXPECT_NEAR(rating.TotalScore, c.total, 1e-5);
        EXPECT_NEAR(rating.AverageScore, c.average, 1e-5);
        EXPECT_EQ(rating.CurrentQualityScore, c.quality);
    }
    // This rating never reads figures or calculates scores, so its 5 can come from nowhere but the
    // level passed in.
    DeviceRating overridden;
    overridden.SetQualityLevel(5);
    EXPECT_EQ(overridden.CurrentQualityScore, 5);
}

class PerformanceManagerTest : public ServicesTest {
  protected:
    // The figures and the watchdog's calls live outside the fixture, so they are put back here;
    // otherwise the next test would rate the device by this one's figures.
    ~PerformanceManagerTest() override {
        DeviceFigures::SetForTests(std::nullopt);
        MemoryFigures::SetForTests(std::nullopt);
        NotRespondingWatchdog::Instance().Reset();
    }
    // Three states: empty while the remote values are not known, then on or off. The managers'
    // lambdas read it anew at each call, so a test can set it after Start.
    std::optional<bool> flag;
};

TEST_F(PerformanceManagerTest, TheQualityScoreChoosesFrameRateParticlesAndTheOptionsFirstValues) {
    struct Case {
        DeviceFigures figures;
        bool fail;
        int frameRate;
        bool particles, powerSaving, animations;
    };
    // Power saving starts on, and city animations off, at score 2 alone; particles and 60 frames
    // need the high level, here score 5. Failed figures give the same values as score 3.
    const Case cases[] = {
        {{1024, 35, "", 2048, 4, 1400}, false, 30, false, true, false},  // 2: low
        {{2048, 50, "", 4096, 8, 2400}, false, 30, false, false, true},  // 3: medium
        {{4096, 50, "", 8192, 8, 3000}, false, 60, true, false, true},   // 5: high
        {{}, true, 30, false, false, true},                              // no figures: medium
    };
    for (const Case& c : cases) {
        // Options already stored are kept by a manager, so those left by the previous row would
        // hide the first values this row is about.
        Settings::Instance().DeleteAll();
        DeviceFigures::SetForTests(c.figures, c.fail);
        // A rate no row expects, so a manager that left the frame rate alone could not pass.
        engine.SetTargetFrameRate(1000);
        PerformanceManager manager([this] { return flag; });
        manager.Start();
        EXPECT_EQ(engine.TargetFrameRate(), c.frameRate);
        EXPECT_EQ(manager.CanUseParticles(), c.particles);
        EXPECT_EQ(manager.PowerSavingMode(), c.powerSaving);
        EXPECT_EQ(manager.CityAnimationsEnabled(), c.animations);
        // This level knows two outcomes here: a medium device, though held to 30 frames without
        // particles, counts as High just like a score of 5.
        EXPECT_EQ(manager.CurrentQualityLevel, c.powerSaving ? PerformanceManager::QualityLevel::Low
                                                             : PerformanceManager::QualityLevel::High);
    }
}

TEST_F(PerformanceManagerTest, TheRatingAndTheMemoryFiguresGoToTheCrashReporterInOrder) {
    DeviceFigures::SetForTests(DeviceFigures{2048, 50, "", 4096, 8, 2400});
    constexpr std::int64_t kMb = 1'048'576;
    // The odd bytes test the rounding from both sides: 5 bytes above 300 MB still reports 300, and
    // 1 byte below 2048 MB reports 2047. The third figure, 100 MB, appears under none of the
    // reported keys.
    MemoryFigures::SetForTests(
        MemoryFigures{300 * kMb + 5, 200 * kMb, 100 * kMb, 8192 * kMb, 2048 * kMb - 1});
    PerformanceManager performance([this] { return flag; });
    performance.Start();
    std::vector<std::string> keys;
    // The reporter keeps logs, exceptions and keys in one list in the order they came; picking out
    // the custom keys leaves that order as it was.
    for (const CrashReporter::Record& record : CrashReporter::Instance().Records())
        if (record.kind == CrashReporter::Kind::CustomKey) keys.push_back(record.text + "=" + record.value);
    // Six keys of the rating come first, then four of the memory. The check is fatal because the
    // fixed positions below would otherwise reach past the end.
    ASSERT_EQ(keys.size(), 10u);
    // The rating's first and sixth keys are checked by name at their place; their values are left
    // open here.
    EXPECT_EQ(keys[0].rfind("GraphicsScore=", 0), 0u);
    EXPECT_EQ(keys[5].rfind("TotalRam=", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 6, keys.end()),
              (std::vector<std::string>{"TotalReservedMemory=300", "TotalAllocatedMemory=200",
                                        "TotalMemory=8192", "AvailableMemory=2047"}))
        << "whole megabytes, rounded down";
}

TEST_F(PerformanceManagerTest, StoredOptionsStayAndTheWatchdogWaitsForTheRemoteFlag) {
    // Stored as text before Start. Figures that rate 2 would begin with power saving on, so the
    // "False" answered below must be the stored one.
    Settings::Instance().SetString("powerSavingMode", "False");
    Settings::Instance().SetString("cityAnimationsEnabled", "False");
    DeviceFigures::SetForTests(DeviceFigures{1024, 35, "", 2048, 4, 1400});
    PerformanceManager manager([this] { return flag; });
    manager.Start();
    EXPECT_FALSE(manager.PowerSavingMode());
    EXPECT_FALSE(manager.CityAnimationsEnabled());
    EXPECT_EQ(engine.TargetFrameRate(), 30) << "the frame rate follows the score alone";
    // With the flag still empty the manager goes on waiting; not yet known must not be treated as
    // on.
    Steps(3);
    EXPECT_TRUE(NotRespondingWatchdog::Instance().Calls().empty());
    // The running manager finds this by itself in the next steps, with no second Start. The single
    // "create" also shows that the watchdog is started once.
    flag = true;
    Steps(2);
    EXPECT_EQ(NotRespondingWatchdog::Instance().Calls(), std::vector<std::string>{"create"});
}

TEST_F(PerformanceManagerTest, RemoteValuesThatNeverComeAreReportedAndLeaveTheWatchdogOff) {
    DeviceFigures::SetForTests(DeviceFigures{1024, 35, "", 2048, 4, 1400});
    // Stands for a download that fails: asking for the flag throws. The manager has to catch this
    // inside its waiting and report it, or the exception would leave Steps and end the test.
    PerformanceManager manager([]() -> std::optional<bool> { throw std::runtime_error("it went away"); });
    manager.Start();
    Steps(2);
    const auto exceptions = CrashReporter::Instance().Exceptions();
    // The reported text puts a prefix before the exception's own message, so the cause stays
    // readable.
    EXPECT_NE(std::find(exceptions.begin(), exceptions.end(), "Remote config download: it went away"),
              exceptions.end());
    EXPECT_TRUE(NotRespondingWatchdog::Instance().Calls().empty());
}

// A debug build's console shows the rating's score where no score was set there, and keeps one set.
TEST_F(PerformanceManagerTest, ADebugBuildWritesTheRatedScoreIntoTheConsoleUnlessOneIsSet) {
    // The build kind and the console are shared by the whole process, so both are set back at the
    // end of the test.
    DeviceInfo::Instance().SetDebugBuild(true);
    DeveloperConsole::Instance().Reset();
    DeviceFigures::SetForTests(DeviceFigures{1024, 35, "", 2048, 4, 1400});  // score 2
    {
        // The block ends the first manager before a score is set in the console, so the second one
        // reads that score when it starts.
        PerformanceManager manager([this] { return flag; });
        manager.Start();
        EXPECT_EQ(DeveloperConsole::Instance().GetInt(DebugVariables::DeviceScore), 2);
        EXPECT_TRUE(NativePopups::Instance().Open().empty()) << "no restart asked for";
    }
    DeveloperConsole::Instance().Set(DebugVariables::DeviceScore, "5");
    NativePopups::Instance().Clear();
    PerformanceManager manager([this] { return flag; });
    manager.Start();
    // The figures still rate 2, so 5 can come from the console alone. It was set there as text and
    // is used as a number.
    EXPECT_EQ(manager.CurrentQualityScore(), 5);
    EXPECT_EQ(DeveloperConsole::Instance().GetInt(DebugVariables::DeviceScore), 5);
    DeviceInfo::Instance().SetDebugBuild(false);
    DeveloperConsole::Instance().Reset();
}

// Adds a catalogue of atlases and a ResourcesHelper, so that requests can be followed from the
// name asked for to the atlas delivered and the cache told about it.
class PerformanceAtlasTest : public PerformanceManagerTest {
  protected:
    PerformanceAtlasTest() {
        for (const char* name : {"CityMap Union", "CityMap Union (SD)", "Commanders"}) {
            // Each entry makes its atlas on demand. The lambda may keep the bare name pointer
            // because it points to a string literal, which outlives the loop. "CityMap
            // Confederate" is left out on purpose: the test of a failing load asks for it.
            Addressables::Instance().Register<SpriteAtlas>(
                name,
                [name] { return std::make_shared<SpriteAtlas>(name, std::vector<std::string>{"city_bg"}); },
                2);
        }
        // The tests reach this component through ResourcesHelper::Instance(), so it must exist
        // before the first atlas arrives.
        SceneObject::Create("ResourcesHelper")->AddComponent<ResourcesHelper>();
    }
    // The catalogue is shared, so the names must not remain for tests that do not expect them.
    ~PerformanceAtlasTest() override {
        for (const char* name : {"CityMap Union", "CityMap Union (SD)", "Commanders"})
            Addressables::Instance().Unregister(name);
    }
    std::vector<std::string> heard;
    // An empty atlas is recorded as "none", which tells an answer without an atlas from no answer
    // at all.
    std::function<void(std::shared_ptr<SpriteAtlas>)> Record() {
        return
            [this](std::shared_ptr<SpriteAtlas> atlas) { heard.push_back(atlas ? atlas->Name() : "none"); };
    }
};

TEST_F(PerformanceAtlasTest, ALowRatedDeviceLoadsTheReducedVariantsAndEveryNameLoadsOnce) {
    struct Case {
        DeviceFigures figures;
        const char* loaded;
    };
    // The caller asks for "CityMap Union" in every row; the manager picks the variant. Score 2
    // gets the (SD) one, scores 3 and 5 the full one.
    const Case cases[] = {{{1024, 35, "", 2048, 4, 1400}, "CityMap Union (SD)"},  // score 2
                          {{2048, 50, "", 4096, 8, 2400}, "CityMap Union"},       // score 3
                          {{4096, 50, "", 8192, 8, 3000}, "CityMap Union"}};      // score 5
    for (const Case& c : cases) {
        heard.clear();
        DeviceFigures::SetForTests(c.figures);
        // A new manager for each row starts with nothing loaded, so its count of loads begins at
        // zero again.
        PerformanceManager performance([this] { return flag; });
        performance.Start();
        int arrived = 0;
        // Declared after the counter it refers to, so at the end of the row the subscription goes
        // first and cannot count into a variable that is gone.
        const Subscription arrival = ResourcesHelper::Instance()
                                         ->AtlasLoaded(SpriteAtlasSource::CityMapUnionAtlas)
                                         .Subscribe([&arrived] { ++arrived; });
        // Three requests before any step: the first starts the load and the other two join it. So
        // one load is counted, yet after the steps all three callers are answered.
        for (int i = 0; i < 3; ++i) local_atlases::LoadLocalAtlas("CityMap Union", Record());
        EXPECT_EQ(performance.AtlasLoads(), 1u);
        Steps(3);
        EXPECT_EQ(heard, std::vector<std::string>(3, c.loaded));
        EXPECT_EQ(arrived, 1) << "handed to the side's cache once";
        // No step follows, so the fourth answer must have been given inside the call itself.
        local_atlases::LoadLocalAtlas("CityMap Union", Record());
        EXPECT_EQ(heard.size(), 4u) << "a loaded atlas answers at once";
    }
}

TEST_F(PerformanceAtlasTest, AMissingAtlasIsLoggedAndAnsweredWithNoneAndAnUnknownNameUpdatesNoCache) {
    DeviceFigures::SetForTests(DeviceFigures{4096, 50, "", 8192, 8, 3000});
    PerformanceManager performance([this] { return flag; });
    performance.Start();
    // The name is not in the catalogue, and the answer is checked without a step: the failure
    // comes back within the call. The caller is still answered, so it does not wait forever.
    local_atlases::LoadLocalAtlas("CityMap Confederate", Record());
    EXPECT_EQ(heard, std::vector<std::string>{"none"});
    bool logged = false;
    for (const CrashReporter::Record& record : CrashReporter::Instance().Records())
        logged =
            logged || record.text == "[PerformanceManager] Failed to load local atlas: CityMap Confederate";
    EXPECT_TRUE(logged);
    // Registered, but an atlas that no cache takes. The caller must get it all the same.
    local_atlases::LoadLocalAtlas("Commanders", Record());
    Steps(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"none", "Commanders"}))
        << "delivered, though no cache takes it";
}

// A scene that activates with late atlases: the manager binds its seven names and leaves others.
TEST_F(PerformanceAtlasTest, TheEnginesRequestsForTheLateAtlasesAreAnswered) {
    DeviceFigures::SetForTests(DeviceFigures{4096, 50, "", 8192, 8, 3000});
    PerformanceManager performance([this] { return flag; });
    performance.Start();
    SpriteAtlasManager& engineAtlases = SpriteAtlasManager::Instance();
    // Both references are made before the engine asks for its late atlases, as in a scene that
    // activates with them unbound.
    const LateAtlasPtr union_ = engineAtlases.Reference("CityMap Union");
    const LateAtlasPtr other = engineAtlases.Reference("Some Other Atlas");
    engineAtlases.RequestLateAtlases();
    Steps(3);
    EXPECT_TRUE(union_->IsBound());
    EXPECT_EQ(union_->Atlas()->Name(), "CityMap Union");
    EXPECT_FALSE(other->IsBound()) << "not one of the manager's";
    // One load for two requests: the foreign name was not merely left unbound, the manager never
    // tried to load it.
    EXPECT_EQ(performance.AtlasLoads(), 1u);
    engineAtlases.Clear();
}

TEST_F(PerformanceAtlasTest, ALoadStillUnderWayWhenTheManagerGoesTellsNobody) {
    DeviceFigures::SetForTests(DeviceFigures{4096, 50, "", 8192, 8, 3000});
    {
        PerformanceManager performance([this] { return flag; });
        performance.Start();
        // The manager ends right after this request and before any step, so the load outlives the
        // one who asked for it. Its arrival in the steps below must not reach the callback.
        local_atlases::LoadLocalAtlas("CityMap Union", Record());
    }
    Steps(3);
    EXPECT_TRUE(heard.empty());
    // With no manager alive the request still works: the atlas comes straight from the catalogue
    // under the name asked for.
    local_atlases::LoadLocalAtlas("CityMap Union", Record());  // the catalogue's own load again
    Steps(3);
    EXPECT_EQ(heard, std::vector<std::string>{"CityMap Union"});
}

}  // namespace
}  // namespace bluegray::services
