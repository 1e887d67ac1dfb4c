// The HUD's switch between the player's city and the kingdom map: a press closes what is open, or
// raises the clouds and swaps the two views 0.4 seconds later; its caption and icon name the view
// a press leads to. It also offers the two halves of the switch (OpenCityView, OpenMapView) to
// other code, and the older widget-kit button that goes through GameManager::SwitchGameView.
//
// Points of attention:
// - The view state is written in a fixed order: GameManager::ActiveView first, one frame later
//   MainUIView::InCityView and GameManager::inCityView, then the older window system's current
//   window and CityView::IsVisible (the map's after one more frame). For two frames a switch is in
//   a mixed state in which ActiveView already names the target.
// - A press while a screen is open only closes the screens; the view stays.
// - The screen manager may come after the button is shown: it follows the screens from then on.
// - The two switch halves are not tied to this component: they look the views up at every step,
//   so they finish even when the HUD is hidden or rebuilt meanwhile, and stop at a failing step
//   without undoing the steps before it. A half begun while another is on its way takes over: the
//   older one stops at its next step (GameManager::viewSwitchGeneration).
// - The busy indicator is the interface's bottom-loader count (InterfaceBlocking) on this button.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/loop/routine.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray {

class BaseScreen;
class Image;
class ScaleButton;
class Text;

class UIComponentSwitchViewButton final : public Component {
  public:
    UIComponentSwitchViewButton() = default;
    // Not copied with its object: its subscriptions are its own.
    UIComponentSwitchViewButton(const UIComponentSwitchViewButton&) = delete;
    static constexpr const char* kCityTerm = "City";
    static constexpr const char* kKingdomTerm = "Kingdom";
    static constexpr const char* kAvATownTerm = "AvADuelTown";
    static constexpr const char* kKingdomViewIcon = "kingdom_view_icon";
    static constexpr const char* kWorldViewIcon = "world_view_icon";
    static constexpr double kCloudsDelaySeconds = 0.4;
    static constexpr float kKingdomOrthographicSize = 1.8f;

    Weak<Text> _label;
    Weak<Image> _icon;
    Weak<ScaleButton> _button;

    // The live button, or none.
    static UIComponentSwitchViewButton* Find();

    ScaleButton* Button() const { return _button.Get(); }
    void OnKingdomView();
    void OnCityView();
    std::string SetKingdomLabel() const;
    void SwitchView();
    void OpenCityView();
    void OpenMapView();
    void CheckSwitchButtonState();
    void CheckSwitchButtonState(BaseScreen* /*screen*/) { CheckSwitchButtonState(); }
    void UpdateLabelForAva();

    // The two switch halves, as tasks on the main thread (not owned by any component).
    static Routine OpenMapViewAsync();
    static Routine OpenCityViewAsync();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine ToggleGameView();
    Routine CheckSwitchButtonStateAsync();
    void CheckSwitchButtonStateNow();
    // Subscribes to the screen manager's show and hide once; false while there is none yet.
    bool FollowScreens();
    Routine FollowScreensOnceThere();

    std::vector<Subscription> whileShown_;
    bool followsScreens_ = false;
};

// The clouds' clip over a switch: plays for kSeconds of real time, then switches the clouds off
// through the HUD container (as the clip's end event does).
class SwitchViewCloudsClip final : public Component, public ClipPlayer {
  public:
    static constexpr double kSeconds = 1.2;

    bool IsPlaying() const override { return playing_; }
    void PlayFromStart() override;
    void Stop() override;

  private:
    Subscription end_;
    bool playing_ = false;
};

// The older widget-kit switch: its click goes through GameManager::SwitchGameView, and while shown
// a window of the older system opening or closing refreshes the HUD button's looks.
class UISwitchViewButton final : public Component {
  public:
    UISwitchViewButton() = default;
    // Not copied with its object: its subscriptions are its own.
    UISwitchViewButton(const UISwitchViewButton&) = delete;
    void SetupListeners(bool listen);
    void OnWindowOpen();
    void OnWindowClose();
    void SwitchGame();

  protected:
    void OnEnable() override { SetupListeners(true); }
    void OnDisable() override { SetupListeners(false); }

  private:
    std::vector<Subscription> listeners_;
};

}  // namespace bluegray
