// The atlases loaded by name: a request made while the same atlas loads shares that load, and a
// load whose frame loop stopped before it ended is not waited for by the requests after it.
#include "foundation/engine/local_atlases.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/assets.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray {
namespace {

constexpr const char* kAtlas = "CityMap Union";

// The catalogue is reached through one shared instance, so the entry registered in the constructor
// would outlast the test; the destructor takes it out again.
class LocalAtlasesTest : public ::testing::Test {
  protected:
    LocalAtlasesTest() {
        Addressables::Instance().Register<SpriteAtlas>(
            kAtlas, [] { return std::make_shared<SpriteAtlas>(kAtlas, std::vector<std::string>{"city_bg"}); },
            2);
    }
    ~LocalAtlasesTest() override { Addressables::Instance().Unregister(kAtlas); }

    static void Steps(Engine& engine, int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
};

TEST_F(LocalAtlasesTest, RequestsDuringALoadShareItAndEachHearsTheAtlas) {
    Engine engine;
    std::vector<std::string> heard;
    // A null atlas is noted as "none", so refusals and deliveries land in one list and their order
    // can be compared.
    const auto record = [&heard](std::shared_ptr<SpriteAtlas> atlas) {
        heard.push_back(atlas ? atlas->Name() : "none");
    };
    local_atlases::LoadLocalAtlas(kAtlas, record);
    local_atlases::LoadLocalAtlas(kAtlas, record);
    // No frame has been stepped yet, so both requests are still waiting and count as one load.
    EXPECT_EQ(local_atlases::LoadsUnderWay(), 1u);
    local_atlases::LoadLocalAtlas("No Such Atlas", record);
    EXPECT_EQ(heard, std::vector<std::string>{"none"}) << "an atlas the catalogue lacks is answered at once";
    Steps(engine, 3);
    // "none" comes first because the unknown name was answered inside its own call, while the two
    // waiting requests were answered during the three frames.
    EXPECT_EQ(heard, (std::vector<std::string>{"none", kAtlas, kAtlas}));
    EXPECT_EQ(local_atlases::LoadsUnderWay(), 0u);
}

TEST_F(LocalAtlasesTest, ALoadWhoseFrameLoopStoppedIsAskedForAgain) {
    {
        // This engine goes out of scope without stepping a frame, so the load begun under it
        // cannot end. If the later request joined that load, `loaded` would stay null.
        Engine stopped;
        local_atlases::LoadLocalAtlas(kAtlas, [](std::shared_ptr<SpriteAtlas>) {});
    }
    Engine engine;
    std::shared_ptr<SpriteAtlas> loaded;
    local_atlases::LoadLocalAtlas(kAtlas, [&loaded](std::shared_ptr<SpriteAtlas> atlas) { loaded = atlas; });
    Steps(engine, 3);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), kAtlas);
}

}  // namespace
}  // namespace bluegray
