// The interface of the main scene, built once when the scene is built (by the composition root):
// the event system with the input module, the widget layer (its camera, the window holders, the two
// input blockers, the window and modal managers), the HUD container, the screen manager with the
// screens placed in the main scene (the general popups and the text-input modal), the interface
// registry with the blocking canvas, the toasts and the message strips, the input layering and the
// full-screen loading overlay. The component on the root object holds the registry's holders and,
// while it lives, answers the general popup for code below the screens (PopupPort).
// Main thread only.
//
// Points of attention:
// - Layers are drawn bottom up: the widget layer, the HUD (canvas sorting 0), the screens (20), the
//   blocking canvas (30), the tooltips (40), the toasts (90) and the loading overlay (100), which
//   therefore stops every touch while it is up. The native popups lie above all of them
//   (ui/widgets/ui_native_popup.hpp).
// - The widget blockers are invisible (opacity 0): they stop widget-layer touches without hiding
//   canvas elements from the widget-aware hit tester.
// - Every screen builder registered when Build runs whose name is one the main scene places (the
//   general popups and the text-input modal) is placed under the screen manager before it starts;
//   other names are loaded on demand.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "platform/widgets/geometry.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/popup_port.hpp"

namespace bluegray {

class EventLayerHandler;
class EventSystem;
class MainUIView;
class ScreenManager;
class UIModal;
class UINotification;
class WidgetCameraInput;

class MainInterface final : public Component, public PopupPort {
  public:
    static constexpr const char* kObjectName = "Interface";
    static constexpr int kHudSorting = 0;
    static constexpr int kScreensSorting = 20;
    static constexpr int kBlockingSorting = 30;
    static constexpr int kTooltipsSorting = 40;
    static constexpr int kToastsSorting = 90;
    static constexpr int kLoadingSorting = 100;

    // Registers the builders of the screens the interface itself owns (the general popups and the
    // text-input modal); Build does it too.
    static void RegisterScreenBuilders();
    // Builds the interface under a new root object "Interface" in the scene being built (or the
    // active one), on a screen of Screen::width() x Screen::height() pixels.
    static MainInterface* Build();
    // The live interface, or none.
    static MainInterface* Current();

    // The registry's holders (UIManager::uiComponents points here) and the widget window holders.
    UIComponents uiComponents;
    UIWindows uiWindows;

    Weak<EventSystem> eventSystem;
    Weak<WidgetCameraInput> widgetCamera;
    Weak<ScreenManager> screenManager;
    Weak<MainUIView> hud;
    Weak<UIManager> registry;
    Weak<UINotification> notifications;
    Weak<EventLayerHandler> layering;
    Weak<UIModal> modals;
    Weak<SceneObject> loadingScreen;

    // PopupPort: the general popup with the caller's actions (OK, and cancel when given).
    void ShowGeneralPopup(std::function<void()> ok, std::function<void()> cancel, const std::string& header,
                          const std::string& content, bool showFromSelf) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline Weak<MainInterface> current_;
};

}  // namespace bluegray
