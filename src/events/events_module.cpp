#include "events/events_module.hpp"

#include "events/loading/event_loading.hpp"

namespace bluegray {

void EventsModule::Install(DomainContext& context) {
    context.Provide<EventsPort, GlobalBuffsPort>(answers_);

    // In the route list's order.
    context.HandlePushes({
        {"onRefreshLeaderboardPrize", &GameEventLoading::OnRefreshLeaderboardPrize},
        {"onRefreshEvent", &GameEventLoading::OnRefreshEvent},
        {"onRefreshAllianceEventPoints", &GameEventLoading::OnRefreshAllianceEventPoints},
        {"onRefreshAllianceEvent", &GameEventLoading::OnRefreshAllianceEvent},
        {"onRefreshEvents", &GameEventLoading::OnRefreshEvents},
    });
    context.ReadGameData(GameDataPart::UpdateEventsInterface,
                         [](const JsonNode&) { GameEventLoading::UpdateEventsInterface(); });
}

}  // namespace bluegray
