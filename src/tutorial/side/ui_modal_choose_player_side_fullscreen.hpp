// "Choose Player Side Fullscreen - Modal": a new player's first choice of a side in the main scene,
// shown forced once loading has finished for a player without a side. North or south sends the
// choice; an accepted one hides every screen, marks the choice displayed and starts the city
// tutorial; a refused one shows the error toast (held back while the tutorial is not completed)
// and the selector stays. A tap outside the two sides only logs and replays their highlight.
//
// Points of attention:
// - While a choice waits for its reply both side buttons are disabled: a double tap sends one
//   request.
// - Showing and hiding the selector report the mini step FullscreenChooseSide's start and stop
//   while the tutorial is not completed.
// Main thread only.
#pragma once

#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class SceneObject;

namespace tutorial {

// The side choice's full-screen content under `parent` (the main scene's selector and the intro's
// share it): the outside button over the whole screen, the title and hint, and the two sides'
// panels with their flags and captions.
struct SideChoiceButtons {
    Weak<Button> outside;
    Weak<Button> north;
    Weak<Button> south;
};
SideChoiceButtons BuildSideChoiceContent(SceneObject& parent);

class UIModalChoosePlayerSideFullscreen : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "Choose Player Side Fullscreen - Modal";
    static constexpr const char* kDisplayedSetting = "playerSideSelectionDisplayed";

    Weak<Button> _northSideButton;
    Weak<Button> _southSideButton;
    Weak<Button> _outsideButton;

    void SetPlayerSideNorth();
    void SetPlayerSideSouth();
    void OnTapOutside();
    void OnSetPlayerSide(bool success);
    // The adviser art of the HUD that follows the side.
    void UpdateGraphics();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Choose(std::int32_t side);
    void SetSideButtonsInteractable(bool interactable);
    void Highlight();
};

}  // namespace tutorial
}  // namespace bluegray
