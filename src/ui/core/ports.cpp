/*
 * Keeps one installed pointer per port and falls back to a default instance built on first use, so
 * Current never returns a null reference.
 */
#include "ui/core/canvas_layer_port.hpp"
#include "ui/core/game_port.hpp"

namespace bluegray {
namespace {

CanvasLayerPort* installedCanvas = nullptr;
GamePort* installedGame = nullptr;

}  // namespace

CanvasLayerPort& CanvasLayerPort::Current() {
    static CanvasLayerPort fallback;
    return installedCanvas != nullptr ? *installedCanvas : fallback;
}

// The pointer is borrowed: install null before the port dies.
void CanvasLayerPort::Install(CanvasLayerPort* port) {
    installedCanvas = port;
}

GamePort& GamePort::Current() {
    static GamePort fallback;
    return installedGame != nullptr ? *installedGame : fallback;
}

void GamePort::Install(GamePort* port) {
    installedGame = port;
}

}  // namespace bluegray
