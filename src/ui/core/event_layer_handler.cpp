/*
 * Reacts to screens, windows and modals opening and closing by switching blockers and shared
 * interface elements. Canvas events drive the two widget blocker objects through handleBlocker,
 * while window and modal events drive one blocking canvas through SetBlockingCanvas. The window
 * and modal flags are what let one close without unblocking input for the other. Calls to
 * neighbouring systems go mostly through ports fetched at the time of use.
 */
#include "ui/core/event_layer_handler.hpp"

#include "foundation/engine/ports.hpp"
#include "model/ports/tutorial_port.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/application_port.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/ports/map_port.hpp"
#include "ui/ports/quests_port.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray {

void EventLayerHandler::Awake() {
    // The base hook must run first, because the check below relies on it to have marked a
    // duplicate as destroyed; only the surviving instance starts the routine.
    Singleton::Awake();
    if (IsDestroyed()) return;  // a duplicate
    StartRoutine(WaitForGameLoaded());
}

// The cameras are looked up once, after loading. One that is absent at that moment leaves its mask
// at 0.
Routine EventLayerHandler::WaitForGameLoaded() {
    co_await WaitUntil{[] { return Game::Instance().GameLoaded; }};
    if (const WidgetCameraInput* kingdom = Ports::Get<MapPort>().KingdomCamera())
        _kingdomCamera = kingdom->eventReceiverMask;
    UIManager* ui = UIManager::Instance();
    if (const WidgetCameraInput* widget = ui != nullptr ? ui->WidgetCamera.Get() : nullptr) {
        _widgetCamera = widget->eventReceiverMask;
    }
    widgetWindowOpened = false;
    widgetModalOpened = false;
}

void EventLayerHandler::ActivateFullScreenBlocker(bool active) {
    if (SceneObject* blocker = widgetFullWindowBlocker.Get()) blocker->SetActive(active);
}

void EventLayerHandler::handleBlocker(bool shouldBlock, bool blockFullscreen) {
    SceneObject* full = widgetFullWindowBlocker.Get();
    SceneObject* showChat = widgetWindowBlockerShowChat.Get();
    // Both blockers go off before one is chosen, so at most one is on afterwards, whichever was
    // active before.
    if (full != nullptr) full->SetActive(false);
    if (showChat != nullptr) showChat->SetActive(false);
    if (!shouldBlock) return;
    SceneObject* blocker = blockFullscreen ? full : showChat;
    if (blocker != nullptr) blocker->SetActive(true);
}

void EventLayerHandler::OnOpenCanvasUi() {
    CanvasLayerPort& canvas = Ports::Get<CanvasLayerPort>();
    canvas.HideOverlay();
    const CanvasScreenInfo screen = canvas.CurrentScreen();
    const bool showChat = screen.exists && screen.showChat;
    const bool showGoldButton = screen.exists && screen.showGoldButton;
    const bool overlayPriority = screen.priority == CanvasScreenPriority::Popup ||
                                 screen.priority == CanvasScreenPriority::High ||
                                 screen.priority == CanvasScreenPriority::Alert;
    // The overlay was hidden above, so it returns only for a screen that earns it. A Popup screen
    // without chat gets the overlay and the full blocker; the same screen with showChat gets no
    // overlay and the chat blocker.
    if (screen.exists && !showChat && overlayPriority) canvas.ShowOverlay();
    SetGoldButtonVisible(showGoldButton);
    handleBlocker(true, !showChat);
}

// Does nothing once the application has stopped playing. Pan and zoom come back only if the
// kingdom camera is the active one, so the city view is left alone.
void EventLayerHandler::OnCloseCanvasUi() {
    if (!Ports::Get<ApplicationPort>().IsPlaying()) return;
    Ports::Get<CanvasLayerPort>().HideOverlay();
    handleBlocker(false, false);
    SetGoldButtonVisible(true);
    MapPort& map = Ports::Get<MapPort>();
    if (map.IsKingdomCameraActive()) map.EnableKingdomPanZoom();
}

void EventLayerHandler::OnOpenWidgetModal() {
    widgetModalOpened = true;
    SetBlockingCanvas({.active = true, .bottomOffset = 0});
}

void EventLayerHandler::OnCloseWidgetModal() {
    widgetModalOpened = false;
    // Starts from the last layout so that the bottom offset survives, and stays active if a window
    // is still open.
    BlockingCanvasLayout layout = blockingCanvas_;
    layout.active = widgetWindowOpened;
    SetBlockingCanvas(layout);
}

void EventLayerHandler::OnOpenOverCanvasUi() {
    widgetWindowOpened = true;
    CanvasLayerPort& canvas = Ports::Get<CanvasLayerPort>();
    // The marker is read from the current window, so that window must already be registered when
    // this runs. A missing window or marker counts as chat not usable.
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
    // Switched on without checking whether opening had switched it off, which covers both branches
    // there.
    Ports::Get<CanvasLayerPort>().SetChatPreviewRaycaster(true);
    HandleCanvasUIButtons(true);
}

void EventLayerHandler::HandleCanvasUIButtons(bool visible) {
    // Hiding is a no-op: only closing a window recomputes the chapter book, which shows in the
    // city view with no tutorial running.
    if (!visible) return;
    const bool show =
        Ports::Get<GameControllerPort>().IsCityViewActive() && !Ports::Get<TutorialPort>().IsTutorialActive();
    Ports::Get<QuestsPort>().UpdateChapterBookWidgetVisibility(show, false);
}

void EventLayerHandler::SetBlockingCanvas(BlockingCanvasLayout layout) {
    // Changes to the blocking canvas go through here so that the stored copy, which the close
    // handlers build on, matches what was last sent to the port.
    blockingCanvas_ = layout;
    Ports::Get<CanvasLayerPort>().ApplyBlockingCanvas(layout);
}

void EventLayerHandler::SetGoldButtonVisible(bool visible) {
    if (MainUIView* hud = MainUIView::Find()) hud->Widgets().SetMainGoldButtonVisible(visible);
}

}  // namespace bluegray
