// The intro scene's side window: the first choice of a side for a player who starts with the intro
// battle. North or south sends "city.cityHandler.setSide"; on 200 it starts the side's city atlas
// load, marks the choice displayed, switches itself off and starts the intro; any other code
// leaves it as it is, and the player can tap again. A tap outside the sides replays their
// highlight.
//
// Points of attention:
// - While a choice waits for its reply both side buttons are disabled, so a double tap sends one
//   request; the reply re-enables them.
// - The request routine runs on this component: a window gone before the reply changes nothing.
// Main thread only.
#pragma once

#include <cstdint>

#include "foundation/text/player_side.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class SceneObject;

namespace tutorial::intro {

class UIModalChoosePlayerSideFullscreenIntro : public Component {
  public:
    static constexpr const char* kObjectName = "Choose Player Side Fullscreen Intro";
    static constexpr const char* kDisplayedSetting = "playerSideSelectionDisplayed";

    Weak<Button> _northSideButton;
    Weak<Button> _southSideButton;
    Weak<Button> _outsideButton;

    void SetPlayerSideNorth();
    void SetPlayerSideSouth();
    void OnTapOutside();
    void OnSetPlayerSide(std::int32_t side);
    static void LoadCityAssets(std::int32_t side);
    // The side the server accepted in the intro scene (GameManager::IntroPlayerSide): the login
    // reply the main scene reads was taken before the choice, so the player record takes it.
    static inline PlayerSide IntroPlayerSide = PlayerSide::None;
    bool IsPending() const { return pending_; }

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine ISetPlayerSide(std::int32_t side);
    void SetSideButtonsInteractable(bool interactable);
    bool pending_ = false;
    bool bound_ = false;
};

}  // namespace tutorial::intro
}  // namespace bluegray
