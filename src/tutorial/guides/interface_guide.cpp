#include "tutorial/guides/interface_guide.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "tutorial/guides/ui_quest_guide.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray::tutorial {
namespace {

// The quest guides a guide state shows; the troop guide waits in the barracks (opened from the
// tile the city highlights) for the troop of the guide's tier and type, which a tap chooses; the
// other guide states point with the city's own highlight and need nothing of the graph yet.
constexpr std::string_view kGraph = R"json({
  "start": "Idle",
  "variables": {"troopItem": "", "troopList": null, "troopListPath": "Barracks/Rows/Content"},
  "states": [
    {"name": "Idle"},
    {"name": "Tavern Guide",
     "actions": [{"action": "Call", "operation": "SetQuestGuide", "args": [2]}],
     "on": {"FINISHED": "Idle"}},
    {"name": "Train Troops Guide New City",
     "actions": [
       {"action": "Call", "operation": "TrainGuideTroopItem", "store": "troopItem"},
       {"action": "WaitForSceneObject", "objectName": "$troopListPath", "store": "troopList"},
       {"action": "LocateTroop", "_parentHolder": "$troopList", "_itemName": "$troopItem",
        "_buttonPressedEvent": "TroopChosen"}],
     "on": {"TroopChosen": "Idle"}}
  ]
})json";

}  // namespace

std::string BarracksTroopItem(int tier, std::string_view type) {
    // The barracks' rows hold one cell per tier, and each cell a troop per type (infantry 1 to
    // siege 4), named by its word or, as the city tutorial writes it, by its number; a type the
    // guide does not know points at the tier's first.
    std::int32_t known = UIQuestGuide::TroopTypeOf(type);
    if (known == 0 && type.size() == 1 && type[0] >= '1' && type[0] <= '4') known = type[0] - '0';
    return "Cell " + std::to_string(std::max(tier, 1) - 1) + "/Troop " +
           std::to_string(known > 0 ? known : 1);
}

void InterfaceGuide::Awake() {
    RegisterGuideActions(graph_);
    graph_.SetOperations({
        {"TrainGuideTroopItem",
         [](const std::vector<fsm::Value>&) -> fsm::Value {
             const UIManager* manager = UIManager::Instance();
             if (manager == nullptr) return std::string();
             return BarracksTroopItem(manager->TrainGuideTroopTier, manager->TrainGuideTroopType);
         }},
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
