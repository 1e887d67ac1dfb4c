/*
 * Tries the re-login port first and the session manager second; with neither present it only logs
 * an error, so the caller cannot tell that nothing restarted.
 */
#include "core/start/session_restart.hpp"

#include "core/net/pomelo_manager.hpp"
#include "core/ports/relogin_port.hpp"
#include "foundation/engine/ports.hpp"
#include "platform/log/log.hpp"

namespace bluegray {

void RestartSessionFromGate() {
    if (Ports::IsProvided<ReLoginPort>()) {
        Ports::Get<ReLoginPort>().InitGame(std::nullopt, false);
    } else if (PomeloManager* session = PomeloManager::Instance()) {
        session->InitGame(std::nullopt);
    } else {
        log::Error("no session manager to log in again with");
    }
}

}  // namespace bluegray
