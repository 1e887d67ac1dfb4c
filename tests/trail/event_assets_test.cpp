// The events' scene objects on the fake clock: when the landscape places one (the triggering mile
// in walk seconds, the generic landmark object, one at a time), how long a choice's part waits
// without a clip, the passing wagon, and the wagon's and members' event effects.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "platform/assets/assets.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/scene/event_assets.hpp"
#include "trail/scene/trail_environment.hpp"
#include "trail/trail_fixture.hpp"
#include "trail/trail_scene_fixture.hpp"
#include "trail/ui/ui_component_character_fx.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;

// Each test announces an event with EventAhead and then plays the walk by hand: UpdateMilesLeft
// stands for a mile step, and Steps lets the clock run for fades, loads and waits.
class EventAssetsTest : public testing::TrailSceneTest {
  protected:
    EventAssetsTest() {
        // The party's movement state is static and would carry over from an earlier test, so it is
        // reset before the scene is built and again in the destructor.
        PartyAndWagon::ResetMovementForTests();
        // Half a second a walk hour: an object whose triggering mile is 5 comes 10 miles ahead.
        GameData::Instance().LoadConfigData(TrailJson(R"({"clientConfig": {"dayDuration": 12},
            "trails": {"main": {"id": 1, "name": "main trail", "miles": 40, "mph": "1",
                                "events": {"landmarks": {"30": {"id": 3, "index": 0, "miles": 30},
                                                         "35": {"id": 1, "index": 1, "miles": 35}}}}},
            "events": {"7": {"id": 7, "category": 1, "target": 1, "choices": [{"id": 1, "actor": 1}]},
                       "9": {"id": 9, "category": 1, "target": 1, "choices": [{"id": 1, "actor": 1}]}}})"));
        environment = TrailEnvironment::Build();
        party = PartyAndWagon::Build();
        party->Object().SetActive(true);
        Steps(1, 0.02);
    }
    // Runs before fresh_ and the base fixture are destroyed, so the reset happens while the scene
    // is still up.
    ~EventAssetsTest() override { PartyAndWagon::ResetMovementForTests(); }

    // The trail with its event `eventId` ahead and the landmark `landmarkId` after it.
    void EventAhead(int eventId, int eventMiles, int landmarkId = 3) {
        // Sets the trail only and places nothing: the landscape looks for an object when
        // UpdateMilesLeft is called, and it goes by the miles given there. An event that arrives
        // reached is the exception.
        GameData& data = GameData::Instance();
        data.SetCurrentTrail(TrailJson(R"({"trail": {"id": 5, "type": 1, "miles": 0,
            "state": {"characters": {"1": {"id": 1, "name": "Eliza"}}, "items": {"1": 10},
                      "landmark": {"id": )" +
                                       std::to_string(landmarkId) + R"(, "miles": 30}, "event": {"id": )" +
                                       std::to_string(eventId) + R"(, "miles": )" +
                                       std::to_string(eventMiles) + "}}}}"));
        // The first figure is tied to Eliza of the trail just set, which lets GetCharacterById(1)
        // find her in the tests below.
        party->Entities().front()->Set(data.ActiveTrail->Characters.at(1));
        party->DisplayCharacters();
    }
    // Null while nothing stands: before an object is placed, during its load, and after its
    // removal.
    UIEventAsset* Standing() const { return environment->LastEventAsset(); }

    testing::FreshTrailModel fresh_;
    TrailEnvironment* environment = nullptr;
    PartyAndWagon* party = nullptr;
};

TEST_F(EventAssetsTest, AnEventsObjectComesWithinItsTriggeringMileOnTheRoadAndOneStandsAtATime) {
    EventAhead(7, 14);
    // At half a second a mile, 14 miles are 7 s and 11 miles 5.5 s, both beyond the 5 s of sight;
    // 10 miles are exactly 5 s.
    environment->UpdateMilesLeft(14);
    environment->UpdateMilesLeft(11);
    EXPECT_EQ(Standing(), nullptr) << "ten miles ahead, not yet";
    environment->UpdateMilesLeft(10);
    UIEventAsset* river = Standing();
    ASSERT_NE(river, nullptr);
    EXPECT_EQ(river->EventId, 7);
    EXPECT_EQ(river->Object().Parent()->Name(), "Layer 4 Road");
    EXPECT_TRUE(river->Object().CompareTag(UIEventAsset::kTag));
    environment->UpdateMilesLeft(9);
    EXPECT_EQ(Standing(), river) << "the object already stands";
    // It fades in over a second.
    Steps(25, 0.02);
    // 25 frames of 0.02 s are half of the one-second fade, hence an alpha around a half.
    EXPECT_GT(river->Alpha(), 0.3f);
    EXPECT_LT(river->Alpha(), 0.7f);
    ASSERT_TRUE(StepUntil([&] { return river->Alpha() == 1; }, 1));

    // Removed, it fades out and goes a second later; the next event's object then comes.
    const Weak<SceneObject> gone(&river->Object());
    environment->DestroyLastEventAsset();
    // 0.8 s in, the fade still runs and the object has to be there; the next check leaves it
    // another 0.5 s to go.
    Steps(40, 0.02);
    EXPECT_NE(gone.Get(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return gone.Get() == nullptr; }, 0.5));
    EventAhead(8, 3);
    environment->UpdateMilesLeft(3);
    ASSERT_NE(Standing(), nullptr);
    EXPECT_EQ(Standing()->EventId, 8);
    // An event no object pictures places none and leaves the last one standing.
    EventAhead(9, 2);
    environment->UpdateMilesLeft(2);
    EXPECT_EQ(Standing()->EventId, 8);
}

// Needs no scene, because the wait is worked out from the three numbers alone.
TEST(EventInSightTest, TheObjectComesItsTriggeringSecondsOfWalkBeforeTheEventWhateverTheHour) {
    struct Case {
        int milesLeft;
        float hour;   // seconds of a walk hour (one mile)
        double wait;  // 0 now, seconds within this mile, -1 not in this mile
    };
    // The wait is the walk left, miles times hour, less the 5 s of sight. Four miles of 1.5 s are
    // 6 s, so 1 s remains, less than the mile's own 1.5 s, and is waited out. Five miles are 7.5
    // s, and 2.5 s would outlast the mile, so the answer is -1 and a later mile step decides. A
    // wait as long as the mile is left to the next step too: 11 miles of 0.5 s leave exactly 0.5
    // s.
    const std::vector<Case> cases = {
        {10, 0.5f, 0}, {11, 0.5f, -1},                 // ten miles of half a second: 5 s ahead
        {3, 1.5f, 0},  {4, 1.5f, 1.0}, {5, 1.5f, -1},  // 6 s left in the fourth: 1 s on, 5 s ahead
        {1, 30, 25.0}, {2, 30, -1},  // a live game's 30-second hour: 5 s before the end of the last
        {1, 5, 0},     {0, 30, 0},   // the event itself
        {3, 0, -1},    {0, 0, 0},    // no hour length: only at the event
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TrailEnvironment::SecondsUntilInSight(5, c.milesLeft, c.hour), c.wait)
            << c.milesLeft << " miles of " << c.hour << " s";
}

TEST_F(EventAssetsTest, WithThirtySecondHoursTheObjectComesFiveSecondsBeforeTheParty) {
    // Replaces the half-second hour of the fixture's config, so that a single mile is longer than
    // the 5 s of sight and the object has to come in the middle of it.
    GameData::Instance().ClientConfig.InGameHourToSeconds = 30;
    EventAhead(7, 2);
    // Two miles are 60 s, far out of sight. The step to one mile leaves 30 s and starts a wait of
    // 25 s.
    environment->UpdateMilesLeft(2);
    environment->UpdateMilesLeft(1);
    EXPECT_EQ(Standing(), nullptr) << "thirty seconds of walk left";
    Steps(1240, 0.02);  // 24.8 s
    EXPECT_EQ(Standing(), nullptr);
    // 24.8 s have passed, so the wait ends within the next 0.4 s, without another mile step.
    ASSERT_TRUE(StepUntil([&] { return Standing() != nullptr; }, 0.4));
    EXPECT_EQ(Standing()->EventId, 7);
    // Had the party stepped on meanwhile, that step's check places it; a stale wait places none.
    environment->DestroyLastEventAsset();
    // 1.2 s, enough for the removed object to fade out and go.
    Steps(60, 0.02);
    EventAhead(8, 2);
    // Starts a wait of 25 s for event 8. Event 7 then takes its place without a mile step, so
    // nothing starts a wait of its own for it.
    environment->UpdateMilesLeft(1);
    EventAhead(7, 2);
    // 26 s, past the end of the wait for event 8.
    Steps(1300, 0.02);
    EXPECT_EQ(Standing(), nullptr) << "the wait was for another event";
}

TEST_F(EventAssetsTest, AnAddressableEventsObjectIsLoadedFromTheCatalogueAndAFailedLoadIsReported) {
    const std::string address = EventAssetDefinition::RemoteAddress(104);
    EXPECT_EQ(address, "104/Trigger.prefab");
    ASSERT_TRUE(environment->_eventSceneDefinition.Events.at(104).IsAddressable);
    ASSERT_TRUE(Addressables::Instance().Has(address));
    EventAhead(104, 3);
    environment->UpdateMilesLeft(3);
    // Three miles are well in sight, but an addressable object is loaded over several frames,
    // unlike the ones that stand as soon as UpdateMilesLeft returns.
    EXPECT_EQ(Standing(), nullptr) << "the load takes its frames";
    ASSERT_TRUE(StepUntil([&] { return Standing() != nullptr; }, 0.2));
    EXPECT_EQ(Standing()->EventId, 104);
    EXPECT_EQ(Standing()->Object().Parent()->Name(), "Layer 4 Road");
    Steps(2, 0.02);
    // Collects the objects by the start of their name, so a template left over from the load would
    // show up as a second entry.
    std::vector<std::string> sickly;
    for (const UIEventAsset* asset : FindObjectsOfType<UIEventAsset>(true))
        if (asset->Object().Name().rfind("Sickly Trail", 0) == 0) sickly.push_back(asset->Object().Name());
    EXPECT_EQ(sickly, std::vector<std::string>{"Sickly Trail(Clone)"})
        << "the loaded template went after its copy";
    // The load is given back although the copy made from it still stands.
    EXPECT_EQ(Addressables::Instance().LoadsHeld(), 0);

    // Without the catalogue's entry the load fails: logged, reported, and nothing new stands.
    environment->DestroyLastEventAsset();
    Steps(60, 0.02);
    Addressables::Instance().Unregister(address);
    // Emptied first, as the list is compared whole below and must hold this load's report alone.
    CrashReporter::Instance().Clear();
    EventAhead(104, 3);
    environment->UpdateMilesLeft(2);
    // 0.2 s, the same time in which the load above had to succeed.
    Steps(10, 0.02);
    EXPECT_EQ(Standing(), nullptr);
    EXPECT_EQ(CrashReporter::Instance().Exceptions(),
              std::vector<std::string>{"GetRemoteAsset: failed to load 104/Trigger.prefab"});
}

TEST_F(EventAssetsTest, AnEventThatComesReachedHasItsObjectAtOnce) {
    GameData& data = GameData::Instance();
    data.SetCurrentTrail(TrailJson(R"({"trail": {"id": 5, "type": 1, "miles": 3,
        "state": {"characters": {"1": {"id": 1, "name": "Eliza"}}, "items": {"1": 10},
                  "landmark": {"id": 3, "miles": 30}, "event": {"id": 7, "miles": 3, "isReached": true}}}})"));
    ASSERT_TRUE(data.ActiveEvent->IsReached);
    // No UpdateMilesLeft here: the reached event in the reply is enough to place the object within
    // a few frames.
    ASSERT_TRUE(StepUntil([&] { return Standing() != nullptr; }, 0.1));
    EXPECT_EQ(Standing()->EventId, 7);
}

TEST_F(EventAssetsTest, AnEventsObjectFallsOntoTheRoadAndTurnsStaticShortlyAfterItLanded) {
    EventAhead(7, 10);
    environment->UpdateMilesLeft(10);
    UIEventAsset* river = Standing();
    ASSERT_NE(river, nullptr);
    Steps(1, 0.02);  // its first frame places it over the party and drops it
    auto* body = river->Object().GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->IsDynamic());
    // Read as world positions, because the party and the object hang under different parents and
    // their local heights cannot be compared.
    const float partyY = WidgetTransform::WorldPosition(party->Object()).y;
    const float placedY = WidgetTransform::WorldPosition(river->Object()).y;
    EXPECT_GT(placedY, partyY) << "placed above the road";
    // It meets the road's ground, whose top is where the party's feet walk.
    ASSERT_TRUE(StepUntil([&] { return body->RestingOn() != nullptr; }, 2));
    EXPECT_TRUE(body->RestingOn()->Object().CompareTag(UIEventAsset::kRoadTag));
    EXPECT_NEAR(WidgetTransform::WorldPosition(river->Object()).y, partyY, 1e-3f) << "level with the party";
    // Still a falling body until 0.3 s after it met the road.
    Steps(13, 0.02);
    // 13 frames are 0.26 s, just short of the 0.3 s; the wait of up to 0.1 s below carries it
    // over.
    EXPECT_TRUE(body->IsDynamic());
    EXPECT_FALSE(river->Landed());
    ASSERT_TRUE(StepUntil([&] { return river->Landed(); }, 0.1));
    EXPECT_FALSE(body->IsDynamic());
}

TEST_F(EventAssetsTest, ALandmarkTakesTheGenericObjectExceptTheFirstLandmark) {
    // Each pair is a landmark's id and the EventId of the object expected to stand, 0 meaning
    // none. Landmark 3 takes the generic object, whose id is 2, and landmark 1 has index 0 in the
    // config and takes nothing.
    for (const auto& [landmarkId, expected] : {std::pair{3, 2}, std::pair{1, 0}}) {
        // In the first round nothing stands yet, and the call then has nothing to remove.
        environment->DestroyLastEventAsset();
        Steps(60, 0.02);
        // The event carries the landmark's own id, which makes it the landmark event asserted
        // next.
        EventAhead(landmarkId, 30, landmarkId);
        ASSERT_TRUE(GameData::Instance().ActiveEvent->IsLandmarkEvent()) << landmarkId;
        // The record puts the event 30 miles away; the 2 given here is what brings it into sight.
        environment->UpdateMilesLeft(2);
        EXPECT_EQ(Standing() != nullptr ? Standing()->EventId : 0, expected) << landmarkId;
    }
}

TEST_F(EventAssetsTest, WithoutAClipAChoicesPartWaitsByItsKindAndWalkAndFadeBringsTheMemberBack) {
    using Type = CustomEventAnimation::AnimationType;
    EventAhead(7, 3);
    environment->UpdateMilesLeft(3);
    UIEventAsset* river = Standing();
    ASSERT_NE(river, nullptr);
    CustomEventAnimation* animation = river->GetCustomEventAnimation();
    // The river's own part for scouting upstream has a clip and lines: these choices have neither.
    animation->_eventChoiceClipList.clear();
    // With clips and lines gone, the length of the part depends on its kind alone.
    animation->_eventChoiceChatBubbles.clear();
    UIComponentCharacter* eliza = party->GetCharacterById(1);
    SpriteRenderer* sprite = eliza->Object().GetComponent<SpriteRenderer>();
    struct Case {
        Type type;
        double seconds;
    };
    for (const Case c : {Case{Type::WalkAndStop, 4}, Case{Type::WalkAndIdle, 2}, Case{Type::Shoot, 2},
                         Case{Type::Use, 2}, Case{Type::WalkAndFade, 2}}) {
        // Ties choice 1 to the kind under test; SetChoiceId then picks that entry for the part
        // played next.
        animation->_eventAnimationsList = {{1, c.type}};
        animation->SetChoiceId(1);
        bool done = false;
        float faintest = 1;
        // The routine takes all it needs as parameters, which are copied into the coroutine's
        // frame; captures would stay in the lambda object and be reached through it after each
        // wait.
        auto part = [](UIEventAsset* asset, Weak<UIComponentCharacter> member, bool* finished) -> Routine {
            co_await asset->PlayAnimation(member);
            *finished = true;
        };
        river->StartRoutine(part(river, Weak<UIComponentCharacter>(eliza), &done));
        double waited = 0;
        // The 10 s limit turns a part that never ends into a failed assertion instead of an
        // endless loop.
        while (!done && waited < 10) {
            Steps(1, 0.02);
            waited += 0.02;
            // The lowest alpha is noted frame by frame, because at the end of the part a single
            // look could not tell whether the member had faded at all.
            faintest = std::min(faintest, sprite->color.a);
        }
        ASSERT_TRUE(done) << static_cast<int>(c.type);
        // One frame of 0.02 s is allowed for on top of the part's own seconds, plus a little
        // rounding from the frames.
        EXPECT_NEAR(waited, c.seconds + 0.02, 0.05) << static_cast<int>(c.type);
        if (c.type == Type::WalkAndFade) {
            EXPECT_EQ(faintest, 0.0f) << "faded out";
            // The part ends before the member is fully visible again, so the return to alpha 1
            // gets a second of its own.
            ASSERT_TRUE(StepUntil([&] { return sprite->color.a == 1; }, 1)) << "and back in";
        } else {
            EXPECT_EQ(faintest, 1.0f);
        }
    }
}

TEST_F(EventAssetsTest, AMemberWalksToTheObjectsPointActsAndWalksBackFacingByTheDirection) {
    using Direction = CustomEventAnimation::DirectionToDestination;
    EventAhead(7, 3);
    environment->UpdateMilesLeft(3);
    UIEventAsset* river = Standing();
    ASSERT_NE(river, nullptr);
    CustomEventAnimation* animation = river->GetCustomEventAnimation();
    animation->_eventChoiceClipList.clear();
    animation->_eventChoiceChatBubbles.clear();
    animation->_eventAnimationsList = {{1, CustomEventAnimation::AnimationType::WalkAndIdle}};
    animation->SetChoiceId(1);
    SceneObject* destination = SceneObject::Create("Destination", &river->Object());
    // The point lies 3 to the side of the object. The cases expect the member at x 3 for East and
    // at x -3 for West, so the direction decides the sign.
    WidgetTransform::Of(*destination).localPosition = {3, 0, 0};
    animation->_characterDestination = Weak<SceneObject>(destination);
    UIComponentCharacter* eliza = party->GetCharacterById(1);
    const SpriteRenderer* sprite = eliza->Object().GetComponent<SpriteRenderer>();
    struct Case {
        Direction direction;
        float target;
        double leg;  // seconds each way: 0.5 s a unit
        bool flippedOut;
        bool flippedBack;
    };
    // From x 1 the way west to -3 is 4 units, 2 s at 0.5 s a unit; the way east to 3 is 2 units, 1
    // s. The sprite is flipped only while she moves towards a greater x: on the way back from the
    // west and on the way out to the east.
    for (const Case c :
         {Case{Direction::West, -3, 2, false, true}, Case{Direction::East, 3, 1, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        animation->_directionToCharacterDestination = c.direction;
        WidgetTransform& at = WidgetTransform::Of(eliza->Object());
        // Both cases start from the same place in the line, from which the legs are measured.
        at.localPosition.x = 1;
        eliza->StartWalkingTowardsAsset();
        // The flag is static and is up as soon as the walk is started, before a frame has run.
        EXPECT_TRUE(UIComponentCharacter::IsPlayingCustomAnimation());
        double now = 0;
        double left = -1;
        double arrived = -1;
        double turned = -1;
        double home = -1;
        // Both flips start as the opposite of what is expected, so a leg that was never sampled
        // fails instead of passing by chance.
        bool outFlip = !c.flippedOut;
        bool backFlip = !c.flippedBack;
        while (home < 0 && now < 20) {
            Steps(1, 0.02);
            now += 0.02;
            const float x = at.localPosition.x;
            // The four moments are found in order from x alone: the first frame off 1, the first
            // on the target, the first off it again, and back on 1 with the action over. The exact
            // comparisons rely on the walk ending precisely on its target and on her place.
            if (left < 0 && x != 1) left = now;
            if (left >= 0 && arrived < 0 && x != c.target) outFlip = sprite->flipX;
            if (arrived < 0 && x == c.target) arrived = now;
            if (arrived >= 0 && turned < 0 && x != c.target) turned = now;
            if (turned >= 0 && x != 1) backFlip = sprite->flipX;
            if (turned >= 0 && x == 1 && !UIComponentCharacter::IsPlayingCustomAnimation()) home = now;
        }
        ASSERT_GE(home, 0) << "back in the line";
        // The first frame seen moving already holds 0.02 s of the walk, so that much is missing
        // from the measured leg.
        EXPECT_NEAR(arrived - left, c.leg - 0.02, 0.05);
        EXPECT_NEAR(home - turned, c.leg - 0.02, 0.05);
        EXPECT_GE(turned - arrived, 2.0) << "the object's part without a clip: 2 s";
        EXPECT_EQ(outFlip, c.flippedOut);
        EXPECT_EQ(backFlip, c.flippedBack);
        // Home again she is unflipped in both cases, even after the walk back from the west that
        // was flipped.
        EXPECT_FALSE(sprite->flipX);
    }
    // Without an object standing the action does nothing.
    environment->DestroyLastEventAsset();
    Steps(60, 0.02);
    ASSERT_EQ(Standing(), nullptr);
    // The action looks for a standing object first; without one neither the flag nor her place
    // changes.
    eliza->StartShooting();
    Steps(5, 0.02);
    EXPECT_FALSE(UIComponentCharacter::IsPlayingCustomAnimation());
    EXPECT_EQ(WidgetTransform::Of(eliza->Object()).localPosition.x, 1.0f);
}

TEST_F(EventAssetsTest, TheWalkingWagonRemovesAnObjectThatGoesAtOnceAndTheUnsealedSuppliesSpoilItsFood) {
    EventAhead(7, 3);
    environment->UpdateMilesLeft(3);
    UIEventAsset* river = Standing();
    ASSERT_NE(river, nullptr);
    UIComponentCharacter* wagon = party->GetWagon();
    // On the wagon, standing: nothing; walking: it fades and goes 1.1 s later. One that stays
    // until the event is over is not touched. (Kept on the wagon each frame: the group and the
    // strips move while it walks.)
    const auto onTheWagon = [&] {
        // The object's position is local to its strip, so the wagon's world position is turned
        // into the strip's terms: less the strip's origin, divided by its scale. With an origin at
        // 2, a scale of 2 and the wagon at 8, the local value is 3.
        const Vector3 at = WidgetTransform::WorldPosition(wagon->Object());
        const SceneObject& strip = *river->Object().Parent();
        const Vector3 origin = WidgetTransform::WorldPosition(strip);
        const Vector3 scale = WidgetTransform::WorldScale(strip);
        WidgetTransform::Of(river->Object()).localPosition = {(at.x - origin.x) / scale.x,
                                                              (at.y - origin.y) / scale.y, 0};
    };
    const auto frames = [&](int count) {
        // Stops as soon as the object counts as passed, so it is no longer moved while it fades.
        for (int frame = 0; frame < count && !river->Passed(); ++frame) {
            onTheWagon();
            Steps(1, 0.02);
        }
    };
    river->GetCustomEventAnimation()->_destroyAssetInstantly = false;
    GameData::Instance().SetIsWalking(true);
    // 1.6 s of walking on top of the object, far more than the two frames that suffice once it may
    // go at once.
    frames(80);
    EXPECT_FALSE(river->Passed());
    // Switched before the party stops, with no frame in between, so no walking frame sees the new
    // setting yet.
    river->GetCustomEventAnimation()->_destroyAssetInstantly = true;
    GameData::Instance().SetIsWalking(false);
    frames(5);
    EXPECT_FALSE(river->Passed()) << "a standing party passes nothing";
    GameData::Instance().SetIsWalking(true);
    frames(2);
    ASSERT_TRUE(river->Passed());
    const Weak<SceneObject> gone(&river->Object());
    // One second of the 1.1 s: the object must still exist here and be gone within the next 0.2 s.
    Steps(50, 0.02);
    EXPECT_NE(gone.Get(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return gone.Get() == nullptr; }, 0.2));
    GameData::Instance().SetIsWalking(false);

    // The unsealed supplies: the wagon's spoiled food shows while their object stands, and a
    // member using them shows the food effect.
    SceneObject* spoiled = SceneObject::Create("Spoiled Food", &wagon->Object());
    // Starts switched off, so finding it active later shows that the standing object switched it
    // on.
    spoiled->SetActive(false);
    // The type is changed on the template, not on a standing object, so the next copy placed for
    // event 7 carries it.
    environment->_eventSceneDefinition.Events[7]
        .Template->Object()
        .GetComponent<CustomEventAnimation>()
        ->_eventType = EventTypeDefinition::UnsealedSupplies;
    environment->DestroyLastEventAsset();
    // Event 7 is still the active one, so this mile step places a new copy, now of the changed
    // type.
    environment->UpdateMilesLeft(2);
    Steps(2, 0.02);
    EXPECT_TRUE(spoiled->ActiveSelf());
    UIComponentCharacter* eliza = party->GetCharacterById(1);
    eliza->PlayCharacterFx(true);
    // The standing object's type picks the effect: the food one is shown and the honey one stays
    // off.
    EXPECT_TRUE(eliza->CharacterFx()->_useFoodFxList.front()->ActiveSelf());
    EXPECT_FALSE(eliza->CharacterFx()->_useHoneyFxList.front()->ActiveSelf());
    environment->DestroyLastEventAsset();
    // 1.2 s cover the fade and the removal, with which the spoiled food is switched off.
    Steps(60, 0.02);
    EXPECT_FALSE(spoiled->ActiveSelf()) << "switched off as the object goes";
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
