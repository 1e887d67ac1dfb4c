#include "tutorial/city/city_tutorial_graph.hpp"

#include <memory>
#include <string>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "tutorial/city/guide_actions.hpp"

namespace bluegray::tutorial {
namespace {

// Mini steps: 1 AdvisorFirstMessage, 19 NextInstructions, 13 AttackMonsterMessage (its start asks
// the server for the tutorial's monster), 14 TapOnMonster, 22 FinalMessage1, 23 FinalMessage2. HUD
// parts: 0 resources bar, 1 user header, 2 chat display, 3 bottom menu, 5 queue display, 7 right
// side. On the map the overlay's blocker is hidden and the monster's tile put on the tutorial's
// layer, the only one the map's touches reach while the tutorial runs; a tap on the monster opens
// its popup, and a moment later the city comes back.
constexpr std::string_view kGraph = R"json({
  "start": "Disabled",
  "variables": {"hasMessage": false, "bubble": null, "monster": null, "blocker": null},
  "states": [
    {"name": "Disabled"},
    {"name": "NewGameTutorial",
     "actions": [{"action": "Call", "operation": "WaitForGameLoaded"}],
     "on": {"GameLoadedEvent": "AdvisorFirstMessage"}},
    {"name": "AdvisorFirstMessage",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [1, true, false]},
       {"action": "Call", "operation": "HasAdvisorFirstMessage", "store": "hasMessage"},
       {"action": "BoolTest", "value": "$hasMessage", "false": "NoMessage"},
       {"action": "Call", "operation": "ShowAdvisorFirstMessage"},
       {"action": "Call", "operation": "GetBubbleButton", "store": "bubble"},
       {"action": "Call", "operation": "ShowHandIndicator", "args": ["$bubble"]},
       {"action": "ListenClick", "target": "$bubble", "event": "BubbleTapped"}],
     "on": {"BubbleTapped": "NextInstructions", "NoMessage": "NextInstructions"}},
    {"name": "NextInstructions",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [1, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [19, true, false]},
       {"action": "Call", "operation": "ShowUIElement", "args": [0]},
       {"action": "Call", "operation": "ShowUIElement", "args": [1]},
       {"action": "Call", "operation": "ShowAdvisorAndBubble", "args": ["TutorialNextInstructions", true, true]},
       {"action": "Call", "operation": "GetBubbleButton", "store": "bubble"},
       {"action": "Call", "operation": "ShowHandIndicator", "args": ["$bubble"]},
       {"action": "ListenClick", "target": "$bubble", "event": "BubbleTapped"}],
     "on": {"BubbleTapped": "AttackMonsterMessage"}},
    {"name": "AttackMonsterMessage",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [19, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [13, true, true]},
       {"action": "Call", "operation": "ShowAdvisorAndBubble", "args": ["TutorialAttackMonsterMessage", true, false]},
       {"action": "Call", "operation": "GetBubbleButton", "store": "bubble"},
       {"action": "Call", "operation": "ShowHandIndicator", "args": ["$bubble"]},
       {"action": "ListenClick", "target": "$bubble", "event": "BubbleTapped"}],
     "on": {"BubbleTapped": "FindMonster"}},
    {"name": "FindMonster",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [13, false, false]},
       {"action": "Call", "operation": "HideHandIndicator"},
       {"action": "Call", "operation": "HideAdvisorAndBubble"},
       {"action": "Call", "operation": "WaitForMonster"}],
     "on": {"KingdomMonsterReadyEvent": "TapOnMonster"}},
    {"name": "TapOnMonster",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [14, true, false]},
       {"action": "Call", "operation": "CenterOnMonster", "store": "monster"},
       {"action": "Call", "operation": "GetOverlayBlocker", "store": "blocker"},
       {"action": "SetObjectActive", "target": "$blocker", "active": false},
       {"action": "SetObjectLayer", "target": "$monster", "layer": "TutorialLayer"},
       {"action": "WidgetPressMonster", "buttonPressed": "MonsterPressed"}],
     "on": {"MonsterPressed": "MonsterPopup"}},
    {"name": "MonsterPopup",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [14, false, false]},
       {"action": "SetObjectLayer", "target": "$monster", "layer": "Kingdom View"},
       {"action": "Wait", "seconds": 1.5}],
     "on": {"FINISHED": "BackToTown"}},
    {"name": "BackToTown",
     "actions": [
       {"action": "Call", "operation": "ScreenManagerHideAll"},
       {"action": "SetObjectActive", "target": "$blocker", "active": true},
       {"action": "GoToView", "view": "City"}],
     "on": {"FINISHED": "FinalMessage1"}},
    {"name": "FinalMessage1",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [22, true, false]},
       {"action": "Call", "operation": "ShowUIElement", "args": [3]},
       {"action": "Call", "operation": "ShowUIElement", "args": [5]},
       {"action": "Call", "operation": "ShowAdvisorAndBubble", "args": ["TutorialFinalMessage1", true, false]},
       {"action": "Call", "operation": "GetBubbleButton", "store": "bubble"},
       {"action": "Call", "operation": "ShowHandIndicator", "args": ["$bubble"]},
       {"action": "ListenClick", "target": "$bubble", "event": "BubbleTapped"}],
     "on": {"BubbleTapped": "FinalMessage2"}},
    {"name": "FinalMessage2",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [22, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [23, true, false]},
       {"action": "Call", "operation": "ShowUIElement", "args": [2]},
       {"action": "Call", "operation": "ShowUIElement", "args": [7]},
       {"action": "Call", "operation": "ShowAdvisorAndBubble", "args": ["TutorialFinalMessage2", true, true]},
       {"action": "Call", "operation": "GetBubbleButton", "store": "bubble"},
       {"action": "Call", "operation": "ShowHandIndicator", "args": ["$bubble"]},
       {"action": "ListenClick", "target": "$bubble", "event": "BubbleTapped"}],
     "on": {"BubbleTapped": "Finish"}},
    {"name": "Finish",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [23, false, false]},
       {"action": "Call", "operation": "HideHandIndicator"},
       {"action": "Call", "operation": "HideAdvisorAndBubble"},
       {"action": "Call", "operation": "FinishGameTutorial", "args": [false]}]}
  ]
})json";

// Sends its event when the target's button is tapped; stays unfinished until then.
class ListenClickAction final : public fsm::Action {
  public:
    void OnEnter() override {
        SceneObject* target = fsm::AsObject(Param("target"));
        Button* button = target != nullptr ? target->GetComponent<Button>() : nullptr;
        if (button == nullptr) {
            log::Error("[tutorial] ListenClick has no button to listen to");
            Finish();
            return;
        }
        button_ = Weak<Button>(button);
        const std::string event = fsm::AsText(Param("event"));
        listener_ = button->onClick.AddListener([this, event] {
            if (Finished()) return;
            Finish();
            SendEvent(event);
        });
    }
    void OnExit() override {
        if (Button* button = button_.Get(); button != nullptr && listener_ != 0)
            button->onClick.RemoveListener(listener_);
        listener_ = 0;
    }

  private:
    Weak<Button> button_;
    UiEvent<>::Id listener_ = 0;
};

}  // namespace

std::string_view CityTutorialGraph::Json() {
    return kGraph;
}

void CityTutorialGraph::RegisterActions(fsm::Graph& graph) {
    graph.RegisterAction("ListenClick", [] { return std::make_unique<ListenClickAction>(); });
    RegisterGuideActions(graph);
}

}  // namespace bluegray::tutorial
