// The layout check of one busy screen at the phone screen's size (1080 x 1920), beside building the
// draw list of the same screen (the baseline, which the check builds once itself): a HUD canvas
// with 40 buttons, and over it a window with a scrolled list of 60 rows (each a plate, an icon, a
// name, a value and a button) and 30 more texts. The screen tour runs the check once per screen;
// "check_ms" must stay far below a second, "ratio" is check / draw list.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/display/draw_list.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/mask.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/layout_check.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {
namespace {

using Clock = std::chrono::steady_clock;
// The screen size, both canvases, the window and the draw list take their size from these two
// values, so they must stay in step.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// Elapsed time in seconds, the unit SetIterationTime expects. The steady clock does not jump when
// the system time is changed.
double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Sets only the size and the anchored position; anchors and pivot keep the component's defaults.
// Returning the object lets callers add the graphic in the same expression.
SceneObject* Rect(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    return object;
}

// The sorting order decides which canvas lies on top: the HUD is made with 0 and the window's
// canvas with 10.
SceneObject* MakeCanvas(const std::string& name, int sortingOrder) {
    SceneObject* root = SceneObject::Create(name);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->FitScreen({kWidth, kHeight});
    root->AddComponent<GraphicRaycaster>();
    return root;
}

// Labels are no raycast targets, so a text lying over a button does not take the button's hits.
// The component is returned so that a caller can still change it, as MakeButton does with the
// alignment.
Text* Label(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
            const std::string& value) {
    Text* text = Rect(name, parent, size, at)->AddComponent<Text>();
    text->text = value;
    text->fontSize = 26;
    text->raycastTarget = false;
    return text;
}

// The name serves both as the object's name and as the visible text, and the label gets the
// button's full size so that centring works over the whole plate.
void MakeButton(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    SceneObject* object = Rect(name, parent, size, at);
    auto* image = object->AddComponent<Image>();
    image->spriteName = "button";
    object->AddComponent<Button>()->targetGraphic = Weak<Graphic>(image);
    Label("Text", object, size, {}, name)->alignment = Text::Alignment::Center;
}

// Needs a living Engine, and the screen size set beforehand. It returns nothing: the objects are
// reached afterwards through the engine's scenes.
void BuildScreen() {
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* hud = MakeCanvas("HUD", 0);
    // Eight columns and five rows around the centre. Button 0 lies at (-455, -600) and button 39
    // at (455, 600), since 39 % 8 is 7 and 39 / 8 is 4.
    for (int i = 0; i < 40; ++i)
        MakeButton("Hud " + std::to_string(i), hud, {120, 80}, {(i % 8 - 3.5f) * 130, (i / 8 - 2) * 300.0f});
    SceneObject* window = Rect("Window", MakeCanvas("Screens", 10), {kWidth, kHeight}, {});
    window->AddComponent<BaseScreen>();
    window->AddComponent<Image>()->spriteName = "window_background";
    // Two columns at x = -250 and 250 with 15 lines each, 45 apart, from y = 880 down to 250.
    for (int i = 0; i < 30; ++i)
        Label("Line " + std::to_string(i), window, {480, 40}, {(i % 2 - 0.5f) * 500, 880 - (i / 2) * 45.0f},
              "Line " + std::to_string(i));
    SceneObject* view = Rect("List", window, {1000, 900}, {0, -400});
    view->AddComponent<Image>()->color = Color{0, 0, 0, 0};
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // 60 rows at a pitch of 120 make the content 7,200 high. Its centre is put at 450 - 3,600 =
    // -3,150, so its top edge meets the top of the 900-high view and the list starts at its first
    // row.
    SceneObject* content = Rect("Content", view, {1000, 60 * 120.0f}, {0, 450 - 30 * 120.0f});
    scroll->content = Weak<RectTransform>(content->GetComponent<RectTransform>());
    // Row 0 lies at y = 3,540, half a pitch below the content's top, and row 59 at -3,540. Rows of
    // 110 leave gaps of 10. The view holds only seven and a half pitches, so most rows lie outside
    // the mask.
    for (int i = 0; i < 60; ++i) {
        SceneObject* row =
            Rect("Row " + std::to_string(i), content, {960, 110}, {0, 30 * 120.0f - 60 - 120.0f * i});
        row->AddComponent<Image>()->spriteName = "row";
        Rect("Icon", row, {90, 90}, {-420, 0})->AddComponent<Image>()->spriteName = "icon";
        Label("Name", row, {400, 50}, {-120, 20}, "Row " + std::to_string(i));
        Label("Value", row, {200, 50}, {180, 20}, std::to_string(i * 125));
        MakeButton("Use", row, {160, 80}, {380, 0});
    }
}

// Only the check counts as the benchmark's own time; the draw list is timed by hand and appears in
// the counters alone. Both run in the same iteration with no engine step between them, so they
// work on the same scene.
void BM_LayoutCheckBesideDrawList(benchmark::State& state) {
    Screen::SetSize(kWidth, kHeight);
    Engine engine;
    BuildScreen();
    engine.Step(1.0 / 30);
    LayoutCheck::Run();  // texts laid out once
    display::DrawList list;
    double listTotal = 0;
    double checkTotal = 0;
    std::size_t problems = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        display::BuildDrawList(engine.Scenes(), {kWidth, kHeight}, list);
        listTotal += Seconds(start);
        start = Clock::now();
        problems = LayoutCheck::Run().size();
        const double check = Seconds(start);
        checkTotal += check;
        // With UseManualTime the reported time is what is passed here, so building the draw list
        // stays out of it.
        state.SetIterationTime(check);
    }
    // The totals are in seconds, so times 1,000 and divided by the iterations they give mean
    // milliseconds: 0.4 s over 50 iterations is 8 ms.
    const double n = static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["draw_list_ms"] = listTotal * 1e3 / n;
    state.counters["check_ms"] = checkTotal * 1e3 / n;
    // A ratio of the totals, so a single very short draw list build cannot distort it as it would
    // a mean of ratios.
    state.counters["ratio"] = checkTotal / listTotal;
}
// The fixed count spares the library its search for a suitable number of iterations, which would
// build the whole screen again for each attempt.
BENCHMARK(BM_LayoutCheckBesideDrawList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace bluegray
