// The landmarks on the fake clock: the pictures loaded by address (one load per landmark at a
// time, a failed load logged and tried again later), each picture's arrival timeline, its
// outcome's zooms and its exit, which releases the picture and brings the trail view back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "platform/assets/assets.hpp"
#include "platform/log/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_rig.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/screen.hpp"
#include "support/log_text_capture.hpp"
#include "trail/model/game_data.hpp"
#include "trail/scene/landmark_assets.hpp"
#include "trail/scene/landmark_handler.hpp"
#include "trail/scene/veldtrek_camera_manager.hpp"
#include "trail/trail_fixture.hpp"
#include "trail/trail_scene_fixture.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;

using LogCapture = testing::LogTextCapture;

class LandmarkTest : public testing::TrailSceneTest {
  protected:
    LandmarkTest() {
        Screen::SetSize(1080, 1920);
        GameData& data = GameData::Instance();
        data.LoadConfigData(TrailJson(testing::kTrailConfig));
        // The party at the landmark of mile 30 (index 1), its rewards already claimed.
        data.SetCurrentTrail(TrailJson(R"({"trail": {"id": 5, "type": 1, "miles": 30,
            "state": {"characters": {"1": {"id": 1, "name": "Eliza"}}, "items": {"1": 10},
                      "landmark": {"id": 3, "miles": 30, "requiredCastleLevel": 0}}},
            "claimedRewardsLandmarkIndexes": [1]})"));
        data.ClaimedRewardsLandmarkIndexes = {1};
        cameras = VeldtrekCameraManager::Build();
        handler = LandmarkHandler::Build();
        Steps(1, 0.02);
    }
    float LandmarkViewSize() const { return cameras->LandmarkCamera->orthographicSize; }
    float TrailViewSize() const { return cameras->TrailCamera->orthographicSize; }

    testing::FreshTrailModel fresh_;
    VeldtrekCameraManager* cameras = nullptr;
    LandmarkHandler* handler = nullptr;
};

TEST_F(LandmarkTest, APictureLoadsOnceByItsAddressAndAFailedLoadIsLoggedAndTriedAgain) {
    EXPECT_EQ(LandmarkHandler::Address(9), "9/Landmark.prefab");
    handler->GetLandmarkAsset(3);
    EXPECT_TRUE(handler->IsLoading(3));
    handler->GetLandmarkAsset(3);
    ASSERT_TRUE(StepUntil([&] { return handler->LastInstantiatedLandmark() != nullptr; }, 0.2));
    Steps(3, 0.02);
    handler->GetLandmarkAsset(3);
    Steps(3, 0.02);
    EXPECT_EQ(handler->Object().Children().size(), 1u) << "one picture, however often it is asked for";
    EXPECT_EQ(handler->LastInstantiatedLandmark()->Name(), "Landmark 3");
    EXPECT_NE(handler->LastInstantiatedLandmark()->GetComponent<LandmarkAsset3>(), nullptr);
    EXPECT_EQ(handler->ActiveLandmarkAsset(),
              handler->LastInstantiatedLandmark()->GetComponent<LandmarkAsset>());

    // A picture the catalogue cannot give: logged, and the next request tries again.
    {
        LogCapture log;
        Addressables::Instance().Unregister(LandmarkHandler::Address(4));
        handler->GetLandmarkAsset(4);
        Steps(4, 0.02);
        EXPECT_NE(log.Text().find("Failed to load asset 4/Landmark.prefab"), std::string::npos) << log.Text();
        EXPECT_FALSE(handler->IsLoading(4));
        EXPECT_EQ(handler->Object().Children().size(), 1u);
    }
    LandmarkHandler::RegisterTemplates();
    handler->GetLandmarkAsset(4);
    ASSERT_TRUE(StepUntil([&] { return handler->LastInstantiatedLandmark()->Name() == "Landmark 4"; }, 0.2));

    // Released: the picture goes and its load is given back.
    const int held = Addressables::Instance().LoadsHeld();
    handler->UnloadLandmarkAsset();
    Steps(1, 0.02);
    EXPECT_EQ(handler->LastInstantiatedLandmark(), nullptr);
    EXPECT_EQ(Addressables::Instance().LoadsHeld(), held - 1);
}

TEST_F(LandmarkTest, ALandmarkReachedBeforeARestartOpensItsPictureAgainAFrameAfterTheTrailComes) {
    GameData::Instance().SetCurrentTrail(TrailJson(R"({"trail": {"id": 5, "type": 1, "miles": 28,
        "state": {"characters": {"1": {"id": 1, "name": "Eliza"}}, "items": {"1": 10},
                  "landmark": {"id": 3, "miles": 30, "requiredCastleLevel": 0},
                  "event": {"id": 3, "miles": 30, "hours": 0, "isReached": true}}}})"));
    EXPECT_EQ(GameData::Instance().ActiveTrail->OngoingTotalMiles, 30) << "the party stands at it";
    EXPECT_FALSE(handler->IsLoading(3)) << "a frame later";
    ASSERT_TRUE(StepUntil([&] { return handler->LastInstantiatedLandmark() != nullptr; }, 0.2));
    EXPECT_EQ(handler->LastInstantiatedLandmark()->Name(), "Landmark 3");
}

TEST_F(LandmarkTest, EachPictureCoversRevealsAndReachesItsRewardsOnTimeThenZoomsOnItsOutcomeAndLeaves) {
    struct Case {
        int variant;
        double rewardsAt;   // seconds after the picture came
        float outcomeZoom;  // the landmark view's size while the outcome plays, 0: no animation
        bool zoomsOnMarch;  // the landmark view closes in on the march (size 9)
    };
    for (const Case c :
         {Case{2, 8, 10, false}, Case{3, 8, 9, true}, Case{4, 8, 7, false}, Case{9, 6, 0, false}}) {
        SCOPED_TRACE(c.variant);
        cameras->LandmarkCamera->orthographicSize = 15;
        handler->GetLandmarkAsset(c.variant);
        ASSERT_TRUE(StepUntil(
            [&] {
                const SceneObject* shown = handler->LastInstantiatedLandmark();
                return shown != nullptr && shown->Name() == "Landmark " + std::to_string(c.variant);
            },
            0.2));
        auto* scene = handler->LastInstantiatedLandmark()->GetComponent<LandmarkScene>();
        const CameraRig* rig = cameras->LandmarkCameraRig.Get();
        double now = 0;
        double covered = -1;
        double revealed = -1;
        double rewards = -1;
        float lastCover = 0;
        while (rewards < 0 && now < 12) {
            Steps(1, 0.02);
            now += 0.02;
            if (covered < 0 && rig->CoverAmount() > 0) covered = now;
            if (covered >= 0 && revealed < 0 && rig->CoverAmount() < lastCover) revealed = now;
            lastCover = rig->CoverAmount();
            if (!handler->IsLoading(c.variant)) rewards = now;
        }
        EXPECT_NEAR(covered, 3, 0.05);
        EXPECT_NEAR(revealed, 4.5, 0.05);
        EXPECT_NEAR(rewards, c.rewardsAt, 0.07);
        EXPECT_EQ(scene->_detail->color.a, 1.0f) << "the detail has faded in";
        // The march plays; the view closes in on it only in the picture that follows it.
        Steps(90, 0.02);
        EXPECT_NEAR(LandmarkViewSize(), c.zoomsOnMarch ? 9.0f : 15.0f, 1e-3f);
        Steps(20, 0.02);
        // At the march's end the landmark 9 closes in on the party's figures, the living shown.
        if (c.variant == 9) {
            ASSERT_TRUE(StepUntil([&] { return std::abs(LandmarkViewSize() - 7) < 1e-3f; }, 2));
            ASSERT_NE(scene->_charactersAnimation.Get(), nullptr);
            EXPECT_TRUE(scene->_charactersAnimation->IsPlaying());
            EXPECT_TRUE(scene->_charactersAnimation->_characters[0]->ActiveSelf()) << "Eliza";
            EXPECT_FALSE(scene->_charactersAnimation->_characters[1]->ActiveSelf()) << "no member 2";
        }

        // The outcome of choice 1, with its zoom, then the view back out to 15.
        cameras->LandmarkCamera->orthographicSize = 15;
        bool done = false;
        float closest = 15;
        auto outcome = [](LandmarkScene* played, bool* finished) -> Routine {
            co_await played->WaitForOutcome(1);
            *finished = true;
        };
        scene->StartRoutine(outcome(scene, &done));
        for (int frame = 0; frame < 300 && !done; ++frame) {
            Steps(1, 0.02);
            closest = std::min(closest, LandmarkViewSize());
        }
        ASSERT_TRUE(done);
        EXPECT_NEAR(closest, c.outcomeZoom > 0 ? c.outcomeZoom : 15.0f, 0.05f);
        ASSERT_TRUE(StepUntil([&] { return std::abs(LandmarkViewSize() - 15) < 1e-3f; }, 2));

        // The exit releases the picture at 2 s and takes the trail view back to 14 over 1.5 s.
        cameras->SetTrailCameraSize(18);
        scene->ExitLandmark();
        Steps(95, 0.02);
        EXPECT_NE(handler->LastInstantiatedLandmark(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return handler->LastInstantiatedLandmark() == nullptr; }, 0.2));
        Steps(40, 0.02);
        EXPECT_GT(TrailViewSize(), 14.0f);
        ASSERT_TRUE(StepUntil([&] { return std::abs(TrailViewSize() - 14) < 1e-3f; }, 1.0));
        ASSERT_TRUE(StepUntil([&] { return !rig->IsTransitioning(); }, 2));
    }
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
