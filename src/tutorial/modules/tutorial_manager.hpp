// The module tutorial's hub and its overlay. TutorialManager (one per scene) holds the active
// tutorial, the player's side and the overlay: a canvas over the whole screen with a dark overlay
// image, a mask hole with a pulsing highlight over the step's target (MaskHandler), a pointing hand
// that glides to the target, the adviser's picture and a speech bubble with up to three texts
// (ChatBubbleManager). A tap on the overlay outside the target either continues the step (when the
// bubble offers that) or flashes the overlay and is reported as a blocked tap. Targets are lifted
// above the overlay, under its interactables parent, by the validate actions.
//
// TutorialManagerGame is the main scene's variant (the interface cameras listen only to the
// tutorial's layers while it runs); TutorialManagerIntro the intro scene's. Reports go through the
// onboarding route; the replies are not looked at.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/engine/singleton.hpp"
#include "foundation/text/player_side.hpp"
#include "platform/json/json.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/geometry.hpp"
#include "tutorial/modules/tutorial_engine.hpp"
#include "tutorial/onboarding/onboarding_requests.hpp"

namespace bluegray {

class Camera;
class ScrollRect;
class Sequence;
class Tween;
class UIPinchToZoom;
class UIImageAnimator;
class WidgetCameraInput;

namespace tutorial {

// One mask shape's pictures.
struct MaskShapeImages {
    MaskShape shape = MaskShape::None;
    std::string image;           // the hole (mask and blocker images)
    std::string imageHighlight;  // the pulsing highlight
    Image::Type imageType = Image::Type::Simple;
};

class MaskHandler : public Component {
  public:
    static constexpr float kFlashUp = 0.3f;
    static constexpr float kFlashDown = 0.8f;
    static constexpr float kFlashAlpha = 0.8f;
    static constexpr float kOverlayAlpha = 0.6f;

    Weak<SceneObject> tutorialCanvasRef;
    Weak<SceneObject> overlayImageRef;
    Weak<SceneObject> maskImageRef;
    Weak<SceneObject> maskImageHighlightRef;
    Weak<SceneObject> maskImageBlockerRef;
    std::vector<MaskShapeImages> maskShapes;
    Weak<Image> overlayImage;
    Weak<Image> maskImage;
    Weak<Image> maskImageHighlight;
    Weak<Image> maskImageBlocker;
    Vector2 offScreenPosition{-10000, -10000};

    // Takes the four images from their objects and hooks the overlay's taps (once).
    void WakeImages();
    void Reset();
    void ShowMask(bool showOverlay);
    void ShowMask(MaskShape shape, Vector2 position, Vector3 rotation, float size);
    void ShowMask(MaskShape shape, Vector2 position, Vector3 rotation, float width, float height);
    void setMaskImage(MaskShape shape);
    void HighlightImage();
    void HightlightBlocker();
    // A tap on the overlay outside the target (end of the tap's frame).
    void OnBlockerClick();
    Vector3 MaskPosition() const;
    // Whether a tap at the screen point falls inside the shown hole (the blocker image's shape,
    // place and size): such a tap is the target's, not the overlay's.
    bool LetsThrough(Vector2 screenPoint) const;
    // The flash's opacity of the overlay (0 when it has ended).
    float FlashAlpha() const { return flashAlpha_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Routine IBlockerClick();
    std::shared_ptr<Sequence> seq_;
    std::shared_ptr<Sequence> seq2_;
    float flashAlpha_ = 0;
    bool hooked_ = false;
    MaskShape shape_ = MaskShape::None;
};

// The overlay's picture: it catches every tap but those inside the mask's hole, which go on to
// what lies beneath it (a target the step could not lift above the overlay, such as a map tile).
class TutorialOverlayImage : public Image {
  public:
    Weak<MaskHandler> maskHandler;
    bool Raycast(Vector2 screenPoint) const override;
};

class ChatBubbleManager : public Component {
  public:
    static constexpr const char* kContinueTerm = "OnboardingTapAnywhere";

    Weak<SceneObject> objectRef;
    Weak<Text> titleText;
    Weak<Text> subtitleText;
    Weak<Text> infoText;
    Weak<Text> continueText;
    Weak<CanvasGroup> canvasGroup;
    std::function<void()> buttonActionCallback;

    void Show(const std::string& title, const std::string& subtitle, const std::string& info,
              Vector3 localPosition, std::function<void()> buttonAction);
    void Hide();
    // Writes the texts (an empty one hides its line) without showing the bubble anew.
    void SetTexts(const std::string& title, const std::string& subtitle, const std::string& info);
    // Continues a step whose bubble offers the tap; false when there is none.
    bool HandleButtonClick();

  protected:
    void OnDestroy() override;

  private:
    std::shared_ptr<Tween> fade_;
};

class TutorialManager : public Singleton<TutorialManager> {
  public:
    static constexpr const char* kObjectName = "Tutorial Manager";
    static constexpr double kHandRepeat = 5.0;
    static constexpr double kHandGlide = 1.0;

    Weak<MaskHandler> maskHandler;
    Weak<ChatBubbleManager> chatBubbleManager;
    int tutorialLayerMask = 0;
    Weak<TutorialHandler> tutorial;
    Weak<SceneObject> tutorialCanvasRef;
    Weak<Image> advisorImage;
    Weak<SceneObject> handIndicatorRef;
    Weak<Image> handIndicatorImage;
    // The hand's press frames: stopped while it glides, played from its arrival on.
    Weak<UIImageAnimator> imageAnimator;
    // The parent under which canvas targets are lifted above the overlay.
    Weak<SceneObject> uiIneractiblesParentRef;
    TutorialABTest ABTestType = TutorialABTest::Intro;
    Weak<TutorialHandler> ActiveTutorial;
    PlayerSide Side = PlayerSide::None;
    Vector3 _targetPosition{};
    float NextStepWaitTime = 0;

    // The hidden skip gesture: a triple tap on the manager's object skips the active tutorial, in the
    // second sibling product only and once the player's side is known (CheckTripleClick sets this;
    // the scene's triple-tap component reads it). Neither operation has a caller in the code.
    bool tripleClickEnabled = false;

    void SetTutorialType(TutorialABTest type) { ABTestType = type; }
    void CheckTripleClick();
    // Skips the active tutorial when the main scene is loaded.
    void OnTripleClick();
    bool IsTutorialActive() const;
    void FinishActiveTutorial(bool safeMode);
    int TutorialLayer();

    virtual void Init(PlayerSide playerSide);
    virtual void ResetCameraLayers() = 0;
    // The step that plays now (the active tutorial's), and the id its reports carry.
    virtual TutorialStep* ActiveStep() const;
    virtual int ActiveStepId() const;
    // A tap on the overlay outside the target that continued nothing.
    virtual void OnBlockedTap();
    // The step that plays takes its words from the term table again, into the bubble.
    void RefreshStepTexts();

    // --- presentation
    void SetStepDetails(const TutorialStepAppearance& details, std::function<void()> stepValidateAction);
    void SetMask(MaskShape shape, std::optional<Vector2> position, std::optional<Vector3> rotation,
                 std::optional<float> width, std::optional<float> height,
                 std::optional<Vector2> handIconOffset);
    void SetHandIndicator(Vector3 localPosition);
    void AnimateHand();
    void HideHandIndicator();
    // A world position of the scene's interface in overlay canvas units.
    Vector2 WidgetToCanvasCameraUIPosition(Vector3 position) const;
    std::optional<float> RootScale();
    Vector2 HalfScreenSize();

    // --- reports (each a routine on the manager; replies are not looked at)
    void LogTutorialStep(bool isStart, int stepId, bool skip, bool spawnMonster);
    void LogOnboardingBlocker(std::uint64_t userId);
    void LogTutorialAnimationState(const JsonObject& extra);
    void LogShowChooseSide(const JsonObject& extra);
    void LogChooseSideAction(const std::string& action);

  protected:
    void Awake() override;
    void OnDestroy() override;
    TutorialManager() = default;

  private:
    Routine ISend(const char* route, JsonObject body);
    Routine IAnimateHand();
    std::shared_ptr<Sequence> seq_;
    RoutineHandle hand_;
    int tutorialLayer_ = -1;
    int localizeListener_ = -1;
    std::optional<float> rootScale_;
    std::optional<Vector2> halfScreenSize_;
};

// The main scene's manager: while a tutorial runs, the interface cameras take touches only on the
// tutorial's layers, and the city's scroll and zoom and the kingdom map's pan and zoom are held;
// the cameras' masks go back as they were found.
class TutorialManagerGame : public TutorialManager {
  public:
    std::vector<Weak<WidgetCameraInput>> eventCameras;
    std::vector<int> defaultEventLayers;
    std::vector<int> defaultCullingMasks;
    // The engine cameras' culling masks as the tutorial found them (none: no such camera then).
    std::optional<int> cityCameraDefaultCullingMask;
    std::optional<int> kingdomCameraDefaultCullingMask;
    Weak<SceneObject> TutorialCameraRef;
    // The city's scroll view and its camera (with the pinch zoom), by scene path.
    std::string cityScrollViewRef;
    std::string cityCameraRef;
    // The camera that draws the menus, by scene path (none: the scene has no such camera).
    std::string menuCameraRef;

    static TutorialManagerGame* Game();
    // Any of the onboardings is completed: the general one, the training one or the research one.
    static bool IsOnboardCompleted();
    void Init(PlayerSide playerSide) override;
    void ResetCameraLayers() override;
    // The city scrolls, and zooms by pinching, only once the active tutorial is completed.
    void TutorialBlockScrollViews();
    void TutorialBlockPinchZoom();
    // The opacity of the HUD's overlay and notification holders (hidden while the tutorial runs).
    static void SetHudHoldersAlpha(float alpha);
    ScrollRect* CityScrollView();
    UIPinchToZoom* CityCameraPinchZoom();
    Camera* CityCamera();
    Camera* MenuCamera();
    // A world position seen by the menu camera, in overlay canvas units from the screen's middle;
    // without a menu camera the position is taken as the overlay's own (no operation of the engine
    // uses it).
    Vector2 WidgetToCanvasUIPosition(Vector3 position);
    // The main tutorial's entry, left for a binding in the scene: no operation of the game calls it
    // (main_tutorial_scene.hpp).
    void PlayMainTutorial();

  private:
    bool ActiveTutorialCompleted() const;
    bool saved_ = false;
    Weak<ScrollRect> cityScrollView_;
    Weak<UIPinchToZoom> cityPinchZoom_;
    Weak<Camera> cityCamera_;
    Weak<Camera> menuCamera_;
};

// The intro scene's manager: no cameras to switch; its tutorial (the intro's) names the step that
// plays and its id, and reports blocked taps.
class TutorialManagerIntro : public TutorialManager {
  public:
    void ResetCameraLayers() override {}
};

// Builds the overlay canvas under `parent` (or at the scene root) and wires it to `manager`:
// "Tutorial Canvas" with "Overlay", "Mask", "Highlight", "Blocker", "Interactables", "Advisor",
// "Hand" and "Chat Bubble" (Title, Subtitle, Info, Continue). The canvas starts hidden.
SceneObject* BuildTutorialOverlay(TutorialManager& manager, SceneObject* parent = nullptr);

}  // namespace tutorial
}  // namespace bluegray
