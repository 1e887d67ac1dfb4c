#include "ui/core/event_layer_handler.hpp"

#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "ui/core/game_port.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray {

void EventLayerHandler::Awake() {
    Singleton::Awake();
    if (IsDestroyed()) return;  // a duplicate
    StartRoutine(WaitForGameLoaded());
}

Routine EventLayerHandler::WaitForGameLoaded() {
    co_await WaitUntil{[] { return GamePort::Current().IsGameLoaded(); }};
    GamePort& game = GamePort::Current();
    if (const WidgetCameraInput* kingdom = game.KingdomCamera()) _kingdomCamera = kingdom->eventReceiverMask;
    if (const WidgetCameraInput* widget = game.WidgetCamera()) _widgetCamera = widget->eventReceiverMask;
    widgetWindowOpened = false;
    widgetModalOpened = false;
}

void EventLayerHandler::ActivateFullScreenBlocker(bool active) {
    if (SceneObject* blocker = widgetFullWindowBlocker.Get()) blocker->SetActive(active);
}

void EventLayerHandler::handleBlocker(bool shouldBlock, bool blockFullscreen) {
    SceneObject* full = widgetFullWindowBlocker.Get();
    SceneObject* showChat = widgetWindowBlockerShowChat.Get();
    if (full != nullptr) full->SetActive(false);
    if (showChat != nullptr) showChat->SetActive(false);
    if (!shouldBlock) return;
    SceneObject* blocker = blockFullscreen ? full : showChat;
    if (blocker != nullptr) blocker->SetActive(true);
}

void EventLayerHandler::OnOpenCanvasUi() {
    CanvasLayerPort& canvas = CanvasLayerPort::Current();
    canvas.HideOverlay();
    const CanvasScreenInfo screen = canvas.CurrentScreen();
    const bool showChat = screen.exists && screen.showChat;
    const bool showGoldButton = screen.exists && screen.showGoldButton;
    const bool overlayPriority = screen.priority == CanvasScreenPriority::Popup ||
                                 screen.priority == CanvasScreenPriority::High ||
                                 screen.priority == CanvasScreenPriority::Alert;
    if (screen.exists && !showChat && overlayPriority) canvas.ShowOverlay();
    SetGoldButtonVisible(showGoldButton);
    handleBlocker(true, !showChat);
}

void EventLayerHandler::OnCloseCanvasUi() {
    GamePort& game = GamePort::Current();
    if (!game.IsApplicationPlaying()) return;
    CanvasLayerPort::Current().HideOverlay();
    handleBlocker(false, false);
    SetGoldButtonVisible(true);
    if (game.IsKingdomCameraActive()) game.EnableKingdomPanZoom();
}

void EventLayerHandler::OnOpenWidgetModal() {
    widgetModalOpened = true;
    SetBlockingCanvas({.active = true, .bottomOffset = 0});
}

void EventLayerHandler::OnCloseWidgetModal() {
    widgetModalOpened = false;
    BlockingCanvasLayout layout = blockingCanvas_;
    layout.active = widgetWindowOpened;
    SetBlockingCanvas(layout);
}

void EventLayerHandler::OnOpenOverCanvasUi() {
    widgetWindowOpened = true;
    CanvasLayerPort& canvas = CanvasLayerPort::Current();
    const SceneObject* window = UIWindow::current();
    const auto* marker = window != nullptr ? window->GetComponent<UIOverCanvasUIHelper>() : nullptr;
    const bool chatStaysUsable = marker != nullptr && marker->IsChatVisible;
    BlockingCanvasLayout layout = blockingCanvas_;
    layout.active = true;
    if (chatStaysUsable) {
        layout.bottomOffset = canvas.ChatPreviewHeight();
    } else {
        layout.bottomOffset = 0;
        if (canvas.IsChatPreviewActive()) canvas.SetChatPreviewRaycaster(false);
    }
    SetBlockingCanvas(layout);
    HandleCanvasUIButtons(false);
}

void EventLayerHandler::OnCloseOverCanvasUi() {
    widgetWindowOpened = false;
    BlockingCanvasLayout layout = blockingCanvas_;
    layout.active = widgetModalOpened;
    SetBlockingCanvas(layout);
    CanvasLayerPort::Current().SetChatPreviewRaycaster(true);
    HandleCanvasUIButtons(true);
}

void EventLayerHandler::HandleCanvasUIButtons(bool visible) {
    if (!visible) return;
    GamePort& game = GamePort::Current();
    game.UpdateChapterBookWidgetVisibility(game.IsCityViewActive() && !game.IsGameTutorialActive());
}

void EventLayerHandler::SetBlockingCanvas(BlockingCanvasLayout layout) {
    blockingCanvas_ = layout;
    CanvasLayerPort::Current().ApplyBlockingCanvas(layout);
}

void EventLayerHandler::SetGoldButtonVisible(bool visible) {
    if (MainUIView* hud = MainUIView::Find()) hud->Widgets().SetMainGoldButtonVisible(visible);
}

}  // namespace bluegray
