/*
 * Keeps one installed-services pointer and resolves it on each Current call, so callers holding an
 * earlier reference do not follow a later Install.
 */
#include "ui/core/game_manager_services.hpp"

namespace bluegray {
namespace {

GameManagerServices*& Installed() {
    static GameManagerServices* installed = nullptr;
    return installed;
}

}  // namespace

GameManagerServices& GameManagerServices::Current() {
    static GameManagerServices fallback;
    return Installed() ? *Installed() : fallback;
}

void GameManagerServices::Install(GameManagerServices* services) { Installed() = services; }

}  // namespace bluegray
