#include "tutorial/guides/interface_guide.hpp"

#include <string_view>
#include <vector>

#include "platform/log/log.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray::tutorial {
namespace {

// The quest guides a guide state shows; the other guide states point with the city's own
// highlight and need nothing of the graph yet.
constexpr std::string_view kGraph = R"json({
  "start": "Idle",
  "states": [
    {"name": "Idle"},
    {"name": "Tavern Guide",
     "actions": [{"action": "Call", "operation": "SetQuestGuide", "args": [2]}],
     "on": {"FINISHED": "Idle"}}
  ]
})json";

}  // namespace

void InterfaceGuide::Awake() {
    RegisterGuideActions(graph_);
    graph_.SetOperations({
        {"SetQuestGuide",
         [](const std::vector<fsm::Value>& args) -> fsm::Value {
             UIOnboardingHolder* holder = UIOnboardingHolder::Instance();
             if (holder == nullptr || args.empty()) return {};
             holder->SetQuestGuide(static_cast<UIQuestGuide::GuideType>(fsm::AsInt(args[0])), nullptr, -1);
             return {};
         }},
    });
    graph_.LoadText(kGraph);
}

void InterfaceGuide::OnEnable() {
    graph_.Enable();
    Listen();
}

// The interface manager may come after this graph's object: it is listened to once it exists.
void InterfaceGuide::Listen() {
    if (onGuideState_.IsActive()) return;
    if (UIManager* manager = UIManager::Instance())
        onGuideState_ = manager->onGuideState.Subscribe([this](const std::string& state) { Guide(state); });
}

void InterfaceGuide::OnDisable() {
    onGuideState_ = {};
    graph_.Disable();
}

void InterfaceGuide::Update() {
    Listen();
    graph_.Update();
}

void InterfaceGuide::Guide(const std::string& state) {
    if (!graph_.Enabled()) return;
    graph_.SetState(graph_.HasState(state) ? state : std::string(kIdleState));
}

}  // namespace bluegray::tutorial
