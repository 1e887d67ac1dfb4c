// The map's pushes against the cache, the settings and the controller: each key of a tile refresh in
// its order, empty keys skipped (castle and wonder excepted), a zone's items built one by one with
// the cell marked loaded after them, the marches handed to the marches, the onboarding count and the
// killed monster level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/controller_lifecycle.hpp"
#include "core/game/domain_module.hpp"
#include "core/game/game_manager.hpp"
#include "core/game/push_registry.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/definitions/monsters.hpp"
#include "map/map_module.hpp"
#include "map/ports/map_marches_port.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "model/state/kingdoms_handler.hpp"
#include "platform/loop/engine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/store_temp_dir.hpp"
#include "support/push_recorder.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

// Each march is logged as its serialized JSON. The fixture writes the UpdateIncomingMarches event
// into the same vector, so one comparison checks the content, the number and the order of
// hand-overs and events.
struct FakeMarches : MapMarchesPort {
    std::vector<std::string> calls;
    void AddMarch(const JsonNode& march) override {
        calls.push_back("march " + boost::json::serialize(march));
    }
};

class MapPushesTest : public ::testing::Test {
  protected:
    // The cache is emptied before Install because it is static and may hold records of an earlier
    // test. The game manager gets one engine step before a test uses its Instance().
    MapPushesTest() {
        SetDataFolder(folder_.path());
        MapCacheStore::Clear();
        module.Install(context);
        recorder.emplace(pushes);
        holder = SceneObject::Create("_Game Manager");
        holder->AddComponent<GameManager>();
        engine.Step(0.1);
        incoming = GameManager::UpdateIncomingMarches.Subscribe(
            [this] { marches.calls.push_back("UpdateIncomingMarches"); });
    }
    // Puts back what outlives the fixture: the static cache, the two static onboarding members and
    // the singleton's Monsters. A count of 1 left behind by one test would otherwise make the next
    // one start from 1.
    ~MapPushesTest() override {
        DestroyImmediate(holder);
        context.Uninstall();
        MapCacheStore::Clear();
        GameManager::isOnboardingActive = false;
        GameManager::onboardingCellsSubscriptionNr = 0;
        Game::Instance().Monsters.reset();
    }
    // ASSERT_TRUE in a helper returns from the helper alone: if the route is refused, the test
    // carries on with its own checks, just without the three engine steps. Those steps let
    // deferred work finish before the cache is read.
    void Push(const char* route, const char* body) {
        ASSERT_TRUE(recorder->Push(route, body));
        for (int i = 0; i < 3; ++i) engine.Step(0.1);
    }
    // Tells the concrete class of a record by dynamic_cast. "none" means no record at the position
    // and "other" a record of a class not listed here, so a missing record and a wrong one fail
    // with different texts.
    static std::string KindAt(GridVector position) {
        const auto record = MapCacheStore::GetMapCachedResourceForGridPosition(position);
        if (!record) return "none";
        if (dynamic_cast<CastleCacheResource*>(record.get())) return "castle";
        if (dynamic_cast<WonderCacheResource*>(record.get())) return "wonder";
        if (dynamic_cast<MonsterCacheResource*>(record.get())) return "monster";
        if (dynamic_cast<GatherPointCacheResource*>(record.get())) return "resource";
        return "other";
    }

    testing::TempDir folder_;
    Engine engine;
    PushRegistry pushes;
    ControllerLifecycle lifecycle;
    MapModule module;
    DomainContext context{"map", pushes, lifecycle};
    // Optional because it is built in the constructor's body, after the module has been installed.
    // The registry it works on is declared earlier and so outlives it.
    std::optional<testing::PushRecorder> recorder;
    SceneObject* holder = nullptr;
    FakeMarches marches;
    testing::ScopedPort<MapMarchesPort> marchesPort{marches};
    // Declared after marches, so it is destroyed before the log its callback writes to.
    Subscription incoming;
};

TEST_F(MapPushesTest, RoutesAreRegisteredInTheListsOrder) {
    std::vector<std::string> mapRoutes;
    // Keeps just the three map routes, so routes of other origin in the recorder cannot disturb
    // the comparison; what counts is the order among these three.
    for (const std::string& route : recorder->routes) {
        if (route == "onRefreshTile" || route == "onMap" || route == "onRefreshKilledMonster")
            mapRoutes.push_back(route);
    }
    EXPECT_EQ(mapRoutes, (std::vector<std::string>{"onRefreshTile", "onMap", "onRefreshKilledMonster"}));
}

TEST_F(MapPushesTest, TileRefreshKeysInOrderAndEmptyKeysSkipped) {
    // A castle and an empty tile at one position: the castle comes, then goes.
    Push("onRefreshTile", R"({"castle": {"x": 10, "y": 20, "name": "A"}, "emptyTile": {"x": 10, "y": 20}})");
    // The castle is stored and then cleared by the empty tile of the same push. Handled the other
    // way round, the castle would remain and the answer would be "castle".
    EXPECT_EQ(KindAt({10, 20}), "none");

    // An empty wonder still reaches the upsert (a record at (-1, -1)); an empty monster does not.
    Push("onRefreshTile", R"({"wonder": {}, "monster": {}})");
    EXPECT_EQ(KindAt({-1, -1}), "wonder");
    // The first push left nothing behind, so a count of 1 is the wonder alone; a stored empty
    // monster would make it 2.
    EXPECT_EQ(MapCacheStore::Count(), 1u);

    // The same kind is refreshed in place; another kind at the position replaces it.
    Push("onRefreshTile", R"({"resource": {"x": 3, "y": 4, "level": 2}})");
    // Kept to compare with the lookup after the level 5 push: an equal pointer means the existing
    // record was updated, whereas a replacement would be a different object.
    const auto first = MapCacheStore::GetMapCachedResourceForGridPosition({3, 4});
    Push("onRefreshTile", R"({"resource": {"x": 3, "y": 4, "level": 5}})");
    EXPECT_EQ(MapCacheStore::GetMapCachedResourceForGridPosition({3, 4}), first);
    Push("onRefreshTile", R"({"monster": {"x": 3, "y": 4, "level": 1}})");
    EXPECT_EQ(KindAt({3, 4}), "monster");
}

struct FakeTutorial : TutorialPort {
    bool active = false;
    int monsterStepsDone = 0;
    bool IsTutorialActive() const override { return active; }
    void MonsterAttackStepDone() override { ++monsterStepsDone; }
};

// A cleared tile tells the running tutorial that its monster attack is over; outside the tutorial
// nothing is told.
TEST_F(MapPushesTest, AnEmptiedTileEndsTheTutorialsMonsterAttackWhileTheTutorialRuns) {
    FakeTutorial tutorial;
    testing::ScopedPort<TutorialPort> tutorialPort{tutorial};
    Push("onRefreshTile", R"({"monster": {"x": 5, "y": 6, "level": 1}})");
    Push("onRefreshTile", R"({"emptyTile": {"x": 5, "y": 6}})");
    EXPECT_EQ(KindAt({5, 6}), "none");
    EXPECT_EQ(tutorial.monsterStepsDone, 0);

    // The same two pushes as above now raise the count from 0 to 1, so the tutorial's state makes
    // the difference and not the tile.
    tutorial.active = true;
    Push("onRefreshTile", R"({"monster": {"x": 5, "y": 6, "level": 1}})");
    Push("onRefreshTile", R"({"emptyTile": {"x": 5, "y": 6}})");
    EXPECT_EQ(KindAt({5, 6}), "none");
    EXPECT_EQ(tutorial.monsterStepsDone, 1);
    // An empty "emptyTile" is skipped: no tile, no step.
    Push("onRefreshTile", R"({"emptyTile": {}})");
    EXPECT_EQ(tutorial.monsterStepsDone, 1);
}

TEST_F(MapPushesTest, TheOnboardingMonsterIsRemembered) {
    // This body is flat, with a "type" member instead of a key named after the kind. The default
    // of -5 matches no expected value, so a setting that was never written fails the check.
    Push("onRefreshTile", R"({"type": "monster", "onboarding": true, "x": 7, "y": 9, "k": 3})");
    Settings& settings = Settings::Instance();
    EXPECT_EQ(settings.GetInt("OnboardingMonsterSpanedX", -5), 7);
    EXPECT_EQ(settings.GetInt("OnboardingMonsterSpanedY", -5), 9);
    EXPECT_EQ(settings.GetInt("OnboardingMonsterSpanedK", -5), 3);
    // The settings keep x, y and k as they came, while the position held by the game is converted
    // with the kingdom number.
    EXPECT_EQ(Game::Instance().ClosestLowLevelMonsterPosition,
              KingdomsHandler::GetGridPositionFromRealKingdom(7, 9, 3));

    // Without "onboarding": true nothing is written.
    settings.SetInt("OnboardingMonsterSpanedX", 1);
    Push("onRefreshTile", R"({"type": "monster", "x": 70, "y": 90, "k": 3})");
    EXPECT_EQ(settings.GetInt("OnboardingMonsterSpanedX", -5), 1);
}

TEST_F(MapPushesTest, AZoneAddsItsMarchesAndItemsThenMarksItsCell) {
    MapCacheStore::AddMapCacheResource(
        MapCacheResource::Create<MonsterCacheResource>(boost::json::parse(R"({"x": 1, "y": 1})")));
    // Cleared first, so that true after the push can only come from the push.
    GameManager::Instance()->ZoneMapStatus[0] = false;
    // One zone with every case at once: a castle over a cached monster, a level of 1e12 that does
    // not fit 32 bits, an unknown type, an entry without "item", and a good resource last to show
    // that the loop goes on.
    Push("onMap", R"({"zoneSubscribe": {
        "marches": [{"id": 4, "type": 1}],
        "items": [{"type": "castle", "item": {"x": 1, "y": 1, "name": "B"}},
                  {"type": "monster", "item": {"x": 2, "y": 2, "level": 1e12}},
                  {"type": "dragon", "item": {"x": 3, "y": 3}},
                  {"type": "wonder"},
                  {"type": "resource", "item": {"x": 4, "y": 4}}],
        "zoneId": 0}})");
    EXPECT_EQ(KindAt({1, 1}), "castle") << "the castle replaces the monster";
    EXPECT_EQ(KindAt({2, 2}), "none") << "the bad item is skipped";
    EXPECT_EQ(KindAt({3, 3}), "none");
    EXPECT_EQ(KindAt({4, 4}), "resource") << "the items after a bad one still come";
    EXPECT_TRUE(GameManager::Instance()->ZoneMapStatus[0]);
    // No event in the log: marches that come with a zone are handed over without the announcement
    // a refreshMarch gets.
    EXPECT_EQ(marches.calls, (std::vector<std::string>{R"(march {"id":4,"type":1})"}));
}

TEST_F(MapPushesTest, AMarchRefreshIsHandedOverThenAnnounced) {
    GameManager::isOnboardingActive = true;
    Push("onMap", R"({"refreshMarch": {"id": 9}})");
    EXPECT_EQ(marches.calls, (std::vector<std::string>{R"(march {"id":9})", "UpdateIncomingMarches"}));
    EXPECT_EQ(GameManager::onboardingCellsSubscriptionNr, 1) << "every onMap counts while onboarding";
    GameManager::isOnboardingActive = false;
    // With onboarding off the same push must leave the count at 1.
    Push("onMap", R"({"refreshMarch": {"id": 9}})");
    EXPECT_EQ(GameManager::onboardingCellsSubscriptionNr, 1);
}

TEST_F(MapPushesTest, AKilledMonsterSetsTheLevelAndTellsTheScreens) {
    int fired = 0;
    auto subscription = GameManager::OnRefreshLastKilledMonsterLevel.Subscribe([&] { ++fired; });
    // Without "level" there is nothing to set, so the event must not fire either.
    Push("onRefreshKilledMonster", R"({})");
    EXPECT_EQ(fired, 0);
    Push("onRefreshKilledMonster", R"({"level": 6})");
    EXPECT_EQ(fired, 1);
    // The fixture resets Monsters to null after each test, so the object is checked before it is
    // read.
    ASSERT_TRUE(Game::Instance().Monsters);
    EXPECT_EQ(Game::Instance().Monsters->GetLastKilledMonsterLevel(
                  static_cast<std::int32_t>(KingdomsHandler::MonsterKingdomType::Normal)),
              6);
}

}  // namespace
}  // namespace bluegray
