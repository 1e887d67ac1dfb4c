#include "trail/journey/flash_ease.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine_object.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

// One run's shape, 0 to 1.
float RunShape(FlashEase ease, float u) {
    switch (ease) {
        case FlashEase::InFlash:
            return u * u;
        case FlashEase::OutFlash:
            return 1 - (1 - u) * (1 - u);
        case FlashEase::InOutFlash:
            return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
        case FlashEase::Flash:
            break;
    }
    return u;
}

}  // namespace

float EvaluateFlash(FlashEase ease, float t, int flashes) {
    const int runs = std::max(1, flashes % 2 == 0 ? flashes + 1 : flashes);
    t = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1) return 1;
    const float scaled = t * static_cast<float>(runs);
    const int run = std::min(static_cast<int>(std::floor(scaled)), runs - 1);
    const float shape = RunShape(ease, scaled - static_cast<float>(run));
    // Odd runs (the first is run 0) go back towards the start.
    return run % 2 == 0 ? shape : 1 - shape;
}

std::shared_ptr<ValueTween<float>> FlashFade(CanvasGroup& group, float to, float seconds, FlashEase ease,
                                             int flashes) {
    struct Run {
        float from = 0;
        float progress = 0;
        bool begun = false;
    };
    const Weak<CanvasGroup> faded(&group);
    auto run = std::make_shared<Run>();
    // The fade's own progress runs straight; the curve maps it onto the alpha.
    auto tween = TweenTo([run] { return run->progress; },
                         [faded, run, to, ease, flashes](float p) {
                             CanvasGroup* target = faded.Get();
                             if (target == nullptr) return;
                             // The start is the alpha found at the fade's first played frame.
                             if (!run->begun) run->from = target->alpha;
                             run->begun = true;
                             run->progress = p;
                             target->alpha = run->from + (to - run->from) * EvaluateFlash(ease, p, flashes);
                         },
                         1.0f, seconds);
    tween->SetEase(Ease::Linear).SetTarget(&group).SetLink([faded] { return faded.Get() != nullptr; });
    return tween;
}

}  // namespace bluegray::ZOLT::Veldtrek
