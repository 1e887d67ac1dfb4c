// The kingdom view's tile window on a 1080 x 1920 screen: a diagonal pan of 1,000 frames (the
// window re-laid whenever the view leaves its box, new tiles only while none waits to be reused),
// and 1,000 lookups of a live tile by position, by the linear scan of the live list beside the
// position index the grid keeps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "map/view/kingdom_grid_handler.hpp"
#include "map/view/kingdom_view_builder.hpp"
#include "map/view/world_tile.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray {
namespace {

constexpr int kFrames = 1000;

struct GridScene {
    GridScene() {
        Screen::SetSize(1080, 1920);
        SceneObject* root = SceneObject::Create("Kingdom Map");
        root->AddComponent<RectTransform>();
        SceneObject* container = SceneObject::Create("Tiles", root);
        rect = container->AddComponent<RectTransform>();
        grid = root->AddComponent<KingdomGridHandler>();
        grid->scrollView = rect;
        grid->makeTile = [](SceneObject* parent) { return kingdom_view_builder::MakeTile(parent); };
        grid->LayAround({6456, 488});
        grid->CenterGridPosition(GridVector{6456, 488});
    }
    Engine engine;
    RectTransform* rect = nullptr;
    KingdomGridHandler* grid = nullptr;
};

void BM_KingdomGrid_DiagonalPan(benchmark::State& state) {
    GridScene scene;
    std::size_t created = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            // 24 view units a frame in x and 12 in y: a slow diagonal drag.
            scene.rect->anchoredPosition = scene.rect->anchoredPosition - Vector2{24, 12};
            scene.engine.Step(1.0 / 60);
        }
        created = scene.grid->CreatedTiles();
    }
    state.counters["tiles made"] = static_cast<double>(created);
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_KingdomGrid_DiagonalPan)->Unit(benchmark::kMillisecond);

WorldTile* LinearWorldTile(GridVector position) {
    for (WorldTile* tile : KingdomGridHandler::m_ListOfDisplayedTerrainTiles) {
        const GridVector p = tile->GetGridPosition();
        const float dx = p.x - position.x;
        const float dy = p.y - position.y;
        if (dx * dx + dy * dy < 1e-10f) return tile;
    }
    return nullptr;
}

template <typename Lookup>
void Lookups(benchmark::State& state, Lookup lookup) {
    GridScene scene;
    std::size_t found = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const int x = 6446 + (i * 7) % 20;
            const int y = 450 + (i * 13) % 76;
            if (lookup(GridVector{static_cast<float>(x + ((x + y) & 1)), static_cast<float>(y)})) ++found;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_KingdomGrid_GetWorldTile_LinearScan(benchmark::State& state) {
    Lookups(state, &LinearWorldTile);
}
BENCHMARK(BM_KingdomGrid_GetWorldTile_LinearScan);

void BM_KingdomGrid_GetWorldTile_PositionIndex(benchmark::State& state) {
    Lookups(state, &KingdomGridHandler::GetWorldTile);
}
BENCHMARK(BM_KingdomGrid_GetWorldTile_PositionIndex);

}  // namespace
}  // namespace bluegray
