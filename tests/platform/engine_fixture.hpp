// A fresh engine per test, a call recorder and a probe component that records its life cycle.
#pragma once

#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bluegray::testing {

using Calls = std::vector<std::string>;

// Every hook appends "name:hook" to one shared list, so probes on several objects leave a single
// sequence that shows their order relative to each other, such as "root:Awake" before
// "child:Awake".
class Probe : public Component {
  public:
    Probe(std::shared_ptr<Calls> calls, std::string name)
        : calls_(std::move(calls)), name_(std::move(name)) {}

    void Record(const std::string& what) const { calls_->push_back(name_ + ":" + what); }

  protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Record("Quit"); }

  private:
    // Shared with the fixture: calls_ is declared after engine_ there and so goes first, and a
    // hook that runs during the engine's destruction still has a live list to write to.
    std::shared_ptr<Calls> calls_;
    std::string name_;
};

class EngineTest : public ::testing::Test {
  protected:
    // The calls recorded since the last Take.
    Calls Take() { return std::exchange(*calls_, {}); }
    Probe* AddProbe(SceneObject* object, const std::string& name) {
        return object->AddComponent<Probe>(calls_, name);
    }
    // Steps(3) runs three frames of 0.1 each; a count of zero or less runs none.
    void Steps(int frames, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) engine_.Step(dt);
    }

    Engine engine_;
    // Take empties this list in place, so probes added earlier keep writing to the one the test
    // reads.
    std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

}  // namespace bluegray::testing
