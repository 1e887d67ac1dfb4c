// The group's frame cost: one engine frame at 60 Hz with 50 figures each stepping its own label
// loop (a routine with its cancellation), a tenth of them restarted every frame (a state change
// cancels the running loop), beside one shared loop that steps the same 50 resolvers itself.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/loop/engine.hpp"
#include "platform/loop/routine.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/sprite_library.hpp"
#include "trail/party/ui_component_character.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

constexpr int kFigures = 50;
constexpr double kFrame = 1.0 / 60.0;

// Builds one figure under `root`, so that destroying the root is the only teardown the benchmarks
// ask for. The resolver gets its library and renderer here because the shared loop uses the
// library without a check.
SpriteResolver* MakeFigure(SceneObject& root, int index, UIComponentCharacter** figure) {
    SceneObject* object = SceneObject::Create("Figure " + std::to_string(index), &root);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* library = object->AddComponent<SpriteLibrary>();
    library->spritePrefix = "vt_figure";
    library->AddCategory("Walk", 8);
    library->AddCategory("Idle", 8);
    auto* resolver = object->AddComponent<SpriteResolver>();
    resolver->library = Weak<SpriteLibrary>(library);
    resolver->renderer = Weak<SpriteRenderer>(renderer);
    // A null `figure` leaves out the character component, so the figure has no label loop of its
    // own and only the shared loop steps it.
    if (figure != nullptr) {
        *figure = object->AddComponent<UIComponentCharacter>();
        (*figure)->_spriteRenderer = Weak<SpriteRenderer>(renderer);
        (*figure)->_spriteResolver = Weak<SpriteResolver>(resolver);
    }
    return resolver;
}

void BM_FiftyFigureLoopsWithCancellations(benchmark::State& state) {
    Engine engine;
    PartyAndWagon::ResetMovementForTests();
    SceneObject* root = SceneObject::Create("Party");
    std::vector<UIComponentCharacter*> figures;
    for (int i = 0; i < kFigures; ++i) {
        UIComponentCharacter* figure = nullptr;
        MakeFigure(*root, i, &figure);
        figures.push_back(figure);
    }
    // The first frame after the setup runs outside the timing.
    engine.Step(kFrame);
    for (UIComponentCharacter* figure : figures) figure->StartAnimation(CharacterAnimation::Walk, -1);
    std::size_t next = 0;
    for (auto _ : state) {
        // Five figures a frame, taken in turn: `next` carries over between frames, so each figure
        // is restarted every tenth frame, about every 0.17 s.
        for (int i = 0; i < kFigures / 10; ++i) {
            UIComponentCharacter* figure = figures[next++ % figures.size()];
            // Asks for the animation the figure is not in, so that each call is a real change of
            // state.
            figure->StartAnimation(figure->_characterAnimation == CharacterAnimation::Walk
                                       ? CharacterAnimation::Idle
                                       : CharacterAnimation::Walk,
                                   -1);
        }
        engine.Step(kFrame);
    }
    // The frame after the destroy runs while the engine still exists, and is not timed.
    Destroy(root);
    engine.Step(kFrame);
}
BENCHMARK(BM_FiftyFigureLoopsWithCancellations);

// Baseline: one component steps every resolver through its labels on a shared clock.
class SharedLoop : public Component {
  public:
    // Not owned: the figures hang under the same root as this component.
    std::vector<SpriteResolver*> resolvers;
    double elapsed = 0;
    std::size_t frame = 0;

  protected:
    void Update() override {
        elapsed += Engine::Current().DeltaTime();
        // At 60 Hz this passes every nine or ten frames, depending on rounding; the frames between
        // only add up time, so the benchmark reports an average over both kinds. Setting `elapsed`
        // to zero drops any excess: a 0.2 s frame gives one step and carries nothing over.
        if (elapsed < 0.15) return;
        elapsed = 0;
        ++frame;
        for (SpriteResolver* resolver : resolvers) {
            const auto& labels = resolver->library->GetCategoryLabelNames("Walk");
            // `frame` grows without end and the modulo wraps it round the labels; the first step
            // shows index 1, as `frame` is raised beforehand. An empty category would divide by
            // zero, so every library needs its "Walk" labels, which MakeFigure adds.
            resolver->SetCategoryAndLabel("Walk", labels[frame % labels.size()]);
            resolver->ResolveSpriteToSpriteRenderer();
        }
    }
};

void BM_OneSharedLoopForFiftyFigures(benchmark::State& state) {
    Engine engine;
    SceneObject* root = SceneObject::Create("Party");
    auto* loop = root->AddComponent<SharedLoop>();
    for (int i = 0; i < kFigures; ++i) loop->resolvers.push_back(MakeFigure(*root, i, nullptr));
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
    Destroy(root);
    engine.Step(kFrame);
}
BENCHMARK(BM_OneSharedLoopForFiftyFigures);

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
