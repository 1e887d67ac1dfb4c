/*
 * Runs an options panel whose four switches mirror stored settings. From player to setting, Start
 * gives each toggle one handler, and the handler passes through Switched, which compares the
 * toggle with the setting and writes where needed. From setting to screen, OnEnable copies the
 * stored values into the toggles through ShowValue. Build puts the panel together in code and
 * returns it switched off, with the fields filled that Start and OnEnable rely on.
 */
#include "profile/settings/ui_options.hpp"

#include <string>

#include "core/game/game_manager.hpp"
#include "model/state/texts.hpp"
#include "platform/localization/localization.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_toggle.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "profile/settings/sound_switches.hpp"
#include "ui/widgets/ui_toggle_buttons.hpp"

namespace bluegray::profile_settings {
namespace {

// The position is local to the parent, so moving a row carries its title and switch along.
SceneObject* OptionsPlace(const std::string& name, SceneObject* parent, Vector3 at) {
    SceneObject* object = SceneObject::Create(name, parent);
    WidgetTransform::Of(*object).localPosition = at;
    return object;
}

WidgetLabel* OptionsLabel(const std::string& name, SceneObject* parent, Vector3 at, const std::string& text,
                          int width) {
    // The height is fixed at 40; callers choose the width alone.
    auto* label = OptionsPlace(name, parent, at)->AddComponent<WidgetLabel>();
    label->SetDimensions(width, 40);
    label->text = text;
    return label;
}

WidgetButton* OptionsButton(const std::string& name, SceneObject* parent, Vector3 at,
                            const std::string& caption) {
    SceneObject* object = OptionsPlace(name, parent, at);
    object->AddComponent<WidgetSprite>()->SetDimensions(300, 70);
    // Dark ink on the light button.
    OptionsLabel("Label", object, {}, caption, 280)->color = Color{0.1f, 0.1f, 0.1f, 1};
    // Added once the sprite has its 300 by 70, because the collider takes its size from the
    // widget.
    object->AddComponent<WidgetCollider>()->ResizeToWidget();
    return object->AddComponent<WidgetButton>();
}

// A switch row: its title, and the on and off sprites side by side over one toggle.
UIToggleButtons* OptionsSwitch(const std::string& name, SceneObject* parent, float y,
                               const std::string& title) {
    SceneObject* row = OptionsPlace(name, parent, {0, y, 0});
    OptionsLabel("Title", row, {-200, 0, 0}, title, 360);
    SceneObject* control = OptionsPlace("Switch", row, {220, 0, 0});
    // This sprite spans both halves and gives the collider below its size. The On and Off sprites
    // are 96 wide with their centres 100 apart, so 4 remain between them.
    control->AddComponent<WidgetSprite>()->SetDimensions(200, 70);
    auto* on = OptionsPlace("On", control, {-50, 0, 0})->AddComponent<WidgetSprite>();
    on->spriteName = "toggle_on";
    on->SetDimensions(96, 66);
    auto* off = OptionsPlace("Off", control, {50, 0, 0})->AddComponent<WidgetSprite>();
    off->spriteName = "toggle_off";
    off->SetDimensions(96, 66);
    // One collider covers both sprites, so a tap on either half belongs to the same toggle.
    control->AddComponent<WidgetCollider>()->ResizeToWidget();
    auto* toggle = control->AddComponent<WidgetToggle>();
    auto* buttons = control->AddComponent<UIToggleButtons>();
    buttons->onState = Weak<WidgetSprite>(on);
    buttons->offState = Weak<WidgetSprite>(off);
    buttons->toggle = Weak<WidgetToggle>(toggle);
    return buttons;
}

// Gives null if the switch or its toggle is gone, so callers need a single check.
WidgetToggle* ToggleOf(const Weak<UIToggleButtons>& buttons) {
    UIToggleButtons* live = buttons.Get();
    return live != nullptr ? live->toggle.Get() : nullptr;
}

// The handler's rule: off always writes false; on writes true only while the setting is off.
template <typename Read, typename Write>
void Switched(const Weak<UIToggleButtons>& buttons, Read read, Write write) {
    // The toggle already holds the new value here. Toggle off writes false whatever is stored;
    // toggle on with the setting off writes true; toggle on with the setting on writes nothing.
    const WidgetToggle* toggle = ToggleOf(buttons);
    if (toggle == nullptr) return;
    if (!toggle->value)
        write(false);
    else if (!read())
        write(true);
    // Runs in all three cases, so the display is renewed even when nothing was written.
    if (UIToggleButtons* live = buttons.Get()) live->CheckState();
}

// The value is set before CheckState, so the check sees the new one. Should the assignment itself
// run the toggle's handler, the setting stays as it is: on finds it already on, and off writes
// false over false.
void ShowValue(const Weak<UIToggleButtons>& buttons, bool on) {
    if (WidgetToggle* toggle = ToggleOf(buttons)) toggle->value = on;
    if (UIToggleButtons* live = buttons.Get()) live->CheckState();
}

}  // namespace

void UIOptions::ToogleMusic() {
    Switched(soundOptions.musicToggle, &sound_switches::MusicOn, &sound_switches::SetMusicOn);
}

void UIOptions::ToggleSoundFx() {
    Switched(soundOptions.soundFxToggle, &sound_switches::SoundFxOn, &sound_switches::SetSoundFxOn);
}

void UIOptions::ToggleHaptics() {
    Switched(soundOptions.hapticsToggle, &sound_switches::HapticsOn, &sound_switches::SetHapticsOn);
}

void UIOptions::ToggleSnowFX() {
    // The read comes from GameManager and the write from sound_switches, unlike the other three.
    // Both have to stand for the same setting, or Switched would decide by the wrong value.
    Switched(miscOptions.snowFXToggle, &GameManager::IsSnowFXOn, &sound_switches::SetSnowOn);
}

void UIOptions::Start() {
    const Weak<UIOptions> self(this);
    const auto only = [self](const Weak<UIToggleButtons>& buttons, void (UIOptions::*handler)()) {
        if (WidgetToggle* toggle = ToggleOf(buttons)) {
            // Assigns a list of one handler instead of adding to it, so whatever the toggle held
            // before is replaced and a flip is handled once. The weak reference lets a late change
            // pass without effect after the panel is destroyed.
            toggle->onChange = {[self, handler] {
                if (UIOptions* options = self.Get()) (options->*handler)();
            }};
        }
    };
    only(soundOptions.musicToggle, &UIOptions::ToogleMusic);
    only(soundOptions.soundFxToggle, &UIOptions::ToggleSoundFx);
    only(soundOptions.hapticsToggle, &UIOptions::ToggleHaptics);
    only(miscOptions.snowFXToggle, &UIOptions::ToggleSnowFX);
    // The restore button is built and kept in the fields like the others, but it is hidden from
    // here on.
    if (SceneObject* restore = RestorePurchases.Get()) restore->SetActive(false);
}

// Read afresh at each opening, because the same settings can change elsewhere: the switches of
// UIModalGameOptions use the same functions for music, sound effects, haptics and snow.
void UIOptions::OnEnable() {
    ShowValue(soundOptions.musicToggle, sound_switches::MusicOn());
    ShowValue(soundOptions.soundFxToggle, sound_switches::SoundFxOn());
    ShowValue(soundOptions.hapticsToggle, sound_switches::HapticsOn());
    ShowValue(miscOptions.snowFXToggle, GameManager::IsSnowFXOn());
    // Build leaves this label empty, so the language name first appears here, and a change of
    // language shows at the next opening.
    if (WidgetLabel* language = languageOptions.currentLanguage.Get())
        language->text = texts::Term(Localization::Instance().CurrentLanguage());
}

UIOptions* UIOptions::Build(SceneObject& parent) {
    SceneObject* root = OptionsPlace(kObjectName, &parent, {});
    // Switched off before the component is added, so the toggles and labels are in their fields
    // before OnEnable shows values in them and Start attaches handlers.
    root->SetActive(false);
    root->AddComponent<WidgetPanel>();
    auto* options = root->AddComponent<UIOptions>();
    // The rows stand 100 apart, from 300 for music to 0 for snow, with the language row at -100.
    // Their titles are looked up once, here; OnEnable renews just the switch states and the
    // language name.
    options->soundOptions.musicToggle =
        Weak<UIToggleButtons>(OptionsSwitch("Music", root, 300, texts::Term("Music")));
    options->soundOptions.soundFxToggle =
        Weak<UIToggleButtons>(OptionsSwitch("Sound Effects", root, 200, texts::Term("SoundEffects")));
    options->soundOptions.hapticsToggle =
        Weak<UIToggleButtons>(OptionsSwitch("Haptics", root, 100, texts::Term("Haptics")));
    options->miscOptions.snowFXToggle =
        Weak<UIToggleButtons>(OptionsSwitch("Snow", root, 0, texts::Term("SnowFX")));
    SceneObject* language = OptionsPlace("Language", root, {0, -100, 0});
    OptionsLabel("Title", language, {-200, 0, 0}, texts::Term("Language"), 360);
    options->languageOptions.currentLanguage =
        Weak<WidgetLabel>(OptionsLabel("Current", language, {220, 0, 0}, std::string(), 300));
    // The four buttons follow from -200 to -470 in steps of 90; at a height of 70 this leaves 20
    // between them.
    options->optionButtons.blockedUsersButton =
        Weak<WidgetButton>(OptionsButton("Blocked Users", root, {0, -200, 0}, texts::Term("BlockedUsers")));
    options->optionButtons.chatSettingsButton =
        Weak<WidgetButton>(OptionsButton("Chat Settings", root, {0, -290, 0}, texts::Term("ChatSettings")));
    options->optionButtons.pushNotificationsButton = Weak<WidgetButton>(
        OptionsButton("Push Notifications", root, {0, -380, 0}, texts::Term("PushNotifications")));
    WidgetButton* restore =
        OptionsButton("Restore Purchases", root, {0, -470, 0}, texts::Term("RestorePurchases"));
    // Kept twice: the object for hiding it in Start, the button for its clicks.
    options->RestorePurchases = Weak<SceneObject>(&restore->Object());
    options->RestorePurchasesButton = Weak<WidgetButton>(restore);
    return options;
}

}  // namespace bluegray::profile_settings
