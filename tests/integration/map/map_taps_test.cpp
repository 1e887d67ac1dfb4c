// The kingdom map as a player reaches it against the local server: a tap on the switch button opens
// the map, whose window of cells around the castle is subscribed (nearest first, one first
// subscription) and whose objects and marches come from the server's zone pushes; a tile push of
// the server changes the cache; the tap back to the city drops every cell in one unsubscribe. The
// player data's marches and gatherings are the controller's lists. A silent server holds no more
// than ten cells in flight until their replies time out.
#include "city/view/city_view.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "integration/support/game_root_fixture.hpp"
#include "integration/support/loaded_game_fixture.hpp"
#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/cells/cell_subscription_manager.hpp"
#include "map/cells/map_subscription_requests.hpp"
#include "map/ports/map_marches_port.hpp"
#include "marches/marches_answers.hpp"
#include "model/map/map_cells.hpp"
#include "model/state/game.hpp"
#include "model/state/march_records.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/core/interface_blocking.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace bluegray::integration {
namespace {

// The player's castle in the fixture world and its cell.
constexpr GridVector kCastle{6456, 488};

class MapTapsTest : public GameRootTest {
  protected:
    MapTapsTest() {
        MakeRoot();
        root->Start();
    }
    static bool CityShown() {
        CityView* view = CityView::Current();
        return LoadedGame::TakesTaps() && GameManager::inCityView && view != nullptr && view->IsVisible();
    }
    static SceneObject* KingdomView() { return GameManager::Instance()->uiWindows.kingdomView.Get(); }
    static std::string KindAt(GridVector position) {
        const auto record = MapCacheStore::GetMapCachedResourceForGridPosition(position);
        if (!record) return "none";
        if (auto* monster = dynamic_cast<MonsterCacheResource*>(record.get())) {
            return "monster " + std::to_string(monster->Level);
        }
        if (dynamic_cast<GatherPointCacheResource*>(record.get())) return "resource";
        if (dynamic_cast<CastleCacheResource*>(record.get())) return "castle";
        return "other";
    }
    bool Tap(const char* path) {
        SceneObject* object = PlayerInput::Find(path);
        return object != nullptr && PlayerInput::TapIfReached(*object);
    }
};

TEST_F(MapTapsTest, TheMapIsSubscribedAndFilledFromTheServerAndDroppedOnTheWayBack) {
    ASSERT_TRUE(Pump([] { return CityShown(); }));
    // The player data's marches and gatherings.
    GameManager& controller = *GameManager::Instance();
    ASSERT_TRUE(Pump([&] { return !controller.PlayerMarchesInfo().empty(); }));
    EXPECT_EQ(controller.PlayerMarchesInfo().front()->MarchID(), 501u);
    ASSERT_EQ(controller.PlayerGatheringsInfo().size(), 1u);
    EXPECT_EQ(controller.PlayerGatheringsInfo().front()->GatheringId, 601u);
    EXPECT_FALSE(controller.PlayerGatheringsInfo().front()->IsAllianceGathering);

    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    ASSERT_TRUE(Tap("Interface/Main UI/Switch View Button"));
    ASSERT_TRUE(Pump([&] { return GameManager::ActiveView.Get() == KingdomView(); }));

    // Every subscribed cell's content arrives; the castle's cell is marked loaded.
    const std::int64_t castleCell = map_cells::GetCellId(map_cells::GridToCell(kCastle));
    ASSERT_TRUE(Pump([&] {
        const std::size_t cells = CellSubscriptionManager::GetSubscribedCellsCount();
        if (cells == 0 || controller.ZoneMapStatus.size() != cells) return false;
        for (const auto& [id, loaded] : controller.ZoneMapStatus) {
            if (!loaded) return false;
        }
        return true;
    })) << CellSubscriptionManager::GetSubscribedCellsCount()
        << " cells, " << MapCacheStore::CountsByKind();
    EXPECT_TRUE(controller.ZoneMapStatus[static_cast<std::int32_t>(castleCell)]);
    EXPECT_EQ(MapCacheStore::CountsByKind(),
              "castle 7, wonder 1, resource 2, gathering 1, monster 1, fort 4, resourceCenter 1, wagon 1");

    // One request a cell, the castle's first, with the only "firstSubscribe".
    const JsonArray subscribes = dev.Requests("map.mapHandler.subscribe");
    ASSERT_EQ(subscribes.size(), CellSubscriptionManager::GetSubscribedCellsCount());
    EXPECT_EQ(boost::json::serialize(subscribes.front()),
              R"({"zones":[)" + std::to_string(castleCell) + R"(],"version":2,"firstSubscribe":true})");
    int first = 0;
    for (const auto& body : subscribes) first += body.as_object().contains("firstSubscribe") ? 1 : 0;
    EXPECT_EQ(first, 1);

    // The zones' marches reached the marches.
    const auto* marches = dynamic_cast<const MarchesAnswers*>(&Ports::Get<MapMarchesPort>());
    ASSERT_NE(marches, nullptr);
    std::set<std::uint64_t> ids;
    for (const auto& march : marches->MapMarches()) ids.insert(march->MarchID);
    EXPECT_EQ(ids, (std::set<std::uint64_t>{501, 502, 503, 504, 505}));

    // The server's tile pushes change the cache.
    EXPECT_EQ(KindAt({6462, 496}), "monster 2");
    dev.Push("onRefreshTile", boost::json::parse(R"({"monster": {"x": 6462, "y": 496, "level": 5},
                                                     "emptyTile": {"x": 6448, "y": 480}})")
                                  .as_object());
    ASSERT_TRUE(Pump([&] {
        return KindAt({6462, 496}) == "monster 5" && KindAt({6448, 480}) == "none";
    })) << KindAt({6462, 496})
        << ", " << KindAt({6448, 480});

    // Back in the city: one unsubscribe with every cell, the last one; the cache is empty. (The
    // switch button takes the tap once every cell's subscription is answered.)
    const std::size_t cells = CellSubscriptionManager::GetSubscribedCellsCount();
    SceneObject* switchView = PlayerInput::Find("Interface/Main UI/Switch View Button");
    ASSERT_NE(switchView, nullptr);
    ASSERT_TRUE(Pump([&] { return switchView->GetComponent<Button>()->IsInteractable(); }));
    ASSERT_TRUE(Tap("Interface/Main UI/Switch View Button"));
    // The unsubscribe is answered: the bottom loader it raised goes down again.
    ASSERT_TRUE(Pump([&] {
        return GameManager::inCityView && !dev.Requests("map.mapHandler.unSubscribe").empty() &&
               InterfaceBlocking::Instance().m_NrOfRequestsForBottomLoader == 0;
    }));
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    const JsonArray leaves = dev.Requests("map.mapHandler.unSubscribe");
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].as_object().at("zones").as_array().size(), cells);
    EXPECT_TRUE(leaves[0].as_object().at("lastUnsubscribe").as_bool());
    EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 0u);
    EXPECT_EQ(MapCacheStore::Count(), 0u);
}

TEST_F(MapTapsTest, ASilentServerHoldsTenCellsInFlightUntilTheirReplyTimeOut) {
    // The game's requests with a reply time-out of 3 s instead of 15.
    CellSubscriptionManager::RequestsInUse.Set(std::make_unique<MapSubscriptionRequests>(10, nullptr, 3.0));
    ASSERT_TRUE(Pump([] { return CityShown(); }));
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    dev.Silence("map.mapHandler.subscribe", 10);
    ASSERT_TRUE(Tap("Interface/Main UI/Switch View Button"));
    // The ten go out as the map opens: every permit is taken.
    ASSERT_TRUE(Pump([] { return CellSubscriptionManager::Requests().FreePermits() == 0; }));
    // The server's record of them is awaited without stepping the game: each step runs the reply
    // time-out down by a frame's time, and on a loaded machine the server may take many of them.
    const auto recorded = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (dev.Requests("map.mapHandler.subscribe").size() < 10 &&
           std::chrono::steady_clock::now() < recorded)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(dev.Requests("map.mapHandler.subscribe").size(), 10u);
    // A second of frames more: no answer, no permit back, no further cell.
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 50; }));
    EXPECT_EQ(dev.Requests("map.mapHandler.subscribe").size(), 10u);
    EXPECT_EQ(CellSubscriptionManager::Requests().FreePermits(), 0);
    EXPECT_EQ(MapCacheStore::Count(), 0u);

    // The time-outs free the permits: the other cells go out, the silent ones once more, and the
    // map fills.
    GameManager& controller = *GameManager::Instance();
    ASSERT_TRUE(Pump(
        [&] {
            const std::size_t cells = CellSubscriptionManager::GetSubscribedCellsCount();
            if (CellSubscriptionManager::Requests().FreePermits() != 10 ||
                controller.ZoneMapStatus.size() != cells)
                return false;
            for (const auto& [id, loaded] : controller.ZoneMapStatus) {
                if (!loaded) return false;
            }
            return true;
        },
        std::chrono::seconds(20)));
    EXPECT_EQ(dev.Requests("map.mapHandler.subscribe").size(),
              CellSubscriptionManager::GetSubscribedCellsCount() + 10);
    EXPECT_NE(MapCacheStore::Count(), 0u);
    ASSERT_TRUE(Pump([&, n = 0]() mutable { return ++n > 3; }));
    CellSubscriptionManager::RequestsInUse.Set(nullptr);
}

}  // namespace
}  // namespace bluegray::integration
