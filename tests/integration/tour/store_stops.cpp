// The store's tour stops: "Window - Store" opens by its name; each tab the fixture world shows is
// entered by a tap on it (the tour then taps the sub-tabs of a tab that has them).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "integration/tour/tour_stops.hpp"
#include "store/ui/window/ui_window_store.hpp"

namespace bluegray::integration::tour {
namespace {

const UIWindowStore* Store() {
    return ServiceLocator::Get<UIWindowStore>();
}

bool TabShown(StoreTab tab) {
    const UIWindowStore* store = Store();
    if (store == nullptr) return false;
    const auto shown = store->ShownTabs();
    return std::find(shown.begin(), shown.end(), tab) != shown.end();
}

SubState TabState(const std::string& name, StoreTab tab) {
    SubState state;
    state.name = "tab " + name;
    state.enter = [name] { return TapInCurrent("Tabs/Tab - " + name); };
    state.ready = [tab] { return Store() != nullptr && Store()->CurrentTab == tab; };
    state.when = [tab] { return TabShown(tab); };
    return state;
}

}  // namespace

std::vector<ScreenStops> StoreStops() {
    std::vector<SubState> states;
    const std::pair<const char*, StoreTab> tabs[] = {
        {"Featured", StoreTab::Featured},
        {"Promos", StoreTab::Promos},
        {"Chain Promo", StoreTab::ChainPromo},
        {"Event", StoreTab::Event},
        {"Conversion Path", StoreTab::ConversionPath},
        {"Daily Deals", StoreTab::DailyDeals},
        {"Subscriptions", StoreTab::Subscriptions},
        {"Permanent Events", StoreTab::PermanentEvents},
        {"Resources & Gold Packs", StoreTab::ResourcesGoldPacks},
        {"Midweek Madness", StoreTab::MidweekMadness},
        {"VIP", StoreTab::VIP},
        {"Beginner Packs", StoreTab::BeginnerPacks},
        {"Welcome Back Packs", StoreTab::WelcomeBackPacks},
    };
    for (const auto& [name, tab] : tabs) states.push_back(TabState(name, tab));
    return {{UIWindowStore::kScreenName, {}, std::move(states)}};
}

}  // namespace bluegray::integration::tour
