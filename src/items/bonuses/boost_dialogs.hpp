// The windows the boosts open: the replace confirmation, the information popup of a refused peace
// shield, the toasts, and the closing of the top screen. They go through one object so that a test
// can watch them; by default they are the interface's general popup, toasts and screen manager.
// Texts are given localised. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace bluegray {

class BoostDialogs {
  public:
    virtual ~BoostDialogs() = default;

    // The general two-button popup; each button runs its action, then the popup closes.
    virtual void ShowReplace(const std::string& header, const std::string& text,
                             std::function<void()> confirm, std::function<void()> cancel);
    // The general information popup (title, empty subtitle, text) with only an OK button.
    virtual void ShowInformation(const std::string& title, const std::string& text);
    virtual void ShowToast(const std::string& title, const std::string& text, const std::string& icon);
    virtual void HideTopScreen();

    static BoostDialogs& Current();
    // Replaces the dialogs (tests); none goes back to the interface's.
    static void Use(BoostDialogs* dialogs);
};

}  // namespace bluegray
