/*
 * Turns the screen size and safe area into camera viewports, canvas anchors and widget offsets.
 * The pure functions at the top do the arithmetic and the components feed them with Screen values,
 * so the same input gives the same layout. The letterbox passes through shared state:
 * WidgetFillPanels stores the decision on its singleton and WidgetResizeCanvas reads it later, so
 * the first must have woken before the second starts. The safe-area components are independent of
 * that pair and read Screen themselves. CanvasUIResizeCanvas works differently, measuring a live
 * rectangle across two frame ends.
 */
#include "ui/core/canvas_sizing.hpp"

#include "foundation/engine/ports.hpp"
#include "foundation/text/constants.hpp"
#include "platform/loop/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_anchor.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {
namespace {

// The insets the safe area leaves at the top and at the bottom of the screen, in pixels.
struct Insets {
    float top = 0;
    float bottom = 0;
};

// Safe-area y grows upwards from the bottom edge, so the bottom inset is y itself. On a screen
// 2400 high with an area at y 60 and height 2220, top is 2400 - 2280 = 120 and bottom is 60.
Insets SafeAreaInsets() {
    const Rect area = Screen::safeArea();
    return {static_cast<float>(Screen::height()) - (area.y + area.height), area.y};
}

// An offset as the widget layer takes it: whole pixels, halved with the remainder dropped.
int Halved(float offset) {
    // The cast drops the fraction before the integer division, and both round toward zero, so
    // -125.8 becomes -125 and then -62.
    return static_cast<int>(offset) / 2;
}

}  // namespace

// A size that is not positive returns the default decision, which also keeps the division below
// away from zero. For 1080 x 2400 the ratio 2.22 exceeds the limit, so the band is about 1920 high
// and starts at (2400 - 1920) / 2 = 240. A 1080 x 1920 screen is not above the limit and keeps its
// full size.
LetterboxDecision DecideLetterbox(int width, int height) {
    LetterboxDecision decision;
    if (width <= 0 || height <= 0) return decision;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    decision.resize = h / w > kPortraitAspect;
    if (decision.resize) {
        const float bandHeight = w * kPortraitAspect;
        decision.zone = {0, (h - bandHeight) / 2, w, bandHeight};
    }
    return decision;
}

Rect LetterboxViewport(Rect zone, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The y term measures what is left on the far side of the zone, turning an offset from one
    // horizontal edge into one from the opposite edge. For the band at 240 with height 1920 on
    // 1080 x 2400 the result is {0, 0.1, 1, 0.8}.
    return {zone.x / w, (h - zone.height - zone.y) / h, zone.width / w, zone.height / h};
}

AnchorFractions SafeAreaAnchors(Rect area, int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Both corners become fractions of the screen. An area {0, 60, 1080, 2220} on 1080 x 2400
    // gives min (0, 0.025) and max (1, 0.95).
    return {{area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h}};
}

// ---- WidgetFillPanels ----

void WidgetFillPanels::Awake() {
    SimulateIPhoneX = false;
    const LetterboxDecision decision = DecideLetterbox(Screen::width(), Screen::height());
    ResizeOnAndroid = decision.resize;
    // The zone is written only when a resize is wanted, so readers must check ResizeOnAndroid
    // before using it.
    if (ResizeOnAndroid) AndroidSafeZone = decision.zone;
}

// ---- WidgetResizeCanvas ----

namespace {

Camera* CameraOf(const Weak<SceneObject>& holder) {
    const SceneObject* object = holder.Get();
    return object ? object->GetComponent<Camera>() : nullptr;
}

}  // namespace

Camera* WidgetResizeCanvas::canvasUiCamera() const {
    const UIManager* registry = UIManager::Instance();
    return registry ? CameraOf(registry->CanvasUiCamera) : nullptr;
}

Camera* WidgetResizeCanvas::tutorialUiCamera() const {
    const UIManager* registry = UIManager::Instance();
    return registry ? CameraOf(registry->TutorialCanvasUiCamera) : nullptr;
}

// Without a camera, a WidgetFillPanels instance or a wanted resize, this returns early: no
// viewport changes and the event does not fire.
void WidgetResizeCanvas::Start() {
    Camera* camera = mCamera.Get();
    if (!camera) return;
    const WidgetFillPanels* panels = WidgetFillPanels::Instance();
    if (!panels || !panels->ResizeOnAndroid) return;
    const Rect viewport = LetterboxViewport(panels->AndroidSafeZone, Screen::width(), Screen::height());
    camera->rect = viewport;
    const Scene* active = Engine::Current().Scenes().ActiveScene();
    if (Ports::Get<GameControllerPort>().Exists() && active && active->Name() == Constants::MAIN_SCENE) {
        if (Camera* canvas = canvasUiCamera()) canvas->rect = viewport;
        if (Camera* tutorial = tutorialUiCamera()) tutorial->rect = viewport;
    }
    // Raised after the last viewport is assigned, so listeners see the new rectangles on the
    // cameras set above.
    OnCameraRectChanged.Invoke();
}

// ---- SetCanvasBounds ----

void SetCanvasBounds::Awake() {
    if (!_rectTransform) _rectTransform = Weak<RectTransform>(Object().GetComponent<RectTransform>());
}

void SetCanvasBounds::Update() {
    const Rect area = Screen::safeArea();
    // Comparing with the last applied area limits the anchor writes to frames in which it changed.
    // The stored area starts as an empty rectangle, so the first non-empty one is applied.
    if (area != _lastSafeArea) ApplySafeArea(area);
}

void SetCanvasBounds::ApplySafeArea(Rect area) {
    if (RectTransform* rect = _rectTransform.Get()) {
        const AnchorFractions anchors = SafeAreaAnchors(area, Screen::width(), Screen::height());
        rect->anchorMin = anchors.min;
        rect->anchorMax = anchors.max;
    }
    _lastSafeArea = area;
}

// ---- CanvasPropertyOverrider ----

void CanvasPropertyOverrider::UpdateCanvasProperty(int rootSortingOrder) {
    // Anchors are touched only for a safe canvas, while the sorting order is set either way. It is
    // computed from the root's order rather than added to the current one, so repeated calls do
    // not accumulate.
    if (isSafeCanvas) {
        if (RectTransform* rect = Object().GetComponent<RectTransform>()) {
            const AnchorFractions anchors =
                SafeAreaAnchors(Screen::safeArea(), Screen::width(), Screen::height());
            rect->anchorMin = anchors.min;
            rect->anchorMax = anchors.max;
        }
    }
    if (Canvas* canvas = Object().GetComponent<Canvas>())
        canvas->sortingOrder = rootSortingOrder + additionalSortingOrder;
}

// ---- SetWidgetBounds ----

void SetWidgetBounds::Awake() {
    // The anchor component wins when the object has both, so a widget's own edges are changed only
    // if no WidgetAnchor is there.
    if (WidgetAnchor* anchor = Object().GetComponent<WidgetAnchor>()) {
        SetAnchorOffset(*anchor);
    } else if (Widget* rect = Object().GetComponent<Widget>()) {
        SetAnchorAbsolute(*rect);
    }
}

// Changes the existing offset in place, so each further call would shift the anchor again. Top
// sides move down by the top inset and bottom sides move up by the bottom one.
void SetWidgetBounds::SetAnchorOffset(WidgetAnchor& anchor) const {
    const Insets insets = SafeAreaInsets();
    switch (anchor.side) {
        case WidgetAnchor::Side::TopLeft:
        case WidgetAnchor::Side::Top:
        case WidgetAnchor::Side::TopRight:
            if (!m_IsIgnoreTop) anchor.pixelOffset.y -= insets.top;
            break;
        case WidgetAnchor::Side::BottomLeft:
        case WidgetAnchor::Side::BottomRight:
        case WidgetAnchor::Side::Bottom:
            if (!m_IsIgnoreBottom) anchor.pixelOffset.y += insets.bottom;
            break;
        case WidgetAnchor::Side::Left:
        case WidgetAnchor::Side::Right:
        case WidgetAnchor::Side::Center:
            break;
    }
}

void SetWidgetBounds::SetAnchorAbsolute(Widget& rect) const {
    const Insets insets = SafeAreaInsets();
    const float t = rect.topAnchor.relative;
    const float b = rect.bottomAnchor.relative;
    float top = 0;
    float bottom = 0;
    // The relative values tell which screen edge each side hangs on: both at 1 move down together,
    // both at 0 move up together, and a stretched widget shrinks from both ends. Any other pair
    // leaves both offsets at 0.
    if (t == 1 && b == 1) {
        top = -insets.top;
        bottom = -insets.top;
    } else if (t == 0 && b == 0) {
        top = insets.bottom;
        bottom = insets.bottom;
    } else if (t == 1 && b == 0) {
        top = -insets.top;
        bottom = insets.bottom;
    }
    // These assignments replace the earlier absolute values instead of adding to them. With insets
    // 120 and 60, a stretched widget gets top -60 and bottom 30 - 27 = 3; a zero bottom offset
    // stays 0 without the 27.
    if (!m_IsIgnoreTop) rect.topAnchor.absolute = Halved(top);
    if (!m_IsIgnoreBottom) rect.bottomAnchor.absolute = bottom == 0 ? 0 : Halved(bottom) - 27;
}

// ---- CanvasUIResizeCanvas ----

void CanvasUIResizeCanvas::OnEnable() {
    UpdateCanvasCanvas();
}

void CanvasUIResizeCanvas::UpdateCanvasCanvas() {
    if (!Object().ActiveInHierarchy()) return;
    StartRoutine(IUpdateCanvasCanvas(Weak<CanvasUIResizeCanvas>(this)));
}

// Static and given a weak handle because the component may be destroyed while the routine waits.
// The pointer is therefore fetched again after each wait.
Routine CanvasUIResizeCanvas::IUpdateCanvasCanvas(Weak<CanvasUIResizeCanvas> self) {
    CanvasUIResizeCanvas* me = self.Get();
    if (!me) co_return;
    // The dummy must be active before the wait, since its size and scale are read only at the end
    // of the frame.
    if (RectTransform* dummy = me->dummyCanvas.Get()) dummy->Object().SetActive(true);
    co_await EndOfFrame{};
    me = self.Get();
    if (!me) co_return;
    RectTransform* dummy = me->dummyCanvas.Get();
    SceneObject* root = me->widgetRoot.Get();
    if (dummy && root) {
        me->size = dummy->sizeDelta;
        me->scaleCanvas = dummy->localScale.x;
        me->scaleWidget = WidgetTransform::Of(*root).localScale.x;
        // Guards the division; with a zero widget scale the target keeps its size. Otherwise a
        // length of 1000 at canvas scale 0.01 and widget scale 0.005 becomes 2000 widget units.
        if (me->scaleWidget != 0) {
            me->newSize = me->size * (me->scaleCanvas / me->scaleWidget);
            if (RectTransform* target = me->canvasRect.Get()) target->sizeDelta = me->newSize;
        }
    }
    co_await EndOfFrame{};
    me = self.Get();
    if (!me) co_return;
    if (RectTransform* d = me->dummyCanvas.Get()) d->Object().SetActive(false);
}

}  // namespace bluegray
