// The frame loop: the clock, the phases of a frame, the objects of the loaded scenes and the routines.
// Tests make a fresh Engine and step it by hand with Step(dt); the app steps it with the real elapsed
// time. The newest live Engine is the process-wide current one that components use; engines nest, so
// destroy them in the reverse order of their making.
//
// One frame, in order:
//   1. the clock advances (frame count + 1, game time + dt * time scale, real time + dt) and the
//      pointer input of the frame is taken in;
//   2. the main-thread queue is drained;
//   3. scene loads advance and activate;
//   4. Start of every component enabled since the last frame (creation hooks run at creation);
//   5. Update;
//   6. routines waiting for the next frame, for game or real seconds or for a predicate;
//   7. LateUpdate;
//   8. routines waiting for the end of the frame;
//   9. deferred destruction (Destroy), then the memory of everything destroyed is freed; the
//      main-thread queue learns that the frame has ended.
//
// Main thread only, except MainThread()/MainThreadShared(), whose queue any thread may post to.
#pragma once

#include "platform/loop/main_thread_queue.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"

#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace bluegray {

class Component;
class InputDevice;
class SceneManager;
namespace detail {
struct TaskFrameAwaiter;
}
class SceneObject;

class Engine {
  public:
    enum class Phase { Idle, Queue, SceneLoad, Start, Update, Routines, LateUpdate, EndOfFrame, Destroy };

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; throws std::logic_error when there is none.
    static Engine& Current();
    static Engine* TryCurrent();
    // True on the thread that made the current engine.
    static bool IsMainThread();

    // Runs one frame of dt seconds of real time (a negative or non-finite dt counts as 0). Refused
    // (logged) from inside a frame.
    void Step(double dt);

    std::int64_t FrameCount() const { return frameCount_; }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale);
    // The frames a second the program's loop aims at; 30 (a phone's default) until the game asks
    // for another. A value below 1 restores the default.
    static constexpr int DefaultTargetFrameRate = 30;
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) {
        targetFrameRate_ = framesPerSecond >= 1 ? framesPerSecond : DefaultTargetFrameRate;
    }
    Phase CurrentPhase() const { return phase_; }

    // Pause and resume (going to the background and back) and quit callbacks of every component whose
    // object is active.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void Quit();
    bool IsQuitRequested() const { return quitRequested_; }

    MainThreadQueue& MainThread() { return *queue_; }
    // For other threads that must keep posting safely however long the engine lives.
    std::shared_ptr<MainThreadQueue> MainThreadShared() const { return queue_; }

    SceneManager& Scenes() { return *scenes_; }
    // This engine's touches, mouse and wheel (see platform/input/input.hpp).
    InputDevice& Input() { return *input_; }

    struct RoutineOptions {
        SceneObject* owner = nullptr;  // the routine ends when this object is destroyed
        bool stopOnDisable = false;    // ... or deactivated
    };
    // A routine without a host component, for the engine's own helpers (intervals, timers).
    RoutineHandle StartRoutine(Routine routine, RoutineOptions options);

  private:
    friend class Component;
    friend class SceneObject;
    friend class SceneManager;
    friend class RoutineHandle;
    friend struct detail::TaskFrameAwaiter;

    RoutineHandle Launch(Component* host, Routine routine, RoutineOptions options);
    void Resume(detail::RoutineState& state);
    void Stop(detail::RoutineState& state);
    void StopRoutinesOf(const Component* host);
    void ResumeRoutines(bool endOfFrame);
    bool Ready(const detail::RoutineState& state) const;
    void CompactRoutines();
    // A task's one-shot wait: the state resumes `current` once and does not own it.
    void Schedule(std::shared_ptr<detail::RoutineState> state);

    void Register(Component* component);
    void Unregister(Component* component);
    void QueueStart(Component* component);
    void QueueDestroy(EngineObject* target);
    void Bury(std::unique_ptr<EngineObject> dead);
    void RunStarts();
    void RunDeferredDestruction();
    void FreeDead();
    template <typename F>
    void ForEachAwake(F&& call);

    std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<InputDevice> input_;
    Engine* previous_ = nullptr;
    std::thread::id mainThread_ = std::this_thread::get_id();

    std::int64_t frameCount_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double timeScale_ = 1;
    int targetFrameRate_ = DefaultTargetFrameRate;
    Phase phase_ = Phase::Idle;
    bool paused_ = false;
    bool quitRequested_ = false;

    std::vector<Component*> components_;  // creation order; a removed one leaves a null until compaction
    bool componentsDirty_ = false;
    std::vector<Weak<Component>> pendingStart_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    bool routinesDirty_ = false;
    std::vector<Weak<EngineObject>> pendingDestroy_;
    std::vector<std::unique_ptr<EngineObject>> dead_;
};

}  // namespace bluegray
