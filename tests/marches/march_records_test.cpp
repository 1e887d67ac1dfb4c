// The march records from their JSON (keys, defaults, owner, hero by presence, the later of two keys),
// and the player's lists: one entry per id after an add, timers refreshed in place, gatherings'
// timers ended on removal, the player data's lists, and the troops out for the troop counts.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "foundation/engine/ports.hpp"
#include "marches/core/march_cache_resource.hpp"
#include "marches/core/player_marches.hpp"
#include "marches/marches_module.hpp"
#include "model/state/game.hpp"
#include "model/state/login_data_readers.hpp"
#include "model/state/march_records.hpp"
#include "model/state/user.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

// Builds march and gathering records from short JSON literals, first alone and then through the
// player's lists, and checks the values read back. The record tests hold a test clock, so
// remaining times change only when a test advances it. The list tests share a fixture with the
// marches module and a game manager: they add and remove entries through player_marches, then
// compare the manager's lists with the timers kept in Game. Entries and timers are separate, so
// removing an entry does not take its timer out of Game's list.
JsonNode Json(const char* text) {
    return boost::json::parse(text);
}

using std::chrono::seconds;
using Owner = march::MarchOwner;

TEST(MarchCacheResource, KeysDefaultsAndFinishTime) {
    // With a held clock, the time between building the record and asking for TimeLeft is zero, so
    // 30 can be compared exactly.
    ScopedTestClock clock(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 50));
    User user;
    // The side has to be set before the records are built: a march without "playerSide" takes this
    // one (read as 2 below), while the full march brings its own 1. The two values differ, so the
    // source of each is visible.
    user.PlayerSide = PlayerSide::South;
    const MarchCacheResource full(Json(R"({"updatedAt": "2026-01-01", "userName": "Ann", "id": 7, "type": 9,
        "userId": 3, "playerSide": 1, "userAllianceId": 5, "userAllianceAcronym": "ABC", "xFinish": 10,
        "yFinish": 20, "xStart": 1, "yStart": 2, "speed": 1.5, "real_time": 60, "commanderId": 4,
        "time_left": 30})"),
                                  &user);
    EXPECT_EQ(full.TimeStamp, "2026-01-01");
    EXPECT_EQ(full.UserName, "Ann");
    EXPECT_EQ(full.MarchID, 7u);
    EXPECT_EQ(full.MarchType, March::Type::AttackMonster);
    EXPECT_EQ(full.PlayerSide, 1);
    EXPECT_EQ(full.AllianceAcronym, "ABC");
    EXPECT_EQ(full.DestinationCoord, (GridVector{10, 20}));
    EXPECT_EQ(full.CoordInitMarch, (GridVector{1, 2}));
    EXPECT_FLOAT_EQ(full.Speed, 1.5f);
    EXPECT_FLOAT_EQ(full.RealTime, 60);
    EXPECT_EQ(full.CommanderId, 4u);
    EXPECT_DOUBLE_EQ(full.TimeLeft(Clock::LocalNow()), 30);

    // Each coordinate defaults to -1 on its own. With only xFinish given, the destination is (4,
    // -1) rather than a wholly unset cell.
    const MarchCacheResource bare(Json(R"({"xFinish": 4})"), &user);
    EXPECT_EQ(bare.PlayerSide, 2) << "the player's own side";
    EXPECT_EQ(bare.CoordInitMarch, (GridVector{-1, -1}));
    EXPECT_EQ(bare.DestinationCoord, (GridVector{4, -1}));
    EXPECT_LT(bare.TimeLeft(Clock::LocalNow()), 0) << "without time_left it has arrived";

    // A bad value is read as 0; the rest of the march still comes.
    const MarchCacheResource bad(Json(R"({"id": "x", "type": 2})"), &user);
    EXPECT_EQ(bad.MarchID, 0u);
    EXPECT_EQ(bad.MarchType, March::Type::Return);
}

TEST(MarchCacheResource, Owner) {
    // The rows also fix the order of the tests. In the first, user id 3 is the player's own, so
    // the march is User although alliance 9 differs from the player's 5. Alliances are compared
    // only for other players' marches, and there 0 matches nobody.
    const struct {
        std::uint64_t playerId;
        std::int32_t playerAlliance;
        const char* json;
        Owner owner;
    } cases[] = {
        {3, 5, R"({"userId": 3, "userAllianceId": 9})", Owner::User},
        {3, 5, R"({"userId": 4, "userAllianceId": 5})", Owner::Alliance},
        {3, 5, R"({"userId": 4, "userAllianceId": 6})", Owner::Enemy},
        // Two players without an alliance are no allies.
        {3, 0, R"({"userId": 4, "userAllianceId": 0})", Owner::Enemy},
        {3, 0, R"({"userId": 4})", Owner::Enemy},
    };
    for (const auto& c : cases) {
        User user;
        user.Id = c.playerId;
        user.AllianceId = c.playerAlliance;
        EXPECT_EQ(MarchCacheResource(Json(c.json), &user).Owner, c.owner) << c.json;
    }
    // A null player is accepted, and then even a march that names user 4 counts as the player's
    // own.
    EXPECT_EQ(MarchCacheResource(Json(R"({"userId": 4})"), nullptr).Owner, Owner::User) << "no player yet";
}

TEST(PlayerMarchCacheResource, KeysHeroAndTimeLeft) {
    ScopedTestClock clock(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 50));
    const PlayerMarchCacheResource march(Json(R"({"id": 11, "type": 3, "xFinish": 5, "yFinish": 6,
        "troops": {"1": {"2": 30}}, "real_time": 90, "time_left": 40, "commanderId": 2, "hero": false})"));
    EXPECT_EQ(march.MarchID(), 11u);
    EXPECT_EQ(march.MarchType(), March::Type::Gather);
    EXPECT_EQ(march.CoordFinish(), (GridVector{5, 6}));
    EXPECT_EQ(march.CoordInitMarch(), (GridVector{-1, -1}));
    EXPECT_EQ(boost::json::serialize(march.Troops()), R"({"1":{"2":30}})");
    EXPECT_TRUE(march.HasHero) << "hero counts by presence";
    EXPECT_EQ(march.CommanderId, 2u);
    // The march holds no countdown that has to be ticked. The time left is worked out for the
    // moment asked about: 40 at parsing, less the 15 seconds passed, gives 25.
    Clock::Advance(seconds(15));
    EXPECT_DOUBLE_EQ(march.TimeLeftAt(Clock::UtcNow()), 25);
    // The other half of the presence rule: without the key there is no hero, while "hero": false
    // above, and null in the gathering below, still count as one.
    EXPECT_FALSE(PlayerMarchCacheResource(Json(R"({"id": 1})")).HasHero);
}

TEST(PlayerGatheringCacheResource, LaterKeysWinAndGatherKinds) {
    ScopedTestClock clock(Clock::TimePoint{} + std::chrono::hours(24 * 365 * 50));
    // Three values come twice under two spellings, and the second in the text wins: type 15 over
    // 4, current amount 20 over 10, total 200 over 100. The second argument, not the JSON, decides
    // IsAllianceGathering.
    const PlayerGatheringCacheResource both(Json(R"({"speed": 2, "k": 12, "id": 1, "gatheringId": 2, "x": 17,
        "y": 33, "resource_type": 4, "resourceType": 15, "resourceLevel": 3, "current_amount": 10,
        "currentAmount": 20, "total_amount": 100, "totalAmount": 200, "userAllianceId": 8,
        "items": [1], "hero": null})"),
                                            true);
    EXPECT_EQ(both.GatheringId, 2u);
    EXPECT_EQ(both.MapResourceId, 15);
    // The raw number 15 stays in MapResourceId; the map's kind is derived from it, and 15 lies in
    // the range that gives Monument.
    EXPECT_EQ(both.MapResourceType, MapCacheResource::ResourceType::Monument);
    EXPECT_EQ(both.CurrentAmount, 20);
    EXPECT_EQ(both.TotalAmount, 200);
    EXPECT_EQ(both.Level, 3);
    EXPECT_EQ(both.KingdomId, 12);
    EXPECT_EQ(both.UserAllianceId, 8);
    // Cell() is not the raw position: x 17 and y 33 come out as (2, 2).
    EXPECT_EQ(both.Cell(), (GridVector{2, 2}));
    EXPECT_TRUE(both.Items().has_value());
    EXPECT_TRUE(both.HasHero);
    EXPECT_TRUE(both.IsAllianceGathering);
    Clock::Advance(seconds(5));
    // The amount grows with the time since parsing: 20 held, plus speed 2 times 5 seconds, is 30,
    // still far below the total of 200.
    EXPECT_DOUBLE_EQ(both.CurrentAmountAt(Clock::UtcNow()), 30);

    // Items count only as an array. The empty object here leaves Items() without a value, while
    // [1] above is kept.
    const PlayerGatheringCacheResource bare(Json(R"({"items": {}})"), false);
    EXPECT_EQ(bare.Level, -1);
    EXPECT_EQ(bare.GridPosition(), (GridVector{-1, -1}));
    EXPECT_FALSE(bare.Items().has_value());

    // 11 and 26 both give Monument and 27 is already Wagon, so moving a bound by one shows here.
    // Zero and negative numbers fall to Empty instead of failing.
    const struct {
        std::int32_t type;
        MapCacheResource::ResourceType kind;
    } kinds[] = {
        {1, MapCacheResource::ResourceType::Stone},     {7, MapCacheResource::ResourceType::Arena},
        {8, MapCacheResource::ResourceType::Empty},     {11, MapCacheResource::ResourceType::Monument},
        {26, MapCacheResource::ResourceType::Monument}, {27, MapCacheResource::ResourceType::Wagon},
        {0, MapCacheResource::ResourceType::Empty},     {-3, MapCacheResource::ResourceType::Empty}};
    for (const auto& k : kinds)
        EXPECT_EQ(PlayerGatheringCacheResource::MapGatherKind(k.type), k.kind) << k.type;
}

// Gives each list test a running game manager with the marches module installed. Members are
// initialised in the order they are declared and destroyed in reverse, so that order is part of
// the setup.
class PlayerMarchesTest : public ::testing::Test {
  protected:
    // The module is installed before the manager is created, and the step lets the manager start.
    // The timers are cleared only after that, so anything added during the start is not counted.
    // Subscribing comes last for the same reason: viewUpdates then counts only what the test body
    // causes.
    PlayerMarchesTest() {
        module.Install(context);
        holder = SceneObject::Create("_Game Manager");
        holder->AddComponent<GameManager>();
        engine.Step(0.1);
        Game::Instance().MarchTimers().clear();
        Game::Instance().GatheringTimers().clear();
        views = GameManager::UpdateActiveMarchesViews.Subscribe([this] { ++viewUpdates; });
    }
    // The manager's object goes first, while the module is still installed. The timers need
    // clearing by hand, as Game is a singleton and would carry them into the next test.
    ~PlayerMarchesTest() override {
        DestroyImmediate(holder);
        context.Uninstall();
        Game::Instance().MarchTimers().clear();
        Game::Instance().GatheringTimers().clear();
    }
    // Valid only while holder exists, since the manager lives on that object.
    GameManager& Controller() { return *GameManager::Instance(); }

    // Declared first, so the test clock is in place before the engine and the module are built and
    // is released after them.
    ScopedTestClock clock{Clock::TimePoint{} + std::chrono::hours(24 * 365 * 50)};
    Engine engine;
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    MarchesModule module;
    // Takes pushes and lifecycle, so both have to be declared above it. Invoking lifecycle.Reset
    // in a test reaches what the module installed through this context.
    DomainContext context{"marches", pushes, lifecycle};
    SceneObject* holder = nullptr;
    int viewUpdates = 0;
    Subscription views;
};

TEST_F(PlayerMarchesTest, AMarchAddedTwiceKeepsTheNewerEntryAndOneTimerRefreshedInPlace) {
    player_marches::AddPlayerMarchInfo(Controller(),
                                       Json(R"({"id": 5, "type": 1, "time_left": 100, "real_time": 100})"));
    ASSERT_EQ(Game::Instance().MarchTimers().size(), 1u);
    // The handle from the first add is kept, to show below that the second add changes this same
    // timer instead of putting a new one in the list. Whoever holds a timer can go on reading it.
    const auto timer = Game::Instance().MarchTimers().front();
    player_marches::AddPlayerMarchInfo(Controller(),
                                       Json(R"({"id": 5, "type": 2, "time_left": 40, "real_time": 50})"));
    ASSERT_EQ(Controller().PlayerMarchesInfo().size(), 1u);
    EXPECT_EQ(Controller().PlayerMarchesInfo().front()->MarchType(), March::Type::Return);
    ASSERT_EQ(Game::Instance().MarchTimers().size(), 1u);
    EXPECT_EQ(Game::Instance().MarchTimers().front(), timer) << "the held timer sees the new values";
    EXPECT_EQ(timer->TimeLeft(), 40);
    EXPECT_EQ(timer->RealTime(), 50);
    // One update per add, counted before the calls below can raise it: the replacing add announces
    // itself like the first one.
    EXPECT_EQ(viewUpdates, 2);

    player_marches::AddPlayerMarchInfo(Controller(), Json(R"({"id": 6, "time_left": 10})"));
    player_marches::RemovePlayerMarchInfo(Controller(), 5);
    ASSERT_EQ(Controller().PlayerMarchesInfo().size(), 1u);
    EXPECT_EQ(Controller().PlayerMarchesInfo().front()->MarchID(), 6u);
    // One march is left but two timers, so the two lists cannot be matched by index or by size.
    EXPECT_EQ(Game::Instance().MarchTimers().size(), 2u) << "removing a march leaves its timer";
}

TEST_F(PlayerMarchesTest, GatheringsReplaceRemoveAndEndTheirTimers) {
    player_marches::AddPlayerGatheringInfo(Controller(),
                                           Json(R"({"id": 8, "time_left": 100, "real_time": 100})"), false);
    const auto timer = Game::Instance().GatheringTimers().front();
    // Replacing id 8 removes the old gathering, which ends its timer. The refresh has to come
    // after that removal; the other way round the timer would stay ended instead of showing 60.
    player_marches::AddPlayerGatheringInfo(Controller(),
                                           Json(R"({"id": 8, "time_left": 60, "real_time": 100})"), false);
    ASSERT_EQ(Controller().PlayerGatheringsInfo().size(), 1u);
    ASSERT_EQ(Game::Instance().GatheringTimers().size(), 1u);
    EXPECT_EQ(timer->TimeLeft(), 60) << "the timer ended by the replacement runs again";

    player_marches::AddPlayerGatheringInfo(Controller(), Json(R"({"id": 9, "time_left": 100})"), true);
    // The alliance removal leaves the player's own gathering of another id alone.
    player_marches::RemoveAllianceGatheringInfo(Controller(), 8);
    // The list holds the player's own gatherings and the alliance's together. Id 8 was added as
    // the player's own, so the alliance removal of 8 takes nothing out and both entries stay.
    EXPECT_EQ(Controller().PlayerGatheringsInfo().size(), 2u);
    player_marches::RemoveAllianceGatheringInfo(Controller(), 9);
    ASSERT_EQ(Controller().PlayerGatheringsInfo().size(), 1u);
    // Timers stand in the order of the first adds, so index 1 is that of id 9. It has ended but is
    // still listed, which keeps the index valid.
    EXPECT_LE(Game::Instance().GatheringTimers()[1]->TimeLeft(), 0);

    player_marches::RemovePlayerGatheringInfo(Controller(), 8);
    EXPECT_TRUE(Controller().PlayerGatheringsInfo().empty());
    EXPECT_LE(timer->TimeLeft(), 0);
    // An id no longer listed still ends its timer.
    timer->TimeLeft(30);
    // The entry went with the first removal, so ending the timer cannot depend on finding it in
    // the list. The 30 set just before makes sure that this call, not the earlier one, ended it.
    player_marches::RemovePlayerGatheringInfo(Controller(), 8);
    EXPECT_LE(timer->TimeLeft(), 0);
}

TEST_F(PlayerMarchesTest, ThePlayerDataFillsTheListsAndTheTroopsAreCounted) {
    LoginDataReaders& readers = LoginDataReaders::Instance();
    // March 1 is there only to be replaced: the player data sets the list anew rather than adding
    // to it, so just id 2 is left.
    player_marches::AddPlayerMarchInfo(Controller(), Json(R"({"id": 1})"));
    readers.Read(LoginMessage::Player, Json(R"({"activeMarches": [{"id": 2, "troops": {"1": {"1": 5}}}],
                                                "gatherings": [{"id": 3, "troops": {"2": {"1": 7}}}],
                                                "allianceGathering": {"id": 4}})"));
    ASSERT_EQ(Controller().PlayerMarchesInfo().size(), 1u);
    EXPECT_EQ(Controller().PlayerMarchesInfo().front()->MarchID(), 2u);
    ASSERT_EQ(Controller().PlayerGatheringsInfo().size(), 2u);
    // The entries of "gatherings" come first and the single "allianceGathering" object after them;
    // the key it came under sets the flag.
    EXPECT_FALSE(Controller().PlayerGatheringsInfo()[0]->IsAllianceGathering);
    EXPECT_TRUE(Controller().PlayerGatheringsInfo()[1]->IsAllianceGathering);

    const auto troops = Ports::Get<military::MilitaryMarchesPort>().MarchAndGatheringTroops();
    // The marches' troops come before the gatherings'. Gathering 4 has no "troops" key and still
    // takes the third place, so the size is 3 and not 2.
    ASSERT_EQ(troops.size(), 3u);
    EXPECT_EQ(boost::json::serialize(*troops[0]), R"({"1":{"1":5}})");
    EXPECT_EQ(boost::json::serialize(*troops[1]), R"({"2":{"1":7}})");

    // The items' questions: marches out, and those that forbid a shield.
    const ItemMarchesPort& items = Ports::Get<ItemMarchesPort>();
    // Gatherings are no marches here: two are listed, yet the count is 1.
    EXPECT_EQ(items.PlayerMarchesCount(), 1u);
    EXPECT_EQ(items.MarchesForbiddingShield(), 0);
    readers.Read(LoginMessage::Player,
                 Json(R"({"activeMarches": [{"id": 2}, {"id": 5, "type": 1}, {"id": 6, "type": 3}]})"));
    EXPECT_EQ(items.PlayerMarchesCount(), 3u);
    // Of the three marches only id 5, with type 1, forbids a shield. The one without a type and
    // the one of type 3 do not.
    EXPECT_EQ(items.MarchesForbiddingShield(), 1);
}

TEST_F(PlayerMarchesTest, TheMapsMarchesAreKeptByIdUntilTheReset) {
    MapMarchesPort& map = Ports::Get<MapMarchesPort>();
    map.AddMarch(Json(R"({"id": 1, "type": 1})"));
    map.AddMarch(Json(R"({"id": 2})"));
    map.AddMarch(Json(R"({"id": 1, "type": 2})"));
    ASSERT_EQ(module.Answers().MapMarches().size(), 2u);
    // The second march of id 1 takes over the first one's place, ahead of id 2, so index 0 now
    // shows type 2, Return.
    EXPECT_EQ(module.Answers().MapMarches()[0]->MarchType, March::Type::Return);
    lifecycle.Reset.Invoke();
    EXPECT_TRUE(module.Answers().MapMarches().empty());
}

}  // namespace
}  // namespace bluegray
