// Small timing helpers: `SimpleTimer` counts whole seconds of game time on a host component,
// `UnscaledTime` feeds the global shader value "UnscaledTime" with the real time since the scene
// was loaded, and `ActionExtensions::Fire` calls a callback only when one is set. Main thread only.
//
// Points of attention:
// - A SimpleTimer's host is the first active component found in the loaded scenes when the timer is
//   made (none: Start does nothing, logged). The first count comes at once, then one per second;
//   it never ends by itself. Stop ends the running count; Start again counts on from where it was.
// - UnscaledTime restarts its clock at every scene load.
#pragma once

#include <functional>
#include <utility>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SimpleTimer {
  public:
    using ElapsedSeconds = std::function<void()>;

    SimpleTimer();

    int Seconds = 0;
    ElapsedSeconds Elapsed;

    void Start();
    void Stop();
    bool IsRunning() const { return routine_.IsRunning(); }
    Component* monoHelper() const { return monoHelper_.Get(); }

  private:
    static Routine Count(SimpleTimer* timer, std::shared_ptr<bool> alive);

    Weak<Component> monoHelper_;
    RoutineHandle routine_;
    // Read by the routine: the timer may be gone before its host stops routines.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  public:
    ~SimpleTimer();
    SimpleTimer(const SimpleTimer&) = delete;
    SimpleTimer& operator=(const SimpleTimer&) = delete;
};

class UnscaledTime : public Component {
  public:
    static constexpr const char* PropertyName = "UnscaledTime";

    int propertyID = 0;
    float startTime = 0;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Subscription sceneLoaded_;
};

struct ActionExtensions {
    // Calls `action` with `args` when it is set; nothing otherwise.
    template <typename F, typename... Args>
    static void Fire(const F& action, Args&&... args) {
        if (action) action(std::forward<Args>(args)...);
    }
};

}  // namespace bluegray
