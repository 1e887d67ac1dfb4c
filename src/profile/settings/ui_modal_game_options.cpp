/*
 * Drives a settings dialog from one table of switches: the same rows build the toggles, wire their
 * listeners and reload the stored values when the dialog is enabled. A flip runs through
 * OnSwitched, which stores the value before it notifies and logs. ShowView and HideActiveView swap
 * the main view for a sub-view and share _activeView, so that one sub-view at most is open. OpenOn
 * leaves its request in a static, which the next OnEnable takes and resets.
 */
#include "profile/settings/ui_modal_game_options.hpp"

#include <functional>
#include <utility>

#include "chat/ports/chat_settings_views.hpp"
#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/text/bool_setting.hpp"
#include "hud/ports/queue_display_counter.hpp"
#include "mail/ports/mail_blocked_users_view.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "model/state/user.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "profile/ports/device_options_port.hpp"
#include "profile/ports/profile_modals.hpp"
#include "profile/ports/profile_windows.hpp"
#include "profile/settings/sound_switches.hpp"
#include "profile/settings/ui_component_options_toggle.hpp"
#include "profile/settings/ui_drawer_change_language.hpp"
#include "profile/settings/ui_modal_push_settings.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_notification.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray::profile_settings {
namespace {

// One row of the table. The pointer to member names the toggle's field without naming an instance,
// so one static table serves whichever dialog is at hand, through modal->*row.field.
struct Switch {
    Weak<UIComponentOptionsToggle> UIModalGameOptions::*field;
    const char* name;
    const char* titleTerm;
    const char* metric;  // the "gameOptions" parameter's name; none for a switch without a metric
    bool restartNotice;
    std::function<bool()> read;
    std::function<void(bool)> apply;
};

// The switches in the order they are shown.
const std::vector<Switch>& Switches() {
    // Built on the first call and kept until the program ends. The listeners added in Awake hold
    // references to these rows, so the vector must not be changed or rebuilt afterwards. The port
    // lambdas look their port up when they run, not when the table is built.
    static const std::vector<Switch> switches = {
        {&UIModalGameOptions::_music, "Music", "Music", "ToggleMusic", false, &sound_switches::MusicOn,
         &sound_switches::SetMusicOn},
        {&UIModalGameOptions::_soundEffects, "Sound Effects", "SoundEffects", "ToggleSoundFx", false,
         &sound_switches::SoundFxOn, &sound_switches::SetSoundFxOn},
        {&UIModalGameOptions::_queueDisplayToggleCounter, "Queue Counter", "QueueDisplayCounter",
         "ToggleQueueDisplayCounter", false, [] { return queue_display_counter::IsOn(); },
         [](bool on) { queue_display_counter::Set(on); }},
        {&UIModalGameOptions::_haptics, "Haptics", "Haptics", "ToggleHaptics", false,
         &sound_switches::HapticsOn, &sound_switches::SetHapticsOn},
        {&UIModalGameOptions::_powerSavingMode, "Power Saving", "PowerSavingMode", "TogglePowerSavingMode",
         true, [] { return Ports::Get<DeviceOptionsPort>().PowerSavingMode(); },
         [](bool on) { Ports::Get<DeviceOptionsPort>().SetPowerSavingMode(on); }},
        {&UIModalGameOptions::_cityAnimations, "City Animations", "CityAnimations", "ToggleCityAnimations",
         true, [] { return Ports::Get<DeviceOptionsPort>().CityAnimationsEnabled(); },
         [](bool on) { Ports::Get<DeviceOptionsPort>().SetCityAnimationsEnabled(on); }},
        // The snow switch sends no metric: the older options it comes from send none either.
        {&UIModalGameOptions::_snowEffect, "Snow", "SnowFX", nullptr, false, &GameManager::IsSnowFXOn,
         &sound_switches::SetSnowOn},
    };
    return switches;
}

// Stores first, so the notice and the metric follow a setting already applied. Turning Power
// Saving off calls SetPowerSavingMode(false), shows RestartNotice and logs TogglePowerSavingMode;
// the Snow row has a null metric and no notice, so it ends after apply.
void OnSwitched(const Switch& row, bool on) {
    row.apply(on);
    if (row.restartNotice) {
        // Without a notification instance the notice is dropped, but the metric below still goes
        // out.
        if (UINotification* toasts = UINotification::Instance())
            toasts->Show(texts::Term("Information"), texts::Term("RestartNotice"), "advisor_circle");
    }
    if (row.metric != nullptr)
        Ports::Get<GameControllerPort>().LogMetric("gameOptions", {{row.metric, Utils::BoolSettingText(on)}});
}

}  // namespace

void UIModalGameOptions::Awake() {
    WarmUpLanguages();
    // The listeners hold this weak reference: a click that comes after the dialog is destroyed
    // finds null and does nothing, where a captured this would dangle.
    const Weak<UIModalGameOptions> self(this);
    const auto on = [self](const Weak<Button>& button, std::function<void(UIModalGameOptions&)> action) {
        if (Button* b = button.Get()) {
            b->onClick.AddListener([self, action = std::move(action)] {
                if (UIModalGameOptions* modal = self.Get()) action(*modal);
            });
        }
    };
    on(_changeLanguage, [](UIModalGameOptions&) { UIDrawerChangeLanguage::ShowGameLanguages(); });
    on(_blockedUsers, [](UIModalGameOptions& m) { m.ShowView(m._blockedUsersView, "BlockedUsers"); });
    on(_pushNotifications,
       [](UIModalGameOptions& m) { m.ShowView(m._pushNotificationsView, "PushNotifications"); });
    on(_personalize, [](UIModalGameOptions& m) { m.ShowView(m._personalizeView, "ChatBubblePersonalize"); });
    // Closing is just switching the root off; OnDisable then puts the main view back for the next
    // opening.
    on(_closeButton, [](UIModalGameOptions& m) { m.Object().SetActive(false); });
    on(_backButton, [](UIModalGameOptions& m) { m.HideActiveView(); });
    for (const Switch& row : Switches()) {
        // Capturing the row by reference is sound because the table is static and outlives the
        // toggles' listeners.
        if (UIComponentOptionsToggle* toggle = (this->*row.field).Get())
            toggle->AddListener([&row](bool on) { OnSwitched(row, on); });
    }
}

// The pending view comes last, because ShowView replaces the title set at the start here.
void UIModalGameOptions::OnEnable() {
    views::SetText(_title, texts::Term("GameOptionsMenu"));
    for (const Switch& row : Switches()) {
        if (UIComponentOptionsToggle* toggle = (this->*row.field).Get()) {
            // The state goes into the field before Set() shows it. As no handler is reached,
            // opening the dialog stores nothing, logs nothing and brings up no restart notice.
            toggle->_currentState = row.read();
            toggle->Set();
        }
    }
    // Reads and resets in one step, so a request counts for one opening. After
    // OpenOn(View::ChatBubbles) this opening shows the chat bubbles, and the next plain one finds
    // Main again.
    const View view = std::exchange(pendingView_, View::Main);
    switch (view) {
        case View::Main:
            break;
        case View::BlockedUsers:
            ShowView(_blockedUsersView, "BlockedUsers");
            break;
        case View::ChatBubbles:
            ShowView(_personalizeView, "ChatBubblePersonalize");
            break;
        case View::PushNotifications:
            ShowView(_pushNotificationsView, "PushNotifications");
            break;
    }
}

void UIModalGameOptions::OpenOn(View view) {
    const auto& user = Game::Instance().m_User;
    // Leaves before pendingView_ is touched, so a call without a user cannot redirect a later
    // opening.
    if (!user) return;
    // Set before the window is opened, since OnEnable reads it and may already run inside the call
    // below. It is static because no dialog instance is needed here.
    pendingView_ = view;
    profile_windows::OpenWindowPlayerProfile(user->Id, PlayerProfileModal::Options);
}

void UIModalGameOptions::OnDisable() {
    HideActiveView();
}

void UIModalGameOptions::ShowView(const Weak<SceneObject>& view, const std::string& titleTerm) {
    SceneObject* shown = view.Get();
    // Checked before anything is hidden: a view that is gone leaves the present one on screen
    // instead of an empty dialog.
    if (shown == nullptr) return;
    // Closes a sub-view still open, which would otherwise stay visible once _activeView is
    // overwritten. It also resets the title and brings back the main view and hides the back
    // button, so those three are set after it.
    HideActiveView();
    _activeView = view;
    views::Show(_mainView, false);
    shown->SetActive(true);
    views::SetText(_title, texts::Term(titleTerm));
    views::Show(_backButton, true);
}

// Also works with no sub-view open: it then only restores the title, the main view and the hidden
// back button.
void UIModalGameOptions::HideActiveView() {
    views::SetText(_title, texts::Term("GameOptionsMenu"));
    if (SceneObject* active = _activeView.Get()) active->SetActive(false);
    _activeView = Weak<SceneObject>();
    views::Show(_mainView, true);
    views::Show(_backButton, false);
}

SceneObject* UIModalGameOptions::Build(SceneObject& parent) {
    using namespace views;
    SceneObject* root = Stretched("Options", &parent);
    // The caller gets the dialog switched off and opens it by activating this root. Awake looks
    // the buttons up through the fields filled below, and a field still empty then would get no
    // listener.
    root->SetActive(false);
    // The shade takes the touches meant for the window beneath.
    root->AddComponent<Image>()->color = Color{0, 0, 0, 0.7f};
    SceneObject* body = MakeRect("Body", root, {1040, 1500}, {0, -40});
    body->AddComponent<Image>()->spriteName = "popup_background";
    auto* modal = root->AddComponent<UIModalGameOptions>();
    Text* title = Label("Title", body, {700, 80}, {0, 690}, 40);
    title->alignment = Text::Alignment::Center;
    modal->_title = Weak<Text>(title);
    modal->_closeButton = Weak<Button>(MakeButton<ScaleButton>("Close", body, {100, 100}, {450, 690}, "X"));
    Button* back = MakeButton<ScaleButton>("Back", body, {100, 100}, {-450, 690}, "<");
    back->Object().SetActive(false);
    modal->_backButton = Weak<Button>(back);

    SceneObject* main = MakeRect("Main", body, {1000, 1300}, {0, -40});
    modal->_mainView = Weak<SceneObject>(main);
    // The seven switches take y from 560 down to -160 in steps of 120.
    float y = 560;
    for (const Switch& row : Switches()) {
        modal->*row.field = Weak<UIComponentOptionsToggle>(
            UIComponentOptionsToggle::Build(*main, row.name, {0, y}, row.titleTerm));
        y -= 120;
    }
    struct Entry {
        Weak<Button> UIModalGameOptions::*field;
        const char* name;
        const char* term;
    };
    static const Entry kEntries[] = {
        {&UIModalGameOptions::_changeLanguage, "Change Language", "Language"},
        {&UIModalGameOptions::_personalize, "Personalize", "ChatBubblePersonalize"},
        {&UIModalGameOptions::_pushNotifications, "Push Notifications", "PushNotifications"},
        {&UIModalGameOptions::_blockedUsers, "Blocked Users", "BlockedUsers"},
    };
    // y is -280 after the last switch, so the extra 20 puts the first button at -300 and the last
    // at -660.
    y -= 20;
    for (const Entry& entry : kEntries) {
        modal->*entry.field =
            Weak<Button>(MakeButton<ScaleButton>(entry.name, main, {700, 100}, {0, y}, TermKey{entry.term}));
        y -= 120;
    }

    // The sub-views hang under the body, not under the main view, so that hiding the main view
    // leaves them visible.
    SceneObject* bubbles = chat_settings_views::BuildChatBubbleList(*body);
    bubbles->SetActive(false);
    modal->_personalizeView = Weak<SceneObject>(bubbles);
    // Needs no SetActive(false) here, unlike its neighbours: UIModalPushSettings::Build switches
    // its own root off.
    modal->_pushNotificationsView = Weak<SceneObject>(&UIModalPushSettings::Build(*body)->Object());
    SceneObject* blocked = mail_blocked_users_view::Build(*body);
    blocked->SetActive(false);
    modal->_blockedUsersView = Weak<SceneObject>(blocked);
    return root;
}

}  // namespace bluegray::profile_settings
