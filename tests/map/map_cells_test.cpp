// The subscription cells: ids, the window's corners and order, the difference between windows, the
// recompute thresholds, and the subscribe gate (bound, time-out, one retry) with a scripted server.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "map/cache/map_cache_kinds.hpp"
#include "map/cache/map_cache_store.hpp"
#include "map/cells/cell_subscription_manager.hpp"
#include "map/cells/map_subscription_requests.hpp"
#include "model/map/map_cells.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {
namespace {

using map_cells::CellPoint;

TEST(MapCells, CellsAndIds) {
    // The id is the cell's y times 2048 plus its x. Cell (1, 1) gives 2049, and the last column of
    // row 1 gives 2048 + 2047.
    const struct {
        GridVector grid;
        CellPoint cell;
        std::int64_t id;
    } cases[] = {
        {{0, 0}, {0, 0}, 0},
        {{7, 15}, {0, 0}, 0},
        {{8, 16}, {1, 1}, 2049},
        {{511, 1023}, {63, 63}, 63 * 2048 + 63},
        {{16383, 16}, {2047, 1}, 2048 + 2047},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map_cells::GridToCell(c.grid), c.cell);
        EXPECT_EQ(map_cells::GetCellId(c.cell), c.id);
    }
    // x has to stay below 2048 or ids would collide: (2048, 3) would give the same id as (0, 4).
    EXPECT_FALSE(map_cells::IsOnGrid({-1, 0}));
    EXPECT_FALSE(map_cells::IsOnGrid({2048, 3}));
    EXPECT_FALSE(map_cells::IsOnGrid({3, -1}));
    EXPECT_TRUE(map_cells::IsOnGrid({2047, 100}));
}

TEST(MapCells, WindowCornersAndNearestFirstOrder) {
    // Buffer (8, 16): the window is 32 x 64 grid units around the centre.
    const GridVector buffer{8, 16};
    // The fractions of the centre do not matter. The first corner has the smallest x and the
    // largest y, the second the reverse, so code that walks the window must not expect both to
    // grow.
    const auto [first, second] = map_cells::SubscribedCellsCorners({100.7f, 200.2f}, buffer);
    EXPECT_EQ(first, (CellPoint{10, 14}));   // (100 - 16) / 8, (200 + 32) / 16
    EXPECT_EQ(second, (CellPoint{14, 10}));  // (100 + 16) / 8, (200 - 32) / 16
    // x runs from 10 to 14 and y likewise, so the window has 5 x 5 cells.
    const auto cells = map_cells::WindowCells({100, 200}, buffer);
    EXPECT_EQ(cells.size(), 25u);
    EXPECT_EQ(cells.front(), (CellPoint{12, 12}));  // the centre cell
    // Equal distances keep the sweep's order: x ascending, then y ascending.
    EXPECT_EQ(cells[1], (CellPoint{11, 12}));
    // Cells 1 to 4 are all one step from the centre, so an unstable sort could swap them and break
    // this order.
    EXPECT_EQ(cells[2], (CellPoint{12, 11}));
    EXPECT_EQ(cells[3], (CellPoint{12, 13}));
    EXPECT_EQ(cells[4], (CellPoint{13, 12}));

    // At the grid's origin the off-grid cells are left out.
    const auto corner = map_cells::WindowCells({2, 3}, buffer);
    EXPECT_EQ(corner.size(), 9u);
    for (const CellPoint& c : corner) EXPECT_TRUE(map_cells::IsOnGrid(c));
}

TEST(MapCells, OnlyTheDifferenceChanges) {
    const GridVector buffer{8, 16};
    const auto before = map_cells::WindowCells({100, 200}, buffer);
    // A move of (3, 5) leaves each corner in the same cell: 87 / 8 is still 10 and 237 / 16 still
    // 14. Nothing has to be requested.
    EXPECT_TRUE(map_cells::Difference(before, map_cells::WindowCells({103, 205}, buffer)).added.empty());
    // Eight units to the right is one whole cell: column 15 enters and column 10 leaves, five
    // cells each, and the 20 between are not asked for again.
    const auto moved = map_cells::Difference(before, map_cells::WindowCells({108, 200}, buffer));
    EXPECT_EQ(moved.added.size(), 5u);
    EXPECT_EQ(moved.removed.size(), 5u);
    for (const CellPoint& c : moved.added) EXPECT_EQ(c.x, 15);
    for (const CellPoint& c : moved.removed) EXPECT_EQ(c.x, 10);
}

TEST(MapCells, RecomputeThresholds) {
    const GridVector g{10, 20};
    const GridVector last{100, 200};
    // One axis is enough to trigger a recompute. On x the limits are uneven: 5 to the left
    // triggers it, 5 to the right does not and 6 does. On y a move of 7 is still too small and 9
    // is enough.
    const struct {
        GridVector reference;
        bool recompute;
    } cases[] = {
        {{100, 200}, false}, {{95, 200}, true},  {{105, 200}, false}, {{106, 200}, true},
        {{100, 209}, true},  {{100, 191}, true}, {{100, 207}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(map_cells::NeedsRecompute(c.reference, g, last), c.recompute)
            << c.reference.x << "," << c.reference.y;
    }
}

// A server that keeps every request and answers only when told.
struct ScriptedServer {
    struct Sent {
        std::string route;
        JsonObject body;
        TaskCompletion<Response> reply;
    };
    // Answered requests stay in the list, so its size counts everything sent so far and an index
    // keeps meaning the same request.
    std::deque<Sent> sent;

    // The sender captures this server by pointer, so the server must outlive any
    // MapSubscriptionRequests that uses it.
    MapSubscriptionRequests::Sender Sender() {
        return [this](std::string route, JsonObject body) {
            sent.push_back({std::move(route), std::move(body), {}});
            return sent.back().reply.GetTask();
        };
    }
    static Response Code(int code) {
        Response r;
        r.Set(boost::json::parse("{\"code\": " + std::to_string(code) + "}"));
        return r;
    }
};

class MapSubscriptionTest : public ::testing::Test {
  protected:
    // Ten frames make one second at the default step, which is how the frame counts below turn
    // into seconds.
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }
    Engine engine_;
    ScriptedServer server_;
};

TEST_F(MapSubscriptionTest, BodiesAndOneFirstSubscribe) {
    MapSubscriptionRequests requests(10, server_.Sender());
    // Each cell goes out as a request of its own, and only the first carries "firstSubscribe"; the
    // others leave the key out.
    Task<> batch = requests.SubscribeOnMapZones({5, 6, 7}, true);
    ASSERT_EQ(server_.sent.size(), 3u);
    EXPECT_EQ(boost::json::serialize(server_.sent[0].body),
              R"({"zones":[5],"version":2,"firstSubscribe":true})");
    EXPECT_EQ(boost::json::serialize(server_.sent[1].body), R"({"zones":[6],"version":2})");
    for (auto& s : server_.sent) s.reply.TrySetResult(ScriptedServer::Code(200));
    Steps(2);
    EXPECT_TRUE(batch.IsCompleted());
    EXPECT_EQ(requests.FreePermits(), 10);

    // An empty list finishes at once and sends nothing, not even the "lastUnsubscribe" flag.
    Task<> none = requests.UnsubscribeOnMapZone({}, true);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(server_.sent.size(), 3u);
    // Unlike subscribing, leaving puts all cells into one request.
    Task<> leave = requests.UnsubscribeOnMapZone({5, 6, 7}, true);
    ASSERT_EQ(server_.sent.size(), 4u);
    EXPECT_EQ(server_.sent[3].route, "map.mapHandler.unSubscribe");
    EXPECT_EQ(boost::json::serialize(server_.sent[3].body), R"({"zones":[5,6,7],"lastUnsubscribe":true})");
    // 59 frames are 5.9 seconds, just inside the wait; two more pass the 6 seconds.
    Steps(59);
    EXPECT_FALSE(leave.IsCompleted());
    Steps(2);
    EXPECT_TRUE(leave.IsCompleted());  // a silent server is waited for 6 s at most
}

TEST_F(MapSubscriptionTest, TheGateHoldsNInFlightAcrossBatchesWithASilentServer) {
    // Three permits and a time-out of 5 seconds, shared by both batches below.
    MapSubscriptionRequests requests(3, server_.Sender(), 5);
    std::vector<bool> busy;
    requests.SetBusyHook([&](bool on) { busy.push_back(on); });
    Task<> first = requests.SubscribeOnMapZones({1, 2, 3, 4}, true);
    Task<> second = requests.SubscribeOnMapZones({5, 6}, false);
    EXPECT_EQ(server_.sent.size(), 3u);  // not 3 more per batch
    Steps(10);
    EXPECT_EQ(server_.sent.size(), 3u);
    // The silent replies time out, free their permits, and the waiting cells go out.
    Steps(45);
    // After 5.5 seconds the first three have timed out and three more requests have gone out.
    EXPECT_EQ(server_.sent.size(), 6u);
    EXPECT_LE(requests.FreePermits(), 0);
    // Each cell is asked once more after its time-out, then given up.
    Steps(200);
    // Six cells asked twice each make 12 requests, and all three permits are back although no
    // reply ever came.
    EXPECT_EQ(server_.sent.size(), 12u);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(requests.FreePermits(), 3);
    // The hook is called once on and once off per batch, not per cell. The batches overlap, so
    // whoever listens has to count the calls: the first false does not mean that all work is done.
    EXPECT_EQ(busy, (std::vector<bool>{true, true, false, false}));
}

TEST_F(MapSubscriptionTest, ACellDroppedWhileItWaitsIsNotAskedFor) {
    // A single permit makes cells 2 and 3 wait while cell 1 is in flight.
    MapSubscriptionRequests requests(1, server_.Sender());
    std::vector<std::int64_t> wanted{1, 2, 3};
    // The list is captured by reference, so the change made further down is seen when a waiting
    // cell gets its turn.
    requests.SetWantedHook(
        [&](std::int64_t id) { return std::find(wanted.begin(), wanted.end(), id) != wanted.end(); });
    Task<> batch = requests.SubscribeOnMapZones({1, 2, 3}, true);
    ASSERT_EQ(server_.sent.size(), 1u);
    wanted = {3};  // the player left the map and came back to another window
    server_.sent[0].reply.TrySetResult(ScriptedServer::Code(200));
    Steps(10);
    ASSERT_EQ(server_.sent.size(), 2u);
    EXPECT_EQ(boost::json::serialize(server_.sent[1].body), R"({"zones":[3],"version":2})");
    server_.sent[1].reply.TrySetResult(ScriptedServer::Code(200));
    Steps(10);
    EXPECT_TRUE(batch.IsCompleted());
    // The skipped cell 2 must give its permit back; with only one permit, keeping it would have
    // blocked cell 3 for good.
    EXPECT_EQ(requests.FreePermits(), 1);
}

TEST_F(MapSubscriptionTest, ARefusedCellIsAskedOnceMore) {
    MapSubscriptionRequests requests(2, server_.Sender());
    Task<> batch = requests.SubscribeOnMapZones({8}, false);
    ASSERT_EQ(server_.sent.size(), 1u);
    // A refusal is retried at once and does not wait for the time-out: two frames later the second
    // request is there.
    server_.sent[0].reply.TrySetResult(ScriptedServer::Code(500));
    Steps(2);
    ASSERT_EQ(server_.sent.size(), 2u);
    EXPECT_EQ(boost::json::serialize(server_.sent[1].body), R"({"zones":[8],"version":2})");
    server_.sent[1].reply.TrySetResult(ScriptedServer::Code(200));
    Steps(2);
    EXPECT_TRUE(batch.IsCompleted());
    EXPECT_EQ(server_.sent.size(), 2u);
}

TEST_F(MapSubscriptionTest, EnteringSubscribesTheWindowAndLeavingDropsItAll) {
    // With 100 permits the whole window goes out in one go, so the number of requests can be
    // compared with the number of cells.
    CellSubscriptionManager::RequestsInUse.Set(
        std::make_unique<MapSubscriptionRequests>(100, server_.Sender()));
    // The subscribed cells, the reference point and the flag are static, so the test sets its own
    // starting values.
    CellSubscriptionManager::m_SubscribedCells.clear();
    CellSubscriptionManager::currentGridRefferencePoint = {300, 600};
    SceneObject* view = SceneObject::Create("Kingdom View");
    // Inactive before the component is added, so that adding it does not yet count as entering the
    // map.
    view->SetActive(false);
    view->AddComponent<CellSubscriptionManager>();

    view->SetActive(true);  // flag clear: nothing
    view->SetActive(false);
    EXPECT_TRUE(server_.sent.empty());

    CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
    view->SetActive(true);
    const std::size_t window = CellSubscriptionManager::GetSubscribedCellsCount();
    ASSERT_EQ(server_.sent.size(), window);
    int first = 0;
    for (const auto& s : server_.sent) first += s.body.contains("firstSubscribe") ? 1 : 0;
    EXPECT_EQ(first, 1);
    // (300, 600) lies in cell (37, 37), with the id 37 * 2048 + 37 = 75813; the centre must be
    // asked for first.
    EXPECT_EQ(server_.sent[0].body.at("zones").as_array()[0].as_int64(),
              map_cells::GetCellId(map_cells::GridToCell({300, 600})));
    // Entering uses the flag up, so it has to be set again before leaving, as is done below.
    EXPECT_FALSE(CellSubscriptionManager::unsubscribeOnEnableOrDisable);

    // A record inside the window shows that leaving also empties the map cache.
    MapCacheStore::AddMapCacheResource(
        MapCacheResource::Create<MonsterCacheResource>(boost::json::parse(R"({"x": 300, "y": 600})")));
    CellSubscriptionManager::unsubscribeOnEnableOrDisable = true;
    view->SetActive(false);
    ASSERT_EQ(server_.sent.size(), window + 1);
    const JsonObject& leave = server_.sent.back().body;
    EXPECT_EQ(leave.at("zones").as_array().size(), window);
    EXPECT_TRUE(leave.at("lastUnsubscribe").as_bool());
    EXPECT_EQ(CellSubscriptionManager::GetSubscribedCellsCount(), 0u);
    EXPECT_EQ(MapCacheStore::Count(), 0u);

    // The view goes first, while the requests it uses still exist. They are then dropped because
    // their sender points at this fixture's server, and the flag is cleared for later tests.
    DestroyImmediate(view);
    CellSubscriptionManager::RequestsInUse.Set(nullptr);
    CellSubscriptionManager::unsubscribeOnEnableOrDisable = false;
}

}  // namespace
}  // namespace bluegray
