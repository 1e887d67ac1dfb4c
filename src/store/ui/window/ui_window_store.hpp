// The store window "Window - Store": a row of tabs (those whose offers exist, in the configured
// order), one content area per tab listing its pack cards, a row of sub-tabs for a tab with
// sub-sections, and the game-token drawer. It opens on the tab, section or pack its caller asked
// for, else on the first tab shown. It registers itself in the service locator while it exists.
// Main thread only.
//
// Points of attention:
// - Callers ask for a tab (SetTab, ForceEventTab) right after asking for the window and before it
//   shows; the request holds until the window hides.
// - While shown, each refresh of the packs on offer fills the cards again; the tab set is rebuilt
//   only when the window shows.
// - The sections area starts 280 below the top with a sub-tab row, 160 without.
// - The subscription information and web-shop token panels are hidden whenever the window shows
//   or hides.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/config/config_tables.hpp"
#include "model/state/store_records.hpp"
#include "platform/reactive/subscription.hpp"
#include "platform/widgets/geometry.hpp"
#include "store/ports/store_windows.hpp"
#include "store/ui/sections/limited_offer_sections.hpp"
#include "store/ui/window/store_offer_rules.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Image;
class RectTransform;
class SceneObject;
class Toggle;
class ToggleGroup;
class UIDrawerUseGameTokens;
class UIChainPromosStoreSection;
class UIEventStoreSection;
class UIConversionPathStoreSection;
class UIResourceTroveStoreSection;
class UIGrowthFundSection;
class UISubscriptionInformation;
class UIComponentWebShopAuthToken;
class ScaleButton;
class ScrollRect;
class UIComponentStorePack;
class UIFullscreenFeaturedStorePack;
class UIStorePackList;
class UIComponentRedDot;
class UIComponentStoreTabButton;
class StoreGradient;

class UIWindowStore final : public SimpleTweenScreen, public UIWindowStoreSetup {
  public:
    static constexpr const char* kScreenName = store_screens::Store;
    static constexpr float kTopWithSubTabs = 280;
    static constexpr float kTopWithoutSubTabs = 160;

    struct DisplayStoreSection {
        std::int32_t Index = 0;
        Weak<Toggle> TabButton;
        Weak<SceneObject> TabContent;
        // The tab's red dot (store/notifications/store_notifications.hpp).
        Weak<UIComponentRedDot> Notification;
        // The button on TabButton's object: caption colours and the selected tab's arrow.
        Weak<UIComponentStoreTabButton> Button;
    };
    // A list of cards: one section or sub-section, with the store sections it lists.
    struct SectionList {
        // How the list picks its packs: the section's packs, one of the subscription-aware
        // sections (store/ui/sections/subscription_sections.hpp), or the VIP tab's one pack
        // (store/ui/sections/vip_store_section.hpp).
        enum class Kind {
            Plain,
            AutoRenewable,
            SubscriptionsList,
            Resources,
            GoldPacks,
            GrowthFund,
            MonsterGrowthFund,
            Vip,
            ResourceTrove
        };
        std::string name;
        // A sub-section's name in the "store" metric's "tab"; empty for a tab's only list.
        std::string sectionName;
        std::vector<StoreSection> sections;
        bool featured = false;
        Kind kind = Kind::Plain;
        Weak<SceneObject> object;
        Weak<RectTransform> content;
        Weak<Toggle> subTab;
        Weak<UIComponentStoreTabButton> subTabButton;
        // The window's gradient while this list's section shows: top colour, bottom colour (both
        // white for an own-base section, which leaves the gradient as it was).
        std::array<Color, 2> backgroundGradient{Color::White(), Color::White()};
        bool setsGradient = true;
        // The sub-tab's red dot.
        Weak<UIComponentRedDot> subTabDot;
        // A growth fund's section, for the funds' lists.
        Weak<UIGrowthFundSection> fund;
        // The resource trove's section, for its list.
        Weak<UIResourceTroveStoreSection> trove;
        // A limited-offer section's rule, its scroll list and, for a section that has one, its
        // featured card above the list (store/ui/sections/limited_offer_sections.hpp).
        std::optional<store::limited::SectionRule> limited;
        Weak<ScrollRect> scroll;
        Weak<UIComponentStorePack> featuredCard;
        // The featured tab's card for a pack of the newer layout (featuredCard holds the others).
        Weak<UIComponentStorePack> animatedFeaturedCard;
        // The recycling list of the limited-offer sections but midweek madness.
        Weak<UIStorePackList> packList;
    };

    std::map<StoreTab, DisplayStoreSection> _storeTabs;
    std::map<StoreTab, std::vector<SectionList>> _sections;
    StoreTab CurrentTab = StoreTab::Featured;
    Weak<UIDrawerUseGameTokens> DrawerUseGameTokens;
    Weak<UISubscriptionInformation> SubscriptionInformation;
    // The web shop's sign-in token panel and its opening button.
    Weak<UIComponentWebShopAuthToken> WebShopTokenPanel;
    Weak<ScaleButton> WebShopButton;
    // The chain promotion tab's links.
    Weak<UIChainPromosStoreSection> ChainPromos;
    // The recharge event's days.
    Weak<UIEventStoreSection> EventSection;
    // The conversion path tab's current step.
    Weak<UIConversionPathStoreSection> ConversionPathSection;
    // The full-screen featured pack over the window.
    Weak<UIFullscreenFeaturedStorePack> FullscreenFeaturedPack;
    // The themed background behind the sections: the event theme's, hidden for a theme without one.
    Weak<Image> _storeBackground;
    Weak<ToggleGroup> _toggleGroup, _subTabsToggleGroup;
    Weak<RectTransform> _storeSections;
    // Behind the sections: the shown section's two colours.
    Weak<StoreGradient> _gradient;
    StoreGradient* Gradient() const { return _gradient.Get(); }
    Weak<SceneObject> _subTabsHolder;
    // The window's loading indicator (SetLoadingIndicator); hidden when the window is made.
    Weak<SceneObject> _loadingIndicator;
    bool _forceTab = false;
    StoreSection _forcedStoreSection = StoreSection::Promos;
    std::string _forcedPackId;
    StoreTab _forcedStoreEventTab = StoreTab::Event;
    bool _forceStoreEventTab = false;

    void SetTab(StoreSection section, std::string packId, bool forceTabs);
    void ForceEventTab(StoreTab storeTab) override;
    void ShowTab(StoreTab storeTab, bool isOn);
    void HideTab(StoreTab storeTab);
    void SetCurrentTab(StoreTab tab) { CurrentTab = tab; }
    // The "store" metric with "tab" = the shown section's name.
    void LogSection(const std::string& sectionName);
    void SetLoadingIndicator(bool isVisible);
    // The tab's red dot; none for a tab the window lacks.
    UIComponentRedDot* TabNotification(StoreTab tab) const;
    // The HUD's gold button checks its badge again (which stores what the shown tab's rule has
    // seen); 0.2 s later, while the window shows, the tab's dot hides.
    void HideNotification(StoreTab tab);
    void Setup();
    // Fills the shown sections' cards again from the packs on offer now.
    void RefillShown();
    // A sub-section that went while shown gives way to the tab's first one still shown; a tab
    // left without any is laid out away.
    void LeaveSubSection(StoreTab tab);
    void SetupTabs();
    // The background of the game's event theme.
    void SetStoreTheme();
    // The red dots of the resources and subscriptions sub-tabs, by the player's subscriptions.
    // The tabs shown now, in their row's order.
    std::vector<StoreTab> ShownTabs() const;
    float SectionsTop() const;
    // The cards of the tab's shown list.
    std::vector<UIComponentStorePack*> Cards(StoreTab tab) const;

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    // A window that ends while shown (the scene goes at a log-out) leaves the store not visible.
    void OnDestroy() override;

  private:
    void OnTabChanged();
    void ShowSection(StoreTab tab);
    void ShowSubSection(StoreTab tab, std::size_t index);
    // Whether the list's sub-tab shows: a fund's only while the fund runs.
    static bool ListShown(const SectionList& list);
    void FillCards(SectionList& list);
    // The featured tab: the store's featured pack on the card of its layout.
    void FillFeatured(SectionList& list);
    // A limited-offer section: its featured card and list, or the section hidden when it has none.
    void FillLimited(SectionList& list);
    // One below the other, each with room for what hangs below it (contents, subscription lists).
    // Cards made anew are featured cards when `featured` (the VIP section's).
    void PlaceCards(RectTransform& content, const std::vector<std::shared_ptr<IAPStoreProduct>>& packs,
                    bool featured);
    // Places `card` below `used` of its list's height; returns the height used with it.
    static float PlaceCard(UIComponentStorePack& card, float used);
    // Midweek madness: its cards taken from their pool, the earlier ones given back first.
    void PlaceMidweekCards(RectTransform& content,
                           const std::vector<std::shared_ptr<IAPStoreProduct>>& packs);
    void PlaceTabs();
    std::vector<store::TabSlot> order_;
    Subscription packsUpdated_;
    Subscription tabChangeWait_;
    std::map<StoreTab, Subscription> dotHides_;
};

}  // namespace bluegray
