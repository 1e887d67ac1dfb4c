// The generic confirmation popup of the canvas layer, which asks most of the game's questions: a
// header, a text, an OK button and an optional cancel button, each with a caption and an action
// from the caller; and its two variants, one with a toggle that stops the question from coming back
// and one with a countdown to the next day change. Main thread only.
//
// Points of attention:
// - Each open shows a fresh copy of the screen template, so popups can stack; closing is asking the
//   screen manager to hide its current screen, always after the caller's action has run.
// - Setting new values removes the handlers of the previous ones. Without an OK action the OK
//   button stays and does nothing; the cancel button shows only with a cancel action.
// - An empty caption is the localised default ("Ok", "Cancel"); any other caption is used as given.
// - Opening a popup without a screen manager or template logs an error and gives none.
// - A popup lifted above every layer (the device's own popups: a lost connection, no internet) lies
//   on a canvas of its own over every holder, panel, guide and overlay of the game, tutorials
//   included, and stops the widget layer's touches beneath it; only the native popups lie higher.
#pragma once

#include <functional>
#include <string>

#include "platform/loop/routine.hpp"
#include "platform/loop/task.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/ports/store_screens.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Text;
class Toggle;

using PopupAction = std::function<void()>;

class UIWindowGeneralPopup : public SimpleTweenScreen {
  public:
    static constexpr const char* kScreenName = "General Popup";
    static constexpr const char* kStoreScreenName = store_screens::Store;

    Weak<Button> okButton;
    Weak<Text> okText;
    Weak<Button> cancelButton;
    Weak<Text> cancelText;
    Weak<Text> header;
    Weak<Text> content;

    // The lifted popup's canvas: over the start scene's canvas and every canvas of the main scene,
    // under the native popups' modal.
    static constexpr int kAboveEverySorting = 1999;

    static UIWindowGeneralPopup* ShowPopup();
    // `showFromSelf` has no effect.
    static UIWindowGeneralPopup* ShowGeneral(PopupAction okAction, PopupAction cancelAction,
                                             const std::string& headerText, const std::string& contentText,
                                             bool showFromSelf = false);
    static UIWindowGeneralPopup* ShowGeneralWithCustomButtons(PopupAction okAction, PopupAction cancelAction,
                                                              const std::string& headerText,
                                                              const std::string& contentText,
                                                              const std::string& okText,
                                                              const std::string& cancelText,
                                                              bool showFromSelf = false);
    // The offer of the store when gold is short.
    static UIWindowGeneralPopup* ShowGoToStore();
    // Hides every screen and loads and shows the store; a failure ends it silently.
    static Task<> OpenCanvasStore();

    UIWindowGeneralPopup* SetValues(PopupAction okAction, PopupAction cancelAction,
                                    const std::string& headerText, const std::string& contentText,
                                    const std::string& okButtonText, const std::string& cancelButtonText);
    void CustomizeForAskToBuyGold();
    void CloseModal();
    // Lifts this popup above every layer of the game (see above); once is enough.
    void LiftAboveEveryLayer();

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    // Opens a fresh copy of the named template; none (logged) without a manager or template.
    template <typename T>
    static T* ShowCopyOf(const std::string& name);
    static void SetCaptions(Text* ok, Text* cancel, const std::string& okButtonText,
                            const std::string& cancelButtonText);
    void SetTexts(const std::string& headerText, const std::string& contentText);
};

class UIWindowGeneralPopupToggle : public UIWindowGeneralPopup {
  public:
    static constexpr const char* kScreenName = "General Popup Toggle";
    static constexpr Color kWarningColor{1, 0, 0, 1};
    static constexpr Color kToggleTextColor{0, 0, 0, 1};

    Weak<Toggle> _toggle;
    Weak<Text> _toggleText;
    Weak<SceneObject> _normalButtons;
    Weak<SceneObject> _inverseButtons;
    Weak<Button> _inverseOkButton;
    Weak<Text> _inverseOkText;
    Weak<Button> _inverseCancelButton;
    Weak<Text> _inverseCancelText;
    bool _toggleNotSelectedWarning = false;

    static UIWindowGeneralPopupToggle* ShowPopupToggle();
    static UIWindowGeneralPopupToggle* ShowGeneralToggle(PopupAction okAction, PopupAction cancelAction,
                                                         const std::string& headerText,
                                                         const std::string& contentText,
                                                         const std::string& prefsKey,
                                                         const std::string& toggleTextKey,
                                                         bool isToggleRequired);
    static UIWindowGeneralPopupToggle* ShowInverseGeneralToggle(
        PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
        const std::string& contentText, const std::string& prefsKey, const std::string& toggleTextKey,
        bool isToggleRequired);

    UIWindowGeneralPopupToggle* SetValuesToggle(PopupAction okAction, PopupAction cancelAction,
                                                const std::string& headerText, const std::string& contentText,
                                                const std::string& prefsKey, const std::string& toggleTextKey,
                                                const std::string& okButtonText,
                                                const std::string& cancelButtonText, bool isToggleRequired);
    UIWindowGeneralPopupToggle* SetInverseValuesToggle(
        PopupAction okAction, PopupAction cancelAction, const std::string& headerText,
        const std::string& contentText, const std::string& prefsKey, const std::string& toggleTextKey,
        const std::string& okButtonText, const std::string& cancelButtonText, bool isToggleRequired);
    // Stores 1 under the key when the toggle is on, unless the key already holds a non-zero number.
    void SetPrefsForPopup(const std::string& shouldDisablePopup);
    void OnToggle(bool notUsed);

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  private:
    struct Layout {
        Button* ok;
        Text* okCaption;
        Button* cancel;
        Text* cancelCaption;
        SceneObject* shown;
        SceneObject* hidden;
    };
    Layout NormalLayout() const;
    Layout InverseLayout() const;
    UIWindowGeneralPopupToggle* Apply(const Layout& layout, PopupAction okAction, PopupAction cancelAction,
                                      const std::string& headerText, const std::string& contentText,
                                      const std::string& prefsKey, const std::string& toggleTextKey,
                                      const std::string& okButtonText, const std::string& cancelButtonText,
                                      bool isToggleRequired);
    void OnOk(const PopupAction& okAction, const std::string& prefsKey, bool isToggleRequired);

    Weak<Button> activeOk_;
};

class UIWindowGeneralPopupTimer : public UIWindowGeneralPopup {
  public:
    static constexpr const char* kScreenName = "General Popup Timer";
    enum class TimerType : int { DayChange = 0 };

    Weak<Text> timer;

    static UIWindowGeneralPopupTimer* ShowPopupTimer();
    static UIWindowGeneralPopupTimer* ShowGeneralTimer(PopupAction okAction, PopupAction cancelAction,
                                                       const std::string& headerText,
                                                       const std::string& contentText, TimerType type,
                                                       const std::string& okButtonText = "",
                                                       const std::string& cancelButtonText = "");
    UIWindowGeneralPopupTimer* SetTimerPopup(PopupAction okAction, PopupAction cancelAction,
                                             const std::string& headerText, const std::string& contentText,
                                             const std::string& okButtonText,
                                             const std::string& cancelButtonText);
    // Ticks at once and then every second until the popup is disabled.
    void ActivateDayChangeRefreshTimer();
    // The time to the next day change after the login's date, or to the one after it once the first
    // has passed; empty once both have passed (or before a login).
    void UpdateDayChangeRefreshTimer(long notUsed = 0);
    bool IsTicking() const { return _timerObservable.IsRunning(); }

    void RetargetCopiedReferences(const SceneObject& originalRoot, const SceneObject& copyRoot) override;

  protected:
    void OnDisable() override;

  private:
    static Routine Ticker(Weak<UIWindowGeneralPopupTimer> popup);
    RoutineHandle _timerObservable;
};

}  // namespace bluegray
