#include "tutorial/guides/interface_guide.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "foundation/engine/ports.hpp"
#include "marches/ports/select_troops_window.hpp"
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

// The quest guides a guide state shows; the troop guide waits in the barracks (opened from the tile
// the city highlights, however long the player takes) for the troop of the guide's tier and type,
// points at it with its arrow and blocks every other tap around it until a tap chooses it (then the
// marks go); the research guide turns the college (opened from its highlighted tile) to the
// research's tree and scrolls to its node, and lets go once the player turns to another of the
// college's tabs. The build guide waits for the build menu (opened from the free tile the city
// highlights), scrolls it to the guide's building and points at it; its choice opens the
// construction's requirements, where the upgrade guide (also reached from an upgrade quest, through
// the highlighted building's upgrade button) blocks every tap around the start button until it is
// pressed, or lets go at once when the start cannot be pressed. The map guide takes the player to
// the kingdom map; once a march starts from the troops window, the map follows the player's march
// until it arrives. The landmark guide points with the city's own highlight and needs nothing of
// the graph.
constexpr std::string_view kGraph = R"json({
  "start": "Idle",
  "variables": {"troopItem": "", "troopList": null, "troopListPath": "Barracks/Rows/Content",
                "troopArrow": null, "troopBlockerLeft": null, "troopBlockerRight": null,
                "troopBlockerBottom": null, "troopBlockerTop": null, "researchItem": null,
                "collegeTabs": null, "collegeTabOn": false, "screen": "", "buildItem": null,
                "upgradeButton": null, "upgradeFreeButton": null, "upgradeSpeedUpButton": null,
                "marchButtonPath": "", "marchButton": null},
  "states": [
    {"name": "Idle"},
    {"name": "Tavern Guide",
     "actions": [{"action": "Call", "operation": "SetQuestGuide", "args": [2]}],
     "on": {"FINISHED": "Idle"}},
    {"name": "Train Troops Guide New City",
     "actions": [
       {"action": "Call", "operation": "TrainGuideTroopItem", "store": "troopItem"},
       {"action": "Call", "operation": "ScreenName", "args": ["BuildingDetails"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "DetailsShown"}],
     "on": {"DetailsShown": "Train Troops Guide Barracks"}},
    {"name": "Train Troops Guide Barracks",
     "actions": [
       {"action": "WaitForSceneObject", "objectName": "$troopListPath", "store": "troopList",
        "finishEvent": "TroopListFound"},
       {"action": "WaitForScreenShown", "screen": "$screen", "hidden": true, "finishEvent": "DetailsClosed"}],
     "on": {"TroopListFound": "Train Troops Guide Troop", "DetailsClosed": "Train Troops Guide New City"}},
    {"name": "Train Troops Guide Troop",
     "actions": [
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
    {"name": "Build Guide New City",
     "actions": [
       {"action": "Call", "operation": "ScreenName", "args": ["BuildMenu"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "BuildMenuShown"}],
     "on": {"BuildMenuShown": "Build Guide Menu"}},
    {"name": "Build Guide Menu",
     "actions": [{"action": "WaitForBuildMenuItem", "finishEvent": "BuildItemFound", "store": "buildItem"}],
     "on": {"BuildItemFound": "Build Guide Item"}},
    {"name": "Build Guide Item",
     "actions": [
       {"action": "Call", "operation": "GuideArrow", "args": ["$buildItem"]},
       {"action": "WidgetPressButton", "sceneobj": "$buildItem", "buttonPressed": "BuildItemChosen"}],
     "on": {"BuildItemChosen": "Upgrade Guide New City"}},
    {"name": "Upgrade Guide New City",
     "actions": [
       {"action": "Call", "operation": "ScreenName", "args": ["UpgradeRequirements"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "UpgradeShown"}],
     "on": {"UpgradeShown": "Upgrade Guide Window"}},
    {"name": "Upgrade Guide Window",
     "actions": [{"action": "WaitForUpgradeSceneObject", "finishEvent": "UpgradeButtonFound", "store": "upgradeButton"}],
     "on": {"UpgradeButtonFound": "Upgrade Guide Press"}},
    {"name": "Upgrade Guide Press",
     "actions": [
       {"action": "Call", "operation": "UpgradeStatusButton", "args": ["Free Action Button"], "store": "upgradeFreeButton"},
       {"action": "Call", "operation": "UpgradeStatusButton", "args": ["Speed Up"], "store": "upgradeSpeedUpButton"},
       {"action": "WidgetPressSpecificButton", "upgradeButton": "$upgradeButton",
        "freeButton": "$upgradeFreeButton", "speedUpButton": "$upgradeSpeedUpButton",
        "NextStep": "UpgradeStarted", "EndGuide": "UpgradeGuideEnded"}],
     "on": {"UpgradeStarted": "Idle", "UpgradeGuideEnded": "Idle"}},
    {"name": "Map Guide NEW UI",
     "actions": [
       {"action": "GoToView", "view": "Kingdom"},
       {"action": "Call", "operation": "ScreenName", "args": ["SelectTroops"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "SelectTroopsShown"}],
     "on": {"SelectTroopsShown": "Map Guide Select Troops"}},
    {"name": "Map Guide Select Troops",
     "actions": [
       {"action": "Call", "operation": "SelectTroopsMarchButton", "store": "marchButtonPath"},
       {"action": "WaitForSceneObject", "objectName": "$marchButtonPath", "store": "marchButton",
        "finishEvent": "MarchButtonFound"}],
     "on": {"MarchButtonFound": "Map Guide March Button"}},
    {"name": "Map Guide March Button",
     "actions": [{"action": "WidgetPressButton", "sceneobj": "$marchButton", "buttonPressed": "MarchSent"}],
     "on": {"MarchSent": "Map Guide Follow March"}},
    {"name": "Map Guide Follow March",
     "actions": [{"action": "OnboardingWaitForMarch"}],
     "on": {"FINISHED": "Idle"}},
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
        {"ScreenName",
         [](const std::vector<fsm::Value>& args) -> fsm::Value {
             const std::string word = args.empty() ? std::string() : fsm::AsText(args[0]);
             if (word == "BuildMenu") return std::string(city_screens::BuildMenu);
             if (word == "BuildingDetails") return std::string(city_screens::BuildingDetails);
             if (word == "UpgradeRequirements") return std::string(city_screens::UpgradeRequirements);
             if (word == "SelectTroops") return std::string(marches_screens::SelectTroops);
             log::Error("[tutorial] the guide names no screen {}", word);
             return std::string();
         }},
        {"SelectTroopsMarchButton",
         [](const std::vector<fsm::Value>&) -> fsm::Value {
             return std::string(marches_screens::SelectTroops) + "/" +
                    marches_screens::SelectTroopsMarchButton;
         }},
        {"UpgradeStatusButton",
         [](const std::vector<fsm::Value>& args) -> fsm::Value {
             // Shown or not: the guide listens to the start buttons the window may show later.
             const std::string path = kUpgradeActionButtonPath;
             SceneObject* status = FindActiveByPath(path.substr(0, path.rfind('/')));
             SceneObject* button =
                 status != nullptr && !args.empty() ? status->Find(fsm::AsText(args[0])) : nullptr;
             return Weak<SceneObject>(button);
         }},
        {"GuideArrow",
         [](const std::vector<fsm::Value>& args) -> fsm::Value {
             UIManager* manager = UIManager::Instance();
             SceneObject* target = args.empty() ? nullptr : fsm::AsObject(args[0]);
             if (manager != nullptr && target != nullptr) manager->AddGuideArrow(target);
             return {};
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
