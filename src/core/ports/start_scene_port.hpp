// What the session manager and the main-scene controller ask of the start scene: its loading text,
// its maintenance, update, account and ban overlays, its scene choice, its metric and its splash.
// Provided by the start scene; without it none of them is shown. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "platform/json/json.hpp"

namespace bluegray {

class StartScenePort {
  public:
    virtual ~StartScenePort() = default;

    virtual void SetIsInMainScene(bool /*inMainScene*/) {}
    // Sets the loading bar's text; false when there is no loading bar.
    virtual bool SetLoadingText(const std::string& /*text*/) { return false; }
    virtual void ShowMaintenance() {}
    virtual void HideMaintenance() {}
    virtual void ShowUpdatePopup() {}
    // The gate answered: the start scene may finish loading the next scene.
    virtual void StartLoadingNextScene() {}
    // The account overlay for login codes 1003 and 1004, the ban overlay for 1005.
    virtual void ShowAccountOverlay(std::int32_t /*code*/) {}
    // The login reply's "msg" of a ban (its end, reason and player id).
    virtual void ShowBanOverlay(const JsonNode& /*msg*/) {}
    // After the game start: the account overlay goes and the splash screen is hidden.
    virtual void HideOverlaysAndSplash() {}
    // The start scene's metric, sent once the player id is known; logged without it.
    virtual void LogMetric(const std::string& name, const JsonObject& parameters);
};

}  // namespace bluegray
