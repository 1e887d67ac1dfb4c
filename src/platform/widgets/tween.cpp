// Tween timing: delays, loops, sequences and the per-frame runner.
#include "platform/widgets/tween.hpp"

#include <algorithm>
#include <cmath>

namespace bluegray {
namespace {
// Frame deltas are summed in doubles; this absorbs their rounding at the end of a tween.
constexpr double kEpsilon = 1e-6;
}  // namespace

// Here the position is a fraction of the loop, 0 to 1, not seconds: ValueTween divides by its
// duration before calling.
float Tween::EasedFraction(float position) const {
    return Evaluate(ease_, position);
}

// A negative result means endless, so callers test the sign before comparing. A loop count of 0
// plays once, and 3 loops of 0.5 s give 1.5.
double Tween::TotalDuration() const {
    if (loops_ < 0) return -1;
    return static_cast<double>(Duration()) * std::max(loops_, 1);
}

bool Tween::Advance(double dt) {
    if (killed_) return false;
    if (alive_ && !alive_()) {
        killed_ = true;  // the animated object is gone: end silently
        return false;
    }
    // Pausing also holds the delay. The link is tested before this, so a paused tween still ends
    // once its object is gone.
    if (paused_) return true;
    if (waited_ < delay_) {
        // Time beyond the delay is played in the same frame: with a delay of 0.5, 0.45 waited and
        // a step of 0.1, the tween starts with 0.05 already to play.
        waited_ += dt;
        if (waited_ < delay_ - kEpsilon) return true;
        // A delay summed from frames may end a hair short of its length: the tween then starts
        // at 0, never a hair before it (which would read as the end of a loop).
        dt = std::max(0.0, waited_ - delay_);
        waited_ = delay_;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
        // Begin may run the caller's getter, which can kill this tween.
        if (killed_) return false;
    }
    played_ += dt;
    const double total = TotalDuration();
    const double length = Duration();
    // A tween without length finishes at once, even an endless one, which also keeps the division
    // below from dividing by zero.
    if (length <= 0 || (total >= 0 && played_ >= total - kEpsilon)) {
        Finish();
        return false;
    }
    // With a length of 2 and 5 s played, this is loop 2 at position 1, forward. At 3 s it is loop
    // 1, which a yoyo plays backward.
    const double loop = std::floor(played_ / length);
    const bool forward = !(loopType_ == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1);
    Goto(static_cast<float>(played_ - loop * length), forward);
    if (onUpdate_ && !killed_) onUpdate_();
    return !killed_;
}

// The time given includes the delay, and it may go back as well as forward. Reaching the end sets
// completed_ but not killed_, so a looping sequence can play the tween again.
void Tween::Seek(double seconds) {
    if (killed_ || seconds < delay_ - kEpsilon) return;
    if (alive_ && !alive_()) {
        killed_ = true;
        return;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    // An endless tween counts as a single loop here, matching the length Span reserves for it.
    const double total = TotalDuration() < 0 ? Duration() : TotalDuration();
    played_ = std::clamp(seconds - delay_, 0.0, total);
    if (played_ >= total - kEpsilon) {
        // A sequence keeps seeking pieces that are already past their end; this stops the
        // completion callback from firing again on each frame.
        if (completed_) return;
        const bool forward = !(loopType_ == LoopType::Yoyo && std::max(loops_, 1) % 2 == 0);
        Goto(Duration(), forward);
        completed_ = true;
        if (onComplete_) onComplete_();
        return;
    }
    completed_ = false;
    const double length = Duration();
    const double loop = length > 0 ? std::floor(played_ / length) : 0;
    const bool forward = !(loopType_ == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1);
    Goto(static_cast<float>(played_ - loop * length), forward);
    if (onUpdate_) onUpdate_();
}

void Tween::Finish() {
    // A yoyo with an even number of loops ends back on its start value. An endless one that is
    // told to complete ends on its end value.
    const bool forward = !(loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0);
    Goto(Duration(), forward);
    completed_ = true;
    // The flags are set before the callbacks run, so a callback that calls Kill on this tween
    // returns at once instead of finishing it twice.
    killed_ = true;
    if (onUpdate_) onUpdate_();
    if (onComplete_) onComplete_();
    FireKill();
}

void Tween::FireKill() {
    if (auto callback = std::move(onKill_)) callback();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !completed_) {
        // A tween completed before its first frame must still read its start value: a punch ends
        // on it, and so does an even yoyo.
        if (!begun_) {
            begun_ = true;
            Begin();
        }
        Finish();
        return;
    }
    killed_ = true;
    FireKill();
}

PunchTween::PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato, float elasticity)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      duration_(duration),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

// The sine makes `vibrato_` half swings of alternating sign while 1 - t shrinks them. With vibrato
// 2 and elasticity 0.5, t = 0.25 gives 0.75 of the punch and t = 0.75 gives -0.25 * 0.5 = -0.125.
// Ease and direction play no part.
void PunchTween::Goto(float position, bool /*forward*/) {
    const float t = duration_ <= 0 ? 1.0f : std::clamp(position / duration_, 0.0f, 1.0f);
    float swing = std::sin(t * 3.14159265358979f * static_cast<float>(vibrato_)) * (1 - t);
    if (swing < 0) swing *= elasticity_;  // how far it swings back past the start
    setter_(t >= 1 ? start_ : start_ + punch_ * swing);
}

void Sequence::Adopt(const TweenPtr& tween) {
    tween->inSequence_ = true;
}

// Measured once, when the tween is placed, so its delay and loops must be set before that. A delay
// of 0.5 and 2 loops of 1 s take 2.5.
float Sequence::Span(const Tween& tween) {
    const double total = tween.TotalDuration();
    return tween.delay_ + static_cast<float>(total < 0 ? tween.Duration() : total);
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    Adopt(tween);
    // Taken before the length grows, for Join. Appending 1 s and 2 s, then joining 3 s, puts the
    // pieces at 0, 1 and 1 and makes the sequence 4 s long.
    lastStart_ = duration_;
    pieces_.push_back({duration_, tween, {}});
    duration_ += Span(*tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    Adopt(tween);
    pieces_.push_back({lastStart_, tween, {}});
    duration_ = std::max(duration_, lastStart_ + Span(*tween));
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
    Adopt(tween);
    pieces_.push_back({at, tween, {}});
    duration_ = std::max(duration_, at + Span(*tween));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    pieces_.push_back({duration_, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    pieces_.push_back({at, nullptr, std::move(callback)});
    duration_ = std::max(duration_, at);
    return *this;
}

// Adds no piece and leaves lastStart_ alone, so a Join after it still starts with the last
// appended tween.
Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += seconds;
    return *this;
}

void Sequence::Begin() {
    position_ = -1;
}

void Sequence::Goto(float position, bool forward) {
    const float at = forward ? position : duration_ - position;
    if (position_ >= 0 && at < position_) {
        // A new loop: rewind the pieces, later ones first so the earliest start values show.
        for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
            it->done = false;
            // Only begun tweens are rewound; seeking one not yet reached would read its start
            // value too early. If two pieces move a value 0 to 1 and then 1 to 2, rewinding shows
            // 1, then 0.
            if (it->tween && it->tween->begun_) it->tween->Seek(it->tween->delay_);
        }
    }
    position_ = at;
    const auto self = shared_from_this();  // a callback may drop the last outside reference
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Piece& piece = pieces_[i];
        // Skips rather than stops: pieces lie in the order they were added, and Insert may put an
        // early one behind a later one.
        if (at + kEpsilon < piece.at) continue;
        if (piece.tween) {
            piece.tween->Seek(at - piece.at);
        } else if (!piece.done) {
            piece.done = true;
            if (piece.callback) piece.callback();
        }
        if (!IsActive()) return;  // a callback killed the sequence
    }
}

TweenRunner& TweenRunner::Instance() {
    static TweenRunner runner;
    return runner;
}

void TweenRunner::Add(const TweenPtr& tween) {
    if (tween && !tween->inSequence_) added_.push_back(tween);
}

void TweenRunner::Update(float gameDelta, float realDelta) {
    for (auto& tween : added_) {
        // The makers hand a tween over before the caller can place it in a sequence, so membership
        // is tested again here.
        if (!tween->inSequence_ && !tween->Dead()) tweens_.push_back(std::move(tween));
    }
    added_.clear();
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const TweenPtr tween = tweens_[i];  // a copy: callbacks may add tweens
        if (tween->inSequence_) continue;
        tween->Advance(tween->realTime_ ? realDelta : gameDelta);
    }
    // Dead tweens are removed only after the loop, so the indices above stay valid while callbacks
    // kill tweens.
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->inSequence_ || t->Dead(); });
}

int TweenRunner::KillTweensOf(const void* target, bool complete) {
    int count = 0;
    // The list is passed by value because kill callbacks may change the runner's own lists.
    auto kill = [&](std::vector<TweenPtr> list) {
        for (const auto& tween : list) {
            if (tween->target_ == target && tween->IsActive()) {
                tween->Kill(complete);
                ++count;
            }
        }
    };
    kill(tweens_);
    kill(added_);
    return count;
}

void TweenRunner::KillAll() {
    for (const auto& tween : std::vector<TweenPtr>(tweens_)) tween->Kill(false);
    for (const auto& tween : std::vector<TweenPtr>(added_)) tween->Kill(false);
}

// Paused and still delayed tweens count; a sequence counts as one, whatever it holds.
std::size_t TweenRunner::Count() const {
    std::size_t n = 0;
    for (const auto& t : tweens_) n += t->IsActive() && !t->inSequence_;
    for (const auto& t : added_) n += t->IsActive() && !t->inSequence_;
    return n;
}

namespace {
template <typename T>
std::shared_ptr<ValueTween<T>> Make(std::function<T()> getter, std::function<void(T)> setter, T end,
                                    float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    // The tween first runs at a later step of the runner, so the caller can still set its delay,
    // loops or link on the returned pointer.
    EnsureTweenDriver();
    TweenRunner::Instance().Add(tween);
    return tween;
}
}  // namespace

std::shared_ptr<ValueTween<float>> TweenTo(std::function<float()> g, std::function<void(float)> s, float end,
                                           float d) {
    return Make<float>(std::move(g), std::move(s), end, d);
}
std::shared_ptr<ValueTween<int>> TweenTo(std::function<int()> g, std::function<void(int)> s, int end,
                                         float d) {
    return Make<int>(std::move(g), std::move(s), end, d);
}
std::shared_ptr<ValueTween<Vector2>> TweenTo(std::function<Vector2()> g, std::function<void(Vector2)> s,
                                             Vector2 end, float d) {
    return Make<Vector2>(std::move(g), std::move(s), end, d);
}
std::shared_ptr<ValueTween<Vector3>> TweenTo(std::function<Vector3()> g, std::function<void(Vector3)> s,
                                             Vector3 end, float d) {
    return Make<Vector3>(std::move(g), std::move(s), end, d);
}
std::shared_ptr<ValueTween<Color>> TweenTo(std::function<Color()> g, std::function<void(Color)> s, Color end,
                                           float d) {
    return Make<Color>(std::move(g), std::move(s), end, d);
}

std::shared_ptr<PunchTween> Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                  Vector3 punch, float duration, int vibrato, float elasticity) {
    auto tween = std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                              elasticity);
    EnsureTweenDriver();
    TweenRunner::Instance().Add(tween);
    return tween;
}

// Fill the sequence before the runner's next step: with a length of 0 it finishes on its first
// one.
std::shared_ptr<Sequence> MakeSequence() {
    auto sequence = std::shared_ptr<Sequence>(new Sequence());
    EnsureTweenDriver();
    TweenRunner::Instance().Add(sequence);
    return sequence;
}

// Appended to a sequence this is a real piece, so unlike AppendInterval it moves the point where
// Join places the next tween.
TweenPtr Interval(float seconds) {
    auto tween = std::make_shared<ValueTween<float>>([] { return 0.0f; }, [](float) {}, 0.0f, seconds);
    EnsureTweenDriver();
    TweenRunner::Instance().Add(tween);
    return tween;
}

}  // namespace bluegray
