#include "store/vip/vip_answers.hpp"

#include <utility>

#include "foundation/engine/ports.hpp"
#include "items/ports/items_windows.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"
#include "store/vip/vip_rules.hpp"
#include "ui/core/ui_manager.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray::vip {
namespace {

Routine IOpenActivateVip(std::function<void()> onCancel) {
    co_await EndOfFrame{};
    UIWindowGeneralPopup::ShowGeneralWithCustomButtons(
        [] {
            if (UIManager* ui = UIManager::Instance()) {
                if (SceneObject* blocking = ui->BlockingCanvas.Get()) blocking->SetActive(false);
            }
            items_windows::OpenSpecificInventoryVipItems("vipTime");
        },
        [onCancel = std::move(onCancel)] {
            if (onCancel) onCancel();
        },
        texts::Term("VipInactivePopupTitle"), texts::Term("VipInactivePopupText"),
        texts::Term("VipActivateButton"), texts::Term("Cancel"));
}

}  // namespace

bool VipAnswers::IsVipActive() const {
    const auto& state = Game::Instance().VipState;
    return state != nullptr && state->IsActive;
}

std::int64_t VipAnswers::VipPoints() const {
    const auto& state = Game::Instance().VipState;
    return state != nullptr ? state->Points : 0;
}

std::int64_t VipAnswers::VipPointsNeeded(std::int32_t level) const {
    if (level < 0) return 0;
    const VipLevel* entry = FindLevel(Game::VIPLevels, static_cast<std::uint32_t>(level));
    return entry != nullptr ? entry->PointsNedeed : 0;
}

void VipAnswers::OpenActivateVip() {
    vip::OpenActivateVip();
}

std::optional<std::int32_t> VipAnswers::VipFreeSpeedUpMinutes() const {
    return FreeSpeedUpMinutes();
}

std::optional<std::int32_t> FreeSpeedUpMinutes() {
    const auto& state = Game::Instance().VipState;
    if (!state || !state->IsActive || state->Level < 0) return std::nullopt;
    const VipLevel* entry = FindLevel(Game::VIPLevels, static_cast<std::uint32_t>(state->Level));
    if (entry == nullptr) return std::nullopt;
    return static_cast<std::int32_t>(entry->FreeSpeedUp);
}

bool VipHasNotification() {
    const auto& state = Game::Instance().VipState;
    return state != nullptr && HasNotification(*state, Today());
}

void OpenActivateVip(std::function<void()> onCancel) {
    Component* host = Ports::Get<GameControllerPort>().RoutineHost();
    if (host == nullptr) return;
    host->StartRoutine(IOpenActivateVip(std::move(onCancel)));
}

}  // namespace bluegray::vip
