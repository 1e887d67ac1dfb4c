/*
 * Drives the panel that shows the player's VIP level, progress and daily points claim. UpdateData
 * redraws it from the current VIP state and, when the claim is shown but not yet due, starts a
 * one-second countdown that ends in onDayChanged. A claim sends the points UpdateData last worked
 * out, so UpdateData with canClaim set has to come before OnClaimTodaysPoints. The flag claiming_
 * keeps a second request from starting while one is out, and repeat_ holds the countdown.
 */
#include "store/vip/ui_vip_my_level_helper.hpp"

#include <algorithm>
#include <chrono>
#include <string>

#include "foundation/engine/ports.hpp"
#include "foundation/format/duration_format.hpp"
#include "foundation/format/number_format.hpp"
#include "items/ports/attribution_port.hpp"
#include "items/ports/items_windows.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "store/vip/vip_requests.hpp"
#include "store/vip/vip_rules.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

void UIVipMyLevelHelper::Awake() {
    _todayCollectDay = vip::Today();
}

void UIVipMyLevelHelper::Start() {
    const Weak<UIVipMyLevelHelper> self(this);
    if (Button* add = _addPointsButton.Get())
        add->onClick.AddListener([self] {
            if (UIVipMyLevelHelper* panel = self.Get()) panel->OnAddPoints();
        });
    if (Button* claim = _claimButton.Get())
        claim->onClick.AddListener([self] {
            if (UIVipMyLevelHelper* panel = self.Get()) panel->OnClaimTodaysPoints();
        });
}

void UIVipMyLevelHelper::OnDisable() {
    repeat_.Dispose();
}

bool UIVipMyLevelHelper::HasNotification() const {
    const auto& state = Game::Instance().VipState;
    return state != nullptr && vip::CanCollect(_todayCollectDay, state->LastCollectDay);
}

// With canClaim false, the claim button, its label, the badge and a running countdown are left as
// they are; only the glow, level and progress are redrawn. Without a VIP state, the flag is stored
// and nothing is drawn.
void UIVipMyLevelHelper::UpdateData(bool canClaim) {
    _canClaim = canClaim;
    const auto& state = Game::Instance().VipState;
    if (!state) return;
    const std::uint32_t points = state->Points;
    const VipLevel* next = vip::FindLevel(Game::VIPLevels, static_cast<std::uint32_t>(state->Level + 1));
    const std::uint32_t needed = next != nullptr ? next->PointsNedeed : 0;
    if (canClaim) {
        const bool collectable = HasNotification();
        views::Show(_notification, collectable);
        _todaysPoints = vip::VipPointsEarnedToday(*state, state->DaysInARow);
        views::SetText(_todayPoints, Utils::FormatNumber(static_cast<std::uint64_t>(_todaysPoints)));
        views::SetInteractable(_claimButton, collectable && !claiming_);
        // Stopped before the label is set, so that an old tick cannot replace the claim text with
        // a countdown.
        repeat_.Dispose();
        if (collectable) {
            views::SetText(_claimLabel, texts::Term("EventClaimButton"));
        } else {
            const Weak<UIVipMyLevelHelper> self(this);
            UpdateClaimButton();
            TimerOptions options;
            options.owner = &Object();
            options.stopOnDisable = true;
            repeat_ = Interval(
                1.0,
                [self](std::int64_t) {
                    if (UIVipMyLevelHelper* panel = self.Get()) panel->UpdateClaimButton();
                },
                options);
        }
    }
    views::Show(_vipGlow, state->IsActive);
    std::string progress = Utils::FormatNumber(static_cast<std::uint64_t>(points));
    if (needed != 0) progress += " / " + Utils::FormatNumber(static_cast<std::uint64_t>(needed));
    views::SetText(_progressLabel, progress);
    views::SetText(_vipLevel, std::to_string(state->Level));
    // With 150 points of 600 the bar stands at 0.25, and 700 points are capped at 1. When there is
    // no next level, or it needs 0 points, the bar is full and the division by zero is avoided.
    if (Slider* bar = _progressBar.Get()) {
        const float value =
            next == nullptr
                ? 1.0f
                : (needed == 0 ? 1.0f
                               : std::min(1.0f, static_cast<float>(points) / static_cast<float>(needed)));
        bar->SetValueWithoutNotify(value);
    }
}

void UIVipMyLevelHelper::UpdateClaimButton() {
    const Clock::TimePoint now = Clock::ServerNow();
    const Clock::TimePoint next = _todayCollectDay + std::chrono::days(1);
    // The new day is stored and the timer stopped before onDayChanged runs, so a handler that
    // calls UpdateData works with the new day and can start a fresh countdown. The panel does not
    // redraw itself here.
    if (now > next) {
        _todayCollectDay = vip::Today();
        repeat_.Dispose();
        if (onDayChanged) onDayChanged();
        return;
    }
    const double seconds = std::chrono::duration<double>(next - now).count();
    views::SetText(_claimLabel, Utils::FormatTime(seconds));
}

void UIVipMyLevelHelper::OnAddPoints() {
    items_windows::OpenSpecificInventoryVipItems("vipPoints");
}

void UIVipMyLevelHelper::OnClaimTodaysPoints() {
    const auto& state = Game::Instance().VipState;
    if (!state || claiming_) return;
    claiming_ = true;
    views::SetInteractable(_claimButton, false);
    const Weak<UIVipMyLevelHelper> self(this);
    vip::CollectVipPoints(_todaysPoints, state->DaysInARow, [self](Response response) {
        UIVipMyLevelHelper* panel = self.Get();
        if (panel == nullptr) return;
        // Cleared before the UpdateData call below, which would otherwise keep the button disabled
        // after a refusal.
        panel->claiming_ = false;
        if (response.Code() == Response::OK) {
            Ports::Get<AttributionPort>().TrackEvent("collectVipPoints");
            // A success leaves the button disabled until UpdateData runs again with canClaim set.
            if (panel->onClaimed) panel->onClaimed();
            return;
        }
        vip::ShowRefusal(response);
        // The claim stays as it was.
        panel->UpdateData(panel->_canClaim);
    });
}

}  // namespace bluegray
