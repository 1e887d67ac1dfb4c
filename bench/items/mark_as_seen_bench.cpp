// Marking 40 new inventory cells seen with 300 new-item entries, as the cells do it (each mark
// notifies at once and every sub-tab dot recounts all entries), beside the same marks with one
// recount per dot for the frame. Both end with the same entries and the same dots; the counters
// give the recounts per second and per pass, to show whether coalescing the recounts pays.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/game/game_manager.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "items/model/items_handler.hpp"
#include "items/ui/item_display.hpp"
#include "items/ui/ui_window_inventory.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

constexpr int kEntries = 300;
// The cells show items 1, 8, 15 and so on up to 1 + 39 * 7 = 274, so kEntries must stay at 274 or
// more for each cell to have a catalogue item and an entry.
constexpr int kCells = 40;

std::string Catalogue() {
    const char* const shapes[] = {
        R"({"category":"speedUp","seconds":3600,"type":"research"})",
        R"({"category":"teleport","type":"advanced"})",
        R"({"category":"token","type":"shop"})",
        R"({"category":"commanderTalentParts","amount":4})",
        R"({"category":"marchRecall"})",
        R"({"category":"lordXp","amount":5000})",
    };
    std::string doc = "{";
    for (int i = 1; i <= kEntries; ++i) {
        if (i > 1) doc += ',';
        doc += '"' + std::to_string(i) + "\":" + shapes[i % std::size(shapes)];
    }
    return doc + "}";
}

// Works on process-wide state, the ItemsHandler instance and GameManager::_recentItems, so two
// scenes must not be alive at once. The catalogue is loaded before the cells ask for their items.
struct Scene {
    Scene() {
        ItemsHandler& items = ItemsHandler::Instance();
        items.ItemDetails(boost::json::parse(Catalogue()));
        for (int id = 1; id <= kEntries; ++id) {
            items.playerOwnedItemsDict.Set(id, 1);
            // The values run from 1 to 3. The scene keeps this full table so that Run can put all
            // 300 entries back before each pass.
            entries[id] = 1 + id % 3;
        }
        GameManager::_recentItems = entries;
        root = SceneObject::Create("Bench");
        SceneObject::Create("ResourcesHelper", root)->AddComponent<ResourcesHelper>();
        // One tab for each value from 0 to Chests. The loop relies on the views being numbered
        // without gaps, and a view placed after Chests would get no tab and no recounts here.
        for (int view = 0; view <= static_cast<int>(InventoryView::Chests); ++view) {
            SceneObject* object = views::MakeRect("Tab", root, {100, 100});
            auto* button = object->AddComponent<UITabButton>();
            button->_notifier = Weak<SceneObject>(views::MakeRect("Dot", object, {10, 10}));
            button->SetItemView(static_cast<InventoryView>(view));
            tabs.push_back(button);
        }
        for (int i = 0; i < kCells; ++i) {
            ItemDisplayInventory* cell = item_cells::BuildInventoryCell(*root, "Cell");
            cell->HasAnimation = false;
            cells.push_back(cell);
        }
        engine.Step(0.01);
        for (int i = 0; i < kCells; ++i)
            cells[static_cast<std::size_t>(i)]->SetData(items.GetItem(1 + i * 7), true, true, false);
    }
    // Empties the shared handler and the recent items so that the next benchmark's scene starts
    // from nothing. The raw pointers in tabs and cells refer to objects under root and must not be
    // used once it is destroyed.
    ~Scene() {
        Destroy(root);
        engine.Step(0.01);
        GameManager::_recentItems.clear();
        ItemsHandler::Instance().ItemDetails(JsonObject{});
        ItemsHandler::Instance().playerOwnedItemsDict.Clear();
    }
    // The tabs keep running totals that include any recounts made while the scene was set up,
    // which is why Run subtracts the value it read before its loop.
    std::uint64_t Recounts() const {
        std::uint64_t total = 0;
        for (const UITabButton* tab : tabs) total += tab->Recounts();
        return total;
    }
    std::vector<bool> Dots() const {
        std::vector<bool> dots;
        for (const UITabButton* tab : tabs) dots.push_back(tab->_notifier->ActiveSelf());
        return dots;
    }

    Engine engine;
    SceneObject* root = nullptr;
    std::unordered_map<std::int32_t, std::int32_t> entries;
    std::vector<UITabButton*> tabs;
    std::vector<ItemDisplayInventory*> cells;
};

// What the frame ends with in both forms.
struct Outcome {
    std::size_t left = 0;
    std::vector<bool> dots;
    bool operator==(const Outcome&) const = default;
};

void MarkEachAtOnce(Scene& scene) {
    for (ItemDisplayInventory* cell : scene.cells) cell->MarkAsSeen();
}

// The same marks with the notification held back, then one recount per dot and bubble.
void MarkThenRecountOnce(Scene& scene) {
    for (ItemDisplayInventory* cell : scene.cells)
        GameManager::_recentItems.erase(cell->ItemData()->IntegerId());
    // The recounts wait until all 40 ids are erased. Run inside the loop above, they would see a
    // half-marked table and bring back the repeated work this form avoids.
    for (UITabButton* tab : scene.tabs) tab->UpdateNotification();
    for (ItemDisplayInventory* cell : scene.cells) cell->UpdateNotification();
}

// The marking form is a template argument, so each benchmark gets its own instance of the loop and
// the two differ in nothing but the marking.
template <void (*Mark)(Scene&)>
void Run(benchmark::State& state) {
    Scene scene;
    const std::uint64_t before = scene.Recounts();
    std::int64_t passes = 0;
    Outcome outcome;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass erases 40 entries, so the full table is put back first, with the clock
        // stopped. Without this, every pass after the first would mark items that are already
        // gone.
        GameManager::_recentItems = scene.entries;
        state.ResumeTiming();
        Mark(scene);
        ++passes;
        outcome = {GameManager::_recentItems.size(), scene.Dots()};
    }
    // Read before the check below, whose own recounts would otherwise be added to the measured
    // ones.
    const double recounts = static_cast<double>(scene.Recounts() - before);
    // Both forms must leave the same entries and dots.
    GameManager::_recentItems = scene.entries;
    // Redoes the work from the full table in the single-recount form and compares it with the last
    // timed pass. For the benchmark that times this same form, it only shows that the result
    // repeats.
    MarkThenRecountOnce(scene);
    const Outcome expected{GameManager::_recentItems.size(), scene.Dots()};
    if (!(outcome == expected)) state.SkipWithError("the two forms disagree");
    // kIsRate divides the count by the measured time, while the next counter divides it by the
    // number of passes, guarding against a loop that never ran.
    state.counters["recounts_per_second"] = benchmark::Counter(recounts, benchmark::Counter::kIsRate);
    state.counters["recounts_per_pass"] = passes ? recounts / static_cast<double>(passes) : 0;
    state.counters["entries_left"] = static_cast<double>(outcome.left);
}

void BM_MarkAsSeen_EachMarkRecounts(benchmark::State& state) {
    Run<&MarkEachAtOnce>(state);
}
void BM_MarkAsSeen_RecountOncePerFrame(benchmark::State& state) {
    Run<&MarkThenRecountOnce>(state);
}

BENCHMARK(BM_MarkAsSeen_EachMarkRecounts);
BENCHMARK(BM_MarkAsSeen_RecountOncePerFrame);

}  // namespace
}  // namespace bluegray
