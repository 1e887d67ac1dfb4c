/*
 * Buys an event's pass and marks it on the local event. BuyEventSeasonPass starts a routine that
 * sends the request, waits, and passes the reply to ApplyBuyEventSeasonPassReply, the one place
 * that changes state. DecidePassPurchase stands apart as a plain calculation that sends nothing.
 */
#include "events/variants/pass/event_pass_purchase.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "core/game/game_manager_events.hpp"
#include "core/net/request_manager.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"

namespace bluegray::event_pass {

namespace {

constexpr std::int64_t kPassAskAbove = 4999;

// The response is shared by the routine's own frame, so it stays alive across the wait while the
// request fills it.
Routine IBuyEventSeasonPass(std::int32_t eventId) {
    auto response = std::make_shared<Response>();
    co_await SendBuyEventSeasonPass(*response, eventId);
    ApplyBuyEventSeasonPassReply(eventId, *response);
}

}  // namespace

JsonObject BuyEventSeasonPassBody(std::int32_t eventId) {
    JsonObject body;
    body["eventId"] = std::to_string(eventId);
    return body;
}

Routine SendBuyEventSeasonPass(Response& response, std::int32_t eventId) {
    return RequestManager::Instance().Send(BuyEventPassRoute, BuyEventSeasonPassBody(eventId), response);
}

void BuyEventSeasonPass(std::int32_t eventId) {
    Engine::Current().StartRoutine(IBuyEventSeasonPass(eventId), {});
}

bool ApplyBuyEventSeasonPassReply(std::int32_t eventId, const Response& reply) {
    if (reply.Code() != static_cast<std::int32_t>(ResponseCode::Success)) {
        log::Warn("[events] the pass of event {} was not bought (code {})", eventId, reply.Code());
        return false;
    }
    auto& events = Game::Instance().m_GameEvents;
    const auto found = std::find_if(events.begin(), events.end(),
                                    [eventId](const auto& e) { return e && e->Id == eventId; });
    // False here does not mean the purchase failed: the server accepted it, but there is no event
    // left to mark.
    if (found == events.end()) {
        log::Info("[events] the pass of event {} was bought, but the event is no longer listed", eventId);
        return false;
    }
    (*found)->HasEventPass = true;
    // Raised after the flag is set, so subscribers that look at the event already see the pass.
    if (GameManagerEvents::OnUnlockEventPass.HasSubscribers())
        GameManagerEvents::OnUnlockEventPass.Invoke(eventId);
    return true;
}

// Price equal to the gold is affordable but asks first. With 5000 gold, 4499 is bought at once
// (449900 < 450000) and 4500 asks; with 10000 gold, 4999 is bought at once and 5000 asks.
PassPurchase DecidePassPurchase(std::int64_t price, std::int64_t gold) {
    if (gold < price) return PassPurchase::GoToStore;
    // Below 90 % of the gold, compared exactly: the share is not rounded down to whole gold first.
    if (price <= kPassAskAbove && price * 100 < gold * 90) return PassPurchase::BuyNow;
    return PassPurchase::AskFirst;
}

}  // namespace bluegray::event_pass
