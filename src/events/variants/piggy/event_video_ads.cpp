#include "events/variants/piggy/event_video_ads.hpp"

#include <fmt/format.h>

#include <chrono>
#include <memory>

#include "core/net/request_manager.hpp"
#include "events/variants/piggy/ui/ui_window_piggy_bank_event.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/state/texts.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/engine.hpp"
#include "platform/standins/rewarded_videos.hpp"
#include "ui/widgets/ui_notification.hpp"

namespace bluegray::event_video_ads {

namespace {

constexpr Clock::Ticks kVideoAdDebounce = Milliseconds(1500);

struct EventVideoState {
    std::int32_t eventId = 0;
    std::string eventType;
    std::string placement;  // of the event video shown last; empty when none
    Clock::TimePoint lastCollected = kMinDateTime;
};

EventVideoState& VideoState() {
    static EventVideoState state;
    return state;
}

Routine IRequestVideoAdRewardEvent(std::int32_t eventId) {
    while (!RequestManager::Instance().HasClient()) co_await NextFrame{};
    auto response = std::make_shared<Response>();
    co_await SendVideoAdWatchedSuccessfulEvent(*response, eventId);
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

Routine SendVideoAdWatchedSuccessfulEvent(Response& response, std::int32_t eventId) {
    log::Info("video ad>SendVideoAdWatchedSuccessful for event");
    return RequestManager::Instance().Send(VideoAdsRewardRoute, VideoAdWatchedBody(eventId), response);
}

bool AreAdsAvailable() {
    return RewardedVideos::Instance().IsRewardedVideoAvailable();
}

void ShowEventVideoAd(std::int32_t eventId, const std::string& eventType) {
    EventVideoState& state = VideoState();
    state.eventId = eventId;
    state.eventType = eventType;
    if (!AreAdsAvailable()) {
        log::Info("[events] no rewarded video is ready for event {}", eventId);
        return;
    }
    state.placement = fmt::format("Event{}", eventType);
    RewardedVideos::Instance().ShowRewardedVideo(state.placement);
}

void CollectEventReward() {
    EventVideoState& state = VideoState();
    const Clock::TimePoint now = Clock::UtcNow();
    if (state.lastCollected != kMinDateTime && now - state.lastCollected <= kVideoAdDebounce) {
        log::Info("[events] a second video reward within 1.5 s is ignored");
        return;
    }
    state.lastCollected = now;
    if (state.eventType == ChainPromoType) {
        ChainPromoVideoAdReward();
        return;
    }
    Engine::Current().StartRoutine(IRequestVideoAdRewardEvent(state.eventId), {});
}

Subscription Install() {
    return RewardedVideos::Instance().OnRewarded.Subscribe([](const std::string& placement) {
        if (placement.empty() || placement != VideoState().placement) return;
        CollectEventReward();
    });
}

void Reset() {
    VideoState() = {};
}

}  // namespace bluegray::event_video_ads
