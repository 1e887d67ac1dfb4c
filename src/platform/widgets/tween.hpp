// Tweens: values animated over time with an easing curve, in game time (scaled) or real time, with a
// delay, loops (restart, yoyo; a count of -1 loops for ever), completion and kill callbacks, and
// sequences that place tweens, callbacks and intervals on one timeline.
//
// Points of attention:
// - A tween reads its start value when its delay has passed (its first played frame), not when it is
//   made; `From` fixes the start instead and applies it at once.
// - A tween bound to an object with `SetLink` dies quietly, without callbacks, once the object is
//   gone, so a setter never writes into a destroyed widget.
// - A tween placed in a sequence belongs to the sequence and is never run on its own.
// - Main thread only. The runner is stepped once a frame by the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/ease.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class TweenRunner;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    // `loops` plays in all (1 is once); -1 plays for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops;
        loopType_ = type;
        return *this;
    }
    // True: real (unscaled) time; false: game time.
    Tween& SetUpdate(bool independentOfTimeScale) {
        realTime_ = independentOfTimeScale;
        return *this;
    }
    // Groups the tween under an identity (usually the animated widget) for KillTweensOf.
    Tween& SetTarget(const void* target) {
        target_ = target;
        return *this;
    }
    // Ends the tween without callbacks once `alive` answers false.
    Tween& SetLink(std::function<bool()> alive) {
        alive_ = std::move(alive);
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return *this;
    }
    Tween& OnKill(std::function<void()> callback) {
        onKill_ = std::move(callback);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> callback) {
        onUpdate_ = std::move(callback);
        return *this;
    }

    // Stops the tween; with `complete` it first jumps to its end and fires its completion.
    void Kill(bool complete = false);
    // Jumps to the end (last loop) and completes.
    void Complete() { Kill(true); }
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_; }
    bool IsComplete() const { return completed_; }
    // One loop's length in seconds, without the delay.
    virtual float Duration() const = 0;
    float Delay() const { return delay_; }
    bool UsesRealTime() const { return realTime_; }
    const void* Target() const { return target_; }
    // Seconds played since the delay ended, over all loops.
    double Elapsed() const { return played_; }

  protected:
    Tween() = default;

    // The delay has passed: read start values.
    virtual void Begin() {}
    // Show the state at `position` seconds into the current loop (0..Duration); `forward` is false
    // on the way back of a yoyo loop.
    virtual void Goto(float position, bool forward) = 0;

    float EasedFraction(float position) const;
    Ease ease() const { return ease_; }

  private:
    friend class TweenRunner;
    friend class Sequence;

    // Advances by `dt` seconds; true while the tween goes on.
    bool Advance(double dt);
    // Positions the tween at `seconds` of its own timeline (after the delay); used by sequences.
    void Seek(double seconds);
    void Finish();
    void FireKill();
    bool Dead() const { return killed_ || (alive_ && !alive_()); }
    double TotalDuration() const;

    Ease ease_ = kDefaultEase;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool realTime_ = false;
    const void* target_ = nullptr;
    std::function<bool()> alive_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
    std::function<void()> onUpdate_;

    double waited_ = 0;  // seconds of delay already waited
    double played_ = 0;
    bool begun_ = false;
    bool paused_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

// A tween of one value through a getter and a setter.
template <typename T>
class ValueTween final : public Tween {
  public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), duration_(duration) {}

    // Starts from `start` instead of the value found when the delay ends, and shows it at once.
    ValueTween& From(T start) {
        start_ = start;
        hasStart_ = true;
        setter_(start);
        return *this;
    }
    float Duration() const override { return duration_; }

  protected:
    void Begin() override {
        if (!hasStart_) start_ = getter_();
    }
    void Goto(float position, bool forward) override {
        float f = EasedFraction(duration_ <= 0 ? 1.0f : position / duration_);
        if (!forward) f = 1 - f;
        setter_(Lerp(start_, end_, f));
    }

  private:
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static int Lerp(int a, int b, float t) {
        const float v = a + (b - a) * t;
        return static_cast<int>(v < 0 ? v - 0.5f : v + 0.5f);
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Color Lerp(Color a, Color b, float t) {
        return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    float duration_;
    bool hasStart_ = false;
};

// A shake of a vector around its value at the start: it swings `vibrato` times with an amplitude
// that falls from `punch` to nothing, and ends on the start value.
class PunchTween final : public Tween {
  public:
    PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
               float duration, int vibrato, float elasticity);
    float Duration() const override { return duration_; }

  protected:
    void Begin() override { start_ = getter_(); }
    void Goto(float position, bool forward) override;

  private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 start_;
    Vector3 punch_;
    float duration_;
    int vibrato_;
    float elasticity_;
};

// Tweens, callbacks and intervals on one timeline. `Append` places after everything so far, `Join`
// at the start of the last appended piece, `Insert` at a given time.
class Sequence final : public Tween {
  public:
    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float at, const TweenPtr& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    Sequence& AppendInterval(float seconds);
    float Duration() const override { return duration_; }

  protected:
    void Begin() override;
    void Goto(float position, bool forward) override;

  private:
    struct Piece {
        float at;
        TweenPtr tween;                  // none for a callback
        std::function<void()> callback;  // fired once per loop when the timeline reaches `at`
        bool done = false;
    };
    void Adopt(const TweenPtr& tween);
    static float Span(const Tween& tween);

    std::vector<Piece> pieces_;
    float duration_ = 0;
    float lastStart_ = 0;
    float position_ = -1;  // last position shown in this loop, -1 before the loop's first frame
};

// Runs every free-standing tween. The frame loop steps it once a frame.
class TweenRunner {
  public:
    // The runner of the process's frame loop.
    static TweenRunner& Instance();

    // Runs `tween` from the next step on; one added during a step (from a callback) waits for the
    // step after. A tween placed in a sequence is left to the sequence.
    void Add(const TweenPtr& tween);
    // One frame: game-time tweens advance by `gameDelta`, real-time tweens by `realDelta`.
    void Update(float gameDelta, float realDelta);
    // Kills every tween whose target is `target`; returns how many.
    int KillTweensOf(const void* target, bool complete = false);
    void KillAll();
    // Drops every tween without callbacks (the engine that ran them is gone).
    void Clear() {
        tweens_.clear();
        added_.clear();
    }
    std::size_t Count() const;

  private:
    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_;
};

// Makes sure the current engine's frame loop steps the runner (nothing without an engine).
void EnsureTweenDriver();

// Makers: each returns a tween already handed to the runner.
std::shared_ptr<ValueTween<float>> TweenTo(std::function<float()> getter, std::function<void(float)> setter,
                                           float end, float duration);
std::shared_ptr<ValueTween<int>> TweenTo(std::function<int()> getter, std::function<void(int)> setter,
                                         int end, float duration);
std::shared_ptr<ValueTween<Vector2>> TweenTo(std::function<Vector2()> getter,
                                             std::function<void(Vector2)> setter, Vector2 end,
                                             float duration);
std::shared_ptr<ValueTween<Vector3>> TweenTo(std::function<Vector3()> getter,
                                             std::function<void(Vector3)> setter, Vector3 end,
                                             float duration);
std::shared_ptr<ValueTween<Color>> TweenTo(std::function<Color()> getter, std::function<void(Color)> setter,
                                           Color end, float duration);
std::shared_ptr<PunchTween> Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                  Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
std::shared_ptr<Sequence> MakeSequence();
// A tween that does nothing for `seconds` (a one-shot timer with OnComplete).
TweenPtr Interval(float seconds);

}  // namespace bluegray
