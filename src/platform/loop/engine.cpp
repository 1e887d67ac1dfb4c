/*
 * Drives a frame through fixed phases over shared lists of components, routines and pending work.
 * Callbacks can add to or remove from these lists while they are being walked, so loops go by
 * index, removed components become null slots, and finished routines are marked first and erased
 * later. Destruction has two steps as well: a queued target is destroyed near the end of the
 * frame, and buried objects keep their memory until FreeDead.
 */
#include "platform/loop/engine.hpp"

#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/run_in_background.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace bluegray {

namespace {

std::atomic<Engine*> g_current{nullptr};

// Sums of frame times drift by a few ulps; a wait that is due "now" must not slip a frame for it.
constexpr double kTimeSlack = 1e-9;

}  // namespace

Engine::Engine() : scenes_(std::make_unique<SceneManager>(*this)), input_(std::make_unique<InputDevice>()) {
    // The engine that was current is remembered, and the destructor puts it back.
    previous_ = g_current.exchange(this);
}

Engine::~Engine() {
    phase_ = Phase::Idle;
    // This engine is still the current one during teardown, so destruction callbacks can reach it
    // through Current(). The scene manager goes after the dead objects, because FreeDead still
    // calls it.
    scenes_->DestroyEverything();
    for (auto& state : routines_) {
        state->stopped = true;
        state->DestroyFrames();
    }
    routines_.clear();
    FreeDead();
    scenes_.reset();
    g_current.store(previous_);
}

Engine& Engine::Current() {
    Engine* engine = g_current.load();
    if (engine == nullptr) throw std::logic_error("no engine is running");
    return *engine;
}

Engine* Engine::TryCurrent() {
    return g_current.load();
}

bool Engine::IsMainThread() {
    Engine* engine = g_current.load();
    return engine != nullptr && engine->mainThread_ == std::this_thread::get_id();
}

void Engine::SetTimeScale(double scale) {
    // The negated comparison also refuses NaN, for which every ordered comparison is false.
    if (!(scale >= 0) || !std::isfinite(scale)) {
        log::Warn("time scale {} refused; it stays {}", scale, timeScale_);
        return;
    }
    timeScale_ = scale;
}

void Engine::Step(double dt) {
    // Phase doubles as the re-entry guard: anything but Idle means a frame is in progress.
    if (phase_ != Phase::Idle) {
        log::Error("a frame cannot be stepped from inside a frame");
        return;
    }
    // While paused without running in the background, the whole frame is skipped: the clock stands
    // still and the main-thread queue is not drained.
    if (paused_ && !run_in_background::Get()) return;
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    // With dt 0.02 and a time scale of 0.5, game time moves by 0.01 and real time by 0.02.
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += dt;
    input_->NextFrame();

    phase_ = Phase::Queue;
    queue_->Drain();

    phase_ = Phase::SceneLoad;
    scenes_->AdvanceLoads();

    phase_ = Phase::Start;
    RunStarts();

    phase_ = Phase::Update;
    // The size is read again on each turn because an Update may register components and reallocate
    // the vector. One added here has not been through RunStarts, so the started_ test passes over
    // it.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->live_ && c->started_) c->Call("Update", &Component::Update);
    }

    phase_ = Phase::Routines;
    ResumeRoutines(false);

    phase_ = Phase::LateUpdate;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->live_ && c->started_) c->Call("LateUpdate", &Component::LateUpdate);
    }

    phase_ = Phase::EndOfFrame;
    ResumeRoutines(true);

    phase_ = Phase::Destroy;
    // Destruction comes first because it can stop routines, unregister components and bury
    // objects, which the next two calls then clear away.
    RunDeferredDestruction();
    CompactRoutines();
    FreeDead();
    queue_->EndFrame();
    phase_ = Phase::Idle;
}

template <typename F>
void Engine::ForEachAwake(F&& call) {
    // The count is fixed on entry, so components created by the callbacks are not visited in this
    // walk.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->awoken_ && !c->IsDestroyed() && !c->destroying_ &&
            c->Object().ActiveInHierarchy()) {
            call(*c);
        }
    }
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    ForEachAwake([paused](Component& c) { c.CallPause(paused); });
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set before the callbacks, so a Quit called from one of them returns at once.
    quitRequested_ = true;
    ForEachAwake([](Component& c) { c.Call("OnApplicationQuit", &Component::OnApplicationQuit); });
}

// ---- routines ----

RoutineHandle Engine::StartRoutine(Routine routine, RoutineOptions options) {
    if (options.owner != nullptr && options.owner->IsDestroyed()) return {};
    return Launch(nullptr, std::move(routine), options);
}

// Takes the frame over from the routine and runs it up to its first suspension before returning.
// An empty routine gives an empty handle.
RoutineHandle Engine::Launch(Component* host, Routine routine, RoutineOptions options) {
    Routine::Handle frame = routine.Release();
    if (!frame) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->engine = this;
    state->host = host;
    if (options.owner != nullptr) {
        state->hasOwner = true;
        state->owner = options.owner;
        state->stopOnDisable = options.stopOnDisable;
    }
    state->root = frame;
    state->current = frame;
    frame.promise().state = state.get();
    // The state is listed before its first run, so code inside the routine can already find and
    // stop it, for example through StopRoutinesOf.
    routines_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Engine::Resume(detail::RoutineState& state) {
    if (state.done || state.stopped || !state.current) return;
    // A state without a root comes from Schedule: its frame belongs to a task, so it is not
    // destroyed here.
    const bool borrowed = !state.root;
    // A task's wait resumes its frame once; the task may then wait again with a new state.
    if (borrowed) state.done = true;
    state.running = true;
    // The old wait is cleared before resuming, so that whatever the routine awaits next is what
    // remains afterwards.
    state.wait = {};
    state.current.resume();
    state.running = false;
    if (!borrowed && (state.done || state.stopped)) {
        state.DestroyFrames();
        routinesDirty_ = true;
    }
}

void Engine::Stop(detail::RoutineState& state) {
    if (state.stopped || state.done) return;
    state.stopped = true;
    routinesDirty_ = true;
    // A routine that stops itself (say, by destroying its host) is freed once it has suspended.
    if (!state.running) state.DestroyFrames();
}

void Engine::StopRoutinesOf(const Component* host) {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        detail::RoutineState* state = routines_[i].get();
        if (state->host == host) Stop(*state);
    }
}

bool Engine::Ready(const detail::RoutineState& state) const {
    using Kind = detail::FrameWait::Kind;
    const detail::FrameWait& wait = state.wait;
    if (wait.kind == Kind::None || frameCount_ < wait.frame) return false;
    switch (wait.kind) {
        case Kind::NextFrame:
        case Kind::EndOfFrame:
            return true;
        case Kind::GameTime:
            // Ten steps of 0.1 add up to 0.9999999999999999, so without the slack a wait until 1.0
            // would take an eleventh frame. At time scale 0 game time does not advance, while
            // RealTime waits still run out.
            return time_ + kTimeSlack >= wait.until;
        case Kind::RealTime:
            return unscaledTime_ + kTimeSlack >= wait.until;
        case Kind::Until:
            // An empty predicate counts as fulfilled. A predicate that throws is handled by
            // ResumeRoutines.
            return !wait.predicate || wait.predicate();
        case Kind::None:
            break;
    }
    return false;
}

void Engine::ResumeRoutines(bool endOfFrame) {
    // Routines started or re-armed during this pass wait for the next one. Entries are only erased
    // by compaction after the pass, so a plain pointer stays valid while the list grows.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        detail::RoutineState* state = routines_[i].get();
        if (state->done || state->stopped || state->running) continue;
        // The flag tells a routine that had an owner, now destroyed, from one that was started
        // without any; the weak reference is null in both cases.
        if (state->hasOwner) {
            SceneObject* owner = state->owner.Get();
            if (owner == nullptr || (state->stopOnDisable && !owner->ActiveInHierarchy())) {
                Stop(*state);
                continue;
            }
        }
        // Step makes two passes per frame, and each handles its own kind of wait. The owner check
        // above runs in both, so a routine can end in a pass that would not have resumed it.
        if ((state->wait.kind == detail::FrameWait::Kind::EndOfFrame) != endOfFrame) continue;
        bool ready = false;
        try {
            ready = Ready(*state);
        } catch (...) {
            // A failing predicate ends its own routine, and the pass goes on with the others.
            detail::LogRoutineFailure(*state, std::current_exception());
            Stop(*state);
            continue;
        }
        if (ready) Resume(*state);
    }
    CompactRoutines();
}

void Engine::CompactRoutines() {
    if (!routinesDirty_) return;
    routinesDirty_ = false;
    std::erase_if(routines_, [](const std::shared_ptr<detail::RoutineState>& state) {
        // A running state is still in use by Resume further up the stack, so it has to stay even
        // when it is already marked stopped.
        if (state->running) return false;
        if (!state->done && !state->stopped) return false;
        state->DestroyFrames();
        return true;
    });
}

void Engine::Schedule(std::shared_ptr<detail::RoutineState> state) {
    state->engine = this;
    routines_.push_back(std::move(state));
    routinesDirty_ = true;
}

// ---- components and objects ----

void Engine::Register(Component* component) {
    component->slot_ = components_.size();
    components_.push_back(component);
}

void Engine::Unregister(Component* component) {
    // The slot must still hold this very component, so a repeated call changes nothing. Writing
    // null instead of erasing keeps the other slots valid for loops in progress.
    if (component->slot_ < components_.size() && components_[component->slot_] == component) {
        components_[component->slot_] = nullptr;
        componentsDirty_ = true;
    }
}

void Engine::QueueStart(Component* component) {
    // The flag keeps a component from being queued twice before RunStarts reaches it.
    if (component->startQueued_) return;
    component->startQueued_ = true;
    pendingStart_.emplace_back(component);
}

void Engine::RunStarts() {
    // A Start that enables more components starts them in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (c == nullptr) continue;
        c->startQueued_ = false;
        // A component that is not live at its turn leaves the queue without starting and must be
        // queued again. Marking it started before the call means a later turn in the queue does
        // not run Start twice.
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->Call("Start", &Component::Start);
        }
    }
    pendingStart_.clear();
}

void Engine::QueueDestroy(EngineObject* target) {
    pendingDestroy_.emplace_back(target);
}

void Engine::RunDeferredDestruction() {
    // Destruction callbacks may destroy more; a chain that never ends is cut and goes on next frame.
    for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
        std::vector<Weak<EngineObject>> batch;
        // Callbacks append to pendingDestroy_, so the batch is swapped out before it is walked. A
        // target queued during round 1 is handled in round 2.
        batch.swap(pendingDestroy_);
        for (Weak<EngineObject>& target : batch) {
            EngineObject* object = target.Get();
            if (object == nullptr) continue;
            if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
                sceneObject->DestroyNow();
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                component->Object().RemoveComponentNow(component);
            }
        }
    }
}

// Takes ownership of a destroyed object and holds its memory until FreeDead, so raw pointers on
// the call stack do not dangle in the meantime.
void Engine::Bury(std::unique_ptr<EngineObject> dead) {
    dead_.push_back(std::move(dead));
}

void Engine::FreeDead() {
    if (componentsDirty_) {
        componentsDirty_ = false;
        std::erase(components_, nullptr);
        // Closing the gaps moves components, so their slots are renumbered: in A, null, C the slot
        // of C goes from 2 to 1. Unregister relies on this number.
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    }
    // Destructors of the dead may let go of more objects.
    while (!dead_.empty()) {
        std::vector<std::unique_ptr<EngineObject>> batch;
        // Destructors may bury more objects, so they must not run while dead_ itself is being
        // cleared; additions land in the emptied vector and are freed on the next turn.
        batch.swap(dead_);
        batch.clear();
    }
    if (scenes_) scenes_->FreeUnloaded();
}

}  // namespace bluegray
