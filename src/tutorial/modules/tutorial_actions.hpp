// Plain tutorial actions: they prepare the screen for a step or find what it waits for. None of
// them has a target, so none is a step's validate action.
// Main thread only.
//
// Points of attention:
// - The finding actions look again every 0.1 s while their step is the one that plays, and stop by
//   themselves once the step is done or the tutorial has ended: they never wait past their step.
#pragma once

#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"
#include "tutorial/modules/tutorial_engine.hpp"

namespace bluegray::tutorial {

// Finds a target that exists only at run time (a control of a window the player opened) under its
// parent, by the path `itemName`, and arms the step's validate action on it.
class SetDynamicValidateAction : public TutorialAction {
  public:
    static constexpr double kSearchInterval = 0.1;

    Weak<TutorialStep> tutorialStep;
    std::string itemName;
    Weak<SceneObject> refParent;
    // The parent's scene path, to find it again while the reference is not set.
    std::string refParentPath;
    Weak<SceneObject> item;

    void Execute() override;
    void ResetExitState() override;

  private:
    Routine ISearch();
    RoutineHandle search_;
};

// Shows or hides each of its objects.
class SetObjectsStatusAction : public TutorialAction {
  public:
    enum class State { SetActive = 0, SetInactive = 1 };
    std::vector<Weak<SceneObject>> refObjects;
    State state = State::SetActive;
    void Execute() override;
};

// Lets each of its objects take touches again, or not: a canvas image's raycast target, a canvas
// group's interactable flag. Objects with neither are skipped.
class HandleSceneObjectRaycast : public TutorialAction {
  public:
    std::vector<Weak<SceneObject>> refObjects;
    SetObjectsStatusAction::State state = SetObjectsStatusAction::State::SetActive;
    void Execute() override;
};

// Sets the opacity of each of its widget-kit rectangles, in list order.
class SetWidgetObjectsAlphaAction : public TutorialAction {
  public:
    std::vector<Weak<SceneObject>> refObjects;
    float value = 1;
    void Execute() override;
};

// Opens the city or the kingdom view, unless it is open already.
class GoToViewAction : public TutorialAction {
  public:
    enum class GameView { City = 0, Kingdom = 1 };
    GameView gameView = GameView::City;
    void Execute() override;
};

// The city's scroll view on or off (the kingdom view has none the tutorial holds).
class SetScrollViewStateAction : public TutorialAction {
  public:
    GoToViewAction::GameView gameView = GoToViewAction::GameView::City;
    SetObjectsStatusAction::State state = SetObjectsStatusAction::State::SetActive;
    void Execute() override;
};

// The city camera's pinch zoom, or the kingdom map's pan and zoom, on or off.
class SetPinchZoomStateAction : public TutorialAction {
  public:
    GoToViewAction::GameView gameView = GoToViewAction::GameView::City;
    bool isActive = true;
    void Execute() override;
};

// Zooms the city's or the kingdom map's camera to `cameraSize` over `animationTime` seconds
// (nothing at 0 or less, or without the camera).
class SetWidgetCameraSizeAction : public TutorialAction {
  public:
    GoToViewAction::GameView gameView = GoToViewAction::GameView::City;
    float cameraSize = 1;
    float animationTime = 0.3f;
    void Execute() override;
};

// Centres the city's scroll view, or the kingdom map, on the target.
class SetWidgetCenterOnChildAction : public TutorialAction {
  public:
    Weak<SceneObject> refTargetObject;
    GoToViewAction::GameView gameView = GoToViewAction::GameView::City;
    void Execute() override;
};

// Finds the tutorial's monster on the kingdom map: once the map's grid exists, its tile is looked
// up at the remembered position; then every 0.1 s, once that tile shows a monster of level 1, the
// tile's touch collider becomes the step's target and the map is centred on the tile. The tile is
// looked up again while none is live there (the map lays tiles as it moves), and the search ends
// with its step.
class SetWidgetCenterOnMonsterAction : public TutorialAction {
  public:
    static constexpr double kSearchInterval = 0.1;
    Weak<TutorialStep> tutorialStep;
    void Execute() override;
    void ResetExitState() override;

  private:
    Routine ISearch();
    RoutineHandle search_;
};

// Makes the intro scene's castle the step's target.
class SetWidgetHighlightCastleAction : public TutorialAction {
  public:
    Weak<TutorialStep> tutorialStep;
    void Execute() override;
};

}  // namespace bluegray::tutorial
