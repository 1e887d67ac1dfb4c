#include "events/events_module.hpp"

#include "events/loading/event_loading.hpp"
#include "events/ui/ui_event_listing.hpp"
#include "events/ui/ui_window_events.hpp"
#include "events/variants/shop/shop_events.hpp"

namespace bluegray {

void EventsModule::Install(DomainContext& context) {
    context.Provide<EventsPort, GlobalBuffsPort, MapEventTermsPort>(answers_);

    // In the route list's order.
    context.HandlePushes({
        {"onRefreshLeaderboardPrize", &GameEventLoading::OnRefreshLeaderboardPrize},
        {"onRefreshEvent", &GameEventLoading::OnRefreshEvent},
        {"onRefreshAllianceEventPoints", &GameEventLoading::OnRefreshAllianceEventPoints},
        {"onRefreshAllianceEvent", &GameEventLoading::OnRefreshAllianceEvent},
        {"onRefreshEvents", &GameEventLoading::OnRefreshEvents},
    });
    // The token shop's events and the calendar's shop entries.
    shop_events::InstallHooks();
    context.Keep(Subscription([] {
        GameEventLoading::SetShopEventsHook({});
        GameEventLoading::SetCreator("shop", {});
    }));
    context.ReadGameData(GameDataPart::UpdateEventsInterface,
                         [](const JsonNode&) { GameEventLoading::UpdateEventsInterface(); });

    // The events window, loaded when the events button first opens it.
    context.RegisterScreens({{UIWindowEvents::kScreenName, &UIWindowEvents::Build}});
    context.Keep(Subscription([] { UIEventListing::ClearPartsHooks(); }));
}

}  // namespace bluegray
