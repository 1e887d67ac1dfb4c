/*
 * Counts claimable event rewards and shows the number in small bubbles. The two counting bubbles
 * subscribe when enabled and refresh at once; each refresh recomputes its count from the Game
 * instance, and Setup sets the label before it shows or hides the bubble. Both share the
 * piggy-bank signature in the settings with the events button.
 */
#include "hud/events/notification_bubbles.hpp"

#include <algorithm>
#include <climits>

#include "core/game/game_manager.hpp"
#include "hud/events/events_button.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_tween.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"

namespace bluegray {
namespace {

std::int32_t AddToCount(std::int32_t a, std::int64_t b) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(a) + b, INT32_MIN, INT32_MAX));
}

bool IsRechargeEvent(const GameEvent& e) {
    return e.Type == "recharge-rewards" || e.Type == "recharge-rewards-webshop";
}

std::uint64_t UserId() {
    const auto& user = Game::Instance().m_User;
    return user ? user->Id : 0;
}

// The callbacks hold a raw pointer to the bubble, so the list must belong to that bubble and be
// cleared when it is disabled or destroyed. Clearing first prevents double refreshes.
template <typename Bubble>
void SubscribeRefresh(std::vector<Subscription>& list, Bubble* bubble) {
    list.clear();
    for (Event<>* event : {&GameManager::OnClaimedGameEventRewardsAction, &GameManager::UpdateEventPoints,
                           &GameManager::OnUnlockEventPassAction, &events_button::OnOpenPiggyWindow}) {
        list.push_back(event->Subscribe([bubble] { bubble->RefreshNotificationBubble(); }));
    }
}

}  // namespace

void UINotificationBubbleHelper::Setup(std::int32_t value) {
    SetLabel(std::to_string(value));
    SetActive(value > 0);
}

void UINotificationBubbleHelper::Setup(const std::string& str) {
    SetLabel(str);
    SetActive(!str.empty());
}

void UINotificationBubbleHelper::SetActive(bool status) {
    Object().SetActive(status);
}

void UINotificationBubbleWidget::SetLabel(const std::string& labelStr) {
    if (WidgetLabel* l = label.Get()) l->text = labelStr;
}

void UINotificationBubbleWidget::SetActive(bool status) {
    TweenAlpha(Object(), status ? 1.0f : 0.0f, 0.3f);
}

void UINotificationBubbleCanvas::SetLabel(const std::string& labelStr) {
    if (Text* l = label.Get()) l->text = labelStr;
}

namespace notification_bubbles {

// Unlike the events button's badge, this leaves out leaderboard prizes, task statuses and free
// spins. An event with 2 rewards, a new piggy bank with 1, a recharge event with 5 and a shop
// event with 3 give 6.
std::int32_t GameEventsCount() {
    const Game& game = Game::Instance();
    std::int32_t count = 0;
    for (const auto& e : game.m_GameEvents) {
        if (!e || IsRechargeEvent(*e)) continue;
        if (e->Type == "piggyBank") {
            // Tested first because PiggyRewardsAreNew stores a signature when it answers true.
            if (e->GetClaimableRewardsCount() < 1) continue;
            if (!events_button::PiggyRewardsAreNew(
                    events_button::PiggySignature(UserId(), *e, &game.m_GameEvents)))
                continue;
        }
        count = AddToCount(count, e->GetClaimableRewardsCount());
    }
    if (game.ShopEvents) {
        for (const auto& e : *game.ShopEvents) {
            if (e && !IsRechargeEvent(*e)) count = AddToCount(count, e->GetClaimableRewardsCount());
        }
    }
    return count;
}

// Makes no seen check; SetupPiggyNotification does that before it shows the number.
std::int32_t PiggyBankCount() {
    std::int32_t count = 0;
    for (const auto& e : Game::Instance().m_GameEvents) {
        if (e && e->Type == "piggyBank") count = AddToCount(count, e->GetClaimableRewardsCount());
    }
    return count;
}

}  // namespace notification_bubbles

void UINotificationBubbleGameEvents::OnEnable() {
    SubscribeRefresh(whileShown_, this);
    RefreshNotificationBubble();
}

void UINotificationBubbleGameEvents::RefreshNotificationBubble() {
    Setup(notification_bubbles::GameEventsCount());
}

void UINotificationBubblePiggyBankEvent::OnEnable() {
    SubscribeRefresh(whileShown_, this);
    RefreshNotificationBubble();
}

void UINotificationBubblePiggyBankEvent::RefreshNotificationBubble() {
    SetupPiggyNotification(notification_bubbles::PiggyBankCount());
}

void UINotificationBubblePiggyBankEvent::SetupPiggyNotification(std::int32_t count) {
    if (count < 1) return;  // the bubble keeps what it shows
    const Game& game = Game::Instance();
    const auto piggy = std::find_if(game.m_GameEvents.begin(), game.m_GameEvents.end(),
                                    [](const auto& e) { return e && e->Type == "piggyBank"; });
    // The count comes from the caller, so it doesn't prove that the model holds a piggy bank.
    if (piggy == game.m_GameEvents.end()) return;
    // The first piggy bank stands for all of them in the signature, while the count passed by the
    // refresh is the sum over them. Once the window has been seen and this signature is stored,
    // the bubble is hidden instead.
    if (!events_button::PiggyRewardsAreNew(
            events_button::PiggySignature(UserId(), **piggy, &game.m_GameEvents))) {
        Setup(0);
        return;
    }
    Setup(count);
}

}  // namespace bluegray
