/*
 * Runs queued tweens and callbacks against one clock that Step advances. A tween reads its start
 * value on the first step at or past its time and leaves the list once its span is over. Callbacks
 * that fall due are gathered and run after the tweens of the same step, so they see the values
 * already moved.
 */
#include "tutorial/intro/intro_sequence.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bluegray::tutorial::intro {

void IntroSequence::Insert(double at, double duration, Getter from, Setter set, float to, Ease ease) {
    // The clock restarts with the first entry of an empty list, so times do not count on from an
    // earlier run.
    if (entries_.empty()) time_ = 0;
    entries_.push_back({at, duration, std::move(from), std::move(set), to, ease, {}, false, 0, false});
}

void IntroSequence::InsertCallback(double at, std::function<void()> callback) {
    if (entries_.empty()) time_ = 0;
    Entry entry;
    entry.at = at;
    entry.callback = std::move(callback);
    entries_.push_back(std::move(entry));
}

float IntroSequence::Apply(Ease ease, float t) {
    switch (ease) {
        case Ease::InQuad:
            return t * t;
        case Ease::InOutSine:
            return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
        case Ease::Linear:
            break;
    }
    return t;
}

void IntroSequence::Step(double dt) {
    time_ += dt;
    // A callback may kill the sequence and start another one: work on the entries taken out.
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    std::vector<std::function<void()>> callbacks;
    for (Entry& entry : entries) {
        if (time_ < entry.at) continue;
        if (entry.callback) {
            callbacks.push_back(std::move(entry.callback));
            entry.done = true;
            continue;
        }
        if (!entry.begun) {
            entry.begun = true;
            entry.start = entry.from ? entry.from() : 0;
        }
        // A zero duration counts as finished at once, without a division. With at 1, duration 2
        // and time 2 the share is 0.5; InQuad makes it 0.25, so a move from 0.7 to 1.1 stands at
        // 0.8.
        const double share = entry.duration > 0 ? std::min(1.0, (time_ - entry.at) / entry.duration) : 1.0;
        const float eased = Apply(entry.ease, static_cast<float>(share));
        if (entry.set) entry.set(entry.start + (entry.to - entry.start) * eased);
        entry.done = share >= 1.0;
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.done; });
    const double time = time_;
    // Kill raises generation_; a changed number after the callbacks means the entries taken out
    // must not return and the new clock must stay.
    const unsigned generation = generation_;
    for (auto& callback : callbacks) callback();
    // Entries still to run go back unless a callback killed the sequence meanwhile.
    if (generation == generation_) {
        entries_ = std::move(entries);
        time_ = time;
    }
}

}  // namespace bluegray::tutorial::intro
