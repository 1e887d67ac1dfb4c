// The back and close buttons of canvas screens. Each builds a default action when created (hide the
// current canvas screen, then refresh the HUD's switch button) that a screen may replace with its
// own. The close button also answers the back key. Main thread only.
//
// Points of attention:
// - Listeners set by code replace one another; those wired in the scene stay (the button's own rule).
// - The close button answers a press of the back key once, in the frame the key goes down, beside
//   the window manager's back key (which does not claim the press); of several close buttons only
//   the first acts. Holding the key therefore closes one thing, not one per frame.
#pragma once

#include "platform/scene/component.hpp"

#include <functional>

namespace bluegray {

class Button;

class UIBackButton final : public Component {
  public:
    bool _shouldHideOverlay = false;
    bool CanAddDefaultAction = true;

    // Removes every listener added by code and adds `action`.
    void SetAction(std::function<void()> action);
    void SetDefaultAction() { SetAction(_defaultAction); }
    void OnDefaultAction();

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::function<void()> _defaultAction;
    Button* _button = nullptr;
};

class UICloseWindowButton final : public Component {
  public:
    void SetAction(std::function<void()> action);
    void SetDefaultAction() { SetAction(_defaultAction); }

  protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

  private:
    std::function<void()> _defaultAction;
    Button* _button = nullptr;
};

}  // namespace bluegray
