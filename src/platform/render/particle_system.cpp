/*
 * Tracks the playback state of a particle system: playing, paused or stopped, with a clock and
 * counters. Play, Pause, Stop and Clear go through ForSystems, which applies one action to this
 * system alone or to those found below its object as well. Update advances the clock while playing
 * and ends or wraps the cycle.
 */
#include "platform/render/particle_system.hpp"

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

template <typename F>
void ParticleSystem::ForSystems(bool withChildren, F&& call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>(true)) call(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        // A paused system resumes at its old time; one that is stopped or already playing starts
        // again from 0. Both cases count as a play.
        if (!system.paused_) system.time_ = 0;
        system.playing_ = true;
        system.paused_ = false;
        ++system.plays_;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        // Only a playing system can be paused, so a stopped one stays stopped.
        if (!system.playing_) return;
        system.playing_ = false;
        system.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& system) {
        system.playing_ = false;
        system.paused_ = false;
        system.time_ = 0;
        // Counts every call, even on a system that is already stopped. The natural end in Update
        // does not count here.
        ++system.stops_;
        if (behavior == StopBehavior::StopEmittingAndClear) ++system.clears_;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { ++system.clears_; });
}

ParticleSystemRenderer* ParticleSystem::renderer() const {
    return GetComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    // Starts this system alone, so enabling a parent does not start systems on its descendants.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += static_cast<float>(Engine::Current().DeltaTime()) * main.simulationSpeed;
    // The clock runs in simulation time: duration 5 with delay 1 at speed 2 ends after 3 seconds
    // of game time.
    if (!main.loop && time_ >= main.duration + main.startDelay) {
        playing_ = false;
        time_ = 0;
    } else if (main.loop && main.duration > 0 && time_ >= main.duration) {
        // Subtracting instead of resetting carries the overshoot into the next cycle: 5.1 of 5
        // becomes 0.1.
        time_ -= main.duration;
    }
}

}  // namespace bluegray
