// The travelling group on the fake clock: the speed ramps of a start and a stop (and a start in
// the middle of a stop), the figures' animation categories and walk frame times, which figures
// show for the trail's members, and the hooks the landscape and the effects reach the group by.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/sprite_library.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/trail_fixture.hpp"
#include "trail/trail_scene_fixture.hpp"
#include "trail/ui/ui_component_character_fx.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;

// The casts go from plain integers, so the test pins the numeric value of each animation as well
// as its label. Reordering the enumerators would break it even if every name stayed.
TEST(CharacterLabelTest, EachAnimationPlaysItsCategoryAndAnyOtherValueIsRefused) {
    const std::vector<std::pair<int, const char*>> cases = {
        {0, "Idle"},
        {1, "Start Walking"},
        {2, "Start Walking Afflicted"},
        {3, "Stop Walking"},
        {4, "Stop Walking Afflicted"},
        {5, "Walk"},
        {6, "Walk Afflicted"},
        {7, "Shoot"},
        {8, "Start Use"},
        {9, "Use"},
        {10, "Stop Use"},
        {11, "Start Injury"},
        {12, "Injury"},
        {13, "Die"},
        {14, "Sad"},
        {15, "Cheer"},
    };
    for (const auto& [value, label] : cases)
        EXPECT_EQ(UIComponentCharacter::GetLabel(static_cast<CharacterAnimation>(value)), label) << value;
    // The two values sit directly outside the table, one below 0 and one above 15, so an
    // off-by-one in the range check shows up here.
    for (const int value : {-1, 16}) {
        try {
            (void)UIComponentCharacter::GetLabel(static_cast<CharacterAnimation>(value));
            // Reached when no exception was thrown. ADD_FAILURE records the failure and goes on,
            // so the second value is still tried. An exception of another type is not caught here
            // and fails the whole test.
            ADD_FAILURE() << value << " was given a label";
        } catch (const std::out_of_range& e) {
            // The message has to name the refused argument, not merely be an out_of_range from
            // some container lookup.
            EXPECT_NE(std::string(e.what()).find("animationState"), std::string::npos);
        }
    }
}

class PartyAndWagonTest : public testing::TrailSceneTest {
  protected:
    // Speed and movement are read through static functions, so they outlive a single group.
    // Resetting before and after each test keeps a group left walking from handing its speed to
    // the next one.
    PartyAndWagonTest() { PartyAndWagon::ResetMovementForTests(); }
    // The custom animation flag is static too. An ASSERT that ends a test early can leave it set,
    // and the destructor still runs then, so it is cleared here and not at the end of each test.
    ~PartyAndWagonTest() override {
        UIComponentCharacter::SetIsPlayingCustomAnimation(false);
        PartyAndWagon::ResetMovementForTests();
    }

    // The scene's group, shown for a trail whose member 2 died and member 4 deserted.
    PartyAndWagon* Shown() {
        // Member 1 has no attributes and serves as the healthy one. Member 3 has attribute 1 at 4,
        // which makes her limp, and is also the event's targetId, which makes her the sleeper in
        // the waking test. Changing either value affects tests further down.
        GameData::Instance().SetCurrentTrail(TrailJson(R"({"trail": {"id": 5, "type": 1, "miles": 0,
            "state": {"characters": {"1": {"id": 1, "name": "Eliza"}, "2": {"id": 2, "name": "Amos", "state": 1},
                                     "3": {"id": 3, "name": "Ruth", "attributes": {"1": 4, "2": 50, "3": 50}},
                                     "4": {"id": 4, "name": "Jeb", "state": 2}},
                      "items": {"1": 10}, "event": {"id": 106, "miles": 0, "targetId": 3}}}})"));
        // The trail is set before this point because DisplayCharacters takes no argument: the
        // members it shows have to be in the game data already.
        PartyAndWagon* party = PartyAndWagon::Build();
        party->Object().SetActive(true);
        party->DisplayCharacters();
        Steps(1, 0.02);
        return party;
    }
    // Names come in the order of Entities, so comparisons against the result depend on order.
    // ActiveInHierarchy also looks at the parents: a figure switched on under an inactive group is
    // left out. Destroyed figures read as null and are skipped.
    static std::vector<std::string> ActiveNames(const PartyAndWagon& party) {
        std::vector<std::string> names;
        for (const auto& figure : party.Entities())
            if (figure.Get() != nullptr && figure->Object().ActiveInHierarchy())
                names.push_back(figure->Object().Name());
        return names;
    }
    // Held for its lifetime alone. As a member it is built before the fixture's constructor body
    // runs and destroyed after the destructor body.
    testing::FreshTrailModel fresh_;
};

TEST_F(PartyAndWagonTest, TheDeadAndTheDesertedStayHiddenAndTheHooksReachTheLastFigureAndTheEffects) {
    PartyAndWagon* party = Shown();
    EXPECT_EQ(ActiveNames(*party), (std::vector<std::string>{"Character 1", "Character 3", "Oxen", "Wagon"}));
    ASSERT_TRUE(TrailEnvironment::LastActiveFigure);
    // The last figure is the last shown character: member 4 is hidden, and the oxen and wagon that
    // follow in the list do not count.
    EXPECT_EQ(TrailEnvironment::LastActiveFigure()->Name(), "Character 3");
    ASSERT_TRUE(UIComponentCharacterFX::PartyCharacterFx);
    // Four effects for two visible characters: the hidden members' effects are in the list as
    // well.
    EXPECT_EQ(UIComponentCharacterFX::PartyCharacterFx().size(), 4u) << "the characters', not the oxen's";
    EXPECT_EQ(party->GetCharacterById(3)->Object().Name(), "Character 3");
    // A hidden member is looked up as null although its figure exists, so callers must check the
    // result.
    EXPECT_EQ(party->GetCharacterById(2), nullptr);
    EXPECT_EQ(party->GetWagon()->Object().CompareTag("Wagon"), true);
    // The frame after Destroy lets the removal take effect before the hooks are checked. A hook
    // left set would call into a group that is gone.
    Destroy(&party->Object());
    Steps(1, 0.02);
    EXPECT_FALSE(TrailEnvironment::LastActiveFigure) << "no hook outlives the group";
    EXPECT_FALSE(UIComponentCharacterFX::PartyCharacterFx);
}

TEST_F(PartyAndWagonTest, AStopRampsTheSpeedDownOverOneAndAHalfSecondsThenTheFiguresIdle) {
    PartyAndWagon* party = Shown();
    party->StartAnimation();
    ASSERT_TRUE(StepUntil([] { return PartyAndWagon::IsMoving(); }, 1.2)) << "at full speed: 1 s to walk";
    EXPECT_TRUE(PartyMotion::IsMoving) << "the landscape moves with the group";
    // Measured once full speed is reached, so the ramp does not distort the distance: 10 frames of
    // 0.02 s at 2 units a second give 0.4. The group travels towards negative x.
    const float x = WidgetTransform::Of(party->Object()).localPosition.x;
    Steps(10, 0.02);
    EXPECT_NEAR(WidgetTransform::Of(party->Object()).localPosition.x, x - 0.4f, 1e-3f) << "2 units a second";

    party->StopAnimation();
    Steps(37, 0.02);  // 0.74 s into the ramp
    // On a straight ramp from 2 to 0 over 1.5 s, 0.74 s leaves 2 * (1 - 0.74 / 1.5), about 1.01.
    // One frame changes the speed by about 0.027, so the tolerance allows roughly two frames of
    // drift.
    EXPECT_NEAR(PartyAndWagon::MovingSpeed(), 1.0f, 0.06f);
    EXPECT_TRUE(PartyAndWagon::IsMoving()) << "the group slows while it still moves";
    // The comparison is exact, so the ramp must finish on 0 itself and not on a small remainder.
    // The moving flag is awaited separately because it may drop some frames after the speed does.
    ASSERT_TRUE(StepUntil([] { return PartyAndWagon::MovingSpeed() == 0; }, 1.0));
    ASSERT_TRUE(StepUntil([] { return !PartyAndWagon::IsMoving(); }, 0.3));
    EXPECT_FALSE(PartyMotion::IsMoving);
    const auto* resolver = party->GetCharacterById(1)->Object().GetComponent<SpriteResolver>();
    ASSERT_TRUE(StepUntil([&] { return resolver->GetCategory() == "Idle"; }, 2.0));
    // rfind with position 0 is a starts-with test. The frame part of the name is left open because
    // the idle loop may be on any frame by now.
    EXPECT_EQ(party->GetCharacterById(1)->Object().GetComponent<SpriteRenderer>()->spriteName.rfind(
                  "vt_character_1 Idle ", 0),
              0u);
}

TEST_F(PartyAndWagonTest, AStartDuringAStopCancelsItAndTheGroupWalksOnAtFullSpeed) {
    PartyAndWagon* party = Shown();
    party->StartAnimation();
    ASSERT_TRUE(StepUntil([] { return PartyAndWagon::IsMoving(); }, 1.2));
    party->StopAnimation();
    Steps(25, 0.02);
    // 25 frames are 0.5 s, a third of the ramp, so the speed is near 1.33: clearly below full, yet
    // far from stopped.
    const float slowed = PartyAndWagon::MovingSpeed();
    ASSERT_LT(slowed, 2.0f);
    party->StartAnimation();
    Steps(1, 0.02);
    // A single frame is enough to tell: were the stop still running, it would lower the speed in
    // that frame or fight the new ramp.
    EXPECT_GT(PartyAndWagon::MovingSpeed(), slowed) << "the stop no longer pulls the speed down";
    ASSERT_TRUE(StepUntil([] { return PartyAndWagon::MovingSpeed() == PartyAndWagon::MaxSpeed; }, 1.6));
    // Long past the end the stop would have had: the group still walks.
    Steps(150, 0.02);
    EXPECT_TRUE(PartyAndWagon::IsMoving());
    EXPECT_EQ(party->GetCharacterById(1)->Object().GetComponent<SpriteResolver>()->GetCategory(), "Walk");
}

TEST_F(PartyAndWagonTest, TheWalkFollowsTheSpeedAnAfflictedMemberLimpsAndAnEventActionSetsTheStep) {
    PartyAndWagon* party = Shown();
    party->StartAnimation();
    ASSERT_TRUE(StepUntil([] { return PartyAndWagon::IsMoving(); }, 1.2));
    UIComponentCharacter* eliza = party->GetCharacterById(1);
    UIComponentCharacter* ruth = party->GetCharacterById(3);
    const auto* resolver = ruth->Object().GetComponent<SpriteResolver>();
    // Both conditions are needed: the animation can already be Walk while the frame time is still
    // unset, and the check below would then read 0.
    ASSERT_TRUE(StepUntil(
        [&] {
            return eliza->_characterAnimation == CharacterAnimation::Walk && eliza->_variableFrameRate > 0;
        },
        2.0));
    // Despite its name the field holds seconds per frame, so a larger value means a slower walk.
    EXPECT_NEAR(eliza->_variableFrameRate, 0.15f, 1e-5f) << "at full speed";
    ASSERT_TRUE(StepUntil([&] { return resolver->GetCategory() == "Walk Afflicted"; }, 2.0))
        << "health 4: afflicted";
    // The limp shows in the resolver's category for Ruth, while the wagon is checked by its
    // animation value, which stays the plain Walk.
    EXPECT_EQ(party->GetWagon()->_characterAnimation, CharacterAnimation::Walk) << "the wagon never limps";

    // The flag belongs to the class, so it reaches every figure, and it overrides the speed: 0.1 s
    // a frame although the group still moves at full speed. It is cleared again before the
    // standing case, which would otherwise keep reading 0.1.
    UIComponentCharacter::SetIsPlayingCustomAnimation(true);
    ASSERT_TRUE(StepUntil([&] { return std::abs(eliza->_variableFrameRate - 0.1f) < 1e-5f; }, 1.0));
    UIComponentCharacter::SetIsPlayingCustomAnimation(false);

    // Standing still but walking on the spot (as during an event action's approach): 0.3 s.
    party->StopAnimation();
    ASSERT_TRUE(StepUntil([] { return PartyAndWagon::MovingSpeed() == 0; }, 2.0));
    eliza->StartAnimation(CharacterAnimation::Walk, -1);
    ASSERT_TRUE(StepUntil([&] { return std::abs(eliza->_variableFrameRate - 0.3f) < 1e-5f; }, 1.0));
}

TEST_F(PartyAndWagonTest, AFigureDestroyedMidLoopEndsItsLoopAndTheFacingAndOrderShowInTheRenderer) {
    PartyAndWagon* party = Shown();
    UIComponentCharacter* eliza = party->GetCharacterById(1);
    auto* renderer = eliza->Object().GetComponent<SpriteRenderer>();
    const int order = renderer->sortingOrder;
    // Passing false moves the figure one order forward and passing true takes that step back, so
    // the calls have to come in pairs.
    eliza->ChangeSortingOrder(false);
    eliza->RotateCharacter(true);
    EXPECT_EQ(renderer->sortingOrder, order + 1);
    EXPECT_TRUE(renderer->flipX);
    eliza->ChangeSortingOrder(true);
    EXPECT_EQ(renderer->sortingOrder, order);

    eliza->StartAnimation(CharacterAnimation::Walk, -1);
    Steps(10, 0.02);
    Destroy(&eliza->Object());
    Steps(50, 0.02);  // a loop still running would touch the destroyed resolver (ASan)
    // The figure is looked up again by id because the eliza pointer dangles once the object is
    // destroyed.
    EXPECT_EQ(party->GetCharacterById(1), nullptr);
}

TEST_F(PartyAndWagonTest, ADeserterWalksOffToTenInSixSecondsFromMinusTwoThenIsHiddenAndPutBack) {
    PartyAndWagon* party = Shown();
    UIComponentCharacter* eliza = party->GetCharacterById(1);
    // The start sets the duration: from -2 to 10 is 12 units, which at 2 units a second takes 6 s.
    // Another start would give another duration.
    WidgetTransform::Of(eliza->Object()).localPosition.x = -2;
    eliza->StartDeserting();
    EXPECT_TRUE(UIComponentCharacter::IsPlayingCustomAnimation());
    EXPECT_FLOAT_EQ(eliza->AnimationDuration(), 6.0f);
    auto* renderer = eliza->Object().GetComponent<SpriteRenderer>();
    // Waiting for the first movement makes sure the facing is read during the walk. The check
    // comes after 0.1 units, long before the end puts the facing back.
    ASSERT_TRUE(StepUntil([&] { return WidgetTransform::Of(eliza->Object()).localPosition.x > -1.9f; }, 3.0));
    EXPECT_TRUE(renderer->flipX) << "facing away from the travel direction";
    ASSERT_TRUE(StepUntil([&] { return !eliza->Object().ActiveSelf(); }, 7.0));
    // The figure is hidden and not destroyed, so its place and facing must be restored for when it
    // is shown again. The place is the one it left from, not the origin.
    EXPECT_FLOAT_EQ(WidgetTransform::Of(eliza->Object()).localPosition.x, -2.0f);
    EXPECT_FALSE(renderer->flipX);
    EXPECT_FALSE(UIComponentCharacter::IsPlayingCustomAnimation());
}

TEST_F(PartyAndWagonTest, AWakerFacesTheSleeperOnTheWayOutAndTheLineOnTheWayBackThenTheSleeperIdles) {
    PartyAndWagon* party = Shown();  // member 3 (Ruth, at x 4) sleeps; Eliza (1, at x 2) wakes her
    UIComponentCharacter* eliza = party->GetCharacterById(1);
    UIComponentCharacter* ruth = party->GetCharacterById(3);
    auto* renderer = eliza->Object().GetComponent<SpriteRenderer>();
    const int order = renderer->sortingOrder;
    // No target is passed: the sleeper is the event's targetId, 3, set in Shown.
    eliza->StartWakingUp();
    ASSERT_TRUE(UIComponentCharacter::IsPlayingCustomAnimation());
    EXPECT_EQ(renderer->sortingOrder, order + 1) << "in front of the line";
    ASSERT_TRUE(StepUntil([&] { return WidgetTransform::Of(eliza->Object()).localPosition.x > 2.1f; }, 2.0));
    EXPECT_TRUE(renderer->flipX) << "1 < 3: towards the back of the line";
    // From x 2 to x 4 is 2 units, at the same 2 units a second as the deserter, hence 1 s.
    EXPECT_FLOAT_EQ(eliza->AnimationDuration(), 1.0f);
    auto* resolver = eliza->Object().GetComponent<SpriteResolver>();
    ASSERT_TRUE(StepUntil([&] { return resolver->GetCategory() == "Use"; }, 3.0));
    EXPECT_TRUE(eliza->CharacterFx()->_wakeUpFxList.front()->ActiveSelf());
    // By the time Use plays she stands at the sleeper, so dropping below 3.9 can come only from
    // the way back. The wake-up effect must be off by then.
    ASSERT_TRUE(StepUntil([&] { return WidgetTransform::Of(eliza->Object()).localPosition.x < 3.9f; }, 4.0));
    EXPECT_FALSE(renderer->flipX) << "back towards the front";
    EXPECT_FALSE(eliza->CharacterFx()->_wakeUpFxList.front()->ActiveSelf());
    ASSERT_TRUE(StepUntil([] { return !UIComponentCharacter::IsPlayingCustomAnimation(); }, 3.0));
    EXPECT_FLOAT_EQ(WidgetTransform::Of(eliza->Object()).localPosition.x, 2.0f);
    EXPECT_EQ(renderer->sortingOrder, order);
    // Polled and not checked at once, since the sleeper may change to Idle some frames after the
    // waker's animation has ended.
    ASSERT_TRUE(StepUntil(
        [&] { return ruth->Object().GetComponent<SpriteResolver>()->GetCategory() == "Idle"; }, 1.0));
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
