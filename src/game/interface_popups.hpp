// The connection monitor's popups (no internet, lost connection) as the interface shows them: the
// general popup with the localised title and message and one button whose action is the monitor's
// (try again, reconnect), lifted above every layer of the game (holders, panels, guides, overlays,
// tutorials). Before the main scene's interface exists nothing can show them: they are logged and
// wait here, and the terminal can still press their button by its caption.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/net/connection_popups.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray {

class InterfacePopups final : public ConnectionPopups {
  public:
    void Show(NativePopup popup) override;

    // The popups that no interface could show, oldest first, and the event of each new one.
    const std::vector<NativePopup>& Waiting() const { return waiting_; }
    Event<const NativePopup&> PopupWaiting;
    // Presses the button of the latest waiting popup whose caption (its text, or its term when the
    // term has no text) is `caption`, and forgets that popup; false when there is none.
    bool PressWaiting(const std::string& caption);

    // A term's text in the current language; the term itself when it has none, so that a popup
    // never shows a blank title or button.
    static std::string Text(const std::string& term);

  private:
    std::vector<NativePopup> waiting_;
};

}  // namespace bluegray
