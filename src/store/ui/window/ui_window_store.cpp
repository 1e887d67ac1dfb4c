/*
 * Runs the store window while it is open. OnShow prepares the packs in Setup, lays out the tab row
 * in SetupTabs and subscribes to pack updates; OnHide ends this. A selected tab passes from
 * OnTabChanged through ShowSection and ShowSubSection to FillCards, where the list's kind decides
 * how its cards are made. A pack update takes a shorter path, Setup and then RefillShown, which
 * fills the lists on screen. _storeTabs and _sections, both keyed by tab, are shared by these
 * steps. SetTab and ForceEventTab only store a request, so they belong before OnShow.
 */
#include "store/ui/window/ui_window_store.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "core/game/game_manager.hpp"
#include "events/ports/event_kinds_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "model/config/remote_config_manager.hpp"
#include "model/state/game.hpp"
#include "platform/log/log.hpp"
#include "platform/loop/routine.hpp"
#include "platform/reactive/interval.hpp"
#include "platform/scene/object_pool.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/store/settings.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/manager/store_pack_refresh.hpp"
#include "store/model/offered_pack.hpp"
#include "store/notifications/store_notifications.hpp"
#include "store/ui/cards/pack_animator_visibility_handler.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/cards/ui_store_pack_featured_promo.hpp"
#include "store/ui/cards/ui_store_pack_kinds.hpp"
#include "store/ui/daily/ui_daily_rewards.hpp"
#include "store/ui/featured/ui_fullscreen_featured_store_pack.hpp"
#include "store/ui/sections/subscription_sections.hpp"
#include "store/ui/sections/ui_chain_promos_store_section.hpp"
#include "store/ui/sections/ui_conversion_path_store_section.hpp"
#include "store/ui/sections/ui_event_store_section.hpp"
#include "store/ui/sections/ui_gold_packs_store_section.hpp"
#include "store/ui/sections/ui_growth_fund_section.hpp"
#include "store/ui/sections/ui_resource_trove_store_section.hpp"
#include "store/ui/sections/ui_store_pack_list.hpp"
#include "store/ui/sections/vip_store_section.hpp"
#include "store/ui/subscriptions/ui_store_pack_subscription.hpp"
#include "store/ui/subscriptions/ui_subscription_card_lists.hpp"
#include "store/ui/subscriptions/ui_subscription_information.hpp"
#include "store/ui/window/store_gradient.hpp"
#include "store/ui/window/store_window_tabs.hpp"
#include "store/ui/window/ui_component_store_tab_button.hpp"
#include "store/ui/window/ui_drawer_use_game_tokens.hpp"
#include "store/webshop/ui_component_web_shop_auth_token.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {

namespace {

// The distance between two cards of a subscription section.
constexpr float kSubscriptionCardStep = 320;
// The pool of midweek madness's cards.
constexpr const char* kMidweekPool = "MidweekMadnessStorePackPool";

}  // namespace

void UIWindowStore::Awake() {
    ServiceLocator::Register<UIWindowStore>(this);
}

// A window destroyed while visible clears the game's flag itself, as OnHide may not have run.
void UIWindowStore::OnDestroy() {
    if (isVisible) Game::Instance().IsStoreVisible = false;
    // Unregisters only itself: if another window has taken the place in the locator, that one
    // stays registered.
    if (ServiceLocator::Has<UIWindowStore>() && ServiceLocator::Get<UIWindowStore>() == this)
        ServiceLocator::Unregister<UIWindowStore>();
}

// Stores the request for the next SetupTabs. The pack id works without forceTabs too: the pack is
// then brought forward in its list, but no tab is chosen for it. OnHide clears the id and the
// flag.
void UIWindowStore::SetTab(StoreSection section, std::string packId, bool forceTabs) {
    _forcedStoreSection = section;
    _forcedPackId = std::move(packId);
    _forceTab = forceTabs;
}

// A request for one use: SetupTabs clears it after looking at it, whether or not the event's tab
// could be shown.
void UIWindowStore::ForceEventTab(StoreTab storeTab) {
    _forceStoreEventTab = true;
    _forcedStoreEventTab = storeTab;
}

// Makes the tab's button visible in either case; isOn decides only whether it is selected.
// Removing the button from the row is HideTab's work.
void UIWindowStore::ShowTab(StoreTab storeTab, bool isOn) {
    const auto found = _storeTabs.find(storeTab);
    if (found == _storeTabs.end()) return;
    if (Toggle* toggle = found->second.TabButton.Get()) {
        toggle->Object().SetActive(true);
        toggle->SetIsOn(isOn);
    }
}

void UIWindowStore::HideTab(StoreTab storeTab) {
    const auto found = _storeTabs.find(storeTab);
    if (found == _storeTabs.end()) return;
    if (Toggle* toggle = found->second.TabButton.Get()) {
        // Switched off while still active, so that a hidden tab does not remain the selected one.
        toggle->SetIsOn(false);
        toggle->Object().SetActive(false);
    }
}

void UIWindowStore::LogSection(const std::string& sectionName) {
    if (GameManager* controller = GameManager::Instance())
        controller->LogMetric("store", JsonObject{{"tab", sectionName}});
}

void UIWindowStore::SetLoadingIndicator(bool isVisible) {
    views::Show(_loadingIndicator, isVisible);
}

// Chooses the background from the current event theme, or the generic theme when there is no
// GameManager.
void UIWindowStore::SetStoreTheme() {
    Image* background = _storeBackground.Get();
    if (background == nullptr) return;
    // Hidden first, so a theme without a sprite leaves no background from an earlier theme on
    // screen.
    background->Object().SetActive(false);
    const GameManager* controller = GameManager::Instance();
    const EventTheme theme = controller != nullptr ? controller->EventTheme.Value() : EventTheme::Generic;
    const std::string sprite = store::StoreThemeBackground(theme, [](EventTheme shopTheme) {
        return Ports::Get<EventKindsPort>().StoreBackground(static_cast<std::int32_t>(shopTheme));
    });
    if (sprite.empty()) return;
    background->spriteName = sprite;
    background->Object().SetActive(true);
}

// The order matters: Setup prepares the pack data before SetupTabs reads the offers and the
// controller's lists.
void UIWindowStore::OnShow() {
    SetStoreTheme();
    // Selections left from the last visit are cleared, so the tab to open is decided anew in
    // SetupTabs.
    for (auto& [tab, display] : _storeTabs) {
        if (Toggle* toggle = display.TabButton.Get()) toggle->SetIsOn(false);
    }
    if (MainUIView* hud = MainUIView::Find()) {
        hud->SoftHide();
        hud->Widgets().SetMainGoldButtonEnabled(false);
    }
    // Closing the drawer also restores the purchase of a pack it still holds, which merely hiding
    // its object would not do.
    if (UIDrawerUseGameTokens* drawer = DrawerUseGameTokens.Get()) drawer->CloseDrawer();
    if (UISubscriptionInformation* panel = SubscriptionInformation.Get()) panel->Hide();
    if (UIComponentWebShopAuthToken* panel = WebShopTokenPanel.Get()) panel->Hide();
    // The web shop's token panel opens while the remote flag "webShop" is on.
    views::Show(WebShopButton, UIComponentWebShopAuthToken::WebShopEnabled());
    Setup();
    SetupTabs();
    // An update fills the cards again but does not itself lay out the tab row, so the player stays
    // on the current tab. Setup runs first because RefillShown reads the packs it prepares.
    packsUpdated_ = GameManager::UpdateStorePacks.Subscribe([this] {
        Setup();
        RefillShown();
        // The panel over the cards follows a subscription the server has just delivered.
        if (UISubscriptionInformation* panel = SubscriptionInformation.Get()) panel->FollowHeldSubscription();
    });
    SimpleTweenScreen::OnShow();
}

// Ends what OnShow began: the subscription, the pending tab change and the dots' timers go, so
// none of them acts on a hidden window.
void UIWindowStore::OnHide() {
    for (auto& [tab, display] : _storeTabs) views::Show(display.TabContent, false);
    if (MainUIView* hud = MainUIView::Find()) hud->SoftShow();
    Game::Instance().IsStoreVisible = false;
    packsUpdated_.Dispose();
    tabChangeWait_.Dispose();
    dotHides_.clear();
    if (UIDrawerUseGameTokens* drawer = DrawerUseGameTokens.Get()) drawer->CloseDrawer();
    if (UISubscriptionInformation* panel = SubscriptionInformation.Get()) panel->Hide();
    if (UIComponentWebShopAuthToken* panel = WebShopTokenPanel.Get()) panel->Hide();
    if (MainUIView* hud = MainUIView::Find()) hud->Widgets().SetMainGoldButtonEnabled(true);
    // The forced pack and tab last for one visit; otherwise the next opening would return to them.
    _forcedPackId.clear();
    _forceTab = false;
}

// Runs on opening and again on each pack update, so what it does must bear repeating.
void UIWindowStore::Setup() {
    Game& game = Game::Instance();
    game.IsStoreVisible = true;
    store::StorePackRefresh::PreparePackData();
    // The tab dots and the gold button's badge follow the offers now.
    if (MainUIView* hud = MainUIView::Find()) hud->Widgets().CheckForNotifications();
    // A seen mark of a show-once pack no longer offered goes.
    Settings& settings = Settings::Instance();
    if (settings.HasKey("PROMO_PACK_SEEN")) {
        const std::int64_t seen = settings.GetInt("PROMO_PACK_SEEN", -1);
        const bool offered = std::any_of(
            game.m_InAppPurchaseStoreItems.begin(), game.m_InAppPurchaseStoreItems.end(),
            [seen](const auto& pack) {
                // Starts at -2, apart from the -1 that a missing setting would give, so an empty
                // entry or an id that is no number never equals that default.
                std::int64_t id = -2;
                if (pack)
                    std::from_chars(pack->ProductBackEndId.data(),
                                    pack->ProductBackEndId.data() + pack->ProductBackEndId.size(), id);
                return id == seen;
            });
        // Settings are saved only when the mark was really removed. With a mark of 120 and offers
        // 118 and 121 the mark goes; with 120 among the offers it stays.
        if (!offered) {
            settings.DeleteKey("PROMO_PACK_SEEN");
            settings.TrySave();
        }
    }
    // A show-once pack not yet seen opens full screen (an art-bundle pack only); once bought it
    // does not open again, though the seen mark was never set.
    if (store::offers::HasShownOncePack(store::LiveOfferFacts())) {
        // The first show-once pack alone decides. If it is already bought or has no art bundle,
        // later show-once packs are not tried.
        const auto first =
            std::find_if(game.m_InAppPurchaseStoreItems.begin(), game.m_InAppPurchaseStoreItems.end(),
                         [](const auto& pack) { return pack && pack->ShowOnce; });
        UIFullscreenFeaturedStorePack* overlay = FullscreenFeaturedPack.Get();
        if (first != game.m_InAppPurchaseStoreItems.end() && (*first)->IsAssetBundle &&
            (*first)->PurchasedCount == 0 && overlay != nullptr)
            overlay->ShowPack(*first);
    }
}

UIComponentRedDot* UIWindowStore::TabNotification(StoreTab tab) const {
    const auto found = _storeTabs.find(tab);
    return found != _storeTabs.end() ? found->second.Notification.Get() : nullptr;
}

// Has the main view check its notifications at once and hides this tab's dot 0.2 seconds later, in
// unscaled time.
void UIWindowStore::HideNotification(StoreTab tab) {
    if (MainUIView* hud = MainUIView::Find()) hud->Widgets().CheckForNotifications();
    // One handle is kept for each tab, so seeing several tabs quickly does not drop another tab's
    // pending hide. The dot is looked up when the timer fires, not now.
    dotHides_[tab] = After(
        0.2,
        [this, tab] {
            if (UIComponentRedDot* dot = TabNotification(tab)) dot->Hide();
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), true});
}

// Builds the row from nothing: order the tabs, hide them, show those on offer, apply the forced
// pack and tab, place the buttons, then choose a default if no tab was requested. OnTabChanged
// comes last, when the selection is settled.
void UIWindowStore::SetupTabs() {
    std::vector<store::TabSlot> asset;
    // The table's order with each tab's own index is the starting order, which OrderedTabs
    // combines with the order held by the game. Indexing _storeTabs also adds an empty entry for a
    // tab that has none.
    for (const store_window::TabEntry& entry : store_window::kTabs)
        asset.push_back({entry.tab, _storeTabs[entry.tab].Index});
    order_ = store::OrderedTabs(asset, Game::Instance().StoreTabsOrder);
    for (auto& [tab, display] : _storeTabs) {
        HideTab(tab);
        views::Show(display.TabContent, false);
    }
    const store::StoreOfferFacts facts = store::LiveOfferFacts();
    // Tabs are shown unselected here; selection waits until the whole row is known.
    for (const store::TabSlot& slot : order_) {
        if (store::TabShown(slot.tab, facts)) ShowTab(slot.tab, false);
    }
    GameManager* controller = GameManager::Instance();
    if (!_forcedPackId.empty() && _forcedStoreSection == StoreSection::GoldPacks) {
        // The gold packs list centres the pack's card once it shows.
        for (SectionList& list : _sections[StoreTab::ResourcesGoldPacks]) {
            if (list.kind == SectionList::Kind::GoldPacks && list.content.Get() != nullptr)
                UIGoldPacksStoreSection::Of(*list.content, list.scroll.Get()).ScrollToPack(_forcedPackId);
        }
    } else if (!_forcedPackId.empty() && controller != nullptr) {
        // Works on the controller's own list, not a copy, so the forced pack's new place is there
        // when FillCards later reads the section.
        const auto list = controller->StorePackData.find(_forcedStoreSection);
        if (list != controller->StorePackData.end()) store::MoveForcedPack(&list->second, _forcedPackId);
    }
    bool requested = false;
    if (_forceTab) {
        // A section without a tab gives no value, and the choice falls to the later steps. ShowTab
        // also activates the button, so a forced tab appears even if the offers had left it
        // hidden.
        if (const auto tab = store::TabOfForcedSection(_forcedStoreSection)) {
            for (auto& [t, display] : _storeTabs) {
                if (Toggle* toggle = display.TabButton.Get()) toggle->SetIsOn(false);
            }
            ShowTab(*tab, true);
            requested = true;
        }
    }
    if (_forceStoreEventTab) {
        // Asks for activity in the whole hierarchy, so an event tab under a hidden parent does not
        // count as shown.
        const auto shown = [this](StoreTab tab) {
            const Toggle* toggle = _storeTabs[tab].TabButton.Get();
            return toggle != nullptr && toggle->Object().ActiveInHierarchy();
        };
        if (store::offers::IsStoreEventActive(facts) && _forcedStoreEventTab == StoreTab::Event &&
            shown(StoreTab::Event)) {
            ShowTab(StoreTab::Event, true);
        } else if (store::offers::IsChainPromoEventActive(facts) &&
                   _forcedStoreEventTab == StoreTab::ChainPromo && shown(StoreTab::ChainPromo)) {
            ShowTab(StoreTab::ChainPromo, true);
        }
        requested = true;
        _forceStoreEventTab = false;
    }
    // The event tab's caption follows the running events; without one for them the old caption
    // stays.
    if (const auto caption = store::EventTabCaption(Game::Instance().m_GameEvents)) {
        if (Toggle* toggle = _storeTabs[StoreTab::Event].TabButton.Get())
            views::Localize(toggle->Object().GetComponentInChildren<Text>(true), *caption, true);
    }
    // Placed after the forced tabs are shown, because PlaceTabs gives a position to active buttons
    // only.
    PlaceTabs();
    if (!requested) {
        if (const auto first = store::DefaultTab(order_, ShownTabs())) ShowTab(*first, true);
    }
    OnTabChanged();
}

// Walks order_, so the result keeps the row's order. It reads the button's own active flag and so
// does not depend on whether the window around it is visible yet.
std::vector<StoreTab> UIWindowStore::ShownTabs() const {
    std::vector<StoreTab> shown;
    for (const store::TabSlot& slot : order_) {
        const auto found = _storeTabs.find(slot.tab);
        if (found == _storeTabs.end()) continue;
        const Toggle* toggle = found->second.TabButton.Get();
        if (toggle != nullptr && toggle->Object().ActiveSelf()) shown.push_back(slot.tab);
    }
    return shown;
}

// Numbers the shown tabs without gaps and wraps after seven. The ninth tab, i = 8, gets row 1 and
// column 1: x = 6 + 74 + 152 = 232 and y = -(10 + 33 + 74) = -117, measured from the parent's top
// left corner.
void UIWindowStore::PlaceTabs() {
    const std::vector<StoreTab> shown = ShownTabs();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Toggle* toggle = _storeTabs[shown[i]].TabButton.Get();
        if (toggle == nullptr) continue;
        const std::size_t row = i / store_window::kTabsPerRow;
        const std::size_t column = i % store_window::kTabsPerRow;
        RectTransform* rect = toggle->Object().GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->anchoredPosition = {
            6 + store_window::kTabWidth * 0.5f + static_cast<float>(column) * (store_window::kTabWidth + 4),
            -(10 + store_window::kTabHeight * 0.5f +
              static_cast<float>(row) * (store_window::kTabHeight + 8))};
        // The order among the siblings is made to match the order on screen.
        toggle->Object().SetSiblingIndex(static_cast<int>(i));
    }
}

// Waits for a zero-delay timer, so several toggle changes made in one go are answered by their
// final state. The handle is kept so that OnHide can cancel the wait.
void UIWindowStore::OnTabChanged() {
    tabChangeWait_ = After(
        0,
        [this] {
            ToggleGroup* group = _toggleGroup.Get();
            Toggle* on = group != nullptr ? group->ActiveToggle() : nullptr;
            // With no toggle on, the contents are left as they are.
            if (on == nullptr) return;
            for (auto& [tab, display] : _storeTabs) {
                const bool shown = display.TabButton.Get() == on;
                // Shown before ShowSection runs, since the section's lists are filled in place
                // under this content.
                views::Show(display.TabContent, shown);
                if (shown) ShowSection(tab);
            }
        },
        TimerOptions{TimeMode::Unscaled, false, &Object(), true});
}

// Opens a tab's section: records and logs it, sets up the sub-tab row, then shows the first list
// on offer. It also serves to open the tab again when its current sub-section is lost.
void UIWindowStore::ShowSection(StoreTab tab) {
    SetCurrentTab(tab);
    // The sections that clear their tab's dot once seen.
    constexpr StoreTab kSeenTabs[] = {
        StoreTab::Featured, StoreTab::Promos,     StoreTab::BeginnerPacks, StoreTab::WelcomeBackPacks,
        StoreTab::VIP,      StoreTab::ChainPromo, StoreTab::Event,         StoreTab::ConversionPath};
    if (std::find(std::begin(kSeenTabs), std::end(kSeenTabs), tab) != std::end(kSeenTabs))
        HideNotification(tab);
    // The subscriptions, once shown, remember the list they showed (its dot's key).
    if (tab == StoreTab::Subscriptions) store::StoreNotifications::Update();
    LogSection(store_window::SectionNameOf(tab));
    std::vector<SectionList>& lists = _sections[tab];
    // A single list still gets the row when it has a sub-tab of its own.
    const bool subTabs = lists.size() > 1 || (!lists.empty() && lists.front().subTab.Get() != nullptr);
    views::Show(_subTabsHolder, subTabs);
    // lists.size() stands for none found. If lists 1 and 2 of three are on offer, first goes from
    // 3 to 1 and stays there.
    std::size_t first = lists.size();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const bool shown = ListShown(lists[i]);
        if (Toggle* sub = lists[i].subTab.Get()) sub->Object().SetActive(shown);
        if (shown && first == lists.size()) first = i;
    }
    // The sections start lower when the sub-tab row takes space above them. The value is negative
    // because it is an offset down from the top edge.
    if (RectTransform* sections = _storeSections.Get())
        sections->SetOffsetMax({0, -(subTabs ? kTopWithSubTabs : kTopWithoutSubTabs)});
    // Only this tab's sub-tabs show in the row.
    for (auto& [other, otherLists] : _sections) {
        if (other == tab) continue;
        for (SectionList& list : otherLists) views::Show(list.subTab, false);
    }
    // Falls back to list 0 when none is on offer; for a tab without lists, ShowSubSection then
    // finds nothing to show.
    ShowSubSection(tab, first < lists.size() ? first : 0);
    if (tab == StoreTab::ChainPromo)
        if (UIChainPromosStoreSection* chain = ChainPromos.Get()) chain->OnShown();
    if (tab == StoreTab::Event)
        if (UIEventStoreSection* event = EventSection.Get()) event->OnShown();
    if (tab == StoreTab::ConversionPath)
        if (UIConversionPathStoreSection* path = ConversionPathSection.Get()) path->OnShown();
}

// Fund and trove lists depend on their offer at the moment of the call, so the answer can change
// while the store is open. The other kinds are always shown.
bool UIWindowStore::ListShown(const SectionList& list) {
    if (list.kind == SectionList::Kind::GrowthFund)
        return store::offers::IsGrowthEventActive(store::LiveOfferFacts());
    if (list.kind == SectionList::Kind::MonsterGrowthFund)
        return store::offers::IsMonsterGrowthEventActive(store::LiveOfferFacts());
    if (list.kind == SectionList::Kind::ResourceTrove) return UIResourceTroveStoreSection::Available();
    return true;
}

// Shows one list of the tab and hides its siblings, filling only the one shown. An index past the
// end hides them all.
void UIWindowStore::ShowSubSection(StoreTab tab, std::size_t index) {
    std::vector<SectionList>& lists = _sections[tab];
    // A sub-section logs itself after its tab's section.
    if (index < lists.size() && lists[index].subTab.Get() != nullptr) LogSection(lists[index].sectionName);
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Comes before FillCards, because FillLimited may hide the list again when it has nothing
        // to show.
        views::Show(lists[i].object, i == index);
        // Set without notification to keep the toggles' listeners from running inside this loop;
        // the tab button notices the new state in its next Update.
        if (Toggle* sub = lists[i].subTab.Get()) sub->SetIsOnWithoutNotify(i == index);
        if (i == index) FillCards(lists[i]);
        // A list that sets no gradient leaves the colours of the section shown before it.
        if (i == index && lists[i].setsGradient)
            if (StoreGradient* gradient = _gradient.Get())
                gradient->SetColors(lists[i].backgroundGradient[0], lists[i].backgroundGradient[1]);
        // A limited-offer list starts at its top each time it shows.
        if (i == index && lists[i].limited) {
            if (UIStorePackList* packs = lists[i].packList.Get()) {
                packs->ScrollToTop();
            } else if (ScrollRect* scroll = lists[i].scroll.Get()) {
                scroll->SetVerticalNormalizedPosition(1);
            }
        }
    }
    store::StoreNotifications::UpdateSubTabDots();
}

// Fills the lists visible on screen; the hidden ones are filled when ShowSubSection next shows
// them.
void UIWindowStore::RefillShown() {
    std::optional<StoreTab> lostSubSection;
    for (auto& [tab, lists] : _sections) {
        for (SectionList& list : lists) {
            const SceneObject* object = list.object.Get();
            if (object == nullptr || !object->ActiveInHierarchy()) continue;
            FillCards(list);
            // Only noted here and acted on after the loop, as leaving the sub-section shows and
            // hides the very lists being walked.
            if (list.subTab.Get() != nullptr && !ListShown(list)) lostSubSection = tab;
        }
    }
    // A sub-section that went while shown (the day's trove is no longer offered) gives way.
    if (lostSubSection) LeaveSubSection(*lostSubSection);
    store::StoreNotifications::UpdateSubTabDots();
}

// Prefers another sub-section of the same tab, which ShowSection finds by itself.
void UIWindowStore::LeaveSubSection(StoreTab tab) {
    const std::vector<SectionList>& lists = _sections[tab];
    if (std::any_of(lists.begin(), lists.end(), [](const SectionList& list) { return ListShown(list); })) {
        ShowSection(tab);
        return;
    }
    // No sub-tab of the tab on screen is offered any more: the store closes.
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
}

// Sends the list to the code that fills it. Funds, troves and limited lists are handled before the
// content check, because they have their own objects or do that check themselves.
void UIWindowStore::FillCards(SectionList& list) {
    if (UIGrowthFundSection* fund = list.fund.Get()) {
        fund->OnShown();
        return;
    }
    if (UIResourceTroveStoreSection* trove = list.trove.Get()) {
        trove->OnShown();
        return;
    }
    if (list.limited) {
        FillLimited(list);
        return;
    }
    RectTransform* content = list.content.Get();
    if (content == nullptr) return;
    std::vector<std::shared_ptr<IAPStoreProduct>> packs;
    using Kind = SectionList::Kind;
    using Sections = store::SubscriptionSections;
    // Joins the packs of the list's sections in the order the sections are listed. It is called
    // only by the kinds that need it.
    const auto sectionPacks = [&list] {
        store::StorePackRefresh::Packs all;
        for (StoreSection section : list.sections) {
            for (auto& pack : store::StorePackRefresh::GetStorePacks(section)) all.push_back(std::move(pack));
        }
        return all;
    };
    if (list.featured) {
        FillFeatured(list);
        return;
    }
    if (list.kind == Kind::AutoRenewable) {
        packs = Sections::AutoRenewable(Game::Instance().m_InAppPurchaseStoreItems, Sections::HeldRecords());
    } else if (list.kind == Kind::SubscriptionsList) {
        packs = Sections::SubscriptionsList(sectionPacks(), Sections::HeldRecords());
    } else if (list.kind == Kind::Resources) {
        packs = Sections::Resources(sectionPacks(), Sections::HeldRecords());
    } else if (list.kind == Kind::GoldPacks) {
        packs = Sections::GoldPacks(sectionPacks());
    } else if (list.kind == Kind::Vip) {
        const Game& game = Game::Instance();
        // Without a VIP state the level counts as 0.
        packs = store::VipSectionPacks(sectionPacks(), game.VipState ? game.VipState->Level : 0);
        // One pack for the player's level; with none the tab row is laid out again, which drops
        // the tab when the offers agree that no VIP pack is on sale.
        if (packs.empty() && !store::TabShown(StoreTab::VIP, store::LiveOfferFacts())) {
            // Put off to a timer, so the tab row is not rebuilt while the section that asked for
            // it is still being filled.
            tabChangeWait_ = After(
                0, [this] { SetupTabs(); }, TimerOptions{TimeMode::Unscaled, false, &Object(), true});
        }
        if (packs.size() > 1) packs.resize(1);
    } else {
        packs = sectionPacks();
    }
    // The subscription sections' cards load their packs' art (store/ui/subscriptions/), one card
    // step apart; the other lists hang each card below the one above by its height.
    using Type = UIStorePackSubscription::SubscriptionPackType;
    if (list.kind == Kind::AutoRenewable) {
        UIStorePackSubscription::PlaceCards(*content, packs, Type::Advanced,
                                            kSubscriptionCardStep + UISubscriptionCardLists::kStripHeight);
    } else if (list.kind == Kind::SubscriptionsList || list.kind == Kind::Resources) {
        UIStorePackSubscription::PlaceCards(*content, packs,
                                            list.kind == Kind::Resources ? Type::Resources : Type::Default,
                                            kSubscriptionCardStep);
    } else if (list.kind == Kind::GoldPacks) {
        UIGoldPacksStoreSection::Of(*content, list.scroll.Get()).Show(packs);
    } else {
        PlaceCards(*content, packs, list.kind == Kind::Vip);
    }
}

// Switches between two ready cards by the pack's layout, so exactly one of them is meant to be
// visible, and makes the content as tall as that card.
void UIWindowStore::FillFeatured(SectionList& list) {
    GameManager* controller = GameManager::Instance();
    // With no featured pack the section keeps what it showed.
    if (controller == nullptr || !controller->FeaturedProduct) return;
    const std::shared_ptr<IAPStoreProduct>& pack = controller->FeaturedProduct;
    const bool newer = store::IAPStoreProductExtensions::HasNewLayout(*pack);
    views::Show(list.featuredCard, !newer);
    views::Show(list.animatedFeaturedCard, newer);
    UIComponentStorePack* card = newer ? list.animatedFeaturedCard.Get() : list.featuredCard.Get();
    if (card == nullptr) return;
    card->SetProduct(pack);
    if (RectTransform* content = list.content.Get()) content->sizeDelta.y = PlaceCard(*card, 0);
}

// Asks PacksOf what to show and handles its outcomes in turn: failed changes nothing, hidden takes
// the list away, and otherwise the featured card and the listed packs are set.
void UIWindowStore::FillLimited(SectionList& list) {
    // An empty map for the case without a GameManager; static, so the reference passed to PacksOf
    // has a lasting object behind it.
    static const std::map<StoreSection, store::PackList> kNoLists;
    GameManager* controller = GameManager::Instance();
    const store::limited::SectionPacks shown =
        store::limited::PacksOf(*list.limited, controller != nullptr ? controller->StorePackData : kNoLists,
                                controller != nullptr ? controller->FeaturedProduct : nullptr, _forcedPackId);
    if (shown.failed) {
        // The section keeps what it showed.
        log::Warn("[store] the {} section lists a pack that is not an art-bundle pack", list.limited->name);
        return;
    }
    if (shown.hidden) {
        views::Show(list.object, false);
        // This clears the tab's selection but leaves its button in the row.
        if (list.limited->switchesTabOff) ShowTab(list.limited->tab, false);
        return;
    }
    if (UIComponentStorePack* featured = list.featuredCard.Get()) {
        // A list without a featured pack hides the card, so the pack of an earlier fill does not
        // stay on screen.
        featured->Object().SetActive(shown.featured != nullptr);
        if (shown.featured) featured->SetProduct(shown.featured);
    }
    // A list with its own pack list object hands the packs over; the others use the pooled midweek
    // cards.
    if (UIStorePackList* packs = list.packList.Get()) {
        packs->Show(shown.listed);
        return;
    }
    if (RectTransform* content = list.content.Get()) PlaceMidweekCards(*content, shown.listed);
}

// Returns the pooled cards under the content and spawns one for each pack, top to bottom. Children
// that are not from the pool are left alone.
void UIWindowStore::PlaceMidweekCards(RectTransform& content,
                                      const std::vector<std::shared_ptr<IAPStoreProduct>>& packs) {
    ObjectPool& pool = ObjectPools::Get(kMidweekPool);
    for (SceneObject* child : content.Object().Children()) {
        if (pool.IsSpawned(child)) pool.Despawn(child);
    }
    float used = 0;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        SceneObject* object = pool.Spawn(
            [](SceneObject* parent) {
                return &UIComponentStorePack::Build<UIStorePackPromo>(*parent, "Pack", 0)->Object();
            },
            &content.Object());
        UIComponentStorePack* card =
            object != nullptr ? object->GetComponent<UIComponentStorePack>() : nullptr;
        if (card == nullptr) continue;
        // A pooled card may come back at another place among its siblings, so its index and name
        // are set again.
        object->SetSiblingIndex(static_cast<int>(i));
        object->SetName("Pack " + std::to_string(i));
        card->SetProduct(packs[i]);
        used = PlaceCard(*card, used);
    }
    content.sizeDelta.y = used;
}

// Reuses the cards already there by position, destroys the surplus and builds what is missing.
// With five cards and two packs, cards 2 to 4 go; with one card and three packs, two are built.
void UIWindowStore::PlaceCards(RectTransform& content,
                               const std::vector<std::shared_ptr<IAPStoreProduct>>& packs, bool featured) {
    // Taken before anything changes, so cards built or destroyed below do not shift the indices.
    const std::vector<SceneObject*> cards = content.Object().Children();
    for (std::size_t i = packs.size(); i < cards.size(); ++i) Destroy(cards[i]);
    float used = 0;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        UIComponentStorePack* card =
            i < cards.size() ? cards[i]->GetComponent<UIComponentStorePack>()
            : featured       ? UIComponentStorePack::Build<UIStorePackFeatured>(content.Object(), "Pack", 0)
                             : UIComponentStorePack::Build(content.Object(), "Pack", 0);
        // The VIP pack's card keeps its buy button and countdown in place: it shows no limit line.
        card->settings.hasFixedBuyButton = featured;
        card->Object().SetActive(true);
        card->SetProduct(packs[i]);
        used = PlaceCard(*card, used);
    }
    // The content ends where the last card does, so no packs give a height of 0.
    content.sizeDelta.y = used;
}

// The argument is the height taken by the cards above; the result includes this card and is passed
// on to the next one.
float UIWindowStore::PlaceCard(UIComponentStorePack& card, float used) {
    return card.HangBelow(used);
}

// Collects the cards of the tab's active lists, a featured card before those of its pack list. An
// unknown tab gives an empty result.
std::vector<UIComponentStorePack*> UIWindowStore::Cards(StoreTab tab) const {
    std::vector<UIComponentStorePack*> cards;
    const auto found = _sections.find(tab);
    if (found == _sections.end()) return cards;
    for (const SectionList& list : found->second) {
        const SceneObject* object = list.object.Get();
        if (object == nullptr || !object->ActiveSelf() || list.content.Get() == nullptr) continue;
        if (const UIStorePackList* packs = list.packList.Get()) {
            if (UIComponentStorePack* featured = list.featuredCard.Get()) cards.push_back(featured);
            for (UIComponentStorePack* card : packs->Cards()) cards.push_back(card);
            continue;
        }
        for (SceneObject* child : list.content->Object().Children()) {
            // Children without a pack card component are passed over.
            if (auto* card = child->GetComponent<UIComponentStorePack>()) cards.push_back(card);
        }
    }
    return cards;
}

// Turns the negative offset set in ShowSection back into a positive distance from the top.
float UIWindowStore::SectionsTop() const {
    const RectTransform* sections = _storeSections.Get();
    return sections != nullptr ? -sections->offsetMax().y : 0;
}

}  // namespace bluegray
