// The game options sub-dialog of the profile window (UIModalGameOptions): seven on/off switches of
// local settings (music, sound effects, haptics, power saving, city animations, the queue badge,
// the snow effect),
// the language button, and three sub-views (chat bubbles, push notifications, blocked users) with
// a back button to the main view.
//
// Points of attention:
// - The switches show the stored settings each time the dialog opens; setting them so reaches no
//   handler.
// - Each flip stores its setting and logs "gameOptions" {"<handler>": "True"/"False"} (the snow's
//   none, as in the older options); power saving and city animations also show the restart notice.
// - Back, and closing the dialog, return to the main view; OpenOn opens it on one of its views.
// Main thread only.
#pragma once

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class Button;
class SceneObject;
class Text;

namespace profile_settings {

class UIComponentOptionsToggle;

class UIModalGameOptions : public Component {
  public:
    enum class View { Main, BlockedUsers, ChatBubbles, PushNotifications };

    // Opens the own profile window on this dialog, showing `view` (the main view for Main).
    static void OpenOn(View view);

    Weak<Text> _title;
    Weak<UIComponentOptionsToggle> _music;
    Weak<UIComponentOptionsToggle> _soundEffects;
    Weak<UIComponentOptionsToggle> _haptics;
    Weak<UIComponentOptionsToggle> _powerSavingMode;
    Weak<UIComponentOptionsToggle> _cityAnimations;
    // The snow effect's switch ("isSnowFXOn"), which the older options also hold.
    Weak<UIComponentOptionsToggle> _snowEffect;
    Weak<UIComponentOptionsToggle> _queueDisplayToggleCounter;
    Weak<Button> _changeLanguage;
    Weak<Button> _personalize;
    Weak<Button> _pushNotifications;
    Weak<Button> _blockedUsers;
    Weak<Button> _closeButton;
    Weak<Button> _backButton;
    Weak<SceneObject> _mainView;
    Weak<SceneObject> _personalizeView;
    Weak<SceneObject> _pushNotificationsView;
    Weak<SceneObject> _blockedUsersView;
    Weak<SceneObject> _activeView;

    void HideActiveView();
    void ShowView(const Weak<SceneObject>& view, const std::string& titleTerm);

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The view the next opening shows.
    static inline View pendingView_ = View::Main;
};

}  // namespace profile_settings
}  // namespace bluegray
