// The store's tour stops: "Window - Store" opens by its name; each tab the fixture world shows is
// entered by a tap on it (the tour then taps the sub-tabs of a tab that has them). The older pack
// listings' screen opens by its name too, and is then filled with the fixture world's first pack
// with content lines (no flow of the game fills it). The game-token drawer shows over the store
// for the pack a token pays for.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/player_input.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/legacy/ui_store_pack_listings_screen.hpp"
#include "store/ui/sections/ui_resource_trove_store_section.hpp"
#include "store/ui/subscriptions/ui_subscription_information.hpp"
#include "store/ui/window/ui_drawer_use_game_tokens.hpp"
#include "store/ui/window/ui_window_store.hpp"
#include "store/webshop/ui_component_web_shop_auth_token.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"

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

// A sub-tab of a tab with sub-sections: the tab, then the sub-tab once its row shows; `shown`
// says whether the world offers it.
SubState SubTabState(
    const std::string& tabName, StoreTab tab, const std::string& name,
    std::function<bool()> shown = [] { return true; }) {
    SubState state;
    state.name = "tab " + tabName + ", sub-tab " + name;
    state.enter = [tabName] { return TapInCurrent("Tabs/Tab - " + tabName); };
    state.ready = [tabName, tab, name] {
        const UIWindowStore* store = Store();
        if (store == nullptr || store->CurrentTab != tab) return false;
        const SceneObject* list = store->Object().Find("Sections/Content - " + tabName + "/" + name);
        if (list != nullptr && list->ActiveSelf()) return true;
        TapInCurrent("Sub Tabs/Sub Tab - " + name);
        return false;
    };
    state.when = [tab, shown] { return TabShown(tab) && shown(); };
    return state;
}

// The subscription information panel, from the first subscription card's more-information button.
SubState InformationPanelState() {
    SubState state;
    state.name = "tab Subscriptions, subscription information";
    state.enter = [] { return TapInCurrent("Tabs/Tab - Subscriptions"); };
    state.ready = [] {
        const UISubscriptionInformation* panel = UISubscriptionInformation::Find();
        if (panel != nullptr && panel->IsShown()) return true;
        const UIWindowStore* store = Store();
        if (store == nullptr || store->CurrentTab != StoreTab::Subscriptions) return false;
        for (UIComponentStorePack* card : store->Cards(StoreTab::Subscriptions)) {
            ScaleButton* info = card->_moreInfoButton.Get();
            if (info != nullptr && info->Object().ActiveInHierarchy()) {
                PlayerInput::TapIfReached(info->Object());
                break;
            }
        }
        return false;
    };
    state.when = [] { return TabShown(StoreTab::Subscriptions); };
    return state;
}

// The web shop's token panel, from the window's web-shop button, once it shows a token.
SubState WebShopTokenState() {
    SubState state;
    state.name = "web shop token";
    state.enter = [] { return TapInCurrent("Web Shop Button"); };
    state.ready = [] {
        const UIComponentWebShopAuthToken* panel = UIComponentWebShopAuthToken::Find();
        if (panel == nullptr || !panel->IsShown()) {
            TapInCurrent("Web Shop Button");
            return false;
        }
        const Text* token = panel->_token.Get();
        return token != nullptr && !token->text.empty();
    };
    return state;
}

// The game-token drawer over the store, for the fixture world's pack that a token pays for (its
// purchase by taps, through the platform's warning dialog, is the store's purchase tap test).
SubState TokenDrawerState() {
    SubState state;
    state.name = "game-token drawer";
    state.enter = [] {
        UIWindowStore* store = ServiceLocator::Get<UIWindowStore>();
        UIDrawerUseGameTokens* drawer = store != nullptr ? store->DrawerUseGameTokens.Get() : nullptr;
        if (drawer == nullptr) return false;
        for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
            if (!pack || pack->PackGameTokenId == 0) continue;
            drawer->ShowDrawer(pack, [] {});
            return true;
        }
        return false;
    };
    state.ready = [] {
        const UIWindowStore* store = Store();
        return store != nullptr && store->DrawerUseGameTokens.Get() != nullptr &&
               store->DrawerUseGameTokens->Shown();
    };
    return state;
}

// The older listings filled with the first offered pack that lists content.
SubState PackListingsFilled() {
    SubState state;
    state.name = "Filled";
    state.enter = [] {
        const ScreenManager* screens = ScreenManager::Find();
        auto* screen =
            screens != nullptr ? dynamic_cast<UIStorePackListingsScreen*>(screens->Current.Get()) : nullptr;
        if (screen == nullptr) return false;
        for (const auto& pack : Game::Instance().m_InAppPurchaseStoreItems) {
            if (!pack || pack->ProductOffering.empty()) continue;
            screen->Show(pack);
            return true;
        }
        return false;
    };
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
    states.push_back(SubTabState("Resources & Gold Packs", StoreTab::ResourcesGoldPacks, "Resources"));
    states.push_back(SubTabState("Resources & Gold Packs", StoreTab::ResourcesGoldPacks, "Subscriptions"));
    states.push_back(SubTabState("Permanent Events", StoreTab::PermanentEvents, "Resource Trove",
                                 [] { return UIResourceTroveStoreSection::Available(); }));
    // The growth funds' sub-tabs show while their events run.
    for (const char* fund : {"Growth Capital", "Monster Growth"}) {
        states.push_back(SubTabState("Permanent Events", StoreTab::PermanentEvents, fund, [fund] {
            const SceneObject* tab = Store() != nullptr
                                         ? Store()->Object().Find(std::string("Sub Tabs/Sub Tab - ") + fund)
                                         : nullptr;
            return tab != nullptr && tab->ActiveSelf();
        }));
    }
    states.push_back(InformationPanelState());
    states.push_back(WebShopTokenState());
    states.push_back(TokenDrawerState());
    return {{UIWindowStore::kScreenName, {}, std::move(states)},
            {UIStorePackListingsScreen::kScreenName, {}, {PackListingsFilled()}}};
}

const StopsRegistration kStoreStopsJoin("store", &StoreStops);

}  // namespace bluegray::integration::tour
