// A burst of 500 reinforcement pushes within 50 ms while the march menu is shown with 20 entries
// (the player's reinforcements sent), 20 players' groups arriving and changing in the city: the
// pushes' list edits with the one shared, delayed menu rebuild 100 ms after the last, beside the
// baseline that rebuilds the menu on every push. Both step the same frames and end with the same
// list; the shared run counts its rebuilds and fails unless there is exactly one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "marches/reinforcements/reinforcement_operations.hpp"
#include "marches/reinforcements/reinforcements_reading.hpp"
#include "marches/ui/ui_window_march_menu.hpp"
#include "model/state/game.hpp"
#include "platform/json/json.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

constexpr int kBurstPushes = 500;
constexpr int kBurstPlayers = 20;
constexpr double kBurstSeconds = 0.05;

std::vector<JsonNode> BurstBodies() {
    std::vector<JsonNode> bodies;
    for (int i = 0; i < kBurstPushes; ++i) {
        bodies.push_back(boost::json::parse(fmt::format(
            R"([{{"player": {{"id": {}, "name": "P{}"}}, "troopsCount": {}, "troops": {{"1": {{"1": {}}}}}}}])",
            1 + i % kBurstPlayers, i % kBurstPlayers, 10 + i, 10 + i)));
    }
    return bodies;
}

struct BurstMenu {
    Engine engine;
    SceneObject* root = SceneObject::Create("Screens");
    UIWindowMarchMenu* menu = nullptr;

    BurstMenu() {
        root->AddComponent<RectTransform>();
        menu = UIWindowMarchMenu::Build(*root)->GetComponent<UIWindowMarchMenu>();
        Game::Instance().Reinforcements = std::make_shared<ReinforcementsManager>();
        for (int i = 0; i < kBurstPlayers; ++i) {
            Game::Instance().Reinforcements->ReinforcementsSent.push_back(
                reinforcements::ReadReinforcements(boost::json::parse(fmt::format(
                    R"({{"player": {{"id": {}, "name": "Ally {}"}}, "coordinates": {{"k": 12, "x": {}, "y": 300}},
                    "troopsCount": 100}})",
                    100 + i, i, 100 + i))));
        }
        menu->UpdateView();
        engine.Step(0.001);
    }
    ~BurstMenu() {
        DestroyImmediate(root);
        Game::Instance().Reinforcements = std::make_shared<ReinforcementsManager>();
    }
};

void BM_MarchMenuBurstOneDelayedRebuild(benchmark::State& state) {
    const std::vector<JsonNode> bodies = BurstBodies();
    const double step = kBurstSeconds / kBurstPushes;
    for (auto _ : state) {
        BurstMenu shown;
        const std::size_t before = shown.menu->Rebuilds();
        for (const JsonNode& body : bodies) {
            reinforcements::OnUpdateReinforcementsReceived(body);
            shown.engine.Step(step);
        }
        for (int i = 0; i < 15; ++i) shown.engine.Step(0.01);
        if (shown.menu->Rebuilds() != before + 1) {
            state.SkipWithError("the burst did not rebuild the menu exactly once");
            return;
        }
        benchmark::DoNotOptimize(Game::Instance().Reinforcements->ReinforcementsReceived.size());
    }
    state.SetItemsProcessed(state.iterations() * kBurstPushes);
}
BENCHMARK(BM_MarchMenuBurstOneDelayedRebuild)->Unit(benchmark::kMillisecond);

// The baseline: the same list edits, the menu rebuilt after each.
void BM_MarchMenuBurstRebuildEachPush(benchmark::State& state) {
    const std::vector<JsonNode> bodies = BurstBodies();
    const double step = kBurstSeconds / kBurstPushes;
    for (auto _ : state) {
        BurstMenu shown;
        auto& received = Game::Instance().Reinforcements->ReinforcementsReceived;
        for (const JsonNode& body : bodies) {
            for (const JsonNode& element : body.as_array())
                reinforcements::ApplyStationedRecord(received, reinforcements::ReadReinforcements(element));
            shown.menu->UpdateView();
            shown.engine.Step(step);
        }
        for (int i = 0; i < 15; ++i) shown.engine.Step(0.01);
        benchmark::DoNotOptimize(received.size());
    }
    state.SetItemsProcessed(state.iterations() * kBurstPushes);
}
BENCHMARK(BM_MarchMenuBurstRebuildEachPush)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bluegray
