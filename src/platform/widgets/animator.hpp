// A stand-in animation-state player: named states with lengths in seconds, on layers, and named
// integer parameters. Playing a state makes it the layer's current state and records the call, so
// tests see which animations ran. Nothing is animated. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.hpp"

namespace bluegray {

class Animator : public Component {
  public:
    struct State {
        std::string name;
        float length = 0;  // seconds
        int layer = 0;
    };
    struct StateInfo {
        std::string name;
        float length = 0;
        float normalizedTime = 0;
    };

    void AddState(std::string name, float length, int layer = 0) {
        states_.push_back({std::move(name), length, layer});
    }
    bool HasState(const std::string& name) const { return Lookup(name) != nullptr; }
    // Plays `name` from `normalizedTime`, in `layer` or (with -1) in whichever layer holds it.
    void Play(const std::string& name, int layer = -1, float normalizedTime = 0) {
        const State* state = Lookup(name);
        played_.push_back(name);
        if (!state) return;
        const int at = layer < 0 ? state->layer : layer;
        if (static_cast<int>(current_.size()) <= at) current_.resize(static_cast<std::size_t>(at) + 1);
        current_[static_cast<std::size_t>(at)] = {state->name, state->length, normalizedTime};
    }
    StateInfo GetCurrentAnimatorStateInfo(int layer) const {
        if (layer < 0 || layer >= static_cast<int>(current_.size())) return {};
        return current_[static_cast<std::size_t>(layer)];
    }
    // An integer parameter (0 until set).
    void SetInteger(const std::string& name, int value) { integers_[name] = value; }
    int GetInteger(const std::string& name) const {
        const auto found = integers_.find(name);
        return found != integers_.end() ? found->second : 0;
    }
    // Every state name played, oldest first.
    const std::vector<std::string>& Played() const { return played_; }

  private:
    const State* Lookup(const std::string& name) const {
        for (const auto& s : states_) {
            if (s.name == name) return &s;
        }
        return nullptr;
    }
    std::vector<State> states_;
    std::vector<StateInfo> current_;
    std::vector<std::string> played_;
    std::map<std::string, int> integers_;
};

}  // namespace bluegray
