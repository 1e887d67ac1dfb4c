/*
 * Drives a component's life-cycle callbacks from two inputs, its own enabled switch and the
 * activity of its object. SetEnabled, Activate and Deactivate share live_, which they change
 * before the callback runs, so a callback that re-enters them sees the new state. Callbacks run
 * through Call and CallPause, which hand an escaping exception to Fail.
 */
#include "platform/scene/component.hpp"

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/type_name.hpp"

#include <exception>

namespace bluegray {

const std::string& Component::Name() const {
    return object_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag is kept; Activate reads it later and delivers OnEnable then.
    if (IsDestroyed() || destroying_ || !awoken_) return;
    if (enabled) {
        if (!object_->ActiveInHierarchy() || live_) return;
        live_ = true;
        if (!started_) engine_->QueueStart(this);
        Call("OnEnable", &Component::OnEnable);
    } else if (live_) {
        live_ = false;
        Call("OnDisable", &Component::OnDisable);
    }
}

void Component::Activate() {
    if (IsDestroyed() || destroying_) return;
    if (!awoken_) {
        awoken_ = true;
        Call("Awake", &Component::Awake);
        // The creation hook may have destroyed or deactivated its own object.
        if (IsDestroyed() || destroying_ || !object_->ActiveInHierarchy()) return;
    }
    // Awake may have turned the component off and on again, which already delivered OnEnable;
    // live_ stops a second delivery.
    if (enabled_ && !live_) {
        live_ = true;
        if (!started_) engine_->QueueStart(this);
        Call("OnEnable", &Component::OnEnable);
    }
}

void Component::Deactivate() {
    if (live_) {
        live_ = false;
        Call("OnDisable", &Component::OnDisable);
    }
    // Outside the live_ test, since a disabled component on an active object may still have
    // routines.
    StopAllRoutines();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed() || destroying_ || !object_->ActiveInHierarchy()) {
        log::Warn("routine not started: '{}' is inactive or destroyed", object_->Path());
        return {};
    }
    hadRoutines_ = true;
    return engine_->Launch(this, std::move(routine), {});
}

void Component::StopRoutine(RoutineHandle& routine) {
    if (routine.Host() == this) routine.Stop();
}

void Component::StopAllRoutines() {
    if (hadRoutines_) engine_->StopRoutinesOf(this);
}

void Component::Call(const char* what, void (Component::*callback)()) noexcept {
    try {
        (this->*callback)();
    } catch (const std::exception& e) {
        Fail(what, e.what());
    } catch (...) {
        Fail(what, "a non-standard exception");
    }
}

void Component::CallPause(bool paused) noexcept {
    try {
        OnApplicationPause(paused);
    } catch (const std::exception& e) {
        Fail("OnApplicationPause", e.what());
    } catch (...) {
        Fail("OnApplicationPause", "a non-standard exception");
    }
}

void Component::Fail(const char* what, const char* error) const noexcept {
    // The function is noexcept, so an exception from building or writing the message would end the
    // process if it got out.
    try {
        log::Error("{} of {} on '{}' failed: {}", what, TypeName(typeid(*this)), object_->Path(), error);
    } catch (...) {
    }
}

}  // namespace bluegray
