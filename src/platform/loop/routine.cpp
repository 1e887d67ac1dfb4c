/*
 * Turns each awaited wait into the FrameWait that the awaiter stores in the chain's state, and
 * logs exceptions that leave a routine. Handles lock their weak pointer on each call, so one that
 * outlives its chain reads as not running.
 */
#include "platform/loop/routine.hpp"

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

#include <exception>

namespace bluegray::detail {

FrameWait MakeWait(Engine& engine, const NextFrame&) {
    return FrameWait{FrameWait::Kind::NextFrame, engine.FrameCount() + 1, 0, {}};
}

FrameWait MakeWait(Engine& engine, const EndOfFrame&) {
    // Within a frame that has not reached its end yet, this frame's end; otherwise the next one's.
    const Engine::Phase phase = engine.CurrentPhase();
    // With FrameCount at 10, a phase before EndOfFrame gives frame 10; that phase, a later one or
    // Idle gives 11.
    const bool thisFrame = phase != Engine::Phase::Idle && phase < Engine::Phase::EndOfFrame;
    return FrameWait{FrameWait::Kind::EndOfFrame, engine.FrameCount() + (thisFrame ? 0 : 1), 0, {}};
}

FrameWait MakeWait(Engine& engine, const WaitSeconds& wait) {
    // At time 12.0, a wait of 0.5 ends at 12.5; a wait of zero still holds until the next frame.
    return FrameWait{FrameWait::Kind::GameTime, engine.FrameCount() + 1, engine.Time() + wait.seconds, {}};
}

FrameWait MakeWait(Engine& engine, const WaitRealtime& wait) {
    return FrameWait{
        FrameWait::Kind::RealTime, engine.FrameCount() + 1, engine.UnscaledTime() + wait.seconds, {}};
}

FrameWait MakeWait(Engine& engine, WaitUntil wait) {
    // The awaiter has already tried the predicate once before suspending, so the next check can
    // wait a frame.
    return FrameWait{FrameWait::Kind::Until, engine.FrameCount() + 1, 0, std::move(wait.predicate)};
}

void LogRoutineFailure(const RoutineState& state, std::exception_ptr error) {
    const std::string where = state.host != nullptr ? state.host->Object().Path() : std::string("the engine");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log::Error("routine on '{}' failed: {}", where, e.what());
    } catch (...) {
        log::Error("routine on '{}' failed with a non-standard exception", where);
    }
}

}  // namespace bluegray::detail

namespace bluegray {

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->done && !state->stopped;
}

void RoutineHandle::Stop() {
    // The locked pointer keeps the state alive until the engine's Stop returns.
    if (auto state = state_.lock()) state->engine->Stop(*state);
}

const Component* RoutineHandle::Host() const {
    auto state = state_.lock();
    return state ? state->host : nullptr;
}

}  // namespace bluegray
