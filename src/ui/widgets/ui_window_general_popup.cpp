/*
 * Shows the generic popup and its toggle and timer variants, each through ShowCopyOf, which gives
 * null when nothing can be shown. The ShowPopup methods return the bare copy; the ShowGeneral ones
 * also fill it through SetValues or, for the toggle variant, Apply, which replace the button
 * listeners and set the texts. From then on the buttons drive the popup: an accepted press runs
 * the caller's action and then CloseModal. The toggle variant decides in OnOk whether a press is
 * accepted and stores the player's choice in Settings; the timer variant runs a ticker that
 * rewrites one label every second.
 */
#include "ui/widgets/ui_window_general_popup.hpp"

#include <chrono>
#include <exception>

#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "platform/localization/localization.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgetkit/widget_camera_input.hpp"
#include "platform/widgetkit/widget_panel.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/event_system.hpp"
#include "platform/widgets/screen.hpp"
#include "platform/widgets/tween.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray {
namespace {

std::string Term(const std::string& key) {
    return Localization::Instance().Get(key);
}

constexpr const char* kWidgetBlockerName = "Widget Blocker";

// Runs the store opening to its end without anyone waiting for it.
Routine RunDetached(Task<> task) {
    // The task is a by-value parameter, so the coroutine's own frame keeps it alive across
    // suspensions after the caller has returned.
    co_await std::move(task);
}

}  // namespace

// ---- UIWindowGeneralPopup ----

template <typename T>
T* UIWindowGeneralPopup::ShowCopyOf(const std::string& name) {
    // The template's body is in this source file, so only the instantiations made here exist for
    // the linker; a popup class in another source file cannot call it unless the body moves to the
    // header or is instantiated here for that class.
    ScreenManager* manager = ScreenManager::Instance();
    if (!manager) {
        log::Error("{}: no screen manager to show it", name);
        return nullptr;
    }
    // A failure to show the screen ends here as a log line and a null, so callers test one result
    // for a missing manager, a wrong screen type and an exception alike.
    try {
        T* popup = manager->ShowPopup<T>(name);
        if (!popup) log::Error("{}: the screen is not a {}", name, TypeName<T>());
        return popup;
    } catch (const std::exception& e) {
        log::Error("{}: cannot be shown: {}", name, e.what());
        return nullptr;
    }
}

UIWindowGeneralPopup* UIWindowGeneralPopup::ShowPopup() {
    return ShowCopyOf<UIWindowGeneralPopup>(kScreenName);
}

UIWindowGeneralPopup* UIWindowGeneralPopup::ShowGeneral(PopupAction okAction, PopupAction cancelAction,
                                                        const std::string& headerText,
                                                        const std::string& contentText, bool showFromSelf) {
    return ShowGeneralWithCustomButtons(std::move(okAction), std::move(cancelAction), headerText, contentText,
                                        "", "", showFromSelf);
}

UIWindowGeneralPopup* UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
    PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
    const std::string& contentText, const std::string& okText, const std::string& cancelText,
    bool /*showFromSelf*/) {
    UIWindowGeneralPopup* popup = ShowPopup();
    // On this path neither action is ever called, so a caller that waits for an answer has to
    // check for null.
    if (!popup) return nullptr;
    return popup->SetValues(std::move(okAction), std::move(cancelAction), headerText, contentText, okText,
                            cancelText);
}

UIWindowGeneralPopup* UIWindowGeneralPopup::ShowGoToStore() {
    UIWindowGeneralPopup* popup = ShowPopup();
    if (!popup) return nullptr;
    // The cancel action is an empty lambda and not an empty function: SetValues hides the cancel
    // button for an empty function, while this one keeps it visible and merely closes the popup.
    // The store routine is given to the engine with default options, so it does not name this
    // popup as its owner; OpenCanvasStore hides every screen, this popup included, before it loads
    // the store.
    popup->SetValues([] { Engine::Current().StartRoutine(RunDetached(OpenCanvasStore()), {}); }, [] {},
                     Term("NotEnoughGold"), Term("NotEnoughGoldGoToStoreToPurchase"), "", "");
    popup->CustomizeForAskToBuyGold();
    return popup;
}

Task<> UIWindowGeneralPopup::OpenCanvasStore() {
    ScreenManager* manager = ScreenManager::Instance();
    if (!manager) co_return;
    // This runs before the load, so when the load throws, the screens are already hidden and
    // nothing here shows them again.
    manager->HideAll();
    try {
        co_await manager->LoadAndShowScreen<BaseScreen>(kStoreScreenName, true);
    } catch (const std::exception& e) {
        // Caught here because RunDetached, which awaits this task, has no handler of its own.
        log::Debug("the store did not open: {}", e.what());
    }
}

void UIWindowGeneralPopup::SetCaptions(Text* ok, Text* cancel, const std::string& okButtonText,
                                       const std::string& cancelButtonText) {
    // An empty string gives the localised "Ok", while "Buy" is shown as "Buy" with no lookup, so a
    // caller translates its own captions beforehand.
    if (ok) ok->text = okButtonText.empty() ? Term("Ok") : okButtonText;
    if (cancel) cancel->text = cancelButtonText.empty() ? Term("Cancel") : cancelButtonText;
}

void UIWindowGeneralPopup::SetTexts(const std::string& headerText, const std::string& contentText) {
    if (Text* h = header.Get()) h->text = headerText;
    if (Text* c = content.Get()) c->text = contentText;
}

UIWindowGeneralPopup* UIWindowGeneralPopup::SetValues(PopupAction okAction, PopupAction cancelAction,
                                                      const std::string& headerText,
                                                      const std::string& contentText,
                                                      const std::string& okButtonText,
                                                      const std::string& cancelButtonText) {
    Button* ok = okButton.Get();
    Button* cancel = cancelButton.Get();
    // Both lists are emptied before anything is added; otherwise a second SetValues on the same
    // popup would make one press run the old action as well as the new one, and close twice.
    if (ok) ok->onClick.RemoveAllListeners();
    if (cancel) cancel->onClick.RemoveAllListeners();
    if (ok && okAction) {
        // The listener keeps its own copy of the action, because the parameter ends with this
        // call, and a plain pointer to the popup, which therefore has to be alive at the press.
        ok->onClick.AddListener([this, okAction] {
            okAction();
            CloseModal();
        });
    }
    if (cancel) {
        // Set in both directions, so a button hidden by an earlier call without a cancel action
        // comes back when a later call brings one.
        cancel->Object().SetActive(static_cast<bool>(cancelAction));
        if (cancelAction) {
            cancel->onClick.AddListener([this, cancelAction] {
                cancelAction();
                CloseModal();
            });
        }
    }
    SetTexts(headerText, contentText);
    SetCaptions(okText.Get(), cancelText.Get(), okButtonText, cancelButtonText);
    return this;
}

void UIWindowGeneralPopup::CustomizeForAskToBuyGold() {
    SetCaptions(okText.Get(), cancelText.Get(), "", "");
}

void UIWindowGeneralPopup::CloseModal() {
    if (ScreenManager* manager = ScreenManager::Instance()) manager->Hide();
}

void UIWindowGeneralPopup::LiftAboveEveryLayer() {
    SceneObject& self = Object();
    Canvas* canvas = self.GetComponent<Canvas>();
    // An existing canvas is reused, so the popup never gets a second one from here.
    if (canvas == nullptr) canvas = self.AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kAboveEverySorting;
    // Its own hit tests, in its sorting order: its dim takes every touch of the canvases beneath.
    if (self.GetComponent<GraphicRaycaster>() == nullptr) self.AddComponent<GraphicRaycaster>();
    // The blocker is recognised by its name among the popup's children, which makes a repeated
    // call harmless: it sets the same sorting again and adds nothing. Creating the blocker has to
    // use the same constant as this search.
    if (self.Find(kWidgetBlockerName) != nullptr) return;
    // An invisible collider over every widget window (theirs lie at depth 1000 and below), centred
    // on the popup and larger than the screen wherever the popup's tween places it.
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    SceneObject* blocker = SceneObject::Create(kWidgetBlockerName, &self);
    auto* panel = blocker->AddComponent<WidgetPanel>();
    panel->depth = 99999;
    panel->alpha = 0;
    WidgetTransform::Of(*blocker);
    // A screen of 1080 by 1920 gives a collider of 4320 by 7680. Measured in the same units, it
    // reaches two screen widths to each side of the popup's centre, so it still covers the screen
    // with the popup shifted by up to one and a half widths; the same holds for the height.
    blocker->AddComponent<WidgetCollider>()->size = {screen.x * 4, screen.y * 4, 1};
}

void UIWindowGeneralPopup::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                    const SceneObject& copyRoot) {
    // The base class handles its own references first. The fields are listed by hand, so a new
    // weak reference in this class needs a line here too, or it is left out when the template is
    // copied.
    SimpleTweenScreen::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(okButton, originalRoot, copyRoot);
    RetargetToCopy(okText, originalRoot, copyRoot);
    RetargetToCopy(cancelButton, originalRoot, copyRoot);
    RetargetToCopy(cancelText, originalRoot, copyRoot);
    RetargetToCopy(header, originalRoot, copyRoot);
    RetargetToCopy(content, originalRoot, copyRoot);
}

// ---- UIWindowGeneralPopupToggle ----

UIWindowGeneralPopupToggle* UIWindowGeneralPopupToggle::ShowPopupToggle() {
    return ShowCopyOf<UIWindowGeneralPopupToggle>(kScreenName);
}

UIWindowGeneralPopupToggle* UIWindowGeneralPopupToggle::ShowGeneralToggle(
    PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
    const std::string& contentText, const std::string& prefsKey, const std::string& toggleTextKey,
    bool isToggleRequired) {
    UIWindowGeneralPopupToggle* popup = ShowPopupToggle();
    if (!popup) return nullptr;
    return popup->SetValuesToggle(std::move(okAction), std::move(cancelAction), headerText, contentText,
                                  prefsKey, toggleTextKey, "", "", isToggleRequired);
}

UIWindowGeneralPopupToggle* UIWindowGeneralPopupToggle::ShowInverseGeneralToggle(
    PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
    const std::string& contentText, const std::string& prefsKey, const std::string& toggleTextKey,
    bool isToggleRequired) {
    UIWindowGeneralPopupToggle* popup = ShowPopupToggle();
    if (!popup) return nullptr;
    return popup->SetInverseValuesToggle(std::move(okAction), std::move(cancelAction), headerText,
                                         contentText, prefsKey, toggleTextKey, "", "", isToggleRequired);
}

UIWindowGeneralPopupToggle::Layout UIWindowGeneralPopupToggle::NormalLayout() const {
    // Apply works on whichever set it is handed and never asks which layout it is. The pointers
    // are raw and may be null, so a Layout is meant for immediate use and is not to be stored.
    return {okButton.Get(),   okText.Get(),         cancelButton.Get(),
            cancelText.Get(), _normalButtons.Get(), _inverseButtons.Get()};
}

UIWindowGeneralPopupToggle::Layout UIWindowGeneralPopupToggle::InverseLayout() const {
    // Besides the other buttons and captions, the last two entries swap places: the inverse group
    // is shown and the normal one hidden.
    return {_inverseOkButton.Get(),   _inverseOkText.Get(),  _inverseCancelButton.Get(),
            _inverseCancelText.Get(), _inverseButtons.Get(), _normalButtons.Get()};
}

UIWindowGeneralPopupToggle* UIWindowGeneralPopupToggle::SetValuesToggle(
    PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
    const std::string& contentText, const std::string& prefsKey, const std::string& toggleTextKey,
    const std::string& okButtonText, const std::string& cancelButtonText, bool isToggleRequired) {
    return Apply(NormalLayout(), std::move(okAction), std::move(cancelAction), headerText, contentText,
                 prefsKey, toggleTextKey, okButtonText, cancelButtonText, isToggleRequired);
}

UIWindowGeneralPopupToggle* UIWindowGeneralPopupToggle::SetInverseValuesToggle(
    PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
    const std::string& contentText, const std::string& prefsKey, const std::string& toggleTextKey,
    const std::string& okButtonText, const std::string& cancelButtonText, bool isToggleRequired) {
    return Apply(InverseLayout(), std::move(okAction), std::move(cancelAction), headerText, contentText,
                 prefsKey, toggleTextKey, okButtonText, cancelButtonText, isToggleRequired);
}

UIWindowGeneralPopupToggle* UIWindowGeneralPopupToggle::Apply(
    const Layout& layout, PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
    const std::string& contentText, const std::string& prefsKey, const std::string& toggleTextKey,
    const std::string& okButtonText, const std::string& cancelButtonText, bool isToggleRequired) {
    if (layout.shown) layout.shown->SetActive(true);
    if (layout.hidden) layout.hidden->SetActive(false);
    // OnToggle receives only a bool, so the OK button of the chosen layout is remembered here for
    // it, weakly because it outlasts this call.
    activeOk_ = Weak<Button>(layout.ok);

    Toggle* toggle = _toggle.Get();
    // Removed even when the toggle is not required this time; a listener left from an earlier call
    // would go on switching the OK button.
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
    if (layout.ok) {
        if (isToggleRequired && toggle) {
            toggle->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
            // The listener reports changes only, so the starting state is taken from the toggle
            // directly: with a required toggle that is off, OK starts disabled, and OnToggle
            // enables it later.
            layout.ok->SetInteractable(toggle->isOn());
        } else {
            // Undoes the disabled state that an earlier call with a required toggle may have left.
            layout.ok->SetInteractable(true);
        }
        layout.ok->onClick.RemoveAllListeners();
        if (okAction) {
            // The key and the required flag are copied into the listener, so OnOk judges each
            // press by the values of the latest Apply.
            layout.ok->onClick.AddListener(
                [this, okAction, prefsKey, isToggleRequired] { OnOk(okAction, prefsKey, isToggleRequired); });
        }
    }
    if (layout.cancel) {
        layout.cancel->onClick.RemoveAllListeners();
        if (cancelAction) {
            layout.cancel->onClick.AddListener([this, cancelAction] {
                cancelAction();
                CloseModal();
            });
        }
    }
    SetTexts(headerText, contentText);
    SetCaptions(layout.okCaption, layout.cancelCaption, okButtonText, cancelButtonText);
    // The toggle's text is a localisation key and goes through Term in either case, unlike the
    // button captions, which are shown as given.
    if (Text* caption = _toggleText.Get())
        caption->text = Term(toggleTextKey.empty() ? "DisablePopup" : toggleTextKey);
    return this;
}

void UIWindowGeneralPopupToggle::OnOk(const PopupAction& okAction, const std::string& prefsKey,
                                      bool isToggleRequired) {
    Toggle* toggle = _toggle.Get();
    // A missing toggle counts as off.
    const bool on = toggle && toggle->isOn();
    // With an optional toggle that is off, the action runs, nothing is stored and the popup
    // closes. With the toggle on and a key given, 1 is stored as well. A required toggle that is
    // off skips all of this and leaves the popup open.
    if (on || !isToggleRequired) {
        _toggleNotSelectedWarning = false;
        okAction();
        // Reached only through OK, so a cancelled popup never stores the choice, whatever the
        // toggle shows. An empty key means there is nothing to remember.
        if (!prefsKey.empty() && on) SetPrefsForPopup(prefsKey);
        CloseModal();
        return;
    }
    if (Text* caption = _toggleText.Get()) {
        // The tween may outlive the caption, so its callbacks and its link test a weak reference
        // and never touch the raw pointer.
        Weak<Text> weak(caption);
        TweenTo([weak] { return weak ? weak->color : Color{}; },
                [weak](Color c) {
                    if (weak) weak->color = c;
                },
                kWarningColor, 0.2f)
            ->SetLoops(3, LoopType::Yoyo)
            .SetTarget(caption)
            .SetLink([weak] { return static_cast<bool>(weak); });
    }
    // Tells OnToggle that the caption's colour has been disturbed and needs restoring.
    _toggleNotSelectedWarning = true;
}

void UIWindowGeneralPopupToggle::OnToggle(bool /*notUsed*/) {
    Toggle* toggle = _toggle.Get();
    // The state is read from the toggle itself, the same source OnOk uses, and the argument is
    // ignored.
    const bool on = toggle && toggle->isOn();
    if (on && _toggleNotSelectedWarning) {
        if (Text* caption = _toggleText.Get()) {
            // The tween is found by the target OnOk gave it. It has to be stopped before the
            // colour is set, or its next step would paint over the restored colour.
            TweenRunner::Instance().KillTweensOf(caption);
            caption->color = kToggleTextColor;
        }
    }
    // Apply registers this method only for a required toggle, so an optional one never disables
    // OK.
    if (Button* ok = activeOk_.Get()) ok->SetInteractable(on);
}

void UIWindowGeneralPopupToggle::SetPrefsForPopup(const std::string& shouldDisablePopup) {
    Toggle* toggle = _toggle.Get();
    if (!toggle || !toggle->isOn()) return;
    Settings& settings = Settings::Instance();
    // A stored 2, for example, stays 2, and the early return also spares the save.
    if (settings.GetInt(shouldDisablePopup, 0) != 0) return;
    settings.SetInt(shouldDisablePopup, 1);
    try {
        settings.Save();
    } catch (const std::exception& e) {
        // Kept in memory; the next save writes it.
        log::Error("the popup setting {} is not saved yet: {}", shouldDisablePopup, e.what());
    }
}

void UIWindowGeneralPopupToggle::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                          const SceneObject& copyRoot) {
    // Covers the references inherited from the general popup; the lines below add only this
    // class's own, activeOk_ among them.
    UIWindowGeneralPopup::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(_toggle, originalRoot, copyRoot);
    RetargetToCopy(_toggleText, originalRoot, copyRoot);
    RetargetToCopy(_normalButtons, originalRoot, copyRoot);
    RetargetToCopy(_inverseButtons, originalRoot, copyRoot);
    RetargetToCopy(_inverseOkButton, originalRoot, copyRoot);
    RetargetToCopy(_inverseOkText, originalRoot, copyRoot);
    RetargetToCopy(_inverseCancelButton, originalRoot, copyRoot);
    RetargetToCopy(_inverseCancelText, originalRoot, copyRoot);
    RetargetToCopy(activeOk_, originalRoot, copyRoot);
}

// ---- UIWindowGeneralPopupTimer ----

UIWindowGeneralPopupTimer* UIWindowGeneralPopupTimer::ShowPopupTimer() {
    return ShowCopyOf<UIWindowGeneralPopupTimer>(kScreenName);
}

UIWindowGeneralPopupTimer* UIWindowGeneralPopupTimer::ShowGeneralTimer(
    PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
    const std::string& contentText, TimerType type, const std::string& okButtonText,
    const std::string& cancelButtonText) {
    UIWindowGeneralPopupTimer* popup = ShowPopupTimer();
    if (!popup) return nullptr;
    popup->SetTimerPopup(std::move(okAction), std::move(cancelAction), headerText, contentText, okButtonText,
                         cancelButtonText);
    // Comes after the texts and listeners are in place, and the first tick fills the label through
    // the same popup. Without this call the popup shows no running countdown.
    if (type == TimerType::DayChange) popup->ActivateDayChangeRefreshTimer();
    return popup;
}

UIWindowGeneralPopupTimer* UIWindowGeneralPopupTimer::SetTimerPopup(
    PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
    const std::string& contentText, const std::string& okButtonText, const std::string& cancelButtonText) {
    SetValues(std::move(okAction), std::move(cancelAction), headerText, contentText, okButtonText,
              cancelButtonText);
    return this;
}

void UIWindowGeneralPopupTimer::ActivateDayChangeRefreshTimer() {
    // Stops a ticker that is already running, so a second activation does not leave two of them
    // writing the same label.
    _timerObservable.Stop();
    // Hosted by the engine: a fresh popup is still inactive until the screen manager's next tick.
    Engine::RoutineOptions options;
    options.owner = &Object();
    _timerObservable = Engine::Current().StartRoutine(Ticker(Weak<UIWindowGeneralPopupTimer>(this)), options);
}

Routine UIWindowGeneralPopupTimer::Ticker(Weak<UIWindowGeneralPopupTimer> popup) {
    // The popup is looked up anew after every wait, since it may be destroyed in between; the loop
    // then ends by itself. No raw pointer is used across the co_await. The update comes before the
    // wait, so the label is right from the first moment and not a second later.
    while (UIWindowGeneralPopupTimer* self = popup.Get()) {
        self->UpdateDayChangeRefreshTimer();
        co_await WaitSeconds{1};
    }
}

void UIWindowGeneralPopupTimer::OnDisable() {
    // This class does not start the ticker again when the popup is enabled, so a popup shown again
    // needs another ActivateDayChangeRefreshTimer.
    _timerObservable.Stop();
    // Names the grandparent because UIWindowGeneralPopup has no OnDisable of its own; if it gains
    // one, this call has to go through it.
    SimpleTweenScreen::OnDisable();
}

void UIWindowGeneralPopupTimer::UpdateDayChangeRefreshTimer(long /*notUsed*/) {
    Text* label = timer.Get();
    if (!label) return;
    // Asked on every tick, so a login that arrives while the popup is open starts the countdown at
    // the next one.
    const auto loggedIn = Ports::Get<GameControllerPort>().CurrentUserLoggedInTime();
    if (!loggedIn) {
        label->text.clear();
        return;
    }
    using std::chrono::days;
    const Clock::TimePoint serverNow = Clock::ServerNow();
    // Cuts the login time down to the start of its day, so the hour of the login has no effect on
    // the targets.
    const Clock::TimePoint loginDate = std::chrono::floor<days>(*loggedIn);
    const Clock::TimePoint firstChange = loginDate + days(1);
    const Clock::TimePoint secondChange = loginDate + days(2);
    // For a login on day 10 at 14:00 the changes are the starts of days 11 and 12. On day 10 at
    // 15:00 the target is day 11, 9 hours away; on day 11 at 06:00 it is day 12, 18 hours away.
    // From day 12 on the target stays in the past and the difference is negative.
    const Clock::TimePoint target = serverNow > firstChange ? secondChange : firstChange;
    // One second is taken off: 9 hours are 32400 seconds and give 32399. With a second or less to
    // go the result is not positive, and the label is emptied.
    const double remaining = std::chrono::duration<double>(target - serverNow).count() - 1;
    label->text = remaining > 0 ? Utils::FormatTime(remaining) : std::string();
}

void UIWindowGeneralPopupTimer::RetargetCopiedReferences(const SceneObject& originalRoot,
                                                         const SceneObject& copyRoot) {
    // The general popup's version retargets the shared buttons and texts; the countdown label is
    // the one reference this class adds.
    UIWindowGeneralPopup::RetargetCopiedReferences(originalRoot, copyRoot);
    RetargetToCopy(timer, originalRoot, copyRoot);
}

}  // namespace bluegray
