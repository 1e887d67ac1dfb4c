/*
 * Starts an event's rewarded video through the services port and sends the claim for a watched one
 * to the server. The claim splits by event type: a chain promotion sends a request with a
 * callback, while other types run a routine that waits for a client, sends the event id and then
 * updates the piggy-bank window.
 */
#include "events/variants/piggy/event_video_ads.hpp"

#include <fmt/format.h>

#include <memory>

#include "core/net/request_manager.hpp"
#include "events/ports/event_services_port.hpp"
#include "events/variants/piggy/ui/ui_window_piggy_bank_event.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::event_video_ads {

namespace {

Routine IRequestVideoAdRewardEvent(std::int32_t eventId) {
    while (!RequestManager::Instance().HasClient()) co_await NextFrame{};
    // The routine holds the response across the wait, so the reference given to the send stays
    // valid until the reply is in.
    auto response = std::make_shared<Response>();
    co_await SendVideoAdWatchedSuccessfulEvent(*response, eventId);
    // The window is looked up after the reply because it can close or change during the wait;
    // without one the routine ends before the code is read.
    auto* window = ServiceLocator::Get<UIWindowPiggyBankEvent>();
    if (window == nullptr) co_return;
    if (response->Code() == static_cast<std::int32_t>(ResponseCode::Success)) {
        window->UpdateLastViewedTimeForAds();
    } else {
        log::Warn("[events] the video reward of event {} was refused (code {})", eventId, response->Code());
    }
    window->DisplayAdsTimer(true);
}

void ShowChainPromoError() {
    if (UINotification* toasts = UINotification::Instance())
        toasts->Show(texts::Term("ActionNotCompleted"), texts::Term("PleaseTryAgainLater"), "error_icon");
}

void ChainPromoVideoAdReward() {
    // Request can throw before there is any reply; the player then gets the same toast as for a
    // refused claim.
    try {
        RequestManager::Instance().Request(ChainPromoVideoAdRewardRoute, JsonObject(), [](Response reply) {
            if (reply.Code() != static_cast<std::int32_t>(ResponseCode::Success)) ShowChainPromoError();
        });
    } catch (const std::exception& error) {
        log::Warn("[events] the chain promotion's video reward was not sent: {}", error.what());
        ShowChainPromoError();
    }
}

}  // namespace

JsonObject VideoAdWatchedBody(std::int32_t eventId) {
    JsonObject body;
    body["eventId"] = std::to_string(eventId);
    return body;
}

// This is no coroutine itself but passes on Send's routine, so the caller must keep the response
// alive until that routine ends.
Routine SendVideoAdWatchedSuccessfulEvent(Response& response, std::int32_t eventId) {
    log::Info("video ad>SendVideoAdWatchedSuccessful for event");
    return RequestManager::Instance().Send(VideoAdsRewardRoute, VideoAdWatchedBody(eventId), response);
}

bool AreAdsAvailable() {
    return Ports::Get<EventServicesPort>().AreAdsAvailable();
}

void ShowEventVideoAd(std::int32_t eventId, const std::string& eventType) {
    Ports::Get<EventServicesPort>().ShowEventVideoAd(eventId, eventType);
}

void ClaimEventVideoReward(std::int32_t eventId, const std::string& eventType) {
    if (eventType == ChainPromoType) {
        ChainPromoVideoAdReward();
        return;
    }
    // The routine is started and not awaited, so the caller gets control back before the server
    // has answered.
    Engine::Current().StartRoutine(IRequestVideoAdRewardEvent(eventId), {});
}

EventVideoRewards& EventVideoRewards::Instance() {
    static EventVideoRewards rewards;
    return rewards;
}

void EventVideoRewards::ClaimEventVideoReward(std::int32_t eventId, const std::string& eventType) {
    // The qualified name is needed: the plain name would find this member and call itself without
    // end.
    event_video_ads::ClaimEventVideoReward(eventId, eventType);
}

}  // namespace bluegray::event_video_ads
