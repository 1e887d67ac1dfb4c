/*
 * Counts seconds in a routine run by a borrowed scene component, and publishes the time since
 * scene load to shaders. The timer and its routine share a flag that tells the routine whether the
 * timer still exists.
 */
#include "foundation/engine/simple_timer.hpp"

#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"

namespace bluegray {

SimpleTimer::SimpleTimer() {
    if (Engine* engine = Engine::TryCurrent()) {
        Component* host = nullptr;
        engine->Scenes().VisitComponents([&host](Component& component) {
            if (!component.IsActiveAndEnabled()) return false;
            host = &component;
            return true;
        });
        monoHelper_ = host;
    }
}

// The flag is cleared before the stop, so a routine that is resumed later ends without touching
// the timer.
SimpleTimer::~SimpleTimer() {
    *alive_ = false;
    routine_.Stop();
}

void SimpleTimer::Start() {
    Component* host = monoHelper_.Get();
    if (host == nullptr) {
        log::Warn("SimpleTimer: no active component to count on");
        return;
    }
    // Ends any earlier count first; two at once would add two per second.
    routine_.Stop();
    routine_ = host->StartRoutine(Count(this, alive_));
}

void SimpleTimer::Stop() {
    routine_.Stop();
}

Routine SimpleTimer::Count(SimpleTimer* timer, std::shared_ptr<bool> alive) {
    while (*alive) {
        // Counting comes before waiting: from 0, Seconds is 1 at once and 2 a second later.
        ++timer->Seconds;
        if (timer->Elapsed) timer->Elapsed();
        co_await WaitSeconds{1};
    }
}

void UnscaledTime::Awake() {
    propertyID = Shader::PropertyToID(PropertyName);
    startTime = static_cast<float>(Engine::Current().UnscaledTime());
    sceneLoaded_ = Engine::Current().Scenes().sceneLoaded.Subscribe(
        [this](Scene&, LoadSceneMode) { startTime = static_cast<float>(Engine::Current().UnscaledTime()); });
}

void UnscaledTime::Update() {
    // With startTime 40 and a clock of 42.5, shaders read 2.5.
    Shader::SetGlobalFloat(propertyID, static_cast<float>(Engine::Current().UnscaledTime()) - startTime);
}

void UnscaledTime::OnDestroy() {
    sceneLoaded_.Dispose();
}

}  // namespace bluegray
