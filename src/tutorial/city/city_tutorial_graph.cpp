/*
 * Holds the city tutorial as a JSON state graph and supplies four of the actions its states run. A
 * state runs its list of actions: operations are called by name, their answers can be stored in
 * variables such as "$tile", and the event an action sends selects the next state from the "on"
 * table. Two of the actions here wait on a widget's callback, one polls an operation every frame,
 * and one turns a stored number into an event. Action names, event names and variables are plain
 * strings shared by the graph text and the C++ code, so a rename has to be made on both sides.
 */
#include "tutorial/city/city_tutorial_graph.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "tutorial/city/guide_actions.hpp"

namespace bluegray::tutorial {
namespace {

// The graph: the greeting, then the five steps, each begun from its key's state, so that a player
// who stopped mid-tutorial comes back to the first step not done ("Resume" asks
// GetCurrentUnfinishedStep, once a farm or barracks that stands has its step marked: one that went
// up while the player was away is not asked for again, and one still going up is waited for, then
// marked, as the step itself waits for it). Mini steps as GameTutorial numbers them; HUD parts: 0
// resources bar, 1 user header, 2 chat display, 3 bottom menu, 4 chapter book, 5 queue display, 7 right side.
// A building step: the adviser's words, then the free tile for the building lifted above the
// overlay with the hand and a small bubble on it; its tap opens the build menu, whose entry of the
// building is lifted next, then the construction's start button; once the server has the building
// up the step's key is written, and the next step waits until the windows have gone (the map's
// touches wait for them). On the map the overlay's blocker is hidden, the monster's tile put on
// the tutorial's layer, the only one the map's touches reach while the tutorial runs, and the
// monster mask dims the map around it, with the hand and a small bubble at its opening, whose
// button opens the monster's popup as a tap on the tile does; its
// popup's attack and the troops window's march are lifted in turn, and the step's key is written
// once the server has cleared the monster's tile ("MonsterAttackFinishedEvent"); a player who comes
// back with the march sent already (or the monster beaten while away) goes on past it. Back in
// town, the chapter book's step waits until the city view is shown: the view switch runs at the
// end of a frame and hides the book's widget while the tutorial runs, so a book shown before it
// would be lifted switched off. The
// training's speed-up step ends with its "stop" report once the training is over while the free
// speed-up is offered, whether the tutorial heard of the press first or of the finished training.
constexpr std::string_view kGraph = R"json({
  "start": "Disabled",
  "variables": {"hasMessage": false, "bubble": null, "monster": null, "blocker": null, "step": 0,
                "tile": null, "item": null, "start": null, "screen": "", "attack": null,
                "march": null, "fought": false, "training": false, "troop": null, "train": null,
                "queue": null, "speedup": null, "free": null, "book": null, "collect": null,
                "mask": null, "underway": false},
  "states": [
    {"name": "Disabled"},
    {"name": "NewGameTutorial",
     "actions": [{"action": "Call", "operation": "WaitForGameLoaded"}],
     "on": {"GameLoadedEvent": "Resume"}},
    {"name": "Resume",
     "actions": [
       {"action": "Call", "operation": "MarkFinishTutorialStepBuilding", "args": [6]},
       {"action": "Call", "operation": "MarkFinishTutorialStepBuilding", "args": [10]},
       {"action": "Call", "operation": "GetCurrentUnfinishedStep", "store": "step"},
       {"action": "IntSwitch", "value": "$step",
        "events": ["Finished", "BuildFarm", "BuildBarrack", "TrainTroops", "MonsterAttack", "ChapterBookCollect"]}],
     "on": {"BuildFarm": "ResumeFarm", "BuildBarrack": "ResumeLater", "TrainTroops": "ResumeLater",
            "MonsterAttack": "ResumeLater", "ChapterBookCollect": "ResumeLater", "Finished": "ResumeLater"}},
    {"name": "ResumeLater",
     "actions": [
       {"action": "Call", "operation": "ShowUIElement", "args": [0]},
       {"action": "Call", "operation": "ShowUIElement", "args": [1]},
       {"action": "IntSwitch", "value": "$step",
        "events": ["Finished", "BuildFarm", "BuildBarrack", "TrainTroops", "MonsterAttack", "ChapterBookCollect"]}],
     "on": {"BuildBarrack": "ResumeBarrack", "TrainTroops": "TrainTroopsMessage",
            "MonsterAttack": "ResumeMonster", "ChapterBookCollect": "TapOnChapterBook",
            "Finished": "FinalMessage1"}},
    {"name": "ResumeFarm",
     "actions": [
       {"action": "Call", "operation": "BuildingUnderConstruction", "args": [6], "store": "underway"},
       {"action": "BoolTest", "value": "$underway", "true": "Underway", "false": "NotStarted"}],
     "on": {"Underway": "ResumeFarmUnderway", "NotStarted": "AdvisorFirstMessage"}},
    {"name": "ResumeFarmUnderway",
     "actions": [
       {"action": "Call", "operation": "ShowUIElement", "args": [0]},
       {"action": "Call", "operation": "ShowUIElement", "args": [1]},
       {"action": "WaitUntil", "operation": "HasBuildingBuilt", "args": [6], "event": "Built"}],
     "on": {"Built": "BuildFarmDone"}},
    {"name": "ResumeBarrack",
     "actions": [
       {"action": "Call", "operation": "BuildingUnderConstruction", "args": [10], "store": "underway"},
       {"action": "BoolTest", "value": "$underway", "true": "Underway", "false": "NotStarted"}],
     "on": {"Underway": "ResumeBarrackUnderway", "NotStarted": "BuildBarrackMessage"}},
    {"name": "ResumeBarrackUnderway",
     "actions": [{"action": "WaitUntil", "operation": "HasBuildingBuilt", "args": [10], "event": "Built"}],
     "on": {"Built": "BuildBarrackDone"}},
    {"name": "ResumeMonster",
     "actions": [
       {"action": "Call", "operation": "CheckIfTutorialStepIsCompleted", "args": [4], "store": "fought"},
       {"action": "BoolTest", "value": "$fought", "true": "Fought"},
       {"action": "Call", "operation": "MarchSent", "store": "fought"},
       {"action": "BoolTest", "value": "$fought", "true": "MarchOut", "false": "NotFought"}],
     "on": {"Fought": "TapOnChapterBook", "MarchOut": "MonsterAttackDone", "NotFought": "AttackMonsterMessage"}},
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
     "on": {"BubbleTapped": "NextInstructionsDone"}},
    {"name": "NextInstructionsDone",
     "actions": [{"action": "Call", "operation": "LogTutorialStep", "args": [19, false, false]}],
     "on": {"FINISHED": "BuildFarmMessage"}},
    {"name": "BuildFarmMessage",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [2, true, false]},
       {"action": "Call", "operation": "ShowAdvisorAndBubble", "args": ["TutorialBuildFarmMessage", true, false]},
       {"action": "Call", "operation": "GetBubbleButton", "store": "bubble"},
       {"action": "Call", "operation": "ShowHandIndicator", "args": ["$bubble"]},
       {"action": "ListenClick", "target": "$bubble", "event": "BubbleTapped"}],
     "on": {"BubbleTapped": "BuildFarmTile"}},
    {"name": "BuildFarmTile",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [2, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [3, true, false]},
       {"action": "Call", "operation": "HideAdvisorAndBubble"},
       {"action": "Call", "operation": "SetBuildMenuForTutorial", "args": [6]},
       {"action": "Call", "operation": "FindEmptyTile", "args": [6], "store": "tile"},
       {"action": "Call", "operation": "ShowSmallAdvisorBubble", "args": ["$tile", "TutorialTapFreeTile", false]},
       {"action": "Call", "operation": "ScreenName", "args": ["BuildMenu"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "MenuShown"}],
     "on": {"MenuShown": "BuildFarmMenu"}},
    {"name": "BuildFarmMenu",
     "actions": [
       {"action": "Call", "operation": "RestoreLayerTile", "args": ["$tile"]},
       {"action": "Call", "operation": "HideSmallAdvisorBubble"},
       {"action": "WaitForBuildMenuItem", "finishEvent": "ItemFound", "store": "item"}],
     "on": {"ItemFound": "BuildFarmItem"}},
    {"name": "BuildFarmItem",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$item", true]},
       {"action": "WidgetPressButton", "sceneobj": "$item", "buttonPressed": "ItemChosen"}],
     "on": {"ItemChosen": "BuildFarmRequirements"}},
    {"name": "BuildFarmRequirements",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$item"]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [3, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [4, true, false]},
       {"action": "Call", "operation": "ScreenName", "args": ["UpgradeRequirements"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "RequirementsShown"}],
     "on": {"RequirementsShown": "BuildFarmFindStart"}},
    {"name": "BuildFarmFindStart",
     "actions": [{"action": "WaitForUpgradeSceneObject", "finishEvent": "StartFound", "store": "start"}],
     "on": {"StartFound": "BuildFarmStart"}},
    {"name": "BuildFarmStart",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$start", true]},
       {"action": "WidgetPressSpecificButton", "upgradeButton": "$start", "NextStep": "Started", "EndGuide": "Started"}],
     "on": {"Started": "BuildFarmBuilt"}},
    {"name": "BuildFarmBuilt",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$start"]},
       {"action": "WaitUntil", "operation": "HasBuildingBuilt", "args": [6], "event": "Built"}],
     "on": {"Built": "BuildFarmDone"}},
    {"name": "BuildFarmDone",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [4, false, false]},
       {"action": "Call", "operation": "MarkFinishTutorialStepBuilding", "args": [6]},
       {"action": "Call", "operation": "ScreenManagerHideAll"},
       {"action": "WaitUntil", "operation": "NoWindowShown", "event": "WindowsClosed"}],
     "on": {"WindowsClosed": "BuildBarrackMessage"}},
    {"name": "BuildBarrackMessage",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [5, true, false]},
       {"action": "Call", "operation": "ShowAdvisorAndBubble", "args": ["TutorialBuildBarrackMessage", true, false]},
       {"action": "Call", "operation": "GetBubbleButton", "store": "bubble"},
       {"action": "Call", "operation": "ShowHandIndicator", "args": ["$bubble"]},
       {"action": "ListenClick", "target": "$bubble", "event": "BubbleTapped"}],
     "on": {"BubbleTapped": "BuildBarrackTile"}},
    {"name": "BuildBarrackTile",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [5, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [6, true, false]},
       {"action": "Call", "operation": "HideAdvisorAndBubble"},
       {"action": "Call", "operation": "SetBuildMenuForTutorial", "args": [10]},
       {"action": "Call", "operation": "FindEmptyTile", "args": [10], "store": "tile"},
       {"action": "Call", "operation": "ShowSmallAdvisorBubble", "args": ["$tile", "TutorialTapFreeTile", false]},
       {"action": "Call", "operation": "ScreenName", "args": ["BuildMenu"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "MenuShown"}],
     "on": {"MenuShown": "BuildBarrackMenu"}},
    {"name": "BuildBarrackMenu",
     "actions": [
       {"action": "Call", "operation": "RestoreLayerTile", "args": ["$tile"]},
       {"action": "Call", "operation": "HideSmallAdvisorBubble"},
       {"action": "WaitForBuildMenuItem", "finishEvent": "ItemFound", "store": "item"}],
     "on": {"ItemFound": "BuildBarrackItem"}},
    {"name": "BuildBarrackItem",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$item", true]},
       {"action": "WidgetPressButton", "sceneobj": "$item", "buttonPressed": "ItemChosen"}],
     "on": {"ItemChosen": "BuildBarrackRequirements"}},
    {"name": "BuildBarrackRequirements",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$item"]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [6, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [7, true, false]},
       {"action": "Call", "operation": "ScreenName", "args": ["UpgradeRequirements"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "RequirementsShown"}],
     "on": {"RequirementsShown": "BuildBarrackFindStart"}},
    {"name": "BuildBarrackFindStart",
     "actions": [{"action": "WaitForUpgradeSceneObject", "finishEvent": "StartFound", "store": "start"}],
     "on": {"StartFound": "BuildBarrackStart"}},
    {"name": "BuildBarrackStart",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$start", true]},
       {"action": "WidgetPressSpecificButton", "upgradeButton": "$start", "NextStep": "Started", "EndGuide": "Started"}],
     "on": {"Started": "BuildBarrackBuilt"}},
    {"name": "BuildBarrackBuilt",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$start"]},
       {"action": "WaitUntil", "operation": "HasBuildingBuilt", "args": [10], "event": "Built"}],
     "on": {"Built": "BuildBarrackDone"}},
    {"name": "BuildBarrackDone",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [7, false, false]},
       {"action": "Call", "operation": "MarkFinishTutorialStepBuilding", "args": [10]},
       {"action": "Call", "operation": "ScreenManagerHideAll"},
       {"action": "WaitUntil", "operation": "NoWindowShown", "event": "WindowsClosed"}],
     "on": {"WindowsClosed": "TrainTroopsMessage"}},
    {"name": "TrainTroopsMessage",
     "actions": [
       {"action": "Call", "operation": "SetTroopsTierAndTypeForTutorial", "args": [1, 1, 1]},
       {"action": "Call", "operation": "TroopTrainingInProgress", "store": "training"},
       {"action": "BoolTest", "value": "$training", "true": "Training"},
       {"action": "Call", "operation": "LogTutorialStep", "args": [8, true, false]},
       {"action": "Call", "operation": "ShowAdvisorAndBubble", "args": ["TutorialTrainTroopsMessage", true, false]},
       {"action": "Call", "operation": "GetBubbleButton", "store": "bubble"},
       {"action": "Call", "operation": "ShowHandIndicator", "args": ["$bubble"]},
       {"action": "ListenClick", "target": "$bubble", "event": "BubbleTapped"}],
     "on": {"BubbleTapped": "TrainTroopsBarracks", "Training": "SpeedUpTrainMessage"}},
    {"name": "TrainTroopsBarracks",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [8, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [9, true, false]},
       {"action": "Call", "operation": "HideAdvisorAndBubble"},
       {"action": "Call", "operation": "FindBuildingTile", "args": [10], "store": "tile"},
       {"action": "Call", "operation": "ShowSmallAdvisorBubble", "args": ["$tile", "TutorialTapBarracks", false]},
       {"action": "Call", "operation": "ScreenName", "args": ["BuildingDetails"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "BarracksShown"}],
     "on": {"BarracksShown": "SelectTroop"}},
    {"name": "SelectTroop",
     "actions": [
       {"action": "Call", "operation": "RestoreLayerTile", "args": ["$tile"]},
       {"action": "Call", "operation": "HideSmallAdvisorBubble"},
       {"action": "WaitForSceneObject", "objectName": "Barracks/Rows/Content/Cell 0/Troop 1",
        "store": "troop", "finishEvent": "TroopFound"}],
     "on": {"TroopFound": "SelectTroopLifted"}},
    {"name": "SelectTroopLifted",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$troop", true]},
       {"action": "ListenToggle", "target": "$troop", "event": "TroopChosen"}],
     "on": {"TroopChosen": "TapOnTrainButton"}},
    {"name": "TapOnTrainButton",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$troop"]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [9, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [10, true, false]},
       {"action": "WaitForSceneObject", "objectName": "Barracks/Bottom Popup/Train",
        "store": "train", "finishEvent": "TrainFound"}],
     "on": {"TrainFound": "TapOnTrainButtonLifted"}},
    {"name": "TapOnTrainButtonLifted",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$train", true]},
       {"action": "WidgetPressButton", "sceneobj": "$train", "buttonPressed": "TrainPressed"}],
     "on": {"TrainPressed": "TrainStarted"}},
    {"name": "TrainStarted",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$train"]},
       {"action": "WaitUntil", "operation": "TroopTrainingInProgress", "event": "Training"}],
     "on": {"Training": "TrainStartedDone", "CloseSpeedupModalEvent": "TrainTroopsDone"}},
    {"name": "TrainStartedDone",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [10, false, false]},
       {"action": "Call", "operation": "ScreenManagerHideAll"},
       {"action": "WaitUntil", "operation": "NoWindowShown", "event": "WindowsClosed"}],
     "on": {"WindowsClosed": "SpeedUpTrainMessage", "CloseSpeedupModalEvent": "TrainTroopsDone"}},
    {"name": "SpeedUpTrainMessage",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [11, true, false]},
       {"action": "Call", "operation": "ShowUIElement", "args": [5]},
       {"action": "Call", "operation": "ShowAdvisorAndBubble", "args": ["TutorialSpeedUpTrainMessage", true, false]},
       {"action": "Call", "operation": "GetBubbleButton", "store": "bubble"},
       {"action": "Call", "operation": "ShowHandIndicator", "args": ["$bubble"]},
       {"action": "ListenClick", "target": "$bubble", "event": "BubbleTapped"}],
     "on": {"BubbleTapped": "SpeedUpQueueRow", "CloseSpeedupModalEvent": "TrainTroopsDone"}},
    {"name": "SpeedUpQueueRow",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [11, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [12, true, false]},
       {"action": "Call", "operation": "HideAdvisorAndBubble"},
       {"action": "WaitUntil", "operation": "QueueTrainingRowShown", "event": "RowShown"}],
     "on": {"RowShown": "SpeedUpQueueRowLifted", "CloseSpeedupModalEvent": "TrainTroopsDone"}},
    {"name": "SpeedUpQueueRowLifted",
     "actions": [
       {"action": "Call", "operation": "QueueDisplayRows", "store": "queue"},
       {"action": "Call", "operation": "QueueTrainingButton", "store": "speedup"},
       {"action": "Call", "operation": "ChangeLayer", "args": ["$speedup", true]},
       {"action": "WidgetPressButton", "sceneobj": "$speedup", "buttonPressed": "SpeedUpPressed"}],
     "on": {"SpeedUpPressed": "SpeedUpWindow", "CloseSpeedupModalEvent": "TrainTroopsDone"}},
    {"name": "SpeedUpWindow",
     "actions": [
       {"action": "Call", "operation": "RestoreLayerToChildrenFromQueueDisplay", "args": ["$queue"]},
       {"action": "Call", "operation": "ScreenName", "args": ["SpeedUps"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "WindowShown"}],
     "on": {"WindowShown": "SpeedUpFindFree", "CloseSpeedupModalEvent": "TrainTroopsDone"}},
    {"name": "SpeedUpFindFree",
     "actions": [
       {"action": "WaitForSceneObject", "objectName": "SpeedUps/Scroll/Content/Speed Up 600/Normal/Tutorial Free",
        "store": "free", "finishEvent": "FreeFound"}],
     "on": {"FreeFound": "TapOnFreeSpeedUp", "CloseSpeedupModalEvent": "TrainTroopsDone"}},
    {"name": "TapOnFreeSpeedUp",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$free", true]},
       {"action": "WidgetPressButton", "sceneobj": "$free", "buttonPressed": "FreePressed"}],
     "on": {"FreePressed": "SpeedUpUsed", "CloseSpeedupModalEvent": "SpeedUpFinished"}},
    {"name": "SpeedUpUsed",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$free"]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [12, false, false]}],
     "on": {"CloseSpeedupModalEvent": "TrainTroopsDone"}},
    {"name": "SpeedUpFinished",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$free"]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [12, false, false]}],
     "on": {"FINISHED": "TrainTroopsDone"}},
    {"name": "TrainTroopsDone",
     "actions": [
       {"action": "Call", "operation": "MarkFinishTutorialStep", "args": [3]},
       {"action": "Call", "operation": "ScreenManagerHideAll"},
       {"action": "WaitUntil", "operation": "NoWindowShown", "event": "WindowsClosed"}],
     "on": {"WindowsClosed": "AttackMonsterMessage"}},
    {"name": "AttackMonsterMessage",
     "actions": [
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
       {"action": "Call", "operation": "HandleMaskOverMonster", "args": [true]},
       {"action": "Call", "operation": "GetMaskButtonObject", "store": "mask"},
       {"action": "Call", "operation": "ShowSmallAdvisorBubble", "args": ["$mask", "TutorialTapMonster", false]},
       {"action": "WidgetPressMonster", "buttonPressed": "MonsterPressed"},
       {"action": "WaitForScreenShown", "screen": "Map Modals", "finishEvent": "MonsterPressed"}],
     "on": {"MonsterPressed": "MonsterPopup"}},
    {"name": "MonsterPopup",
     "actions": [
       {"action": "Call", "operation": "HideSmallAdvisorBubble"},
       {"action": "Call", "operation": "HandleMaskOverMonster", "args": [false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [14, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [15, true, false]},
       {"action": "SetObjectLayer", "target": "$monster", "layer": "Kingdom View"},
       {"action": "WaitForSceneObject", "objectName": "Modal Holder/Monster/Action Area/Action Button",
        "store": "attack", "finishEvent": "AttackFound"}],
     "on": {"AttackFound": "TapOnAttackButton"}},
    {"name": "TapOnAttackButton",
     "actions": [
       {"action": "SetObjectActive", "target": "$blocker", "active": true},
       {"action": "Call", "operation": "ChangeLayer", "args": ["$attack", true]},
       {"action": "WidgetPressButton", "sceneobj": "$attack", "buttonPressed": "AttackPressed"}],
     "on": {"AttackPressed": "MarchWindow"}},
    {"name": "MarchWindow",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$attack"]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [15, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [16, true, false]},
       {"action": "Call", "operation": "ScreenName", "args": ["SelectTroops"], "store": "screen"},
       {"action": "WaitForScreenShown", "screen": "$screen", "finishEvent": "MarchWindowShown"}],
     "on": {"MarchWindowShown": "FindMarchButton"}},
    {"name": "FindMarchButton",
     "actions": [
       {"action": "Call", "operation": "SelectTroopsMarchButton", "store": "screen"},
       {"action": "WaitForSceneObject", "objectName": "$screen", "store": "march", "finishEvent": "MarchFound"}],
     "on": {"MarchFound": "TapOnMarchButton"}},
    {"name": "TapOnMarchButton",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$march", true]},
       {"action": "WidgetPressButton", "sceneobj": "$march", "buttonPressed": "MarchPressed"}],
     "on": {"MarchPressed": "WaitForAttackToFinish"}},
    {"name": "WaitForAttackToFinish",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$march"]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [16, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [17, true, false]},
       {"action": "Call", "operation": "ShowAdvisorAndBubble", "args": ["TutorialWaitForAttack", false, false]}],
     "on": {"MonsterAttackFinishedEvent": "MonsterAttackDone"}},
    {"name": "MonsterAttackDone",
     "actions": [
       {"action": "Call", "operation": "HideAdvisorAndBubble"},
       {"action": "Call", "operation": "LogTutorialStep", "args": [17, false, false]},
       {"action": "Call", "operation": "MarkFinishTutorialStep", "args": [4]}],
     "on": {"FINISHED": "BackToTown"}},
    {"name": "BackToTown",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [18, true, false]},
       {"action": "Call", "operation": "ScreenManagerHideAll"},
       {"action": "SetObjectActive", "target": "$blocker", "active": true},
       {"action": "GoToView", "view": "City"},
       {"action": "Call", "operation": "LogTutorialStep", "args": [18, false, false]},
       {"action": "WaitUntil", "operation": "CityViewShown", "event": "InTown"}],
     "on": {"InTown": "TapOnChapterBook"}},
    {"name": "TapOnChapterBook",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [20, true, false]},
       {"action": "Call", "operation": "ScreenManagerHideAll"},
       {"action": "WaitUntil", "operation": "NoWindowShown", "event": "WindowsClosed"}],
     "on": {"WindowsClosed": "TapOnChapterBookShown"}},
    {"name": "TapOnChapterBookShown",
     "actions": [
       {"action": "Call", "operation": "UpdateChapterBookWidget"},
       {"action": "Call", "operation": "ShowUIElement", "args": [4]},
       {"action": "WaitForSceneObject", "objectName": "Chapter Book", "store": "book", "finishEvent": "BookFound"}],
     "on": {"BookFound": "TapOnChapterBookLifted"}},
    {"name": "TapOnChapterBookLifted",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$book", true]},
       {"action": "WidgetPressButton", "sceneobj": "$book", "buttonPressed": "BookPressed"}],
     "on": {"BookPressed": "ChapterBookShown"}},
    {"name": "ChapterBookShown",
     "actions": [
       {"action": "Call", "operation": "RestoreLayerForChapterBookWidget", "args": ["$book"]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [20, false, false]},
       {"action": "Call", "operation": "LogTutorialStep", "args": [21, true, false]},
       {"action": "WaitUntil", "operation": "ObjectShown", "args": ["ChapterBook-1-Task-1/Claim"],
        "event": "ModalShown"}],
     "on": {"ModalShown": "TapOnCollectFind"}},
    {"name": "TapOnCollectFind",
     "actions": [
       {"action": "WaitForSceneObject", "objectName": "ChapterBook-1-Task-1/Claim", "store": "collect",
        "finishEvent": "CollectFound"}],
     "on": {"CollectFound": "TapOnCollect"}},
    {"name": "TapOnCollect",
     "actions": [
       {"action": "Call", "operation": "ChangeLayer", "args": ["$collect", true]},
       {"action": "WidgetPressButton", "sceneobj": "$collect", "buttonPressed": "CollectPressed"}],
     "on": {"CollectPressed": "TapOnCollectClaimed"}},
    {"name": "TapOnCollectClaimed",
     "actions": [
       {"action": "Call", "operation": "RestoreLayer", "args": ["$collect"]},
       {"action": "WaitUntil", "operation": "IsHidden", "args": ["$collect"], "event": "Claimed"}],
     "on": {"Claimed": "ChapterBookCollectDone"}},
    {"name": "ChapterBookCollectDone",
     "actions": [
       {"action": "Call", "operation": "LogTutorialStep", "args": [21, false, false]},
       {"action": "Call", "operation": "MarkFinishTutorialStep", "args": [5]},
       {"action": "Call", "operation": "ScreenManagerHideAll"},
       {"action": "WaitUntil", "operation": "NoWindowShown", "event": "WindowsClosed"}],
     "on": {"WindowsClosed": "FinalMessage1"}},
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

// Sends its event when a toggle on or under the target turns on; stays unfinished until then.
class ListenToggleAction final : public fsm::Action {
  public:
    // Hooks into the toggle instead of polling it, so the action has no OnUpdate. In the graph it
    // serves "SelectTroopLifted", where "$troop" was stored by the state before and was lifted by
    // ChangeLayer just ahead of this action.
    void OnEnter() override {
        SceneObject* target = fsm::AsObject(Param("target"));
        // The search covers children too, because the target is found by its path in the scene
        // ("Barracks/Rows/Content/Cell 0/Troop 1") and the toggle need not sit on that very
        // object. A null target skips the search and ends in the same branch as a target without a
        // toggle.
        Toggle* toggle = target != nullptr ? target->GetComponentInChildren<Toggle>() : nullptr;
        if (toggle == nullptr) {
            log::Error("[tutorial] ListenToggle has no toggle to listen to");
            // Finishing here ends the action without its event, so the transition tied to that
            // event is not taken. No listener was added either, and OnExit finds listener_ still 0
            // and removes nothing.
            Finish();
            return;
        }
        // Held weakly because the toggle belongs to a window that can be destroyed while this
        // state is still active. OnExit then gets null instead of a dangling pointer.
        toggle_ = Weak<Toggle>(toggle);
        // The text is read once, on entry, and captured by value below: the callback runs long
        // after this method has returned, so a reference to the local would dangle.
        const std::string event = fsm::AsText(Param("event"));
        // The callback holds a raw pointer to this action, so the listener must not outlive it;
        // OnExit is what breaks the link. The toggle's state on entry is not read: only a change
        // reported after this point counts.
        listener_ = toggle->onValueChanged.AddListener([this, event](bool isOn) {
            // Turning the toggle off is ignored and the wait goes on. Once the event has been
            // sent, further changes are dropped too, so switching on, off and on again sends
            // "TroopChosen" once.
            if (!isOn || Finished()) return;
            // Finished is set before the event goes out. If sending it causes the toggle to report
            // again, the check above already stops the second pass.
            Finish();
            // Kept as the last statement, because the event may make the graph leave this state;
            // nothing after it relies on the listener or the toggle still being there.
            SendEvent(event);
        });
    }
    // Runs for every way out of the state, whether or not the toggle was ever switched on, so this
    // is the one place where the listener is removed.
    void OnExit() override {
        // Both conditions are needed: the toggle may have been destroyed since entry, and
        // listener_ is 0 when OnEnter found no toggle to listen to.
        if (Toggle* toggle = toggle_.Get(); toggle != nullptr && listener_ != 0)
            toggle->onValueChanged.RemoveListener(listener_);
        // Cleared even when the toggle is gone, so an id that belonged to a destroyed toggle is
        // never used against another one, and a repeated OnExit does nothing.
        listener_ = 0;
    }

  private:
    // The toggle found on entry, not owned. It is kept so that OnExit removes the listener from
    // the same object it was added to, without searching the scene again.
    Weak<Toggle> toggle_;
    // The id AddListener returned; 0 means that no listener is registered.
    UiEvent<bool>::Id listener_ = 0;
};

// Sends its event when the target's button is tapped; stays unfinished until then.
class ListenClickAction final : public fsm::Action {
  public:
    // Every message state of the graph ends with this action: GetBubbleButton stores the adviser
    // bubble's button in "$bubble", the hand is put on it, and the tap then sends "BubbleTapped".
    // The store has to come earlier in the state's list, since the target is resolved here, on
    // entry, and not looked up again later.
    void OnEnter() override {
        SceneObject* target = fsm::AsObject(Param("target"));
        // Unlike the toggle's lookup this one takes only a button on the target itself and does
        // not search its children, so the operation that fills the variable has to return the
        // object that carries the button.
        Button* button = target != nullptr ? target->GetComponent<Button>() : nullptr;
        if (button == nullptr) {
            log::Error("[tutorial] ListenClick has no button to listen to");
            // The action counts as done but "BubbleTapped" is not sent, so a state whose only
            // transition is that event stays where it is. The log line above is the trace to look
            // for when a message does not move on.
            Finish();
            return;
        }
        // A weak reference keeps the action from prolonging the button's life or reading it after
        // it was destroyed together with its window.
        button_ = Weak<Button>(button);
        const std::string event = fsm::AsText(Param("event"));
        // Successive messages can listen to the same bubble button, each with its own action
        // object. Each one adds its own listener on entry, so only the state that is active at the
        // moment should have one registered.
        listener_ = button->onClick.AddListener([this, event] {
            // Covers a quick double tap: the first tap finishes the action and sends the event,
            // and a second one that still reaches this listener returns here. Otherwise the event
            // could arrive twice, and the second would be taken by the next message state, which
            // also reacts to "BubbleTapped", and so skip its text unread.
            if (Finished()) return;
            // Has to come before SendEvent, since the check above is only of use to a nested or
            // later tap if the flag is already set by then.
            Finish();
            SendEvent(event);
        });
    }
    // The state can be left without a tap. "SpeedUpTrainMessage", for example, also goes on to
    // "TrainTroopsDone" on "CloseSpeedupModalEvent", when the training ends before the player has
    // touched the bubble. The listener is then still waiting and must be taken off the button
    // here; left behind, it would answer a later tap with this state's event.
    void OnExit() override {
        // Get() yields null once the button has been destroyed. Its listeners went with it, so
        // there is nothing to remove in that case.
        if (Button* button = button_.Get(); button != nullptr && listener_ != 0)
            button->onClick.RemoveListener(listener_);
        // Puts the action back to its state before OnEnter, so entering the same state again
        // starts with no listener on record.
        listener_ = 0;
    }

  private:
    // The button OnEnter listened to, not owned. "$bubble" is stored anew by each message state,
    // so OnExit relies on this reference and not on the variable, which may have changed.
    Weak<Button> button_;
    // 0 while nothing is registered: before OnEnter, after OnExit, and when the target had no
    // button.
    UiEvent<>::Id listener_ = 0;
};

// "IntSwitch" {"value", "events"}: sends the event the value numbers in the list (none outside it).
class IntSwitchAction final : public fsm::Action {
  public:
    // Does all its work on entry and never waits. "Resume" and "ResumeLater" both use it on
    // "$step": with a step of 2 the first sends "BuildBarrack" and goes to "ResumeLater", which
    // shows the first two HUD parts and switches on the same number again, this time going to
    // "ResumeBarrack". A step of 0 sends "Finished" and ends up at "FinalMessage1" in the same
    // way.
    void OnEnter() override {
        // Finished first, so the action is done on every path below, the error path included, and
        // is already done when its event moves the graph on.
        Finish();
        // The raw list is read here, not a resolved parameter; only the entry that is picked gets
        // resolved. A graph entry without "events" gives null and is caught by the test below.
        const JsonNode* events = Params().if_contains("events");
        // The value counts from 0 and is a position in the list, so the order of the names is what
        // gives them their meaning. That is why "ResumeLater" still lists "BuildFarm" at position
        // 1 although it has no transition for it: without the name, step 2 would pick
        // "TrainTroops" instead of "BuildBarrack".
        const std::int64_t value = fsm::AsInt(Param("value"));
        // The order of the tests matters. The list is known to be an array before its size is
        // asked, and a negative value is refused before it is cast to an unsigned type. With the
        // graph's six names, 0 to 5 are accepted, while -1 and 6 go to the error branch.
        if (events == nullptr || !events->is_array() || value < 0 ||
            static_cast<std::size_t>(value) >= events->get_array().size()) {
            // No event is sent for a number outside the list, so there is no default choice. If
            // GetCurrentUnfinishedStep comes to return a new step number, its name has to be added
            // to the lists of both resume states.
            log::Error("[tutorial] IntSwitch has no event for {}", value);
            return;
        }
        // The entry is resolved like any other parameter, so a list may name a variable in place
        // of a fixed event. The cast cannot lose anything here, as the value has been checked
        // against the list's size.
        SendEvent(fsm::AsText(Owner().Resolve(events->get_array()[static_cast<std::size_t>(value)])));
    }
};

// "WaitUntil" {"operation", "args", "event"}: asks the operation each frame and sends the event
// once it answers true; the player's own time is the limit (leaving the state ends the wait).
class WaitUntilAction final : public fsm::Action {
  public:
    // Asks once at entry, so a condition that already holds sends its event at once and not a
    // frame later. A player who comes back after the farm was completed, for example, does not
    // wait in "ResumeFarmUnderway" for a change that has already happened.
    void OnEnter() override { OnUpdate(); }
    // The operation is called again on each update until it answers true, so it should be a
    // question without side effects and cheap enough for every frame. The graph passes only such
    // questions, for instance HasBuildingBuilt, NoWindowShown or CityViewShown. No OnExit is
    // needed: nothing is registered anywhere, and an abandoned wait simply stops asking.
    void OnUpdate() override {
        // Stops an update that comes after the condition was met, also when it was met during
        // OnEnter. Without this the operation would be asked again and the event sent a second
        // time, possibly into a state that uses the same name, as several do with "WindowsClosed".
        if (Finished()) return;
        // Built anew for every ask, so an argument that names a variable is looked up at that
        // moment and follows a change made while the wait is running.
        std::vector<fsm::Value> args;
        // "args" is optional: NoWindowShown is called with an empty list, while HasBuildingBuilt
        // with [6] gets that one number. The order of the list is the order of the operation's
        // parameters. A value that is not an array is treated as if it were absent.
        if (const JsonNode* list = Params().if_contains("args"); list != nullptr && list->is_array())
            for (const JsonNode& arg : list->get_array()) args.push_back(Owner().Resolve(arg));
        // Any answer that does not read as true means "not yet", and the next update asks again.
        // There is no count of tries and no error for a long wait, so a state that may have to
        // give up needs another event in its "on" table. "TrainStarted" does this: it waits for
        // TroopTrainingInProgress, but "CloseSpeedupModalEvent" takes it on if the training is
        // already over.
        if (!fsm::AsBool(Owner().Call(fsm::AsText(Param("operation")), args))) return;
        // Set before the event is sent, so an update that follows from the event finds the wait
        // already over.
        Finish();
        // Example from the graph: in "BuildFarmBuilt" the answer true for building 6 sends
        // "Built", which leads to "BuildFarmDone". That state writes the step's key, closes the
        // windows and waits with this same action for "WindowsClosed" before the barracks message.
        SendEvent(fsm::AsText(Param("event")));
    }
};

}  // namespace

// Gives the graph's text for loading. Its start state, "Disabled", has neither actions nor
// transitions, and no transition in the graph leads to "NewGameTutorial". Loading the text
// therefore starts nothing by itself: whoever runs the graph has to put it into "NewGameTutorial",
// which waits for "GameLoadedEvent" before it looks for the first unfinished step.
std::string_view CityTutorialGraph::Json() {
    // A view of a constant with static storage, so it stays valid for the whole run and the caller
    // neither copies nor frees it.
    return kGraph;
}

// Makes the actions known to the graph under the names its states use in their "action" fields.
// One call covers both the four actions defined above and the guide's own, so a caller does not
// register the latter separately.
void CityTutorialGraph::RegisterActions(fsm::Graph& graph) {
    // The factory returns a new object on each call. This matters for the listening actions, which
    // keep their widget and listener id in fields: two message states sharing one object would
    // overwrite each other's listener.
    graph.RegisterAction("ListenClick", [] { return std::make_unique<ListenClickAction>(); });
    graph.RegisterAction("ListenToggle", [] { return std::make_unique<ListenToggleAction>(); });
    // The name is matched as text against the graph, so renaming the class changes nothing there,
    // while changing this string means changing both resume states.
    graph.RegisterAction("IntSwitch", [] { return std::make_unique<IntSwitchAction>(); });
    graph.RegisterAction("WaitUntil", [] { return std::make_unique<WaitUntilAction>(); });
    // Adds the guide's actions to the same graph, so their names share one set with the four above
    // and a new action here should not reuse one of theirs.
    RegisterGuideActions(graph);
}

}  // namespace bluegray::tutorial
