// The landmark rewards modal's states and its claim against a fake server: locked, ahead,
// reached and claimed; a claim takes only a reply of 200, any other code keeps it offered.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "support/scene_fixture.hpp"
#include "trail/model/game_data.hpp"
#include "trail/trail_fixture.hpp"
#include "trail/trail_requests.hpp"
#include "trail/ui/ui_vt_map_rewards_modal.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;
using ModalState = UIVTMapRewardsModal::ActionState;

// Puts the landmark rewards modal in front of a fake server and follows its state from locked to
// claimed. The fixture loads the configuration, places the party at mile 12 and builds the modal
// on a canvas. The test hands Setup one landmark after another, then sends claims and answers them
// by hand, stepping the scene in between so that requests go out and replies are taken in.
class TrailRewardsModalTest : public testing::SceneTest {
  protected:
    TrailRewardsModalTest() {
        Connect();
        GameData& data = GameData::Instance();
        // The configuration comes first: the trail record carries only type 1 and the miles, while
        // the landmarks at 10 and 30 are defined in the configuration.
        data.LoadConfigData(TrailJson(testing::kTrailConfig));
        data.CastleLevel = 5;
        // Twelve miles walked: the landmark at mile 10 is behind, the one at 30 ahead.
        data.SetCurrentTrail(TrailJson(R"({"trail": {"id": 5, "type": 1, "miles": 12,
            "state": {"characters": {}, "items": {"1": 10}, "landmark": {"id": 3, "miles": 30},
                      "event": {"id": 7, "miles": 14}}}})"));
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        SceneObject* object = UIVTMapRewardsModal::Build(*canvas);
        object->SetActive(true);
        modal = object->GetComponent<UIVTMapRewardsModal>();
    }
    // Returns a copy, so a test can change the required castle level without touching the model.
    // An unknown mile records a failure and gives an empty landmark, and the test runs on.
    static VeldtrekLandmark Landmark(int mile) {
        for (const auto& [key, landmark] : *GameData::Instance().GetCurrentTrail()->Landmarks)
            if (key == mile) return landmark;
        ADD_FAILURE() << "no landmark at mile " << mile;
        return {};
    }
    std::string Action() const { return views::Caption(modal->_claimButton.Get())->text; }

    testing::FreshTrailModel fresh_;
    UIVTMapRewardsModal* modal = nullptr;
};

TEST_F(TrailRewardsModalTest, TheActionFollowsTheLandmarksStateAndOnlyTwoHundredClaims) {
    VeldtrekLandmark locked = Landmark(10);
    // Level 9 is above the castle's 5, so the landmark is locked although the party has already
    // passed mile 10.
    locked.RequiredCastleLevel = 9;
    modal->Setup(locked, false);
    EXPECT_EQ(modal->State(), ModalState::Locked);
    EXPECT_FALSE(modal->_claimButton->IsInteractable());
    EXPECT_TRUE(modal->_progressContainer->ActiveSelf());
    // This landmark requires level 0, so only the distance holds it back: mile 30 against 12
    // walked.
    modal->Setup(Landmark(30), false);
    EXPECT_EQ(modal->State(), ModalState::Ahead);
    modal->Setup(Landmark(10), true);
    EXPECT_EQ(modal->State(), ModalState::Claimed);
    EXPECT_TRUE(modal->_eventCompletedNotice->ActiveSelf());

    // Reached and not claimed: only the claim leads on; a refusal, an unknown code and an ended
    // connection keep it offered, 200 claims it.
    VeldtrekLandmark reached = Landmark(10);
    reached.RequiredCastleLevel = 0;
    modal->Setup(reached, false);
    ASSERT_EQ(modal->State(), ModalState::Claimable);
    EXPECT_FALSE(modal->_closeButton->Object().ActiveSelf());
    // Each pass sends a fresh claim, which works only because the refusal before it left the modal
    // claimable.
    for (const char* reply : {R"({"code": 500, "msg": {}})", R"({"code": 0})", R"({"code": 403})"}) {
        modal->ClaimRewards();
        Steps(1);
        Answer(TrailRequests::CollectRewardRoute, reply);
        Steps(2);
        EXPECT_EQ(modal->State(), ModalState::Claimable) << reply;
        EXPECT_TRUE(modal->_claimFailedNotice->Object().ActiveSelf()) << reply;
        EXPECT_TRUE(modal->_claimButton->IsInteractable()) << reply;
    }
    modal->ClaimRewards();
    Steps(1);
    // The refused claims were sent too, so the newest request is read. It names the landmark by
    // its index 0, not by its id 2 or its mile 10.
    EXPECT_EQ(boost::json::serialize(Sent(TrailRequests::CollectRewardRoute).back().body),
              R"({"trailType":1,"landmarkIndex":0})");
    Answer(TrailRequests::CollectRewardRoute,
           R"({"code": 200, "msg": {"claimedRewardsLandmarkIndexes": [0]}})");
    Steps(2);
    EXPECT_EQ(modal->State(), ModalState::Claimable) << "the rewards punch first, for half a second";
    // Thirty steps of 0.02 s add 0.6 s, enough to carry the modal past the half second of the
    // punch.
    Steps(30, 0.02);
    EXPECT_EQ(modal->State(), ModalState::Claimed);
    // Without this check an empty container would let the loop below pass without testing a single
    // reward.
    ASSERT_FALSE(modal->_rewardsContainer->Children().empty());
    for (SceneObject* reward : modal->_rewardsContainer->Children())
        EXPECT_TRUE(reward->GetComponent<UIVTMapRewardItem>()->_collectedMark->ActiveSelf())
            << reward->Name();
    // The claim must reach the shared model as well as the modal's own display.
    EXPECT_EQ(GameData::Instance().ClaimedRewardsLandmarkIndexes, std::vector<std::int32_t>{0});
    EXPECT_TRUE(modal->_closeButton->Object().ActiveSelf());
    // The refusals above had switched this notice on, so the successful claim has to take it away.
    EXPECT_FALSE(modal->_claimFailedNotice->Object().ActiveSelf());
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
