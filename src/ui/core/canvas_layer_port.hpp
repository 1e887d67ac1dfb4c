// What the widget layer's managers and the input layering need of the canvas layer: the screen
// manager's current screen and its requests, its dark overlay, and the shared canvas elements that
// the layering switches (the full-screen blocking canvas, the chat preview's hit testing). The canvas
// layer provides it (Ports) while the screen manager lives; without it the answers are those of a
// canvas layer with no screens, and nothing is done. Main thread only.
#pragma once

#include <string>

namespace bluegray {

// Layer priorities of canvas screens; the dark overlay belongs to the top three.
enum class CanvasScreenPriority : int { Normal = 0, Popup = 100, High = 200, Alert = 300 };

// The current canvas screen as the layering reads it. A screen without per-screen window settings
// reads both flags as false.
struct CanvasScreenInfo {
    bool exists = false;
    CanvasScreenPriority priority = CanvasScreenPriority::Normal;
    bool showChat = false;
    bool showGoldButton = false;
};

// Where the full-screen blocking canvas of the canvas layer lies: stretched over the whole screen,
// its lower edge raised by `bottomOffset` pixels when the chat strip stays free.
struct BlockingCanvasLayout {
    bool active = false;
    float bottomOffset = 0;
    friend bool operator==(const BlockingCanvasLayout&, const BlockingCanvasLayout&) = default;
};

class CanvasLayerPort {
  public:
    virtual ~CanvasLayerPort() = default;

    // Screen manager requests; they take effect on the screen manager's own tick.
    virtual CanvasScreenInfo CurrentScreen() const { return {}; }
    virtual void Hide() {}
    virtual void HideAll() {}
    virtual void Show(const std::string& /*name*/) {}
    virtual void HideAllAndShow(const std::string& /*name*/) {}
    // A screen named "Rate App Modal" is registered, is the rate-app modal and is active in the
    // hierarchy; false when no screen of that name is registered.
    virtual bool IsRateAppModalShowing() const { return false; }
    // The screen manager holds a screen of that name, active and enabled.
    virtual bool IsScreenOpen(const std::string& /*name*/) const { return false; }

    // The screen manager's dark overlay: ShowOverlay activates and shows it; HideOverlay hides it and
    // deactivates its object; ClearOverlay leaves it transparent, not interactable, not blocking.
    virtual void ShowOverlay() {}
    virtual void HideOverlay() {}
    virtual void ClearOverlay() {}

    virtual void ApplyBlockingCanvas(const BlockingCanvasLayout& /*layout*/) {}
    virtual bool IsChatPreviewActive() const { return false; }
    virtual float ChatPreviewHeight() const { return 0; }
    virtual void SetChatPreviewRaycaster(bool /*enabled*/) {}
};

}  // namespace bluegray
