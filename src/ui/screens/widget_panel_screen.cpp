#include "ui/screens/widget_panel_screen.hpp"

#include <algorithm>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/screen.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/core/main_interface.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

SceneObject* WidgetPlace(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

}  // namespace

// ---- RaisedWidgetPanels

void RaisedWidgetPanels::Raise() {
    for (WidgetPanel* panel : Object().GetComponentsInChildren<WidgetPanel>(true)) {
        if (panel->depth < kDepth) panel->depth += kDepth;
        panel->sortingOrder = std::max(panel->sortingOrder, kSortingOrder);
    }
}

void RaisedWidgetPanels::LateUpdate() {
    // A panel added since (a reward row, say) is raised before it is drawn or touched.
    Raise();
}

// ---- UIWidgetPanelScreen

void UIWidgetPanelScreen::MakeWindow() {
    MainInterface* ui = MainInterface::Current();
    SceneObject* holder = ui != nullptr ? ui->uiWindows.overCanvasWindowHolder.Get() : nullptr;
    if (holder == nullptr) return;
    SceneObject* window = SceneObject::Create(WindowName(), holder);
    window->SetActive(false);
    window->AddComponent<WidgetPanel>();
    // The backdrop takes the touches on the window that no control of it takes.
    SceneObject* backdrop = WidgetPlace("Backdrop", window, {});
    auto* plate = backdrop->AddComponent<WidgetSprite>();
    plate->spriteName = "popup_background";
    plate->color = Color{0.12f, 0.12f, 0.14f, 1};
    plate->SetDimensions(kWindowWidth, kWindowHeight);
    backdrop->AddComponent<WidgetCollider>()->ResizeToWidget();

    SceneObject* close = WidgetPlace("Close", window, {kWindowWidth / 2.f - 70, kWindowHeight / 2.f - 70, 0});
    close->AddComponent<WidgetSprite>()->SetDimensions(100, 100);
    auto* cross = WidgetPlace("Label", close, {})->AddComponent<WidgetLabel>();
    cross->SetDimensions(80, 60);
    cross->color = Color{0, 0, 0, 1};
    cross->text = "X";
    close->AddComponent<WidgetCollider>()->ResizeToWidget();
    auto* closeButton = close->AddComponent<WidgetButton>();
    const Weak<UIWidgetPanelScreen> self(this);
    closeButton->onClick.push_back([self] {
        if (ScreenManager* screens = ScreenManager::Find(); screens != nullptr && self)
            screens->Hide(self.Get());
    });
    close_ = Weak<WidgetButton>(closeButton);

    BuildPanel(*window);
    window->AddComponent<RaisedWidgetPanels>()->Raise();
    window_ = Weak<SceneObject>(window);
}

void UIWidgetPanelScreen::OnEnable() {
    if (!window_) MakeWindow();
    SceneObject* window = window_.Get();
    if (window == nullptr) return;
    WidgetTransform::Of(*window).localPosition = {static_cast<float>(Screen::width()) / 2,
                                                  static_cast<float>(Screen::height()) / 2, 0};
    ShowWindow(true);
}

void UIWidgetPanelScreen::ShowWindow(bool shown) {
    SceneObject* window = window_.Get();
    if (window == nullptr || window->ActiveSelf() == shown) return;
    window->SetActive(shown);
    // While the window shows, the canvas layer's blocker keeps every canvas control (the HUD's
    // own canvases too) from the touches, as for any widget window over the canvas layer.
    if (EventLayerHandler* layering = EventLayerHandler::Instance()) {
        if (shown)
            layering->OnOpenOverCanvasUi();
        else
            layering->OnCloseOverCanvasUi();
    }
}

void UIWidgetPanelScreen::Update() {
    // Another screen shown over this one (a popup that keeps it below) is not covered by the
    // window: the window waits until this screen is current again.
    const ScreenManager* screens = screenManager.Get();
    if (!window_ || screens == nullptr) return;
    const BaseScreen* current = screens->Current.Get();
    ShowWindow(current == nullptr || current == this);
}

void UIWidgetPanelScreen::OnDisable() {
    ShowWindow(false);
}

void UIWidgetPanelScreen::OnDestroy() {
    if (SceneObject* window = window_.Get()) Destroy(window);
}

}  // namespace bluegray
