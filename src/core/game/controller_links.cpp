#include "core/game/controller_links.hpp"

#include "core/game/game_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/ui_manager.hpp"

namespace bluegray {

void ControllerLinks::Install() {
    GameManagerLink::Set(this);
    GameManagerServices::Install(this);
}

void ControllerLinks::Uninstall() {
    if (GameManagerLink::Current() == this) GameManagerLink::Set(nullptr);
    if (&GameManagerServices::Current() == this) GameManagerServices::Install(nullptr);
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
    if (GameManager::currentUserLoggedInTime == kMinDateTime) return std::nullopt;
    return GameManager::currentUserLoggedInTime;
}

}  // namespace bluegray
