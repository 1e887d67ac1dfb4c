// The options panel of the older widget kit (UIOptions): switches for music, sound effects, haptics
// and the snow effect, the current language's name, and three option buttons and a restore-purchases
// button whose actions belong to the layout that holds the panel (the screen "Sub Window - Options",
// ui_widget_panel_screens.hpp, which no tap in the game opens). It talks to no server and sends no
// metric.
//
// Points of attention:
// - Each switch's handler is its toggle's only change callback: off always writes false; on writes
//   true only while the setting is off.
// - Showing the panel reads every switch from its setting (without running the handlers) and the
//   language's name anew, so a change made in the newer options shows here.
// Main thread only.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/engine_object.hpp"

namespace bluegray {

class SceneObject;
class UIToggleButtons;
class WidgetButton;
class WidgetLabel;

namespace profile_settings {

class UIOptions : public Component {
  public:
    static constexpr const char* kObjectName = "Options";

    struct SoundOptions {
        Weak<UIToggleButtons> musicToggle, soundFxToggle, hapticsToggle;
    };
    struct LanguageOptions {
        Weak<WidgetLabel> currentLanguage;
    };
    struct MiscOptions {
        Weak<UIToggleButtons> snowFXToggle;
    };
    struct OptionButtons {
        Weak<WidgetButton> blockedUsersButton, chatSettingsButton, pushNotificationsButton;
    };

    SoundOptions soundOptions;
    LanguageOptions languageOptions;
    MiscOptions miscOptions;
    OptionButtons optionButtons;
    Weak<SceneObject> RestorePurchases;
    Weak<WidgetButton> RestorePurchasesButton;

    void ToogleMusic();
    void ToggleSoundFx();
    void ToggleHaptics();
    void ToggleSnowFX();

    // Builds the panel (inactive) under `parent`: a column of the four switches, the language and
    // the buttons.
    static UIOptions* Build(SceneObject& parent);

  protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace profile_settings
}  // namespace bluegray
