/*
 * Writes the points and login streak from the player's VIP state into the panel's labels and
 * switches the panel on and off. Opening refreshes first, so old figures never appear.
 */
#include "store/vip/ui_vip_todays_points.hpp"

#include <cstdint>
#include <string>

#include "foundation/format/number_format.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/controls.hpp"
#include "store/vip/vip_rules.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIVipTodaysPoints::Start() {
    const Weak<UIVipTodaysPoints> self(this);
    if (Button* close = _closeButton.Get())
        close->onClick.AddListener([self] {
            if (UIVipTodaysPoints* panel = self.Get()) panel->CloseWindow();
        });
}

// The captions are written even without a VIP state; the figures then keep their former text.
void UIVipTodaysPoints::Set() {
    views::SetText(_todayPointsLabel, texts::Term("VipTodaysPoints"));
    views::SetText(_tomorrowPointsLabel, texts::Term("VipTomorrowsPoints"));
    views::SetText(_daysInaRowLabel, texts::Term("VipLoginStreak") + ":");
    const auto& state = Game::Instance().VipState;
    if (!state) return;
    const auto number = [](std::uint32_t value) {
        return Utils::FormatNumber(static_cast<std::uint64_t>(value));
    };
    views::SetText(_todayPoints, number(vip::VipPointsEarnedToday(*state, state->DaysInARow)));
    // Tomorrow's figure supposes that the streak goes on: with 4 days in a row, today is worked
    // out for 4 and tomorrow for 5.
    views::SetText(_tomorrowPoints, number(vip::VipPointsEarnedToday(*state, state->DaysInARow + 1)));
    views::SetText(_daysInaRow, number(state->DaysInARow));
}

void UIVipTodaysPoints::OpenWindow() {
    Set();
    Object().SetActive(true);
}

void UIVipTodaysPoints::CloseWindow() {
    Object().SetActive(false);
}

}  // namespace bluegray
