// The trail screen's bottom menu: the map button opens and closes the trail map, the fort
// button goes back to the main game, shown once the trail has handed over to it
// ("VeldTransitionEnabled" in the secure preferences), and the stash and travel-log buttons
// stand between them with no action of their own.
//
// Points of attention:
// - The map button is always shown by a refresh of the trail or its event, and pressable only
//   while the landmark ahead is not locked; it cannot be pressed while a toggle runs.
// Registered in the service locator while it exists. Main thread only.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray::ZOLT::Veldtrek {

class UIComponentBottomMenu : public Component {
  public:
    Weak<ScaleButton> _mapButton;
    Weak<ScaleButton> _fortButton;
    // Shown as placed, with nothing behind them yet.
    Weak<ScaleButton> _stashButton;
    Weak<ScaleButton> _travelLogButton;

    ScaleButton* MapButton() const { return _mapButton.Get(); }

    // Opens the trail map, or closes it when it shows. Forced (`forceShow`), it only opens: the
    // trail's start and a refresh with a locked landmark ahead both ask for the map, and the
    // second ask must not close what the first opened.
    void ToggleVeldMap(bool forceShow);
    void ToggleMapButton(bool isActive, bool interactable);
    void ToggleMapButtonShown(bool isActive);
    void SetMapButtonCaption(const char* termKey);
    void CheckIfVeldTransitionEnabled();
    void ToggleFortButton(bool shown);
    void LoadMainGame();
    void OnRefresh();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine RunToggleVeldMap();
    Subscription trailUpdated_;
    Subscription eventUpdated_;
};

}  // namespace bluegray::ZOLT::Veldtrek
