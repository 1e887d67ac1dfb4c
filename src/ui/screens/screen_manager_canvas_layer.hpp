// The canvas layer as the widget-layer managers and the input layering see it: the screen manager's
// current screen and requests, its dark overlay, and the registry's blocking canvas. The screen
// manager installs it when it starts and removes it when it goes. Main thread only.
#pragma once

#include <string>

#include "platform/scene/engine_object.hpp"
#include "ui/core/canvas_layer_port.hpp"

namespace bluegray {

class ScreenManager;

class ScreenManagerCanvasLayer final : public CanvasLayerPort {
  public:
    explicit ScreenManagerCanvasLayer(ScreenManager& manager);

    CanvasScreenInfo CurrentScreen() const override;
    void Hide() override;
    void HideAll() override;
    void Show(const std::string& name) override;
    void HideAllAndShow(const std::string& name) override;
    bool IsRateAppModalShowing() const override;
    bool IsScreenOpen(const std::string& name) const override;
    void ShowOverlay() override;
    void HideOverlay() override;
    void ClearOverlay() override;
    void ApplyBlockingCanvas(const BlockingCanvasLayout& layout) override;

  private:
    Weak<ScreenManager> manager_;
};

}  // namespace bluegray
