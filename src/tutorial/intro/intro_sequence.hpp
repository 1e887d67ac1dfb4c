// A timeline of the intro scene's camera and zoom moves: tweens of a float over a span and
// callbacks at a time, all measured from the sequence's start, stepped on the frame time. Killing
// it drops what has not run. Main thread only.
#pragma once

#include <functional>
#include <vector>

namespace bluegray::tutorial::intro {

class IntroSequence {
  public:
    enum class Ease { Linear, InQuad, InOutSine };
    using Setter = std::function<void(float)>;
    using Getter = std::function<float()>;

    // Tweens from the value read when the tween begins to `to`.
    void Insert(double at, double duration, Getter from, Setter set, float to, Ease ease = Ease::Linear);
    void InsertCallback(double at, std::function<void()> callback);
    void Kill() {
        entries_.clear();
        ++generation_;
    }
    bool IsActive() const { return !entries_.empty(); }
    void Step(double dt);

  private:
    struct Entry {
        double at = 0;
        double duration = 0;
        Getter from;
        Setter set;
        float to = 0;
        Ease ease = Ease::Linear;
        std::function<void()> callback;
        bool begun = false;
        float start = 0;
        bool done = false;
    };
    static float Apply(Ease ease, float t);
    std::vector<Entry> entries_;
    double time_ = 0;
    unsigned generation_ = 0;
};

}  // namespace bluegray::tutorial::intro
