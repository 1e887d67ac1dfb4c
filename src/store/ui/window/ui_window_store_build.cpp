#include "store/ui/window/ui_window_store.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/state/game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "store/growth/growth_funds.hpp"
#include "store/notifications/store_notifications.hpp"
#include "store/ui/cards/pack_animator_visibility_handler.hpp"
#include "store/ui/cards/ui_component_store_pack.hpp"
#include "store/ui/cards/ui_store_pack_featured_promo.hpp"
#include "store/ui/cards/ui_store_pack_kinds.hpp"
#include "store/ui/daily/ui_daily_rewards.hpp"
#include "store/ui/featured/ui_fullscreen_featured_store_pack.hpp"
#include "store/ui/sections/limited_offer_sections.hpp"
#include "store/ui/sections/ui_chain_promos_store_section.hpp"
#include "store/ui/sections/ui_conversion_path_store_section.hpp"
#include "store/ui/sections/ui_event_store_section.hpp"
#include "store/ui/sections/ui_growth_fund_section.hpp"
#include "store/ui/sections/ui_resource_trove_store_section.hpp"
#include "store/ui/sections/ui_store_pack_list.hpp"
#include "store/ui/subscriptions/ui_subscription_information.hpp"
#include "store/ui/window/store_gradient.hpp"
#include "store/ui/window/store_window_tabs.hpp"
#include "store/ui/window/ui_component_store_tab_button.hpp"
#include "store/ui/window/ui_drawer_use_game_tokens.hpp"
#include "store/webshop/ui_component_web_shop_auth_token.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/localized_text.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using SectionList = UIWindowStore::SectionList;

// A tab's or sub-tab's toggle with its caption, a term's key or a text of its own.
Toggle* CaptionedToggle(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
                        const char* caption, bool captionIsTerm) {
    return captionIsTerm ? views::MakeToggle(name, parent, size, at, views::TermKey{caption})
                         : views::MakeToggle(name, parent, size, at, std::string(caption));
}

// A tab's red dot, in the caption's corner: without a text of its own, so that it never lies over
// the caption; an exclamation shows as the larger dot.
// How much of a tab's width its caption leaves to the dot in its top-right corner.
constexpr float kCaptionDotInset = 26;

UIComponentRedDot* MakeRedDot(Toggle& toggle, Vector2 at) {
    SceneObject* dotObject = views::MakeRect("Red Dot", &toggle.Object(), {28, 28}, at);
    dotObject->AddComponent<Canvas>();
    dotObject->AddComponent<Image>()->spriteName = "red_dot";
    auto* dot = dotObject->AddComponent<UIComponentRedDot>();
    dot->_rectTransform = Weak<RectTransform>(dotObject->GetComponent<RectTransform>());
    dot->_canvas = Weak<Canvas>(dotObject->GetComponent<Canvas>());
    return dot;
}

// The list's holder, its card list hidden: a section of its own takes the list's place.
SceneObject& WithoutCards(SectionList& list) {
    SceneObject* holder = list.object.Get();
    if (SceneObject* cards = holder->Find("List")) cards->SetActive(false);
    return *holder;
}

// One list of cards in the tab's content, under `name`, with its section's gradient.
SectionList MakeSectionList(SceneObject& content, StoreTab tab, const std::string& name) {
    SectionList list;
    list.name = name;
    list.setsGradient = !store_window::KeepsGradient(tab);
    if (const auto gradient = store_window::GradientOf(name)) list.backgroundGradient = *gradient;
    SceneObject* holder = views::Stretched(name, &content);
    // A limited-offer section lists its packs in a recycling list, below its featured card when it
    // has one; midweek madness places pooled cards instead.
    const auto limited = store::limited::RuleOf(tab);
    if (limited && limited->tab != StoreTab::MidweekMadness) {
        float top = 20;
        if (limited->featuredFirst) {
            list.featuredCard = Weak<UIComponentStorePack>(UIStorePackFeaturedPromo::Build(
                *holder, "Featured Pack", -20 - UIComponentStorePack::kHeight * 0.5f));
            RectTransform* card = list.featuredCard->Object().GetComponent<RectTransform>();
            card->anchorMin = card->anchorMax = {0.5f, 1};
            // Room for the card and the contents below it.
            top += UIComponentStorePack::kHeight + UIComponentStorePack::kContentsHeight + 40;
        }
        UIStorePackList* packs = UIStorePackList::Build(*holder, top, store_window::kListHeight + 20 - top);
        list.object = Weak<SceneObject>(holder);
        list.packList = Weak<UIStorePackList>(packs);
        list.scroll = Weak<ScrollRect>(packs->_packScroller->Object().GetComponent<ScrollRect>());
        list.content = list.scroll->content;
        return list;
    }
    // Hung from the section's top, clear of the close button below.
    ScrollRect* scroll =
        views::MakeVerticalScroll("List", holder, {1000, store_window::kListHeight}, {}, 1000);
    scroll->horizontal = false;
    RectTransform* frame = scroll->Object().GetComponent<RectTransform>();
    frame->anchorMin = frame->anchorMax = {0.5f, 1};
    frame->pivot = {0.5f, 1};
    frame->anchoredPosition = {0, -20};
    list.object = Weak<SceneObject>(holder);
    list.content = scroll->content;
    list.scroll = Weak<ScrollRect>(scroll);
    return list;
}

// The featured pack's two cards: the newer layout's for the new-player pack.
void AddFeaturedCards(SectionList& list) {
    SceneObject& cards = list.content->Object();
    list.featuredCard = Weak<UIComponentStorePack>(
        UIComponentStorePack::Build<UIStorePackFeatured>(cards, "Featured Store Pack", 0));
    list.animatedFeaturedCard = Weak<UIComponentStorePack>(
        UIComponentStorePack::Build<UIStorePackFeatured>(cards, "Animated Featured Store Pack", 0));
    for (UIComponentStorePack* card : {list.featuredCard.Get(), list.animatedFeaturedCard.Get()}) {
        RectTransform* rect = card->Object().GetComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        card->Object().SetActive(false);
    }
    // The newer card's animation rests while the full-screen featured pack shows.
    SceneObject& animated = list.animatedFeaturedCard->Object();
    SceneObject* animation = views::MakeRect("Pack Animation", &animated, {980, 300}, {});
    animation->AddComponent<Animator>();
    animated.AddComponent<PackAnimatorVisibilityHandler>()->_packAnimator = Weak<SceneObject>(animation);
    list.content->sizeDelta.y = UIComponentStorePack::kHeight + 20;
}

// The only list of a tab without sub-tabs: its sections, or the section of its own that takes the
// card list's place.
SectionList MakeOnlyList(UIWindowStore& window, SceneObject& content, const store_window::TabEntry& entry) {
    SectionList list = MakeSectionList(content, entry.tab, entry.name);
    // The chain promotion's links take the place of the card list.
    if (entry.tab == StoreTab::ChainPromo)
        window.ChainPromos =
            Weak<UIChainPromosStoreSection>(UIChainPromosStoreSection::Build(WithoutCards(list)));
    // So do the recharge event's days.
    if (entry.tab == StoreTab::Event)
        window.EventSection = Weak<UIEventStoreSection>(UIEventStoreSection::Build(WithoutCards(list)));
    // And the conversion path's current step.
    if (entry.tab == StoreTab::ConversionPath)
        window.ConversionPathSection =
            Weak<UIConversionPathStoreSection>(UIConversionPathStoreSection::Build(WithoutCards(list)));
    list.sections = store_window::SectionsOf(entry.tab);
    list.featured = entry.tab == StoreTab::Featured;
    if (list.featured && list.content.Get() != nullptr) AddFeaturedCards(list);
    if (entry.tab == StoreTab::Subscriptions) list.kind = SectionList::Kind::AutoRenewable;
    if (entry.tab == StoreTab::VIP) list.kind = SectionList::Kind::Vip;
    list.limited = store::limited::RuleOf(entry.tab);
    return list;
}

// One sub-section's list: a fund's or the resource trove's section of its own in the card list's
// place.
SectionList MakeSubList(SceneObject& content, StoreTab tab, const store_window::SubSectionEntry& sub) {
    SectionList list = MakeSectionList(content, tab, sub.name);
    list.sections = {sub.section};
    list.kind = sub.kind;
    list.sectionName = sub.sectionName;
    if (list.kind == SectionList::Kind::GrowthFund || list.kind == SectionList::Kind::MonsterGrowthFund) {
        list.sections.clear();
        list.fund = Weak<UIGrowthFundSection>(
            UIGrowthFundSection::Build(WithoutCards(list), list.kind == SectionList::Kind::GrowthFund
                                                               ? store::GrowthFunds::Fund::City
                                                               : store::GrowthFunds::Fund::Monster));
    }
    if (list.kind == SectionList::Kind::ResourceTrove) {
        list.sections.clear();
        list.trove =
            Weak<UIResourceTroveStoreSection>(UIResourceTroveStoreSection::Build(WithoutCards(list)));
    }
    return list;
}

// The sub-tab's button: its red dot, set with every shown sub-tab's dot at once by the store's
// notifications; the sub-tab hidden until its tab shows.
void AttachSubTab(SectionList& list, Toggle& sub) {
    // Its red dot, in the caption's corner like the tabs' dots.
    UIComponentRedDot* subDot = MakeRedDot(sub, {340 * 0.5f - 16, 29});
    list.subTabDot = Weak<UIComponentRedDot>(subDot);
    UIComponentStoreTabButton* subButton = UIComponentStoreTabButton::Attach(sub, true, nullptr);
    subButton->_redDot = Weak<UIComponentRedDot>(subDot);
    subButton->subsectionRedDot = [](UIComponentStoreTabButton&) {
        store::StoreNotifications::UpdateSubTabDots();
    };
    subButton->Set("", list.object.Get());
    list.subTabButton = Weak<UIComponentStoreTabButton>(subButton);
    sub.Object().SetActive(false);
    list.subTab = Weak<Toggle>(&sub);
}

// Below the sections: the loading indicator, the close and web shop buttons, the tokens drawer, the
// subscription information, the web shop's token panel and, over everything, the full-screen
// featured pack.
void BuildWindowControls(UIWindowStore& window, SceneObject& root) {
    using namespace views;
    // The window's loading indicator, in the middle of the sections; hidden until asked for. It
    // takes no touches, so that what lies under it stays in reach.
    Image* loading = Picture("Loading Indicator", &root, {120, 120}, {}, "loading_spinner");
    loading->raycastTarget = false;
    loading->Object().SetActive(false);
    window._loadingIndicator = Weak<SceneObject>(&loading->Object());

    Button* close = MakeButton("Close", &root, {110, 110}, {}, "X");
    AnchorToBottom(close->Object(), 80);
    close->onClick.AddPersistentListener([] {
        if (ScreenManager* screens = ScreenManager::Find()) screens->Hide();
    });
    auto* webShop =
        MakeButton<ScaleButton>("Web Shop Button", &root, {300, 110}, {-330, 0}, TermKey{"WebShopToken"}, 28);
    AnchorToBottom(webShop->Object(), 80);
    window.WebShopButton = Weak<ScaleButton>(webShop);
    window.DrawerUseGameTokens = Weak<UIDrawerUseGameTokens>(UIDrawerUseGameTokens::Build(root));
    window.SubscriptionInformation = Weak<UISubscriptionInformation>(UISubscriptionInformation::Build(root));
    {
        // The cards the panel covered missed the refills while it showed: they are filled anew.
        const Weak<UIWindowStore> store(&window);
        window.SubscriptionInformation->OnHidden = [store] {
            if (UIWindowStore* shown = store.Get();
                shown != nullptr && shown->isVisible && Game::Instance().IsStoreVisible)
                shown->RefillShown();
        };
    }
    window.WebShopTokenPanel = Weak<UIComponentWebShopAuthToken>(UIComponentWebShopAuthToken::Build(root));
    const Weak<UIWindowStore> self(&window);
    webShop->onClick.AddPersistentListener([self] {
        if (auto* w = self.Get())
            if (UIComponentWebShopAuthToken* panel = w->WebShopTokenPanel.Get()) panel->Show();
    });
    // Last, so that it lies over everything of the window.
    window.FullscreenFeaturedPack =
        Weak<UIFullscreenFeaturedStorePack>(UIFullscreenFeaturedStorePack::Build(root));
}

}  // namespace

SceneObject* UIWindowStore::Build(SceneObject& parent) {
    using namespace views;
    using store_window::kTabHeight;
    using store_window::kTabWidth;
    SceneObject* root = SceneObject::Create(kScreenName, &parent);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<CanvasGroup>();
    root->AddComponent<Image>()->color = Color{0.16f, 0.13f, 0.1f, 1};
    auto* window = root->AddComponent<UIWindowStore>();

    // Under everything else of the window, a dark tint so the texts over it stay readable.
    SceneObject* background = Stretched("Store Background", root);
    auto* backgroundImage = background->AddComponent<Image>();
    backgroundImage->color = Color{0.3f, 0.25f, 0.2f, 1};
    backgroundImage->raycastTarget = false;
    background->SetActive(false);
    window->_storeBackground = Weak<Image>(backgroundImage);

    SceneObject* tabs = Stretched("Tabs", root);
    auto* group = tabs->AddComponent<ToggleGroup>();
    group->allowSwitchOff = true;
    window->_toggleGroup = Weak<ToggleGroup>(group);

    // The sub-tab row: between the tab rows and the sections' top when it shows.
    SceneObject* subTabs = MakeRect("Sub Tabs", root, {1080, 100}, {});
    RectTransform* subTabsRect = subTabs->GetComponent<RectTransform>();
    subTabsRect->anchorMin = subTabsRect->anchorMax = {0.5f, 1};
    subTabsRect->pivot = {0.5f, 1};
    subTabsRect->anchoredPosition = {0, -(kTopWithoutSubTabs + 10)};
    auto* subGroup = subTabs->AddComponent<ToggleGroup>();
    window->_subTabsToggleGroup = Weak<ToggleGroup>(subGroup);
    window->_subTabsHolder = Weak<SceneObject>(subTabs);

    SceneObject* sections = Stretched("Sections", root);
    RectTransform* sectionsRect = sections->GetComponent<RectTransform>();
    sectionsRect->SetOffsetMax({0, -kTopWithoutSubTabs});
    window->_storeSections = Weak<RectTransform>(sectionsRect);
    window->_gradient = Weak<StoreGradient>(StoreGradient::Build(*sections));

    const Weak<UIWindowStore> self(window);
    std::int32_t index = 0;
    for (const store_window::TabEntry& entry : store_window::kTabs) {
        Toggle* toggle = CaptionedToggle(std::string("Tab - ") + entry.name, tabs, {kTabWidth, kTabHeight},
                                         {}, entry.caption, entry.captionIsTerm);
        toggle->SetGroup(group);
        toggle->onValueChanged.AddPersistentListener([self](bool) {
            if (auto* w = self.Get()) w->OnTabChanged();
        });
        SceneObject* content = Stretched(std::string("Content - ") + entry.name, sections);
        UIComponentRedDot* dot = MakeRedDot(*toggle, {kTabWidth * 0.5f - 10, 19});
        // The caption keeps clear of the dot's corner: a long one ("Permanent Events") shrinks to
        // the narrower frame instead of running under the dot.
        if (SceneObject* caption = toggle->Object().Find("Text")) {
            RectTransform* captionRect = caption->GetComponent<RectTransform>();
            captionRect->sizeDelta.x = kTabWidth - kCaptionDotInset;
            captionRect->anchoredPosition.x = -kCaptionDotInset * 0.5f;
        }
        // The mark under the selected tab, inside its frame.
        Image* arrow =
            Picture("Arrow", &toggle->Object(), {36, 14}, {0, -kTabHeight * 0.5f + 9}, "tab_arrow");
        arrow->raycastTarget = false;
        UIComponentStoreTabButton* button =
            UIComponentStoreTabButton::Attach(*toggle, false, &arrow->Object());
        button->_redDot = Weak<UIComponentRedDot>(dot);
        button->Set(entry.tab, "");
        window->_storeTabs[entry.tab] = {index++, Weak<Toggle>(toggle), Weak<SceneObject>(content),
                                         Weak<UIComponentRedDot>(dot),
                                         Weak<UIComponentStoreTabButton>(button)};
        std::vector<SectionList>& lists = window->_sections[entry.tab];
        const std::vector<store_window::SubSectionEntry> subs = store_window::SubSectionsOf(entry.tab);
        // The daily login reward's panel below the daily deals (the tab shows while it is available).
        if (entry.tab == StoreTab::DailyDeals) UIDailyRewards::Build(*content);
        if (subs.empty()) {
            lists.push_back(MakeOnlyList(*window, *content, entry));
            continue;
        }
        for (std::size_t i = 0; i < subs.size(); ++i) {
            SectionList list = MakeSubList(*content, entry.tab, subs[i]);
            const Vector2 at{-360 + static_cast<float>(i) * 360, 0};
            Toggle* sub = CaptionedToggle(std::string("Sub Tab - ") + subs[i].name, subTabs, {340, 90}, at,
                                          subs[i].caption, subs[i].captionIsTerm);
            sub->SetGroup(subGroup);
            const StoreTab tab = entry.tab;
            sub->onValueChanged.AddPersistentListener([self, tab, i](bool on) {
                if (auto* w = self.Get(); w != nullptr && on) w->ShowSubSection(tab, i);
            });
            AttachSubTab(list, *sub);
            lists.push_back(std::move(list));
        }
    }
    subTabs->SetActive(false);
    BuildWindowControls(*window, *root);
    return root;
}

}  // namespace bluegray
