/*
 * Both buttons look up their canvas button and build the default action in Awake, then add that
 * action as a listener in Start. SetAction depends on the button found in Awake and returns
 * without effect when there is none. A click and the back key end in the same onClick listeners.
 */
#include "ui/widget_layer/ui_close_window_button.hpp"

#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/key_input.hpp"
#include "platform/widgets/controls.hpp"
#include "ui/core/canvas_layer_port.hpp"
#include "ui/ports/game_controller_port.hpp"

namespace bluegray {
namespace {

void HideCurrentScreen() {
    Ports::Get<CanvasLayerPort>().Hide();
    Ports::Get<GameControllerPort>().CheckSwitchButtonState();
}

}  // namespace

void UIBackButton::Awake() {
    _button = GetComponent<Button>();
    if (_button == nullptr) log::Warn("back button '{}' has no canvas button", Object().Path());
    // Captures the component, so _shouldHideOverlay is read at the click, not here.
    _defaultAction = [this] { OnDefaultAction(); };
}

void UIBackButton::Start() {
    // CanAddDefaultAction is read only here; changing it after Start has no effect.
    if (CanAddDefaultAction && _button != nullptr) _button->onClick.AddListener(_defaultAction);
}

void UIBackButton::SetAction(std::function<void()> action) {
    if (_button == nullptr) return;
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener(std::move(action));
}

void UIBackButton::OnDefaultAction() {
    CanvasLayerPort& canvas = Ports::Get<CanvasLayerPort>();
    canvas.Hide();
    if (_shouldHideOverlay) canvas.ClearOverlay();
    Ports::Get<GameControllerPort>().CheckSwitchButtonState();
}

void UICloseWindowButton::Awake() {
    _button = GetComponent<Button>();
    if (_button == nullptr) log::Warn("close button '{}' has no canvas button", Object().Path());
    _defaultAction = HideCurrentScreen;
}

void UICloseWindowButton::Start() {
    if (_button != nullptr) _button->onClick.AddListener(_defaultAction);
}

void UICloseWindowButton::SetAction(std::function<void()> action) {
    if (_button == nullptr) return;
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener(std::move(action));
}

void UICloseWindowButton::LateUpdate() {
    if (_button == nullptr || !KeyInput::GetKeyDown(Key::Escape) || KeyInput::IsUsed(Key::Escape)) return;
    // Claimed before the listeners run, so whatever they trigger already sees the press as used.
    // Invoke runs the same listeners as a click, a replaced action included.
    KeyInput::Use(Key::Escape);
    _button->onClick.Invoke();
}

}  // namespace bluegray
