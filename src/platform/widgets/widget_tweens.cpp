// Widget tweens, and the component that steps the tween runner in the frame loop.
#include "platform/widgets/widget_tweens.hpp"

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"

namespace bluegray {
namespace {

// Steps the runner once a frame, in the update phase, with the frame's game and real deltas.
class TweenDriver final : public Component {
  public:
    // Makes the driver on first need. It is called for each tied tween, so the usual case is the
    // early return below.
    static void Ensure() {
        Engine* engine = Engine::TryCurrent();
        if (!engine) return;  // plain tests step the runner by hand
        // Both tests are needed: the weak reference shows whether the driver still lives, and the
        // engine pointer whether it belongs to the engine now running.
        if (Instance().Get() && engine_ == engine) return;
        engine_ = engine;
        SceneObject* host = SceneObject::Create("[Tweens]");
        // The host outlives scene changes, so tweens keep being stepped after a new scene loads.
        DontDestroyOnLoad(host);
        Instance() = Weak<TweenDriver>(host->AddComponent<TweenDriver>());
    }

  protected:
    void Update() override {
        const Engine& engine = Engine::Current();
        // Both deltas go in because the runner holds tweens on game time as well as tweens on real
        // time.
        TweenRunner::Instance().Update(static_cast<float>(engine.DeltaTime()),
                                       static_cast<float>(engine.UnscaledDeltaTime()));
    }
    // A driver that a newer one has already replaced leaves the runner alone, so its late end does
    // not clear tweens that the newer driver is stepping.
    void OnDestroy() override {
        // The engine is going: its widgets are gone, so are the tweens that animate them.
        if (Instance().Get() == this || !Instance().Get()) TweenRunner::Instance().Clear();
    }

  private:
    static Weak<TweenDriver>& Instance() {
        static Weak<TweenDriver> driver;
        return driver;
    }
    // Only compared with the current engine, never dereferenced, so it may outlast the engine it
    // points to.
    static inline Engine* engine_ = nullptr;
};

// Binds a tween to its widget and hands the same tween back for further setup. The tweens below
// read and write their widget through plain references, so each must pass through here: the link
// is what reports that the widget is gone.
template <typename T, typename W>
std::shared_ptr<T> Tie(std::shared_ptr<T> tween, W& widget) {
    TweenDriver::Ensure();
    // The target is the widget's address, which KillTweensOf looks up; the link holds the widget
    // weakly, so a running tween does not keep it alive.
    tween->SetTarget(&widget).SetLink([weak = Weak<W>(&widget)] { return static_cast<bool>(weak); });
    return tween;
}

}  // namespace

std::shared_ptr<ValueTween<float>> Fade(CanvasGroup& group, float to, float duration) {
    return Tie(
        TweenTo([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, to, duration),
        group);
}

// Only the alpha is read and written, so a change of the red, green or blue made while the fade
// runs is kept.
std::shared_ptr<ValueTween<float>> Fade(Graphic& graphic, float to, float duration) {
    return Tie(TweenTo([&graphic] { return graphic.color.a; }, [&graphic](float a) { graphic.color.a = a; },
                       to, duration),
               graphic);
}

std::shared_ptr<ValueTween<Vector3>> Scale(RectTransform& rect, Vector3 to, float duration) {
    return Tie(TweenTo([&rect] { return rect.localScale; }, [&rect](Vector3 s) { rect.localScale = s; }, to,
                       duration),
               rect);
}

// Uses the one factor on all three axes: 1.2 becomes {1.2, 1.2, 1.2}, z included.
std::shared_ptr<ValueTween<Vector3>> Scale(RectTransform& rect, float to, float duration) {
    return Scale(rect, Vector3{to, to, to}, duration);
}

std::shared_ptr<ValueTween<Vector2>> AnchorPos(RectTransform& rect, Vector2 to, float duration) {
    return Tie(TweenTo([&rect] { return rect.anchoredPosition; },
                       [&rect](Vector2 p) { rect.anchoredPosition = p; }, to, duration),
               rect);
}

// Writes y alone, so other code may move x meanwhile; AnchorPos writes both axes.
std::shared_ptr<ValueTween<float>> AnchorPosY(RectTransform& rect, float to, float duration) {
    return Tie(TweenTo([&rect] { return rect.anchoredPosition.y; },
                       [&rect](float y) { rect.anchoredPosition.y = y; }, to, duration),
               rect);
}

// Works on the same localScale as Scale, so the two running at once on one rect overwrite each
// other's value.
std::shared_ptr<PunchTween> PunchScale(RectTransform& rect, Vector3 punch, float duration, int vibrato,
                                       float elasticity) {
    return Tie(Punch([&rect] { return rect.localScale; }, [&rect](Vector3 s) { rect.localScale = s; }, punch,
                     duration, vibrato, elasticity),
               rect);
}

// Brings the driver up for tweens that do not go through Tie; repeated calls find the live driver
// and return.
void EnsureTweenDriver() {
    TweenDriver::Ensure();
}

}  // namespace bluegray
