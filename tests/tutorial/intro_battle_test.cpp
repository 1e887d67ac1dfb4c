// The intro battle's value layer at fixed frame time: the seeded generator, the formation builder's
// rows and tiers, the figures' walking and turning, the marches' paths and speeds, the battle slots
// and the shots.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <vector>

#include "foundation/text/geometry_utils.hpp"
#include "tutorial/intro/battle_slots.hpp"
#include "tutorial/intro/intro_random.hpp"
#include "tutorial/intro/map_objects.hpp"
#include "tutorial/intro/x_march.hpp"

namespace bluegray::tutorial::intro {
namespace {

// A shared source that gives queued values, then 0 held inside each range.
class FixedRandom final : public IntroRandom {
  public:
    // Values leave from the front in the order the code under test draws them, whichever object
    // asks. Assigning a new list replaces what is left of the old one.
    std::deque<float> floats;
    float Range(float min, float max) override {
        // With nothing queued, a range such as -1 to 1 gives 0, while a range of 3 to 5 gives its
        // lower end, 3.
        if (floats.empty()) return std::clamp(0.0f, min, max);
        const float value = floats.front();
        floats.pop_front();
        // A queued value outside the requested range is pulled to the nearest bound without a
        // warning, so a test that relies on an exact number must queue one inside the range.
        return std::clamp(value, min, max);
    }
    int Range(int min, int /*maxExclusive*/) override { return min; }
};

// Builds the smallest asset the formation builder can work from: two troop types with tiers 1 to 3
// give six graphics entries, and each type adds one size entry. Infantry is pushed first, so
// sizeData[0] is the infantry entry that the tier scale test edits. The flag set for Ranged is
// what lets those figures spawn projectiles.
MapObjectsData Asset() {
    MapObjectsData data;
    data.baseTroopSize = {0.2f, 0.2f};
    for (const auto type : {MapObjectsData::Type::Infantry, MapObjectsData::Type::Ranged}) {
        for (int tier = 1; tier <= 3; ++tier)
            data.graphicsData.push_back({type, "anims", tier, type == MapObjectsData::Type::Ranged, false});
        data.sizeData.push_back({type, {1, 1}, 1, false, 0.15f});
    }
    return data;
}

// Compares each axis separately, so a failure shows which coordinate is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(IntroRandomTest, TheSubtractiveGeneratorKeepsItsSequenceForSeedZero) {
    SubtractiveRandom raw(0);
    const std::int32_t expected[] = {1559595546, 1755192844, 1649316166, 1198642031, 442452829};
    for (const std::int32_t value : expected) EXPECT_EQ(raw.InternalSample(), value);

    // A fresh generator is needed because each sample advances the state. The flips agree with the
    // raw samples above scaled to the range 0 to 2: 1559595546 / 2147483647 is about 0.73, doubled
    // 1.45, giving 1, while the fifth, 442452829, is about 0.21, doubled 0.41, giving 0.
    SubtractiveRandom coin(0);
    std::vector<int> flips;
    for (int i = 0; i < 8; ++i) flips.push_back(coin.Next(2));
    EXPECT_EQ(flips, (std::vector<int>{1, 1, 1, 1, 0, 1, 1, 0}));
    // Any seed is reproducible, the most negative one included.
    SubtractiveRandom a(std::numeric_limits<std::int32_t>::min()),
        b(std::numeric_limits<std::int32_t>::max());
    // The smallest 32-bit integer has no positive counterpart, so its absolute value would
    // overflow. The generator has to treat it like the largest one, and equal first samples show
    // that.
    EXPECT_EQ(a.InternalSample(), b.InternalSample());
}

// Owns what a formation build needs. Members are initialised in declaration order, so random and
// data must stay above creator, which is constructed from them. Tests change data and random after
// construction and expect the next Build to see it.
struct Built {
    FixedRandom random;
    MapObjectsData data = Asset();
    TroopsData troops;
    MarchCreator creator{data, random};
    MarchCreator::MarchComposition composition;
    // Add troops before calling this, since the composition only points at the fixture's troops.
    // The seed is set again on each call, ahead of Construct, so that repeated builds start from
    // the same draw.
    void Build(int rows, int armySize, int seed = 0) {
        composition.troops = &troops;
        composition.rows = rows;
        composition.armySize = armySize;
        creator.SetSeed(seed);
        creator.Construct(composition);
    }
    // Flattens the grid row by row into one list, so a whole formation can be compared with a
    // single expected sequence.
    std::vector<int> Tiers() const {
        std::vector<int> tiers;
        for (const auto& [row, definition] : creator.troopsGrid)
            for (const auto& entry : definition.rowObjects) tiers.push_back(entry.tier);
        return tiers;
    }
};

// Ranged troops are added first on purpose: the order of rows must come from the type, not from
// the order of adding. Equal counts of 100 split the four rows two and two.
TEST(IntroFormationTest, RowsFollowTheTroopTypesFrontToBack) {
    Built b;
    b.troops.AddTroop(1, 2, 100);  // ranged behind
    b.troops.AddTroop(1, 1, 100);  // infantry in front
    b.Build(4, 5);
    // Asserted rather than expected, because the lookups by row below would throw on a missing
    // row.
    ASSERT_EQ(b.creator.troopsGrid.size(), 4u);
    const MapObjectsData::Type expected[] = {MapObjectsData::Type::Infantry, MapObjectsData::Type::Infantry,
                                             MapObjectsData::Type::Ranged, MapObjectsData::Type::Ranged};
    for (int row = 0; row < 4; ++row) {
        const auto& objects = b.creator.troopsGrid.at(row).rowObjects;
        ASSERT_EQ(objects.size(), 5u);
        for (const auto& entry : objects) EXPECT_EQ(entry.type, expected[row]) << "row " << row;
        EXPECT_EQ(objects.front().obj->CanSpawnProjectile, expected[row] == MapObjectsData::Type::Ranged);
    }
    // Row 0 in front (largest z), the block centred on the origin; W = 0.2 spreads five figures.
    float xs[5];
    for (int i = 0; i < 5; ++i)
        xs[i] = b.creator.troopsGrid.at(0).rowObjects[static_cast<size_t>(i)].obj->localPosition.x;
    // Five figures 0.2 apart around 0 give (i - 2) * 0.2, so the first stands at -0.4 and the last
    // at 0.4.
    const float centres[] = {-0.4f, -0.2f, 0, 0.2f, 0.4f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(xs[i], centres[i], 1e-5f) << "the jitter is 0 with the fixed source";
    // Four rows 0.2 deep give (1.5 - row) * 0.2: row 0 at 0.3 and row 3 at -0.3.
    EXPECT_NEAR(b.creator.troopsGrid.at(0).rowObjects[0].obj->localPosition.z, 0.3f, 1e-5f);
    EXPECT_NEAR(b.creator.troopsGrid.at(3).rowObjects[0].obj->localPosition.z, -0.3f, 1e-5f);
}

TEST(IntroFormationTest, SeedZeroDrawsTheSameTiersAndUsedUpTiersLeaveTheList) {
    Built b;
    b.troops.AddTroop(1, 1, 30);
    b.troops.AddTroop(2, 1, 10);
    b.Build(4, 5);
    const std::vector<int> tiers = b.Tiers();
    ASSERT_EQ(tiers.size(), 20u);
    // 40 troops share 20 places in proportion: 30 / 40 of them is 15 for tier 1, and 10 / 40 is 5
    // for tier 2.
    EXPECT_EQ(std::count(tiers.begin(), tiers.end(), 1), 15);
    EXPECT_EQ(std::count(tiers.begin(), tiers.end(), 2), 5);
    // The regression fixture of seed 0 (draws 1, 1, 1, 1, 0, 1 over [tier 1, tier 2]): uniform over
    // the tiers still left; tier 2's last figure empties it, and tier 1 fills the rest undrawn.
    EXPECT_EQ(tiers, (std::vector<int>{2, 2, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Jitter comes from the shared source and tiers from the seeded generator, so nonzero jitter
    // must leave the tier order untouched.
    b.random.floats = {0.07f, -0.07f};
    b.Build(4, 5);
    EXPECT_EQ(b.Tiers(), tiers) << "a second build with the seed repeats the tiers";
    // The single tier left keeps supplying when its count runs out.
    Built one;
    // One troop has to fill 3 * 5 = 15 places.
    one.troops.AddTroop(3, 1, 1);
    one.Build(3, 5);
    EXPECT_EQ(one.Tiers(), std::vector<int>(15, 3));
}

TEST(IntroFormationTest, TierScaleGrowsWidthDepthAndPicture) {
    Built b;
    // Must happen before Build, which reads the size data while it places the figures.
    b.data.sizeData[0].hasIncreasedScaleByTier = true;
    b.troops.AddTroop(2, 1, 10);
    b.Build(1, 2);
    const auto& row = b.creator.troopsGrid.at(0).rowObjects;
    EXPECT_NEAR(row[0].obj->localScale.x, 1.3f, 1e-5f);
    // The 1.3 scale widens the spacing as well as the picture: 0.2 * 1.3 = 0.26.
    EXPECT_NEAR(row[1].obj->localPosition.x - row[0].obj->localPosition.x, 0.26f, 1e-5f);
    EXPECT_NEAR(b.creator.GetGroupHeightScale(), 1.3f, 1e-5f);
}

TEST(IntroFigureTest, PlacesTurnWithTheHeadingAndMissingPlacesStandAtTheOrigin) {
    MapObjectsGroupController formation;
    MapObject figure("figure");
    figure.registeredPosition = MapObject::ObjectPositionHelper{30, 1};
    // The place's own angle and the heading add up, and the sum is measured from +z towards +x: 30
    // + 0 gives (sin 30, 0, cos 30). Below, 30 + 60 = 90 points along +x, and 30 + 330 wraps round
    // to +z.
    ExpectNear(figure.GetTargetLocalPosition(0), {0.5f, 0, 0.8660254f});
    ExpectNear(figure.GetTargetLocalPosition(60), {1, 0, 0});
    ExpectNear(figure.GetTargetLocalPosition(330), {0, 0, 1});
    MapObject lost("lost");
    ExpectNear(lost.GetTargetLocalPosition(90), {0, 0, 0});
    // Asking for the position is not a pure read: a figure without a place gets one registered by
    // the query.
    ASSERT_TRUE(lost.registeredPosition.has_value());
    MapObject origin("origin");
    // At the origin there is no direction to measure, so the angle has to settle at 0.
    origin.RegisterPosition();
    EXPECT_EQ(origin.registeredPosition->angle, 0);
    EXPECT_EQ(origin.registeredPosition->distance, 0);
}

TEST(IntroFigureTest, ArrivalWithinOneStep) {
    const struct {
        float distance;
        bool arrives;
    } cases[] = {{0.03f, true}, {0.05f, false}, {0.02f, true}};
    // A step of 0.1 s covers 0.03 but not 0.05, so the first and last cases end on the target and
    // the middle one is still on its way.
    for (const auto& c : cases) {
        MapObject figure("f");
        figure.targetPosition = {c.distance, 0, 0};
        figure.CurrentOrientation = 0;  // facing kept: only the position moves
        figure.DoUpdate(0.1f);
        EXPECT_EQ(figure.localPosition == figure.targetPosition, c.arrives) << c.distance;
    }
}

TEST(IntroFigureTest, SmallTurnsFaceTheHeadingLargeOnesTheNewPlace) {
    const struct {
        int heading;
        int facing;
    } cases[] = {{10, 10}, {19, 19}, {90, 135}};
    // At heading 90 the place moves from (0, 0, 1) to (1, 0, 0). The walk there runs along (1, 0,
    // -1), which is 135 degrees, so the figure faces its path and not the heading. At 10 and 19 it
    // simply takes the heading.
    for (const auto& c : cases) {
        MapObjectsGroupController formation;
        MapObject figure("f");
        figure.registeredPosition = MapObject::ObjectPositionHelper{0, 1};
        formation.SetTroops({&figure});
        formation.Init(0);
        // This update settles the figure at heading 0, so that the change below counts as a turn.
        formation.DoUpdate(0.016f);
        ASSERT_EQ(figure.CurrentOrientation, 0);
        formation.SetCurrentOrientation(c.heading);
        formation.DoUpdate(0.016f);
        EXPECT_EQ(figure.CurrentOrientation, c.facing) << c.heading;
        // The animator counts the opposite way round: facing 10 becomes 350 and facing 135 becomes
        // 225.
        EXPECT_EQ(figure.AttachedAnimator.GetInteger("Direction"), 360 - c.facing);
    }
}

TEST(IntroFigureTest, StateChecksEveryThirdFrameRaiseTheBattleEvents) {
    MapObjectsGroupController formation;
    MapObject figure("f");
    // A place at distance 0 is where the figure already stands, so it has nowhere to walk and can
    // become Idle at the first check.
    figure.registeredPosition = MapObject::ObjectPositionHelper{0, 0};
    int entered = 0, exited = 0;
    figure.OnEnterBattle.push_back([&] { ++entered; });
    figure.OnExitBattle.push_back([&] { ++exited; });
    formation.SetTroops({&figure});
    formation.Init(0);
    formation.EndOfFrame();
    formation.EndOfFrame();
    EXPECT_EQ(exited, 0) << "no check before the third frame";
    formation.EndOfFrame();
    EXPECT_EQ(figure.state, MapObject::State::Idle);
    EXPECT_EQ(exited, 1) << "Moving to Idle raises the exit though it never fought";
    EXPECT_EQ(figure.AttachedAnimator.layerWeights, (std::array<float, 3>{1, 0, 0}));
}

TEST(IntroMarchTest, PathMidpointEndAndOrientation) {
    // The segment runs from time 0 to time 10, from x = 0 to x = 2, so time 5 is halfway at x = 1.
    // Times past the end, such as 12, hold the end point.
    PathSegment segment{0, 10, {0, 0, 0}, {2, 0, 0}};
    segment.Init();
    EXPECT_EQ(segment.Orientation, 90);
    ExpectNear(segment.GetPositionAt(5), {1, 0, 0});
    ExpectNear(segment.GetPositionAt(12), {2, 0, 0});
    // Start and end coincide, so the segment alone has no direction and reports 0. Only the
    // helper, which knows the segment before it, can supply a heading.
    PathSegment still{10, 20, {2, 0, 0}, {2, 0, 0}};
    still.Init();
    EXPECT_EQ(still.Orientation, 0);
    XMarch::MarchPathHelper helper;
    helper.segments = {segment, still};
    helper.Init();
    EXPECT_EQ(helper.segments[1].Orientation, 90) << "a standing segment takes the previous heading";
    // Time 25 lies beyond the last end of 20 and must still give a valid index, the last one.
    EXPECT_EQ(helper.GetSegmentIndexAtTime(25), 1);
    helper.Update(25);
    EXPECT_TRUE(helper.IsPathCompleted());
}

// Sets up two armies that differ only in the long-ranger flag: index 0 is the ordinary one and
// index 1 the long-ranger. Tests address them by these positions. The manager is constructed from
// random and data, so both must be declared before it.
struct Battle {
    FixedRandom random;
    MapObjectsData data = Asset();
    XMarchManager manager{data, random};
    Battle() {
        MarchData design;
        design.StartPosition = {0, 0, 0};
        // The path runs straight along +z, so the heading is 0 and progress can be read from z
        // alone.
        design.EndPosition = {0, 0, 10};
        design.troops = {{0, 1, 50}, {0, 2, 50}};
        design.Rows = 2;
        design.ArmySize = 3;
        MarchData ranger = design;
        ranger.IsLongRanger = true;
        manager.SetDesigns({design, ranger});
    }
    // Advances in whole frames. Repeated float additions can land just under the requested time,
    // and the small margin keeps that from adding an extra frame.
    void Run(float seconds, float dt = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) manager.DoUpdate(dt);
    }
};

TEST(IntroMarchTest, ArmiesTakeTheSidesTiersAndMoveAtSpeedSquaredUntilUnpaused) {
    // The side decides the tier, whatever the design's troops say. None is treated like South.
    for (const auto& [side, tier] :
         std::map<PlayerSide, int>{{PlayerSide::North, 1}, {PlayerSide::South, 2}, {PlayerSide::None, 2}}) {
        Battle b;
        b.manager.GenerateMarches(side);
        ASSERT_EQ(b.manager.Marches().size(), 2u);
        for (const auto& entry : b.manager.Marches()[0]->groupCreator.troopsGrid.at(0).rowObjects)
            EXPECT_EQ(entry.tier, tier);
    }
    Battle b;
    b.manager.GenerateMarches(PlayerSide::North);
    XMarch& march = *b.manager.Marches()[0];
    EXPECT_FLOAT_EQ(march.marchData.SpeedMultiplier, 0.3f);
    b.Run(10);
    // While paused at the start, the multiplier counts twice: 0.3 * 0.3 = 0.09 per second, so 10 s
    // cover 0.9.
    EXPECT_NEAR(march.CurrentPosition().z, 0.9f, 1e-3f) << "0.09 per second before the unpause";
    EXPECT_EQ(march.Orientation, 0);
    EXPECT_EQ(march.MarchState, XMarch::State::Moving);
    b.manager.UnPauseTroops();
    b.Run(0.3f);  // delay 0 from the fixed source, then 0.3 s of tween
    // Measured once the tween is over, so the distance covered while speeding up does not blur the
    // final speed.
    const float before = march.CurrentPosition().z;
    b.Run(1);
    EXPECT_NEAR(march.CurrentPosition().z - before, 0.3f, 1e-3f) << "speed per second after the unpause";
}

TEST(IntroMarchTest, PauseHaltsArmiesAndTheLongRangerLast) {
    Battle b;
    b.manager.GenerateMarches(PlayerSide::North);
    int halted = 0;
    b.manager.onLongRangerHalted = [&] { ++halted; };
    // Queued after GenerateMarches, because building the formations draws jitter from the same
    // source and could use the value up.
    b.random.floats = {2.0f};  // the first army waits the longest ordinary delay
    b.manager.PauseTroops();
    b.Run(2.4f);
    EXPECT_FLOAT_EQ(b.manager.Marches()[0]->marchData.SpeedMultiplier, 0);
    EXPECT_GT(b.manager.Marches()[1]->marchData.SpeedMultiplier, 0);
    EXPECT_FALSE(b.manager.AllHalted());
    // 2.4 + 6.2 = 8.6 s have now passed since the pause, and the next run takes it to 9.1 s. The
    // long-ranger's halt must fall between the two.
    b.Run(6.2f);
    EXPECT_EQ(halted, 0) << "the long-ranger still walks at 8.6 s";
    b.Run(0.5f);
    EXPECT_EQ(halted, 1);
    EXPECT_TRUE(b.manager.AllHalted());
    const Vector3 stopped = b.manager.Marches()[1]->CurrentPosition();
    b.Run(1);
    EXPECT_TRUE(b.manager.Marches()[1]->CurrentPosition() == stopped);
}

TEST(IntroMarchTest, OnlyArmiesWithoutTargetEnterBattleAndStandingFiguresFight) {
    Battle b;
    b.manager.GenerateMarches(PlayerSide::North);
    MapObjectCollisionHelper target;
    b.manager.Marches()[1]->BattleTarget = &target;
    b.manager.PauseTroops();
    // Long enough for the long-ranger to halt too, so its target, not its movement, is what keeps
    // it out of the battle.
    b.Run(10);
    b.manager.StartAttack();
    EXPECT_EQ(b.manager.Marches()[0]->MarchState, XMarch::State::Battle);
    EXPECT_NE(b.manager.Marches()[1]->MarchState, XMarch::State::Battle);
    // Three frames of 0.1 s, matching the interval at which figures check their state.
    b.Run(0.3f);
    for (MapObject* figure : b.manager.Marches()[0]->groupController.Troops())
        EXPECT_EQ(figure->state, MapObject::State::Battle);
}

TEST(IntroSlotsTest, NearestSlotByAngle) {
    // Slots are 45 degrees apart and each owns the angles nearest to it, so the borders lie at
    // 22.5, 67.5 and so on. 337 / 45 is 7.49 and rounds to 7, while 338 / 45 is 7.51, rounds to 8
    // and wraps to slot 0.
    const std::pair<int, int> cases[] = {{0, 0},   {22, 0},  {23, 1},  {45, 1},
                                         {180, 4}, {337, 7}, {338, 0}, {359, 0}};
    for (const auto& [angle, slot] : cases)
        EXPECT_EQ(MapObjectCollisionHelper::NearestSlot(angle), slot) << angle;
}

TEST(IntroSlotsTest, MutualRegistrationFallbackOrderAndFullRing) {
    MapObjectCollisionHelper target;
    // Sized up front so the helpers never move in memory while registrations and the address
    // comparison below refer to them.
    std::vector<MapObjectCollisionHelper> others(8);
    for (auto& other : others) other.localPosition = {0, 0, 1};  // all from 0 degrees
    std::vector<std::string> events;
    target.onRegister.push_back([&](MapObjectCollisionHelper&) { events.push_back("target"); });
    others[0].onRegister.push_back([&](MapObjectCollisionHelper&) { events.push_back("other"); });
    target.RegisterCollisionObject(others[0]);
    EXPECT_EQ(events, (std::vector<std::string>{"target", "other"}));
    EXPECT_TRUE(others[0].HasRegisteredObject(target));
    // The first helper took slot 0. The later ones want it too and spread outwards, one step down
    // before one step up: 7, 1, 6, 2, 5, 3. Slot 4, directly opposite, stays empty.
    const int order[] = {7, 1, 6, 2, 5, 3};
    for (int i = 0; i < 6; ++i) {
        target.RegisterCollisionObject(others[static_cast<size_t>(i + 1)]);
        EXPECT_EQ(target.Slots()[static_cast<size_t>(order[i])].listeners.size(), 1u) << i;
    }
    EXPECT_EQ(target.GetAvailableDirection(others[7]), -1) << "the opposite slot is never tried";
    EXPECT_EQ(target.GetClosestFreeDir(3), 4) << "3, 2, then 4: the only empty slot";
    EXPECT_EQ(target.GetClosestFreeDir(0), 0) << "none empty around 0: the slot itself";
    EXPECT_EQ(target.GetTargetForBattle(), &others[0]);
    events.clear();
    others[0].onUnregister.push_back([&](MapObjectCollisionHelper&) { events.push_back("other off"); });
    // With true, both sides drop each other and the other side's handler runs.
    target.UnRegisterCollisionObject(others[0], true);
    EXPECT_EQ(events, (std::vector<std::string>{"other off"}));
    EXPECT_FALSE(others[0].HasRegisteredObject(target));
    target.UnRegisterCollisionObject(others[1], false);
    EXPECT_TRUE(others[1].HasRegisteredObject(target)) << "without events only this side changes";
    target.OnDisable();
    EXPECT_FALSE(target.HasAnyRegisteredObject());
    // Slot 2 lies at 2 * 45 = 90 degrees, so the position is along +x from the target.
    ExpectNear(target.GetTargetSafePositon(2, 0.5f), {1, 0, 0});
}

TEST(IntroShotsTest, ShootersFireAtRandomIntervalsAndOthersNever) {
    FixedRandom random;
    MapObject shooter("s"), walker("w");
    shooter.CanSpawnProjectile = true;
    shooter.CurrentOrientation = 90;
    std::vector<float> shots;
    MapObjectProjectileHelper gun(shooter, random, [&](float lifetime) { shots.push_back(lifetime); });
    MapObjectProjectileHelper none(walker, random, [&](float lifetime) { shots.push_back(lifetime); });
    // Called before the queue is filled, so the walker cannot take a wait meant for the shooter.
    none.StartProjectile();
    EXPECT_EQ(none.RunningRoutines(), 0);
    // These are the successive waits in seconds. At 0.125 s a frame they last 48, 16 and 48
    // frames, which is why the first loop stops at 47 and a single further update fires.
    random.floats = {6.0f, 2.0f, 6.0f};
    gun.StartProjectile();
    constexpr float dt = 0.125f;  // exact in binary: the waits end on a frame
    for (int i = 0; i < 47; ++i) gun.Update(dt);
    EXPECT_TRUE(shots.empty()) << "the first shot after the first wait";
    gun.Update(dt);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0], 0.5f);
    EXPECT_TRUE(gun.ProjectileRootClose.active);
    EXPECT_FLOAT_EQ(gun.ProjectileRootClose.yRotation, 90);
    for (int i = 0; i < 16; ++i) gun.Update(dt);
    EXPECT_EQ(shots.size(), 2u);
    // Changed while the third wait is running: the shot looks at the distance when it fires, not
    // when its wait began.
    shooter.IsFar = true;
    for (int i = 0; i < 48; ++i) gun.Update(dt);
    EXPECT_EQ(shots.back(), 1.0f) << "the far effect is the cannon";
    gun.StopProjectile();
    const std::size_t fired = shots.size();
    // 12.5 s is longer than any queued wait, so a routine that survived the stop would show up as
    // another shot.
    for (int i = 0; i < 100; ++i) gun.Update(dt);
    EXPECT_EQ(shots.size(), fired);
}

}  // namespace
}  // namespace bluegray::tutorial::intro
