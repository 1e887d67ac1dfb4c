/*
 * Turns a click on either kind of button into a Request and lets one routine, Handle, carry it
 * out. Both HandleWindowsOnEndOfFrame methods only fill that Request. They differ in canvasTwin:
 * when true it rules out the screen-name paths, so the canvas button acts on widget windows alone.
 */
#include "ui/widget_layer/ui_window_button.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/core/event_layer_handler.hpp"
#include "ui/widget_layer/ui_window.hpp"

#include <exception>
#include "foundation/engine/ports.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {
namespace {

using Action = UIWindowButton::Action;

// Filled at the click, so Handle never reads the button again. The window is held weakly and may
// be gone once the wait is over.
struct Request {
    Weak<SceneObject> window;
    Action action;
    bool hideLauncher;
    bool eraseHistory;
    bool executeOnEndOfFrame;
    std::string screenName;
    bool canvasTwin;
};

Routine Handle(Request r) {
    if (r.executeOnEndOfFrame) co_await EndOfFrame{};
    // Resolved after the wait: a window destroyed meanwhile reads as none, and the switch below
    // takes its no-window branches.
    SceneObject* window = r.window.Get();
    const bool hasScreen = !r.canvasTwin && IsScreenNameSet(r.screenName);
    CanvasLayerPort& canvas = Ports::Get<CanvasLayerPort>();
    switch (r.action) {
        case Action::Show:
            if (window != nullptr) {
                if (r.eraseHistory) UIWindow::Close();
                UIWindow::Show(window, r.hideLauncher);
            } else if (hasScreen) {
                canvas.Show(r.screenName);
            }
            break;
        case Action::Hide:
            // A canvas twin closes the widget windows even with no window set; for a widget
            // button, no window means hiding the canvas screens instead.
            if (window != nullptr || r.canvasTwin) {
                UIWindow::Close();
            } else {
                canvas.HideAll();
            }
            break;
        case Action::GoBack:
            UIWindow::GoBack();
            break;
        case Action::ShowClean:
            // ShowClean can receive null here, when a canvas twin has no window.
            if (window != nullptr || r.canvasTwin) {
                UIWindow::ShowClean(window, r.hideLauncher, true);
            } else if (hasScreen) {
                canvas.HideAllAndShow(r.screenName);
                // The widget history unwinds to the main view while the new canvas screen stays.
                co_await EndOfFrame{};
                UIWindow::ShowClean(nullptr, false, false);
            }
            break;
    }
}

}  // namespace

bool IsScreenNameSet(const std::string& screenName) {
    return !screenName.empty() && screenName != "<None>";
}

Routine UIWindowButton::HandleWindowsOnEndOfFrame() {
    WidgetPanel* panel = window.Get();
    return Handle({panel != nullptr ? &panel->Object() : nullptr, action, hideLauncher, eraseHistory,
                   executeOnEndOfFrame, screenName, false});
}

void UIWindowButton::OnClick() {
    // Covers finding the host and starting the routine; once the loop resumes the routine after a
    // wait, it runs outside this try.
    try {
        Component* host = Ports::Get<GameControllerPort>().RoutineHost();
        if (host == nullptr) {
            log::Warn("window button '{}' ignored: no game manager to run it", Object().Path());
            return;
        }
        host->StartRoutine(HandleWindowsOnEndOfFrame());
    } catch (const std::exception& e) {
        log::Warn("window button '{}' could not start: {}", Object().Path(), e.what());
    }
}

void CanvasUIWindowButton::Start() {
    const WidgetPanel* panel = Object().GetComponentInParent<WidgetPanel>();
    // Registers only when the parent search finds a panel and that panel lacks the
    // NotAnActiveWindow marker.
    if (panel != nullptr && panel->GetComponent<NotAnActiveWindow>() == nullptr) UIWindow::Add(&Object());
}

Routine CanvasUIWindowButton::HandleWindowsOnEndOfFrame() {
    return Handle({window, action, hideLauncher, eraseHistory, executeOnEndOfFrame, {}, true});
}

void CanvasUIWindowButton::OnClick() {
    StartRoutine(HandleWindowsOnEndOfFrame());
}

}  // namespace bluegray
