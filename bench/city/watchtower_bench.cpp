// The watchtower's list under an attack on a busy kingdom: 500 marches coming at the player and 10
// march events a second, each changing one march (its start time moves, or one march ends and a
// new one arrives). One second of events costs ten list refreshes: rebuilt from scratch on every
// event (every row destroyed and copied again from its template), beside re-drawing only the rows
// whose march changed. Both give the same rows, checked before the timing.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "city/ui/ui_window_watchtower.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

constexpr int kMarches = 500;
constexpr int kEventsPerSecond = 10;

WatchtowerMarch MarchNo(int i) {
    WatchtowerMarch march;
    march.Id = std::to_string(i);
    march.Type = i % 5 == 0 ? March::Type::Scout : March::Type::Attack;
    if (i % 7 == 0) march.TargetCoordinates = GridVector{static_cast<float>(i), 3};
    march.Type = i % 7 == 0 ? March::Type::Gather : march.Type;
    march.StartTime = "12:" + std::to_string(i % 60);
    return march;
}

// Event e of the stream: odd events move one march's start, even ones end the oldest march and add a new one.
void ApplyEvent(std::vector<WatchtowerMarch>& marches, int e) {
    if (e % 2 == 1) {
        WatchtowerMarch& march = marches[static_cast<std::size_t>((e * 37) % kMarches)];
        march.StartTime = "13:" + std::to_string(e % 60);
    } else {
        marches.erase(marches.begin());
        marches.push_back(MarchNo(kMarches + e));
    }
}

struct Tower {
    Engine engine;
    SceneObject* root = SceneObject::Create("Window");
    UIWindowWatchtower* window = nullptr;
    WatchtowerContext context;

    Tower() {
        root->AddComponent<RectTransform>();
        window = UIWindowWatchtower::Build(*root)->GetComponent<UIWindowWatchtower>();
        context.PlayerName = "Player";
        context.CityPosition = {500, 500};
    }
    ~Tower() { DestroyImmediate(root); }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const UIIncomingMarchListing* row : window->MarchRows()) {
            titles.push_back(row->_incomingMarch.Id + " " + row->_title->text + " " + row->_date->text + " " +
                             row->_icon->spriteName);
        }
        return titles;
    }
};

std::vector<WatchtowerMarch> FirstMarches() {
    std::vector<WatchtowerMarch> marches;
    for (int i = 0; i < kMarches; ++i) marches.push_back(MarchNo(i));
    return marches;
}

void CheckSameRows() {
    Tower rebuilt;
    Tower updated;
    std::vector<WatchtowerMarch> marches = FirstMarches();
    rebuilt.window->Set(marches, {}, rebuilt.context);
    updated.window->Set(marches, {}, updated.context);
    for (int e = 0; e < 3 * kEventsPerSecond; ++e) {
        ApplyEvent(marches, e);
        rebuilt.window->Set(marches, {}, rebuilt.context);
        updated.window->Refresh(marches, {}, updated.context);
        if (rebuilt.Titles() != updated.Titles())
            throw std::logic_error("the two refreshes show different rows");
    }
}

template <bool OnlyChanged>
void BM_WatchtowerSecondOfEvents(benchmark::State& state) {
    CheckSameRows();
    Tower tower;
    std::vector<WatchtowerMarch> marches = FirstMarches();
    tower.window->Set(marches, {}, tower.context);
    int e = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEventsPerSecond; ++i, ++e) {
            ApplyEvent(marches, e);
            if constexpr (OnlyChanged) {
                tower.window->Refresh(marches, {}, tower.context);
            } else {
                tower.window->Set(marches, {}, tower.context);
            }
        }
        // Rows destroyed by a rebuild go at once; nothing waits for the end of a frame.
        benchmark::DoNotOptimize(tower.window->MarchRows().size());
    }
    state.SetItemsProcessed(state.iterations() * kEventsPerSecond);
}

void BM_WatchtowerRebuildOnEveryEvent(benchmark::State& state) {
    BM_WatchtowerSecondOfEvents<false>(state);
}
void BM_WatchtowerUpdateChangedRows(benchmark::State& state) {
    BM_WatchtowerSecondOfEvents<true>(state);
}

BENCHMARK(BM_WatchtowerRebuildOnEveryEvent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WatchtowerUpdateChangedRows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
