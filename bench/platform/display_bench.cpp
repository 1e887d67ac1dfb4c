// The draw cost of one frame of a city with its HUD at the phone screen's size (1080 x 1920), beside
// the engine's frame step of the same scene alone (the baseline): the world camera's 144 ground
// tiles and 24 buildings, a HUD canvas of 60 images and 40 texts, and 24 widget-kit sprites and
// labels. "draw" is the draw list plus the painting into memory, steady state (texts laid
// out and rendered once, then kept); "ratio" is draw / step and "frame_ms" both together, which must
// stay well under 16.7 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/display/draw_list.hpp"
#include "platform/display/offscreen_renderer.hpp"
#include "platform/loop/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"

namespace bluegray {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// Something the HUD does each frame, so that the step is not empty.
struct Ticking : Component {
    Text* label = nullptr;
    int frames = 0;
    void Update() override {
        // The text changes at every 30th update, so most frames reuse the rendered text and a few
        // pay for a new layout. label is not checked here and must be set before the 30th update.
        if (++frames % 30 == 0) label->text = "<b>" + std::to_string(frames / 30) + "</b> s";
    }
};

// Makes a child with a size and an offset from its anchors; the callers work out their offsets
// from the parent's centre.
SceneObject* Rect(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    return object;
}

// Fills the current scene, so an Engine must exist first. The raw pointers are used only for
// setting up, and nothing here deletes the objects.
void BuildCity() {
    SceneObject* eye = SceneObject::Create("City Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the screen's height makes one world unit one pixel; the building labels' positions
    // below rely on that.
    camera->orthographicSize = kHeight / 2.0f;
    camera->SetPosition({0, 0, -10});
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            SceneObject* tile = SceneObject::Create("Tile");
            // 12 x 90 = 1080 and 12 x 160 = 1920, so the grid is as large as the screen. At z 5
            // the tiles lie behind the buildings at z 0, seen from the camera at z -10.
            WidgetTransform::Of(*tile).localPosition = {(x - 6) * 90.0f, (y - 6) * 160.0f, 5};
            auto* sprite = tile->AddComponent<SpriteRenderer>();
            sprite->spriteSize = {90, 160};
            sprite->spriteName = "tile_grass";
            sprite->color = {0.3f + 0.02f * static_cast<float>(x), 0.5f, 0.25f, 1};
        }
    }
    SceneObject* labels = SceneObject::Create("Building Labels");
    // The labels hang under this one panel and not under their buildings, so their positions have
    // to be worked out separately.
    labels->AddComponent<WidgetPanel>()->depth = 1;
    for (int i = 0; i < 24; ++i) {
        // Six columns by four rows, with i / 6 a whole-number division: building 0 stands at
        // (-510, -600), building 23 at (340, 300).
        const Vector3 at{(i % 6 - 3) * 170.0f, (i / 6 - 2) * 300.0f, 0};
        SceneObject* building = SceneObject::Create("Building " + std::to_string(i));
        WidgetTransform::Of(*building).localPosition = at;
        auto* sprite = building->AddComponent<SpriteRenderer>();
        sprite->spriteSize = {140, 140};
        sprite->spriteName = "building_" + std::to_string(i);
        sprite->color = {0.6f, 0.5f, 0.4f, 1};
        sprite->sortingOrder = 1;
        SceneObject* tag = SceneObject::Create("Tag", labels);
        // Moves the world position, whose origin is the screen's centre, to one counted from the
        // corner, then 90 down to clear the 140-high building. Building 0 at (-510, -600) gets its
        // label at (30, 270).
        WidgetTransform::Of(*tag).localPosition = {at.x + kWidth / 2.0f, at.y + kHeight / 2.0f - 90, 0};
        auto* label = tag->AddComponent<WidgetLabel>();
        label->SetDimensions(160, 30);
        label->text = "Level " + std::to_string(i % 9 + 1);
    }

    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The HUD built below comes to 47 images (7 in the top bar, 9 in the bottom bar, the chat's
    // one and 30 at the sides) and 36 texts (7, 8, 3 and 18 badges).
    SceneObject* hud = SceneObject::Create("HUD");
    hud->AddComponent<RectTransform>();
    hud->AddComponent<Canvas>()->FitScreen({kWidth, kHeight});
    hud->AddComponent<GraphicRaycaster>();
    // The centre lies at 960 - 80 = 880, so the 160-high bar ends exactly at the screen's upper
    // edge.
    SceneObject* top = Rect("Top Bar", hud, {kWidth, 160}, {0, kHeight / 2.0f - 80});
    top->AddComponent<Image>()->color = {0.1f, 0.1f, 0.15f, 0.85f};
    for (int i = 0; i < 6; ++i) {
        // Subtracting 2.5 centres the six: they run from -437.5 to 437.5, and the step of 175
        // leaves 5 between boxes 170 wide.
        SceneObject* resource = Rect("Resource", top, {170, 60}, {(i - 2.5f) * 175, -30});
        resource->AddComponent<Image>()->spriteName = "icon_resource";
        Text* amount = Rect("Amount", resource, {110, 50}, {25, 0})->AddComponent<Text>();
        amount->text = "<color=#FFD700>" + std::to_string(12 + i) + ".5K</color>";
        amount->fontSize = 28;
        amount->alignment = Text::Alignment::Right;
    }
    Text* clock = Rect("Clock", top, {300, 50}, {0, 40})->AddComponent<Text>();
    clock->alignment = Text::Alignment::Center;
    // The clock has no text until the first change, 30 updates in.
    top->AddComponent<Ticking>()->label = clock;
    SceneObject* bottom = Rect("Bottom Bar", hud, {kWidth, 220}, {0, -kHeight / 2.0f + 110});
    bottom->AddComponent<Image>()->color = {0.1f, 0.1f, 0.15f, 0.9f};
    for (int i = 0; i < 8; ++i) {
        SceneObject* button = Rect("Button", bottom, {125, 150}, {(i - 3.5f) * 132, 10});
        Image* face = button->AddComponent<Image>();
        face->spriteName = "button_" + std::to_string(i);
        // The button refers to its image weakly; the image remains a component of the button's
        // object.
        button->AddComponent<Button>()->targetGraphic = Weak<Graphic>(face);
        Text* caption = Rect("Caption", button, {125, 40}, {0, -55})->AddComponent<Text>();
        caption->text = "Menu " + std::to_string(i);
        caption->fontSize = 24;
        caption->alignment = Text::Alignment::Bottom;
    }
    SceneObject* chat = Rect("Chat", hud, {kWidth - 40, 180}, {0, -kHeight / 2.0f + 330});
    chat->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    for (int i = 0; i < 3; ++i) {
        Text* line = Rect("Line", chat, {kWidth - 80, 50}, {0, 55 - i * 55.0f})->AddComponent<Text>();
        line->text = "<b>Player " + std::to_string(i) + ":</b> the rally leaves at noon, bring supplies";
        line->fontSize = 26;
        line->alignment = Text::Alignment::Left;
    }
    for (int i = 0; i < 30; ++i) {
        SceneObject* side =
            Rect("Side", hud, {110, 110}, {i % 2 == 0 ? -470.0f : 470.0f, 600 - (i / 2) * 90.0f});
        side->AddComponent<Image>()->spriteName = "side_" + std::to_string(i);
        if (i < 18) {
            Text* badge = Rect("Badge", side, {50, 36}, {35, 35})->AddComponent<Text>();
            badge->text = std::to_string(i);
            badge->fontSize = 22;
            badge->alignment = Text::Alignment::Center;
        }
    }
}

void BM_CityFrameDrawBesideStep(benchmark::State& state) {
    Screen::SetSize(kWidth, kHeight);
    // The engine has to come before BuildCity, which creates its objects without naming a scene.
    Engine engine;
    BuildCity();
    display::OffscreenRenderer renderer(kWidth, kHeight);
    // This does not leave the function: the warm-up still runs, but the timed loop is then not
    // entered.
    if (renderer.FontFile().empty()) state.SkipWithError("no system font: texts would not be drawn");
    for (int i = 0; i < 3; ++i) {  // texts laid out and rendered once
        engine.Step(1.0 / 30);
        renderer.Draw();
    }
    // Kept outside the loop so that one list serves every frame.
    display::DrawList list;
    double stepTotal = 0;
    double listTotal = 0;
    double drawTotal = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        engine.Step(1.0 / 30);
        const double step = Seconds(start);
        start = Clock::now();
        // An extra build, timed only to show the list's share. Draw makes its own list, so draw_ms
        // already contains that work and frame_ms must not add draw_list_ms.
        display::BuildDrawList(engine.Scenes(), {kWidth, kHeight}, list);
        listTotal += Seconds(start);
        start = Clock::now();
        renderer.Draw();
        const double draw = Seconds(start);
        stepTotal += step;
        drawTotal += draw;
        // Only the drawing counts as the benchmark's time; the step appears in the counters alone.
        state.SetIterationTime(draw);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(renderer.LastList().commands.size());
    state.counters["step_ms"] = stepTotal * 1e3 / n;
    state.counters["draw_list_ms"] = listTotal * 1e3 / n;
    state.counters["draw_ms"] = drawTotal * 1e3 / n;
    state.counters["frame_ms"] = (stepTotal + drawTotal) * 1e3 / n;
    state.counters["ratio"] = drawTotal / stepTotal;
}
// With the three warm-up frames the engine makes 203 steps, so the clock's text changes six times,
// at updates 30 to 180.
BENCHMARK(BM_CityFrameDrawBesideStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace bluegray
