// The shared events the player data loader raises while it reads the player object. The main-scene
// controller provides it and fires its events of the same names; without a controller nothing
// listens. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace bluegray {

enum class PlayerLoaderEvent {
    UpdateEventPoints,
    UpdateDailyTaskPoints,
    UpdateUnreadThreads,
    UpdateGoldAmount,
    UpdateHelpRequestsView,
    UpdateMarchMenu,
    UpdateIncomingMarches,
    UpdateReinforcements,
    UpdateUserCountry,
    CommandersRefreshed,
};
std::string_view PlayerLoaderEventName(PlayerLoaderEvent event);

class PlayerLoaderEventsPort {
  public:
    virtual ~PlayerLoaderEventsPort() = default;
    // Fires the event now, when it has subscribers (the argument is the gold amount or the
    // country code for the two events that carry one, else empty).
    virtual void Raise(PlayerLoaderEvent /*event*/, const std::string& /*argument*/) {}
    // Fires the event from a main-thread task, after the load, when it has subscribers by then.
    virtual void Post(PlayerLoaderEvent /*event*/) {}
};

}  // namespace bluegray
