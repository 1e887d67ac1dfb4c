// A widget-layer list of 2,000 rows, every fourth one inactive: the frame in which the pivot grid
// (equal rows) or the pivot table (rows of three heights) repositions it, the idle frame after it
// (both disable themselves between requests), beside placing the same rows with a plain loop over
// their transforms (the baseline). Each reports the rows it laid out ("active_rows").
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "ui/widget_layer/ui_grids.hpp"
#include "ui/widget_layer/ui_table_pivot.hpp"

namespace bluegray {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kRows = 2000;

struct List {
    Engine engine;
    SceneObject* holder = nullptr;
    std::vector<SceneObject*> active;

    List() {
        holder = SceneObject::Create("List");
        holder->SetActive(false);
        for (int i = 0; i < kRows; ++i) {
            SceneObject* row = SceneObject::Create("Row " + std::to_string(10000 + i), holder);
            row->AddComponent<Widget>()->SetDimensions(600, 80 + 20 * (i % 3));
            WidgetTransform::Of(*row);
            SceneObject* icon = SceneObject::Create("Icon", row);
            icon->AddComponent<Widget>()->SetDimensions(60, 60);
            if (i % 4 == 3) {
                row->SetActive(false);
            } else {
                active.push_back(row);
            }
        }
    }
};

void BM_PivotGridRepositionFrame(benchmark::State& state) {
    List list;
    auto* grid = list.holder->AddComponent<UIGridPivot>();
    grid->maxPerLine = 1;
    grid->cellHeight = 120;
    grid->pivot = UIGridPivot::Pivot::TopCenter;
    list.holder->SetActive(true);
    list.engine.Step(kFrame);
    for (auto _ : state) {
        grid->SetRepositionNow(true);
        list.engine.Step(kFrame);
    }
    state.counters["active_rows"] = static_cast<double>(list.active.size());
}
BENCHMARK(BM_PivotGridRepositionFrame);

void BM_PivotTableRepositionFrame(benchmark::State& state) {
    List list;
    auto* table = list.holder->AddComponent<UITablePivot>();
    table->columns = 1;
    table->padding = {0, 4};
    list.holder->SetActive(true);
    list.engine.Step(kFrame);
    for (auto _ : state) {
        table->SetRepositionNow(true);
        list.engine.Step(kFrame);
    }
    state.counters["active_rows"] = static_cast<double>(list.active.size());
}
BENCHMARK(BM_PivotTableRepositionFrame);

void BM_IdleGridFrame(benchmark::State& state) {
    List list;
    auto* grid = list.holder->AddComponent<UIGridPivot>();
    grid->maxPerLine = 1;
    list.holder->SetActive(true);
    list.engine.Step(kFrame);
    for (auto _ : state) list.engine.Step(kFrame);
    state.counters["active_rows"] = 0;
}
BENCHMARK(BM_IdleGridFrame);

// The baseline: the same rows placed at the grid's positions, one after the other.
void BM_PlainLoopPlacement(benchmark::State& state) {
    List list;
    std::vector<WidgetTransform*> transforms;
    for (SceneObject* row : list.active) transforms.push_back(&WidgetTransform::Of(*row));
    for (auto _ : state) {
        float y = 0;
        for (WidgetTransform* t : transforms) {
            t->localPosition = {0, y, t->localPosition.z};
            y -= 120;
        }
        benchmark::ClobberMemory();
    }
    state.counters["active_rows"] = static_cast<double>(transforms.size());
}
BENCHMARK(BM_PlainLoopPlacement);

}  // namespace
}  // namespace bluegray
