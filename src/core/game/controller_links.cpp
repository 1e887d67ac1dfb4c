/*
 * Passes calls from the lower layers on to the main-scene controller, partly through the held
 * reference and partly through GameManager's static state. Install publishes this one object in
 * three places, and Uninstall must run before it is destroyed, or they would keep pointing at it.
 */
#include "core/game/controller_links.hpp"

#include "core/game/game_manager.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray {

void ControllerLinks::Install() {
    GameManagerLink::Set(this);
    GameManagerServices::Install(this);
    GamePort::Install(this);
}

// Each place is cleared only while it still holds this object, so a late call does not remove the
// links of a controller installed since.
void ControllerLinks::Uninstall() {
    if (GameManagerLink::Current() == this) GameManagerLink::Set(nullptr);
    if (&GameManagerServices::Current() == this) GameManagerServices::Install(nullptr);
    if (&GamePort::Current() == this) GamePort::Install(nullptr);
}

void ControllerLinks::InitGame(std::optional<LoginParams> loginParams, bool /*fromPause*/) {
    controller_.InitGame(std::move(loginParams));
}

void ControllerLinks::InitGame(bool blockUI) { controller_.InitGame(std::nullopt, blockUI); }

bool ControllerLinks::IsSignInOverlayActive() const {
    const SceneObject* overlay = controller_.uiWindows.signInOverlay.Get();
    return overlay != nullptr && overlay->ActiveInHierarchy();
}

SceneObject* ControllerLinks::BlockingCanvas() const {
    UIManager* ui = UIManager::Instance();
    return ui != nullptr ? ui->BlockingCanvas.Get() : nullptr;
}

std::optional<Clock::TimePoint> ControllerLinks::CurrentUserLoggedInTime() const {
    // The minimum date stands for no login time and becomes an empty result, so callers do not
    // compute with it.
    if (GameManager::currentUserLoggedInTime == kMinDateTime) return std::nullopt;
    return GameManager::currentUserLoggedInTime;
}

}  // namespace bluegray

namespace bluegray {

Component* ControllerLinks::RoutineHost() { return &controller_; }
bool ControllerLinks::InCityView() const { return GameManager::inCityView; }
bool ControllerLinks::IsShuttingDown() const { return GameManager::isShuttingDown; }
void ControllerLinks::SetActiveView(SceneObject* view) { GameManager::ActiveView = view; }
bool ControllerLinks::IsGameLoaded() const { return Game::Instance().GameLoaded; }

}  // namespace bluegray
