// What the shared interface needs of the store and tavern: the store's tabs, choosing one on the
// open store window, and refreshing the tavern window after its rewards were shown. Provided by
// the store subsystem through the service locator (see provided_port.hpp); without it there is no
// store tab to choose and no tavern to refresh. Main thread only.
#pragma once

#include <optional>
#include <string_view>

namespace bluegray {

// The store tabs, with the values the server and the store's links use.
enum class StoreSection : int {
    Promos = 0,
    GoldPacks = 1,
    Subscriptions = 2,
    Resources = 3,
    DailyDeals = 4,
    MidweekMadness = 5,
    VIP = 6,
    BeginnerPacks = 7,
    WelcomeBackPacks = 8,
    ResourceTrove = 9,
};

// The section whose name equals `name`, ignoring letter case; none for any other text.
std::optional<StoreSection> StoreSectionFromName(std::string_view name);

class StorePort {
public:
    virtual ~StorePort() = default;

    // Selects the tab of the store window "Window - Store", which has just been shown.
    virtual void SetStoreTab(StoreSection /*section*/) {}
    // Refreshes the tavern window when one is registered.
    virtual void RefreshTavernWindow() {}
};

}  // namespace bluegray
