// The registry of shared interface objects: references to the canvas layer's blocker, cameras, the
// windows opened with parameters and templates, the parameters of the current guide, the view shown,
// and the guide arrows that point the player at a control. Plain holders group further references;
// the game manager keeps them.
//
// Points of attention:
// - At most one canvas guide arrow exists: each placement (0.2 s after it is asked for) destroys the
//   previous one; placements are not cancelled, so two within 0.2 s both run and the later wins.
// - A guided control keeps its hooks for its lifetime: disabling or clicking it later removes whatever
//   canvas arrow is current then.
// - The arrow's turn is a real rotation: half a turn about the axis facing the viewer, or none.
// - Main thread only; the timers run on this component.
#pragma once

#include <string>

#include "foundation/engine/singleton.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/event.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"

namespace bluegray {

class RectTransform;
class WidgetCameraInput;

// Holders of scene references, filled when the interface is built (only the fields that the
// interface framework reads so far; the features that own the others add them).
struct UIComponents {
    Weak<SceneObject> fullScreenPreloader;
    Weak<SceneObject> canvasUILoadingScreen;
    Weak<SceneObject> overlayHolder;
    Weak<SceneObject> notificationHolder;
    Weak<SceneObject> incomingMarchesFrame;
    Weak<SceneObject> guideArrow;  // the widget-layer guide arrow object
};

struct UIWindows {
    Weak<SceneObject> windowHolder;
    Weak<SceneObject> overCanvasWindowHolder;
    Weak<SceneObject> buildingDetails;
    Weak<SceneObject> kingdomView;
    Weak<SceneObject> cityView;
    Weak<SceneObject> collectGold;
};

class UIManager : public Singleton<UIManager> {
  public:
    enum class GameView { City = 0, Kingdom = 1 };

    Weak<SceneObject> BlockingCanvas;
    Weak<SceneObject> CanvasUiCamera;
    Weak<SceneObject> TutorialCanvasUiCamera;
    Weak<SceneObject> GuideArrow;  // template of the canvas-layer arrow
    Weak<SceneObject> quickSearchOnMapPopup;
    Weak<SceneObject> LoadingCircle;
    // The input component of the older widget layer's camera.
    Weak<WidgetCameraInput> WidgetCamera;
    // The game manager's holder; the widget-layer arrow lives there.
    UIComponents* uiComponents = nullptr;
    // The item windows' bottom panel on screen now (the inventory's, the specific inventory's, a
    // store's): the panel sets itself here as it shows and clears itself as it goes, so that a
    // window of another domain can put it away without knowing the item windows.
    Weak<SceneObject> UiModalBottomMenu;

    bool ScaleButtonIsPressed = false;
    bool IsGuideArrowVisible = false;
    int TrainGuideTroopTier = 0;
    std::string TrainGuideTroopType;
    int MapGuideResourceType = 0;  // the map resource type's value; 0 is Empty
    int MapGuideReqLevel = 0;
    std::string BuildGuideBuildingName;
    int ResearchCategoryTab = 0;
    int ResearchType = 0;
    GameView ActiveGameViewNonStatic = GameView::City;

    // The guide state machine's current state and its changes (the graph itself runs elsewhere).
    const std::string& GuideState() const { return _guideState; }
    Event<const std::string&> onGuideState;

    bool CanShowGuideArrow() const;
    SceneObject& _safeArea() const { return Object(); }
    void Guide(const std::string& state);

    void AddGuideArrow(RectTransform* t);
    void AddGuideArrow(SceneObject* go);
    void AddRepeatingGuideArrow(SceneObject* go);
    void AddGuideArrow(SceneObject* go, bool showParticles);
    void AddGuideArrow(Vector3 position);
    void AddGuideArrowOnMapCenter();
    void AddWidgetGuideArrow(SceneObject* go);
    void DestroyActiveGuideArrow();
    // Puts the bottom panel on screen away (as its own hide does); nothing while none shows.
    void HideModalBottomMenu();

    SceneObject* ActiveGuideArrow() const { return _activeGuideArrow.Get(); }
    bool IsWidgetGuideArrowVisible() const { return _isWidgetGuideArrowVisible; }
    bool ShowArrowParticles() const { return _showArrowParticles; }

    // Seconds between asking for an arrow and placing it.
    static constexpr double kPlacementDelay = 0.2;

  private:
    Routine PlaceOnControl(Weak<RectTransform> target, int preset, float turn);
    Routine PlaceInMiddle(float height);
    Routine PlaceWidgetArrow(Weak<SceneObject> target);
    Routine RestoreParticles();
    void DestroyCanvasArrow();
    void HookTarget(SceneObject& target, bool widgetArrow);

    std::string _guideState;
    Weak<SceneObject> _activeGuideArrow;
    bool _isWidgetGuideArrowVisible = false;
    bool _showArrowParticles = true;
};

}  // namespace bluegray
