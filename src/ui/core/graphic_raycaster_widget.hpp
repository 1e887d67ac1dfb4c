// The canvas layer's hit tester that also refuses canvas elements hidden behind visible widget
// panels: in the widget modes it asks the widget camera which panels lie under the pointer and
// drops every canvas hit whose canvas sorts below one of them. Main thread only.
//
// Points of attention:
// - Headless, canvases are screen-overlay canvases in the same pixels as the widget layer, and the
//   engine has no physics: the 2D and 3D blocking modes find no blockers.
// - A panel with an opacity of 0.001 or less does not block: faded-out windows let taps through.
#pragma once

#include "platform/widgets/event_system.hpp"

#include <vector>

namespace bluegray {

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

    // The widget panels under the point that the widget camera sees, visible enough to block.
    static std::vector<const WidgetPanel*> BlockingWidgetPanels(const WidgetCameraInput& widgetCamera,
                                                                Vector2 screenPoint);
    // The widget layer's camera input (from the game); none before the main scene.
    static WidgetCameraInput* widgetCamera();
};

}  // namespace bluegray
