// Particle effects as state: a particle system with the settings of its main and emission modules,
// playing, paused or stopped, and the counts of its plays and stops; its renderer is a Renderer (see
// renderer.hpp). No particle is simulated or drawn; the record is what components and tests read.
// Main thread only.
//
// Points of attention:
// - With `playOnAwake` the system plays whenever it is enabled, as a placed effect does.
// - A system that does not loop stops by itself once `duration` seconds of game time (times its
//   simulation speed) have played.
// - Play and Stop reach the systems on descendant objects too unless told otherwise.
#pragma once

#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class ParticleSystemRenderer final : public Renderer {};

class ParticleSystem final : public Component {
  public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::White();
        float simulationSpeed = 1;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
    };

    MainModule main;
    EmissionModule emission;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    // Seconds played in the current cycle.
    float time() const { return time_; }
    int playCount() const { return plays_; }
    int stopCount() const { return stops_; }
    int clearCount() const { return clears_; }

    // The renderer on the same object, or none.
    ParticleSystemRenderer* renderer() const;

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    template <typename F>
    void ForSystems(bool withChildren, F&& call);

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    int plays_ = 0;
    int stops_ = 0;
    int clears_ = 0;
};

}  // namespace bluegray
