// The welcome-back letter of a login: the popup "Modal - Welcome Back" waits, checking once a frame
// and without a time limit, until the game is ready for it (the tutorial completed, a side chosen,
// the store's products loaded and no full-screen featured pack showing), then shows the letter.
//
// Points of attention:
// - One wait per login that carries a letter; a reset before the next login ends a wait that has
//   not shown its popup, so a letter never shows over the next login's game (nor twice).
// - Without a screen manager when the game is ready, the popup is not shown (logged).
// Main thread only.
#pragma once

#include <memory>

namespace bluegray {

class MailThreadSystemMessage;

namespace mail {

struct WelcomeBack {
    // The four conditions hold.
    static bool IsReady();
    // Starts the wait on the main-scene controller's object.
    static void ShowWelcomeBackModal(std::shared_ptr<MailThreadSystemMessage> systemMessage);
    // Ends the waits that have not shown their popup.
    static void CancelPending();
};

}  // namespace mail
}  // namespace bluegray
