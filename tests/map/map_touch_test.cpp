// The kingdom view's touch rules and helpers: a finger that moves more than 10 pixels is a drag,
// one tap highlight at a time, the search over the cached objects.
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/kingdom_view_builder.hpp"
#include "map/view/touch_handler.hpp"
#include "map/view/world_tile.hpp"
#include "model/state/game.hpp"
#include "model/state/user.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

#include <gtest/gtest.h>

namespace bluegray {
namespace {

TEST(MapTouchTest, AFingerThatMovesMoreThanTenPixelsIsADrag) {
    Engine engine;
    SceneObject* object = SceneObject::Create("Touch");
    auto* touch = object->AddComponent<TouchHandler>();
    struct Row {
        Vector2 to;
        bool drag;
    };
    const Row rows[] = {
        {{10, 10}, false}, {{-10, -10}, false}, {{11, 0}, true}, {{0, -11}, true}, {{10.5f, 0}, true},
    };
    // One handler serves all rows and moveIsHappening is static, so the check after OnFingerUp
    // matters: a flag left set would leak into the next row.
    for (const Row& row : rows) {
        touch->OnFingerDown({500, 500});
        touch->OnFingerMove(Vector2{500, 500} + row.to);
        EXPECT_EQ(TouchHandler::moveIsHappening, row.drag) << row.to.x << "," << row.to.y;
        touch->OnFingerUp(Vector2{500, 500} + row.to);
        EXPECT_FALSE(TouchHandler::moveIsHappening);
    }
}

TEST(MapTouchTest, ANewHighlightCompletesTheLastOne) {
    Engine engine;
    SceneObject* layer = SceneObject::Create("Tiles");
    layer->AddComponent<RectTransform>();
    WorldTile* first = kingdom_view_builder::MakeTile(layer)->GetComponent<WorldTile>();
    WorldTile* second = kingdom_view_builder::MakeTile(layer)->GetComponent<WorldTile>();
    // The resting colour is taken before any highlight starts, because both later checks compare
    // with it.
    const Color before = first->sprite->color;
    first->HighlightTile(1);
    engine.Step(0.15);
    engine.Step(0.15);
    // The highlight must be visibly under way here, or the last check would pass without anything
    // having been restored.
    EXPECT_NE(first->sprite->color, before);
    second->HighlightTile(1);
    // No engine step runs between the second HighlightTile and this check, so the first tile must
    // get its colour back within that call.
    EXPECT_EQ(first->sprite->color, before);
}

class MapSearchTest : public ::testing::Test {
  protected:
    // The cache store and Game outlive a single test, so the fixture empties the store on both
    // ends. The player stands at (100, 100), the point from which the search's nearest-first order
    // is expected.
    MapSearchTest() {
        MapCacheStore::Clear();
        auto user = std::make_shared<User>();
        user->X = 100;
        user->Y = 100;
        Game::Instance().m_User = user;
    }
    ~MapSearchTest() override {
        MapCacheStore::Clear();
        Game::Instance().m_User.reset();
    }
    static void AddMonster(float x, float y, int level) {
        auto monster = std::make_shared<MonsterCacheResource>();
        monster->GridPosition = {x, y};
        monster->Cell = MapCacheResource::CellOf({x, y});
        monster->Level = level;
        MapCacheStore::AddMapCacheResource(monster);
    }
};

TEST_F(MapSearchTest, MonstersComeNearestFirstAndFiltersLeaveNoneAsNone) {
    // The monsters are added out of order: their distances from the player are 30, 4 and about
    // 14.1, so insertion order would fail the checks below.
    AddMonster(130, 100, 2);
    AddMonster(104, 100, 5);
    AddMonster(110, 110, 2);
    using RT = MapCacheResource::ResourceType;
    // Level 0 sets no level filter: the monsters of level 2 and level 5 all come back.
    const auto all = KingdomGridHandler::GetAllResourcesOfType(RT::Monster, 0, 0);
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 3u);
    EXPECT_EQ((*all)[0]->GridPosition.x, 104);
    EXPECT_EQ((*all)[1]->GridPosition.x, 110);
    EXPECT_EQ((*all)[2]->GridPosition.x, 130);
    const auto level2 = KingdomGridHandler::GetAllResourcesOfType(RT::Monster, 2, 0);
    ASSERT_TRUE(level2.has_value());
    EXPECT_EQ(level2->size(), 2u);
    // A search without a match gives an empty optional, not an empty list, so callers must test
    // has_value before they read the result.
    EXPECT_FALSE(KingdomGridHandler::GetAllResourcesOfType(RT::Monster, 9, 0).has_value());
    EXPECT_FALSE(KingdomGridHandler::GetAllResourcesOfType(RT::Arena, 0, 0).has_value());
    EXPECT_FALSE(KingdomGridHandler::GetAllResourcesOfType(RT::Fort, 0, 0).has_value());
}

}  // namespace
}  // namespace bluegray
