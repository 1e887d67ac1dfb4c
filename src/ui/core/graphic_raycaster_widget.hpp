// The canvas layer's hit tester that also refuses canvas elements hidden behind visible widget
// panels: in the widget modes it first asks the widget camera which panels lie under the pointer,
// and drops every canvas graphic whose canvas sorts below one of them. Main thread only.
//
// Points of attention:
// - Headless, canvases are screen-overlay canvases: the pointer is in screen pixels, there is no
//   event camera and every distance is 0. The engine has no physics, so the 2D and 3D blocking
//   modes find no blockers.
// - A panel with an opacity of 0.001 or less does not block: faded-out windows let taps through.
// - The canvas layer hands the canvas's registered graphics in; the hits come back topmost first.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/widgetkit/widget_geometry.hpp"

#include <vector>

namespace bluegray {

class SceneObject;
class WidgetCameraInput;
class WidgetPanel;

// One graphic registered to the canvas, as the hit test reads it.
struct CanvasGraphic {
    SceneObject* object = nullptr;
    int depth = 0;  // -1: not drawn
    bool raycastTarget = true;
    WidgetBounds rect;  // in screen pixels
    int canvasSortingOrder = 0;  // of the graphic's nearest canvas
};

struct CanvasRaycastResult {
    SceneObject* object = nullptr;
    float distance = 0;
    float x = 0;
    float y = 0;
    int index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
};

class GraphicRaycasterWidget final : public Component {
  public:
    enum class BlockingObjects { None = 0, Widget = 1, TwoD = 2, ThreeD = 3, All = 4 };
    static constexpr int kNoEventMaskSet = -1;

    bool m_IgnoreReversedGraphics = true;
    int m_BlockingMask = -1;
    BlockingObjects m_BlockingObjects = BlockingObjects::None;
    // This canvas's sorting, written on the hits.
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Appends the hits of the pointer at (x, y) on a screen of the given size.
    void Raycast(float x, float y, float screenWidth, float screenHeight, const std::vector<CanvasGraphic>& graphics,
                 std::vector<CanvasRaycastResult>& resultAppendList) const;

    // The widget panels under the point that the widget camera sees, visible enough to block.
    static std::vector<const WidgetPanel*> BlockingWidgetPanels(const WidgetCameraInput& widgetCamera, float x,
                                                                float y);

    // The widget layer's camera input (from the game); none before the main scene.
    static WidgetCameraInput* widgetCamera();
};

}  // namespace bluegray
