#include "tutorial/guides/interface_guide.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/geometry.hpp"
#include "tutorial/city/guide_actions.hpp"
#include "tutorial/guides/ui_onboarding_holder.hpp"
#include "tutorial/guides/ui_quest_guide.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/research_port.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::tutorial {
namespace {

// The quest guides a guide state shows; the troop guide waits in the barracks (opened from the
// tile the city highlights) for the troop of the guide's tier and type, points at it with its arrow
// and blocks every other tap around it until a tap chooses it (then the marks go); the research
// guide turns the college (opened from its highlighted tile) to the research's tree and scrolls to
// its node, and lets go once the player turns to another of the college's tabs; the other guide states point
// with the city's own highlight and need nothing of the graph yet.
constexpr std::string_view kGraph = R"json({
  "start": "Idle",
  "variables": {"troopItem": "", "troopList": null, "troopListPath": "Barracks/Rows/Content",
                "troopArrow": null, "troopBlockerLeft": null, "troopBlockerRight": null,
                "troopBlockerBottom": null, "troopBlockerTop": null, "researchItem": null,
                "collegeTabs": null, "collegeTabOn": false},
  "states": [
    {"name": "Idle"},
    {"name": "Tavern Guide",
     "actions": [{"action": "Call", "operation": "SetQuestGuide", "args": [2]}],
     "on": {"FINISHED": "Idle"}},
    {"name": "Train Troops Guide New City",
     "actions": [
       {"action": "Call", "operation": "TrainGuideTroopItem", "store": "troopItem"},
       {"action": "WaitForSceneObject", "objectName": "$troopListPath", "store": "troopList"},
       {"action": "Call", "operation": "PrepareTroopMarks"},
       {"action": "LocateTroop", "_parentHolder": "$troopList", "_itemName": "$troopItem",
        "_arrow": "$troopArrow", "_leftCollider": "$troopBlockerLeft",
        "_rightCollider": "$troopBlockerRight", "_bottomCollider": "$troopBlockerBottom",
        "_topCollider": "$troopBlockerTop", "_buttonPressedEvent": "TroopChosen"}],
     "on": {"TroopChosen": "Troop Chosen"}},
    {"name": "Research Guide New City",
     "actions": [{"action": "WaitForResearchItems", "finishEvent": "ResearchFound", "store": "researchItem"}],
     "on": {"ResearchFound": "Research Guide Shown"}},
    {"name": "Research Guide Shown",
     "actions": [
       {"action": "Call", "operation": "CollegeTabs", "store": "collegeTabs"},
       {"action": "UIToggleGroupOnValueChangedEvent", "sceneObject": "$collegeTabs",
        "sendEvent": "CollegeTabChanged", "value": "collegeTabOn"}],
     "on": {"CollegeTabChanged": "Idle"}},
    {"name": "Troop Chosen",
     "actions": [
       {"action": "SetObjectActive", "target": "$troopArrow", "active": false},
       {"action": "SetObjectActive", "target": "$troopBlockerLeft", "active": false},
       {"action": "SetObjectActive", "target": "$troopBlockerRight", "active": false},
       {"action": "SetObjectActive", "target": "$troopBlockerBottom", "active": false},
       {"action": "SetObjectActive", "target": "$troopBlockerTop", "active": false}],
     "on": {"FINISHED": "Idle"}}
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
        {"PrepareTroopMarks",
         [this](const std::vector<fsm::Value>&) -> fsm::Value {
             PrepareTroopMarks();
             return {};
         }},
        {"CollegeTabs",
         [](const std::vector<fsm::Value>&) -> fsm::Value {
             const UIManager* manager = UIManager::Instance();
             if (manager == nullptr) return {};
             const std::string path =
                 Ports::Get<ResearchPort>()
                     .CollegeTreeItemPaths(manager->ResearchCategoryTab, manager->ResearchType)
                     .tabs;
             return Weak<SceneObject>(FindActiveByPath(path));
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

void InterfaceGuide::PrepareTroopMarks() {
    // The arrow and the four blockers are this guide's own; the list they were placed in last may
    // have been destroyed with them, so the missing ones are made again. All wait hidden.
    const auto mark = [this](const char* variable, const char* name, bool blocks) {
        SceneObject* object = fsm::AsObject(graph_.Variable(variable));
        if (object == nullptr) {
            object = views::MakeRect(name, &Object(), {kTroopArrowWidth, kTroopArrowHeight});
            auto* image = object->AddComponent<Image>();
            // A blocker is clear: it only takes the taps that would miss the troop.
            image->color = blocks ? Color{0, 0, 0, 0} : Color{1, 1, 1, 1};
            image->raycastTarget = blocks;
            if (!blocks) image->spriteName = "arrow_up";
            graph_.SetVariable(variable, Weak<SceneObject>(object));
        }
        object->SetActive(false);
    };
    mark("troopArrow", "Troop Arrow", false);
    mark("troopBlockerLeft", "Troop Blocker Left", true);
    mark("troopBlockerRight", "Troop Blocker Right", true);
    mark("troopBlockerBottom", "Troop Blocker Bottom", true);
    mark("troopBlockerTop", "Troop Blocker Top", true);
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
