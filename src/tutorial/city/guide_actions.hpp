// The guides' graph actions, registered by name with a graph (RegisterGuideActions), and the pure
// rules they follow:
//   "PointArrow" {"target", "arrow"}: shows the arrow (a sibling of the target) above or below the
//       target as PlaceTroopArrow places it, centred on it; finishes.
//   "WidgetPressButton" {"sceneobj", "buttonPressed", "deactivateStateOnPress"}: listens to the
//       target's button beside its own click handling; the press reaches the graph at the end of
//       the frame of the press (then the object in "deactivateStateOnPress" is hidden) and the
//       listener goes a frame later. Finishes on entering, so the state's other actions go on.
//   "WidgetPressDynamicButton" {"sceneobj", "buttonPressed", "deactivateStateOnPress"}: the same
//       on the first button on or under the object, or under the speed-up guide's tile while
//       that guide shows.
//   "WidgetPressSpecificButton" {"upgradeButton", "freeButton", "speedUpButton",
//       "deactivateStateOnPress", "NextStep", "EndGuide"}: with the upgrade button shown, its press
//       sends "NextStep" at the end of the frame (the three listeners go a frame later), a press of
//       the free or speed-up button sends "EndGuide" at once; without it, or while it takes no
//       press (requirements unmet), "EndGuide" goes at once.
//       The onboarding holder's four upgrade-guide blockers come around the upgrade button at the
//       end of the frame and go when the guide moves on. Finishes on entering.
//   "GetTroopButton" {"troopListing", "buttonPressed", "deactivateStateOnPress"}: waits for the
//       list's first item and listens to its button as above (a drag on the item no longer
//       scrolls the list); finishes once armed.
//   "WidgetUIButtonOnClickEvent" {"sceneObject", "sendEvent", "eventTarget"}: sends its event on
//       every click while the state lasts, to the graph run on the object of "eventTarget" (its own
//       graph when none is named); never finishes.
//   "WidgetButtonCollectQuest" {"questsParent", "buttonPressed", "deactivateStateOnPress",
//       "showCleanOnCollectQuest" (default true)}: looks each frame for the button of the list's
//       second quest, then reports its press inside the click; never finishes.
//   "WidgetPressButtonShowClean" {"sceneobj", "buttonPressed", "deactivateStateOnPress",
//       "showClean"}: the same reported inside the click (after the clean main view when
//       "showClean" is set); the listener goes at once.
//   "WaitForSceneObject" {"objectName", "finishEvent", "searchInactive", "useFuzzySearch", "store"}:
//       searches each frame for up to 5 s of game time; found: "store" gets the object and
//       "finishEvent" is sent; not found: an error and a non-fatal report, the graph stays.
//   "WaitForGameSpecificObject" {"brvObjectName", "ebfObjectName", "dskObjectName", ...}: the
//       same with the name this product's build uses.
//   "WaitForSceneObjectTroop", "WaitForBuildMenuItem", "WaitForUpgradeSceneObject" {"finishEvent",
//       "store", "searchInactive"}: the same, with no time limit, for a path built on entering, written into
//       the variable "objectName": the troop item of the training list (the interface manager's troop guide
//       tier and type), the build menu's item of the guide's building (its button stored; the list then
//       scrolls to it), the upgrade requirements' action button (or the free-action button when that one is
//       off, its path then in "objectName").
//   "WaitForResearchItems" {"finishEvent", "store", "searchInactive"}: the research of the
//       interface manager's guide (category and type): the building details window turns its
//       college to the category in guide mode, the node's path (from the research subsystem, while
//       the college exists) goes into "objectName" and is looked for each frame with no time
//       limit; found, its button is stored, the tree scrolls to it and the event is sent.
//   "WaitForScreenShown" {"screen", "finishEvent", "hidden"}: waits with no time limit (the player
//       opens the screen by taps) until the named screen is the one on top, then sends the event;
//       finishes. With "hidden" it waits the other way: until that screen is no longer on top.
//   "OnboardingWaitForMarch" {}: centres the map on the player's place, looks for the player's
//       march on the map every 0.1 s for about 2 s (one started since the action began; only in the
//       last look one that was out already) and keeps the map on it until it arrives, then
//       finishes (at once when there is none).
//   "UIToggleGroupOnValueChangedEvent" {"sceneObject", "sendEvent", "value", "eventTarget"}: while
//       the state lasts, each change of a toggle of the object's group writes the new value into
//       the flag variable "value" and into the event target's event data, and sends the event
//       there (as above); never finishes.
//   "LocateTroop" {"_parentHolder", "_itemName" (default "Container/Cell 0/Troop Item"), "_arrow",
//       "_leftCollider", "_rightCollider", "_bottomCollider", "_topCollider",
//       "_deactivateStateOnPress", "_buttonPressedEvent"}: waits each frame for the item under the
//       holder, then places the arrow beside it (as PlaceTroopArrow places it, shown at the end of
//       the frame) and the four blockers around it, and reports the first toggle of the holder's
//       group that turns on at the end of that frame; never finishes.
// Main thread only.
//
// Points of attention:
// - The group actions listen to the toggles the group holds when they arm (a toggle added to the
//   group later is not heard).
// - LocateTroop's choice made in the frame the state is left reports nothing.
// - The path waits and the research wait re-check each frame with no time limit (the player opens
//   the window by taps, however long that takes) and end when their state is left, so that an
//   object found later never sends its event into a later state.
// - A press that outlives its graph (the guide gone) reports nothing.
#pragma once

#include <string>
#include <string_view>

#include "tutorial/fsm/fsm_graph.hpp"

namespace bluegray::tutorial {

inline constexpr double kSceneObjectWaitSeconds = 5;

void RegisterGuideActions(fsm::Graph& graph);

// "Container/Cell {tier - 1}/Troop Item{suffix}": " (1)" ranged, " (2)" cavalry, " (3)" siege, none
// for infantry or any other text.
std::string TroopItemPath(int tier, std::string_view type);

// The troop arrow beside its target: below ("arrow_up") unless the target lies lower than -350,
// then above ("arrow_down"); the left and right offsets are +/- d, d = width / 2 - spriteWidth / 2
// (whole numbers).
inline constexpr float kTroopArrowHeight = 126;
struct TroopArrowPlacement {
    std::string sprite;
    bool above = false;
    int offset = 0;
};
TroopArrowPlacement PlaceTroopArrow(float targetLocalY, float targetWidth, int spriteWidth);

// The build menu's list, and its item of a building type's enumeration name.
inline constexpr const char* kBuildMenuScrollViewPath = "Drawer - Build Menu/Content/Drawer/Scroll View";
std::string BuildMenuItemPath(std::string_view buildingName);
inline constexpr const char* kUpgradeActionButtonPath =
    "Upgrade Requirements/Content/Info/Top/Upgrade Status/Action Button";
inline constexpr const char* kUpgradeFreeActionButtonPath =
    "Upgrade Requirements/Content/Info/Top/Upgrade Status/Free Action Button";

// The timeout report of a search: "Timeout reached. Object X not found within 5 seconds."
std::string TimeoutMessage(std::string_view objectName);

// An active object by its name or by a "/"-path of names starting at any object, in the loaded
// scenes; none when it is missing or inactive.
SceneObject* FindActiveByPath(std::string_view path);
// The first object whose name equals (or, fuzzy, contains) `name`: among the active ones, or among
// every loaded one with `includeInactive`.
SceneObject* FindByName(std::string_view name, bool fuzzy, bool includeInactive);

}  // namespace bluegray::tutorial
