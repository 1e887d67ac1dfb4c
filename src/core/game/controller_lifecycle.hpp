// The main-scene controller's life-cycle events, to which the domain modules subscribe: the
// configuration of a login (after the shared table loader), an accepted login, the init and post-init
// data (after the controller's own reads), the reset before every login, the re-login, going to the
// background and returning, and the end of the game start.
//
// Points of attention:
// - Fired on the main thread, in that order for one login: ConfigData, LoginAccepted, InitData,
//   PostInitData, GameStarted (InitData's finishing routine ends after PostInitData has arrived).
// - Like the controller's shared events they live for the whole process; a module keeps its
//   subscriptions for as long as it is installed.
#pragma once

#include "model/config/config_document.hpp"
#include "model/state/user.hpp"
#include "platform/json/json.hpp"
#include "platform/reactive/event.hpp"

namespace bluegray {

struct ControllerLifecycle {
    // The configuration document, each table decoded when a reader asks for it; the shared tables
    // are filled already.
    Event<const ConfigDocument&> ConfigData;
    // A login reply other than the start scene's codes; the player record when it carried one.
    Event<const JsonNode&, User*> LoginAccepted;
    Event<const JsonNode&> InitData;
    Event<const JsonNode&> PostInitData;
    // The end of every reset of the session state (ResetData).
    Event<> Reset;
    // ReInitGame: the state is reset and the login from the gate starts.
    Event<> ReLogin;
    // True when the application goes to the background, false when it returns.
    Event<bool> Background;
    // The finishing routine ran to its end: the loading screen is lifted.
    Event<> GameStarted;
};

}  // namespace bluegray
