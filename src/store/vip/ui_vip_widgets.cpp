/*
 * Pushes VIP state into label texts and switches the parts that belong to each state on or off.
 * The indicator reads the game state and the VIP window itself, while the status button and the
 * level marker show only what their caller passes.
 */
#include "store/vip/ui_vip_widgets.hpp"

#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "store/vip/ui_window_vip.hpp"
#include "ui/ports/game_controller_port.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

void SetVipWidgetLabel(const Weak<WidgetLabel>& label, std::string text) {
    if (WidgetLabel* l = label.Get()) l->text = std::move(text);
}

}  // namespace

// The time goes into the active line even while that line is hidden.
void UIVIPStatusButton::Set(bool activeState, const std::string& timeLeft) {
    views::Show(activeStatusLabel, activeState);
    views::Show(inactiveStatusLabel, !activeState);
    SetVipWidgetLabel(buttonLabel, texts::Term(activeState ? buttonLabelActiveKey : buttonLabelInactiveKey));
    SetVipWidgetLabel(activeStatusLabel, timeLeft);
}

// Both looks get the number, so it is right whichever one shows. Without a VIP state that is level
// 0 in the inactive look.
void UIVipScreenIndicator::UpdateInformation() {
    const auto& state = Game::Instance().VipState;
    const std::string level = std::to_string(state ? state->Level : 0);
    SetVipWidgetLabel(levelLabel, level);
    SetVipWidgetLabel(activeLevelLabel, level);
    const bool active = state != nullptr && state->IsActive;
    views::Show(defaultParent, !active);
    views::Show(activeParent, active);
    SetVIPButtonNotification();
}

void UIVipScreenIndicator::SetVIPButtonNotification() {
    // The window is found through its registration; while none is registered the dot stays hidden.
    const UIWindowVip* window =
        ServiceLocator::Has<UIWindowVip>() ? ServiceLocator::Get<UIWindowVip>() : nullptr;
    views::Show(notification, window != nullptr && window->HasNotification());
}

void UIVipScreenIndicator::OnClick() {
    GameManager* controller = GameManager::Instance();
    if (controller == nullptr) return;
    const bool city = Ports::Get<GameControllerPort>().IsCityViewActive();
    controller->LogMetric("tapVipButton", JsonObject{{"location", city ? "city" : "map"}});
}

// Each part is compared with the one state, so the parts of the other states go off in the same
// call.
void UIVIPLevelBullet::Set(VipLevelState levelState, std::uint8_t level) {
    VipState = levelState;
    Level = level;
    const auto show = [](const Weak<SceneObject>& part, bool on) {
        if (SceneObject* object = part.Get()) object->SetActive(on);
    };
    show(availableParent, levelState == VipLevelState::Available);
    show(currentParent, levelState == VipLevelState::Current);
    show(activeParent, levelState == VipLevelState::Active);
    show(lockedParent, levelState == VipLevelState::Locked);
    // The 8-bit level is promoted to int here, so 7 is written as the digit 7 and not as a
    // character.
    if (WidgetLabel* label = levelLabel.Get()) label->text = std::to_string(level);
}

// Independent of Set: the dimming stays as it was when the level's state changes.
void UIVIPLevelBullet::Focus(bool on) {
    if (SceneObject* dimmed = notFocusedParent.Get()) dimmed->SetActive(!on);
}

}  // namespace bluegray
