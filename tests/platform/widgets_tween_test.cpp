/*
 * Runs tweens by calling the runner's Update by hand with fixed frames, so the value after a given
 * number of frames can be worked out exactly. The first tests check the easing curves alone; the
 * others create tweens that read and write local variables through lambdas, step the runner, and
 * look at the values and the callbacks. The runner is one shared instance, so tweens left over
 * from one test would run on in the next unless the fixture clears them.
 */
#include "platform/widgets/tween.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bluegray {
namespace {

class TweenTest : public ::testing::Test {
  protected:
    // Leftover tweens hold references to locals of the finished test, so they must not be stepped
    // again. The update with no time lets the runner drop the killed ones, and tests that check
    // Count() start from zero.
    void TearDown() override {
        TweenRunner::Instance().KillAll();
        TweenRunner::Instance().Update(0, 0);
    }
    // Steps `frames` frames of `dt` game seconds (real time runs at `realFactor` times game time).
    void Step(int frames, float dt = 0.1f, float realDt = -1) {
        // A negative realDt means the same as dt. Zero is a real value and is passed on.
        for (int i = 0; i < frames; ++i) TweenRunner::Instance().Update(dt, realDt < 0 ? dt : realDt);
    }
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop casts integers to the enum, so it covers the curves numbered from Linear to
    // OutFlash; one added outside that range is not checked.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::OutFlash); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and InOutQuad at
    // 0.25 is 2 * 0.25^2 = 0.125.
    for (auto c : {Case{Ease::Linear, 0.25f, 0.25f}, Case{Ease::InQuad, 0.5f, 0.25f},
                   Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::OutCubic, 0.5f, 0.875f},
                   Case{Ease::InOutQuad, 0.25f, 0.125f}, Case{Ease::OutBack, 0.5f, 1.0876975f},
                   Case{Ease::InFlash, 0.5f, 0.25f}, Case{Ease::OutFlash, 0.5f, 0.75f}}) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
}

TEST_F(TweenTest, StartsNextFrameReadsStartAfterDelayAndCompletesOnTime) {
    float value = 0;
    int completions = 0;
    auto tween = TweenTo([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.4f);
    tween->SetEase(Ease::Linear).SetDelay(0.2f).OnComplete([&] { ++completions; });
    value = 2;  // changed before the delay ends: the tween starts from here
    Step(2);    // 0.2 s: delay over, nothing played yet
    EXPECT_FLOAT_EQ(value, 2);
    // Half of the 0.4 s has played, so the value is halfway from 2 to 10. Had the start been read
    // at creation, it would be 5.
    Step(2);
    EXPECT_NEAR(value, 6, 1e-4);
    EXPECT_EQ(completions, 0);
    Step(2);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween->IsActive());
    Step(3);
    EXPECT_EQ(completions, 1);
}

// Five frames of 0.02 s sum to a hair under 0.1: the first played frame shows the start, not the
// end of the tween.
TEST_F(TweenTest, ADelayEndingAHairShortStartsTheTweenAtItsStart) {
    float value = 0;
    // Seven frames make 0.14 s, so at most about 0.04 s of the 1.5 s has played and the value
    // stays near 0.03. A jump to the end would show 1.
    TweenTo([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.5f)
        ->SetDelay(0.1f)
        .SetEase(Ease::Linear);
    std::vector<float> seen;
    for (int i = 0; i < 7; ++i) {
        Step(1, 0.02f);
        seen.push_back(value);
    }
    for (float v : seen) EXPECT_LT(v, 0.1f);
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    float game = 0;
    float real = 0;
    TweenTo([&] { return game; }, [&](float v) { game = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    TweenTo([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    // The first time is game time and the second real time. With 0 and 0.1, five frames move the
    // real-time tween by half a second and the other one not at all.
    Step(5, 0.0f, 0.1f);  // paused game: time scale 0
    EXPECT_FLOAT_EQ(game, 0);
    EXPECT_NEAR(real, 0.5f, 1e-5);
}

TEST_F(TweenTest, LoopsRestartYoyoAndInfinite) {
    struct Case {
        int loops;
        LoopType type;
        int frames;
        float expected;
        bool active;
    };
    // One loop takes two frames. After three frames the second loop is halfway, which is 0.5 in
    // both directions; after four, Restart ends at 1 and Yoyo is back at 0. For the endless one,
    // 41 frames are 20 loops and half of a forward one.
    for (auto c : {Case{2, LoopType::Restart, 3, 0.5f, true}, Case{2, LoopType::Restart, 4, 1.0f, false},
                   Case{2, LoopType::Yoyo, 3, 0.5f, true}, Case{2, LoopType::Yoyo, 4, 0.0f, false},
                   Case{3, LoopType::Yoyo, 6, 1.0f, false}, Case{-1, LoopType::Yoyo, 41, 0.5f, true}}) {
        float v = 0;
        auto t = TweenTo([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.2f);
        t->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Step(c.frames);
        EXPECT_NEAR(v, c.expected, 1e-4) << c.loops << " " << c.frames;
        EXPECT_EQ(t->IsActive(), c.active) << c.loops << " " << c.frames;
        // The lambdas refer to this round's v, so the runner must let go of the tween before v
        // goes out of scope.
        t->Kill();
        Step(1);
    }
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    float v = 0;
    std::vector<std::string> calls;
    auto a = TweenTo([&] { return v; }, [&](float x) { v = x; }, 5.0f, 1.0f);
    a->OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
    Step(1);
    a->Kill(false);
    EXPECT_LT(v, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));

    calls.clear();
    int target = 0;
    auto b = TweenTo([&] { return v; }, [&](float x) { v = x; }, 7.0f, 1.0f);
    b->SetTarget(&target).OnComplete([&] { calls.push_back("complete"); });
    // The target is just an address to find tweens by. Passing true completes them on the spot: v
    // is 7 and the callback has run without a frame in between.
    EXPECT_EQ(TweenRunner::Instance().KillTweensOf(&target, true), 1);
    EXPECT_FLOAT_EQ(v, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, LinkedTweenStopsSilentlyWhenItsObjectIsGone) {
    float v = 0;
    bool alive = true;
    bool completed = false;
    TweenTo([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
        ->SetLink([&] { return alive; })
        .OnComplete([&] { completed = true; });
    Step(2);
    alive = false;
    const float last = v;
    // These frames would carry the tween past its 0.5 s, yet the value stays where it was when the
    // link failed, and the runner drops the tween.
    Step(10);
    EXPECT_FLOAT_EQ(v, last);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenRunner::Instance().Count(), 0u);
}

TEST_F(TweenTest, SequenceAppendJoinInsertCallbacksAndIntervals) {
    float a = 0;
    float b = 0;
    std::vector<std::string> log;
    auto seq = MakeSequence();
    auto ta = TweenTo([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.2f);
    ta->SetEase(Ease::Linear);
    auto tb = TweenTo([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.4f);
    tb->SetEase(Ease::Linear);
    // Both tweens start at 0 and the longer one ends at 0.4, so the interval runs from 0.4 to 0.6
    // and the callback sits at the very end.
    seq->Append(ta).Join(tb).AppendInterval(0.2f).AppendCallback([&] { log.push_back("cb@0.6"); });
    // An inserted callback has an absolute time in the sequence and does not lengthen it.
    seq->InsertCallback(0.1f, [&] { log.push_back("cb@0.1"); });
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.6f);
    EXPECT_EQ(TweenRunner::Instance().Count(), 1u);  // only the sequence runs on its own

    Step(1);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_NEAR(b, 0.25f, 1e-4);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@0.1"}));
    Step(3);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_EQ(log.size(), 1u);
    Step(2);
    // The callback at the last instant still runs, and it runs before the completion.
    EXPECT_EQ(log, (std::vector<std::string>{"cb@0.1", "cb@0.6", "done"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, FromSetsTheStartAtOnceAndIntegersRound) {
    int n = 0;
    auto t = TweenTo([&] { return n; }, [&](int x) { n = x; }, 10, 1.0f);
    t->From(4).SetEase(Ease::Linear);
    EXPECT_EQ(n, 4);
    Step(5);
    // Half of the way from 4 to 10 is 7. Rounding matters here: a result a hair under 7 would be
    // cut to 6 by a plain conversion.
    EXPECT_EQ(n, 7);
}

TEST_F(TweenTest, PunchSwingsAndReturnsToStart) {
    Vector3 s = Vector3::One();
    auto t = Punch([&] { return s; }, [&](Vector3 v) { s = v; }, {0.2f, 0.2f, 0}, 1.0f, 4, 1);
    float largest = 0;
    for (int i = 0; i < 9; ++i) {
        Step(1);
        largest = std::max(largest, s.x - 1);
    }
    EXPECT_GT(largest, 0.05f);
    Step(1);
    // The tenth frame ends the punch exactly at the starting scale, so repeated punches do not add
    // up.
    EXPECT_EQ(s, Vector3::One());
}

TEST_F(TweenTest, TweensMadeInACallbackRunFromTheNextFrame) {
    float v = 0;
    float w = 0;
    TweenTo([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.1f)->OnComplete([&] {
        TweenTo([&] { return w; }, [&](float x) { w = x; }, 1.0f, 0.1f)->SetEase(Ease::Linear);
    });
    // The first tween completes in this frame and creates the second from its callback. The new
    // one gets none of this frame's time, so w is still 0.
    Step(1);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_FLOAT_EQ(w, 0);
    Step(1);
    EXPECT_FLOAT_EQ(w, 1);
}

}  // namespace
}  // namespace bluegray
