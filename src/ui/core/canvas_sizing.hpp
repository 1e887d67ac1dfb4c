// Fitting the two interface layers to phones of many shapes: the 9:16 band that the cameras are
// letterboxed to on screens taller than 16:9, canvases that follow the screen's safe area (the part
// no notch or system bar covers), widget anchors shifted by the safe area once, and a canvas-sized
// rectangle inside the widget layer measured in widget units. None of these is called from game
// code: each acts when it is created, enabled, started or every frame. Main thread only.
//
// Points of attention:
// - The letterbox is decided once, when WidgetFillPanels is created; later changes of the screen
//   size do not move the band.
// - The safe-area canvases follow the safe area every frame; the widget anchors are shifted once.
// - Widget anchors move by the insets the safe area leaves: the top inset (screen height minus the
//   area's upper edge) for edges tied to the top, the bottom inset (the area's lower edge) for edges
//   tied to the bottom, so a screen without insets changes nothing.
#pragma once

#include "foundation/engine/singleton.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "platform/widgets/ui_event.hpp"

namespace bluegray {

class Camera;
class RectTransform;
class SceneObject;
class Widget;
class WidgetAnchor;

// ---- the maths, for any screen ----

// 16:9 as the interface compares it.
inline constexpr float kPortraitAspect = 1.7777778f;

struct LetterboxDecision {
    bool resize = false;
    Rect zone{};  // pixels: a full-width band of 9:16 centred vertically
};
LetterboxDecision DecideLetterbox(int width, int height);
// The camera viewport (fractions of the screen) that shows `zone`.
Rect LetterboxViewport(Rect zone, int width, int height);

struct AnchorFractions {
    Vector2 min;
    Vector2 max;
    friend bool operator==(const AnchorFractions&, const AnchorFractions&) = default;
};
// The anchors that make a rectangle cover `area` of a `width` x `height` screen.
AnchorFractions SafeAreaAnchors(Rect area, int width, int height);

// ---- the components ----

class WidgetFillPanels : public Singleton<WidgetFillPanels> {
  public:
    bool SimulateIPhoneX = false;
    bool ResizeOnAndroid = false;
    Rect AndroidSafeZone{};
    float AndroidCameraHeight = 0;

  protected:
    // Decides the letterbox; it takes the place of the singleton's own creation hook.
    void Awake() override;
};

// Letterboxes the widget camera (and, in the main scene, the canvas-layer cameras) to the band
// decided by WidgetFillPanels, once, when it starts.
class WidgetResizeCanvas : public Component {
  public:
    Weak<Camera> mCamera;
    UiEvent<> OnCameraRectChanged;

    // The interface registry's canvas-layer and tutorial cameras; none without them.
    Camera* canvasUiCamera() const;
    Camera* tutorialUiCamera() const;

  protected:
    void Start() override;
};

class SetCanvasBounds : public Component {
  public:
    Weak<RectTransform> _rectTransform;

    void ApplySafeArea(Rect area);
    Rect LastSafeArea() const { return _lastSafeArea; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    Rect _lastSafeArea{};
};

class CanvasPropertyOverrider : public Component {
  public:
    bool isSafeCanvas = true;
    int additionalSortingOrder = 0;

    void UpdateCanvasProperty(int rootSortingOrder);
};

class SetWidgetBounds : public Component {
  public:
    bool m_IsIgnoreTop = false;
    bool m_IsIgnoreBottom = false;

    void SetAnchorOffset(WidgetAnchor& anchor) const;
    void SetAnchorAbsolute(Widget& rect) const;

  protected:
    void Awake() override;
};

class CanvasUIResizeCanvas : public Component {
  public:
    Weak<SceneObject> widgetRoot;
    Weak<RectTransform> dummyCanvas;
    Weak<RectTransform> canvasRect;
    float scaleCanvas = 0;
    float scaleWidget = 0;
    Vector2 size{1, 1};
    Vector2 newSize{1, 1};

    void UpdateCanvasCanvas();

  protected:
    void OnEnable() override;

  private:
    static Routine IUpdateCanvasCanvas(Weak<CanvasUIResizeCanvas> self);
};

}  // namespace bluegray
