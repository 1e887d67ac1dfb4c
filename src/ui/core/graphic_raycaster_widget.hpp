// The canvas layer's hit tester that also refuses canvas elements hidden behind visible widget
// panels or behind 2D and 3D objects of the scene: in the widget modes it asks the widget camera
// which panels lie under the pointer and drops every canvas hit whose canvas sorts below one of
// them; in the 2D and 3D modes a collider that the event camera's ray meets before the canvas
// plane blocks the canvas hits behind it. Main thread only.
//
// Points of attention:
// - A screen-overlay canvas (the headless default) is never blocked by 2D or 3D colliders: it is
//   drawn over everything. A camera canvas lies `planeDistance` in front of its camera (kept within
//   the camera's clip range); a world-space canvas lies at its graphics' depth.
// - The event camera is the canvas's camera, else the main camera; none for an overlay canvas. A
//   pointer outside the camera's view hits nothing.
// - A panel with an opacity of 0.001 or less does not block: faded-out windows let taps through.
#pragma once

#include "platform/widgets/event_system.hpp"

#include <vector>

namespace bluegray {

class Camera;
class Canvas;
class WidgetCameraInput;
class WidgetPanel;

class GraphicRaycasterWidget final : public GraphicRaycaster {
  public:
    enum class BlockingObjects { None = 0, Widget = 1, TwoD = 2, ThreeD = 3, All = 4 };
    static constexpr int kNoEventMaskSet = -1;

    bool m_IgnoreReversedGraphics = true;
    int m_BlockingMask = -1;
    BlockingObjects m_BlockingObjects = BlockingObjects::None;

    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& hits) const override;

    Canvas* canvas() const;
    // None for a screen-overlay canvas; else the canvas's camera or, without one, the main camera.
    Camera* eventCamera() const;
    // How far along the event camera's ray the first 2D or 3D blocker lies (the largest float when
    // none blocks or the mode has none).
    float BlockingDistance(Vector2 screenPoint) const;

    // The widget panels under the point that the widget camera sees, visible enough to block.
    static std::vector<const WidgetPanel*> BlockingWidgetPanels(const WidgetCameraInput& widgetCamera,
                                                                Vector2 screenPoint);
    // The widget layer's camera input (from the game); none before the main scene.
    static WidgetCameraInput* widgetCamera();
};

}  // namespace bluegray
