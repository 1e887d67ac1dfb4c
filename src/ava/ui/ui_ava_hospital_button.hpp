// The kingdom map's battlefield hospital button: shown while the player has troops injured in the
// duel or a battlefield heal under way, it opens the city's hospital in its battlefield mode.
//
// Points of attention:
// - It starts hidden; its visibility then follows the last ToggleVisibility or troop check.
// - The troop check waits frame by frame for the loaded game, then looks once; it starts again
//   whenever the button becomes active, and stops when it is deactivated.
// - A city without a hospital opens nothing.
// Main thread only.
#pragma once

#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class Canvas;
class SceneObject;

class UIAvAHospitalButton final : public Component {
  public:
    Weak<Button> _button;
    Weak<Canvas> _canvas;

    // The live button, or none.
    static UIAvAHospitalButton* Find();
    // The duel's injured troops exist and hold an entry.
    static bool HasInjuredTroops();

    void CheckTroops();
    void ToggleVisibility(bool isVisible);
    bool IsVisible() const;
    // The hospital in its battlefield mode (the button's tap).
    static void OpenHospital();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine Check();
    RoutineHandle check_;
};

// The button on the map screen's layer, above the left column of the HUD.
UIAvAHospitalButton* BuildAvAHospitalButton(SceneObject& mapLayer);

}  // namespace bluegray
