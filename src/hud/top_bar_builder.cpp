/*
 * Assembles the HUD's fixed widgets in code: a helper makes a scene object, adds pictures, labels
 * and buttons, and hands weak references to them to the component that drives them.
 * BuildTopBarAndMenu runs the helpers in turn on the HUD's object. A widget is switched off before
 * its component is added and on again once the fields are filled, so the component does not wake
 * half wired. The older main view is the exception, as it is left off and stands beside the HUD.
 * FillResourcesBar serves both the HUD's own bar and the copies made through hud_resources_bar.
 */
#include "hud/top_bar_builder.hpp"

#include <array>
#include <string>

#include "core/game/metric_components.hpp"
#include "hud/gold/gold_buttons.hpp"
#include "hud/header/player_header.hpp"
#include "hud/hud_view_builders.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "hud/ports/hud_resources_bar.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/graphic_raycaster_widget.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::Label;
using views::MakeRect;

using hud_views::Anchored;
using hud_views::KitLabel;
using hud_views::kPanelTint;
using hud_views::Picture;
using hud_views::RedDot;

// The image comes before the button because it becomes the button's target graphic. B picks the
// button class, so a caller that needs a loading indicator can ask for ScaleButton. The component
// is returned and not the object; callers hang labels and badges on button->Object().
template <typename B = Button>
B* TapArea(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
           const std::string& sprite) {
    SceneObject* object = MakeRect(name, parent, size, at);
    Image* image = object->AddComponent<Image>();
    image->spriteName = sprite;
    image->atlasName = "GameAtlas";
    B* button = object->AddComponent<B>();
    button->targetGraphic = Weak<Graphic>(image);
    hud_views::Tint(*button);
    return button;
}

// The position is half the size plus a margin of 5: 420 / 2 + 5 = 215 across and 160 / 2 + 5 = 85
// down. Change the size and the position together.
void BuildHeader(SceneObject& hud) {
    SceneObject* object = Anchored("User Header", &hud, {0, 1}, {420, 160}, {215, -85});
    // Off until the last field is set; the component added next would otherwise wake with empty
    // references.
    object->SetActive(false);
    auto* header = object->AddComponent<UIComponentUserHeader>();
    Button* avatar = TapArea("Avatar", object, {140, 140}, {-135, 0}, "");
    header->_avatarButton = Weak<Button>(avatar);
    header->_avatarImage = Weak<Image>(avatar->Object().GetComponent<Image>());
    // The frame is a child of the avatar button and larger than it (150 against 140). It takes no
    // pointer hits, so the area that answers a tap stays the avatar's own 140 units.
    Image* frame = Picture("Frame", &avatar->Object(), {150, 150}, {}, "vanity_old_frame");
    frame->color = kPanelTint;
    frame->raycastTarget = false;
    header->_frameImage = Weak<Image>(frame);
    Button* power = TapArea("Power", object, {240, 60}, {70, 30}, "header_power_bg");
    header->_powerButton = Weak<Button>(power);
    header->_powerText = Weak<Text>(Label("Label", &power->Object(), {220, 50}, {}, 28));
    Button* vip = TapArea("VIP", object, {160, 56}, {30, -35}, "header_vip_bg");
    header->_vipButton = Weak<Button>(vip);
    header->_vipText = Weak<Text>(Label("Label", &vip->Object(), {150, 50}, {}, 26));
    // The shine and the red dot both belong to the VIP button's object, so they move and hide with
    // it, while the header holds the references.
    header->_uiShinyEffect = Weak<UIShinyEffect>(vip->Object().AddComponent<UIShinyEffect>());
    header->_redDot = Weak<UIComponentRedDot>(RedDot(&vip->Object(), {70, 20}));
    object->SetActive(true);
}

// The bar's five slots on `holder` (inactive while they are made, so that the bar wakes with them).
void FillResourcesBar(SceneObject& holder) {
    SceneObject* object = &holder;
    object->SetActive(false);
    auto* bar = object->AddComponent<UIComponentResourcesDisplay>();
    // Index `slot` picks the icon here and also the label and button handed to the bar below.
    // Reordering these names alone would move the pictures but not the amounts beside them.
    static constexpr std::array<const char*, 5> kIcons{"food_icon", "wood_icon", "stone_icon", "iron_icon",
                                                       "silver_icon"};
    for (std::size_t slot = 0; slot < 5; ++slot) {
        // Slots stand 128 apart and are 124 wide, which leaves gaps of 4. Slot 0 is at -256, slot
        // 2 at 0 and slot 4 at 256; the outer edges reach 256 + 62 = 318, just inside half of the
        // bar's 640.
        Button* button = TapArea("Resource " + std::to_string(slot + 1), object, {124, 56},
                                 {-256 + static_cast<float>(slot) * 128, 0}, "resource_slot_bg");
        Picture("Icon", &button->Object(), {40, 40}, {-40, 0}, kIcons[slot]);
        bar->_resource[slot] = Weak<Text>(Label("Label", &button->Object(), {80, 50}, {20, 0}, 24));
        bar->_resourceButton[slot] = Weak<Button>(button);
    }
    object->SetActive(true);
}

// Only the placing differs from BuildCopy: this bar is anchored to a corner of the HUD, and the
// contents come from the same FillResourcesBar.
void BuildResourcesBar(SceneObject& hud) {
    SceneObject* object = Anchored("Resources Display", &hud, {1, 1}, {640, 60}, {-330, -40});
    FillResourcesBar(*object);
}

// Here the button sits on the anchored object itself and not on a child, so the image and the
// button are put together by hand and TapArea is not used.
void BuildGoldButton(SceneObject& hud) {
    SceneObject* object = Anchored("Main Gold Button", &hud, {1, 1}, {220, 70}, {-120, -110});
    object->SetActive(false);
    // The object gets a canvas of its own with a raycaster beside it, as the bottom menu and the
    // help-all button do. The header and the resources bar have neither and rely on a canvas above
    // them.
    object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Image* background = object->AddComponent<Image>();
    background->spriteName = "gold_button_bg";
    background->atlasName = "GameAtlas";
    auto* button = object->AddComponent<ScaleButton>();
    button->targetGraphic = Weak<Graphic>(background);
    hud_views::Tint(*button);
    // The circle starts hidden and is handed to the ScaleButton as its loading indicator; left on,
    // it would turn up over the amount before anything is loading.
    SceneObject* loading = MakeRect("Loading", object, {50, 50}, {});
    Picture("Circle", loading, {50, 50}, {}, "loading_circle");
    loading->SetActive(false);
    button->LoadingIndicator = Weak<SceneObject>(loading);
    auto* gold = object->AddComponent<UIComponentMainGoldButton>();
    gold->_amount = Weak<Text>(Label("Amount", object, {140, 60}, {30, 0}, 28));
    // Both coins share one spot, (-75, 0), so just one may be on at a time. The normal coin starts
    // on and the special one off, and the gold component gets both objects to swap them.
    Image* coin = Picture("Gold Coin Normal", object, {56, 56}, {-75, 0}, "gold_icon");
    coin->color = kPanelTint;
    SceneObject* normal = &coin->Object();
    SceneObject* special =
        &Picture("Gold Coin Special", object, {56, 56}, {-75, 0}, "gold_icon_special")->Object();
    special->SetActive(false);
    gold->_goldCoinNormal = Weak<SceneObject>(normal);
    gold->_goldCoinSpecial = Weak<SceneObject>(special);
    gold->_redDot = Weak<UIComponentRedDot>(RedDot(object, {100, 30}));
    object->SetActive(true);
}

void BuildBottomMenu(SceneObject& hud) {
    // Right of the switch button in the lower left corner.
    SceneObject* object = Anchored("Bottom Menu", &hud, {0.5f, 0}, {860, 170}, {105, 85});
    object->SetActive(false);
    auto* canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    auto* menu = object->AddComponent<UIComponentBottomMenu>();
    menu->_canvas = Weak<Canvas>(canvas);
    // The decoration spans the whole 860 by 170 menu. With raycastTarget on it would catch the
    // pointer in the gaps between the buttons as well. It is made before them, so it comes first
    // among the children.
    Image* decoration = Picture("Decoration", object, {860, 170}, {}, "footer_decoration_none");
    decoration->raycastTarget = false;
    decoration->color = kPanelTint;
    menu->_decoration = Weak<Image>(decoration);
    // These three arrays and `badges` run in parallel: index i gives one button its object name,
    // sprite, metric route and badge field. A change of order has to be made in all of them, and
    // in the slot tests inside the loop.
    static constexpr std::array<const char*, 5> kNames{"Missions", "Commanders", "Items", "Mail", "Alliance"};
    static constexpr std::array<const char*, 5> kIcons{"menu_missions", "menu_commanders", "menu_items",
                                                       "menu_mail", "menu_alliance"};
    static constexpr std::array<const char*, 5> kMetrics{"tapOnMissionsButton", "tapOnCommandersButton",
                                                         "tapOnItemsButton", "tapOnMessagesButton",
                                                         "tapOnAllianceButton"};
    // Pointers to the menu's own fields, so the loop can fill five separately named members by
    // index. They are used only within this function, while `menu` is alive.
    std::array<Weak<UIComponentRedDot>*, 5> badges{
        &menu->_menuButton1Notification, &menu->_menuButton2Notification, &menu->_menuButton3Notification,
        &menu->_menuButton4Notification, &menu->_menuButton5Notification};
    for (std::size_t i = 0; i < 5; ++i) {
        // Buttons are 150 wide and 172 apart, which leaves gaps of 22: i = 0 is at -344, i = 2 at
        // 0, i = 4 at 344. The outer edge, 344 + 75 = 419, stays inside half of 860.
        const Vector2 at{-344 + static_cast<float>(i) * 172, 0};
        Button* button = i < 3 ? TapArea<Button>(kNames[i], object, {150, 150}, at, kIcons[i])
                               : TapArea<ScaleButton>(kNames[i], object, {150, 150}, at, kIcons[i]);
        if (i == 0) menu->_menuButton1 = Weak<Button>(button);
        if (i == 1) menu->_menuButton2 = Weak<Button>(button);
        if (i == 2) menu->_menuButton3 = Weak<Button>(button);
        // The cast holds only because slots 3 and 4 were made as ScaleButton by the test `i < 3`
        // above. If that limit moves, this one must move with it.
        if (i >= 3) {
            auto* scale = static_cast<ScaleButton*>(button);
            SceneObject* loading = MakeRect("Loading", &button->Object(), {60, 60}, {});
            Picture("Circle", loading, {60, 60}, {}, "loading_circle");
            loading->SetActive(false);
            scale->LoadingIndicator = Weak<SceneObject>(loading);
            (i == 3 ? menu->_menuButton4 : menu->_menuButton5) = Weak<ScaleButton>(scale);
        }
        *badges[i] = Weak<UIComponentRedDot>(RedDot(&button->Object(), {55, 55}));
        // The metric component sits on the button's own object, next to the button it reports on,
        // and takes its route from the same index.
        auto* metric = button->Object().AddComponent<LogMetricButton>();
        metric->_route = kMetrics[i];
        metric->_useLocation = true;
    }
    object->SetActive(true);
}

// Like the gold button, this one is its own tap area: image, button and driving component share
// one object, and the component gets the button and the canvas before it wakes.
void BuildHelpAll(SceneObject& hud) {
    SceneObject* object = Anchored("Help All Button", &hud, {1, 0}, {130, 130}, {-100, 280});
    object->SetActive(false);
    auto* canvas = object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Image* background = object->AddComponent<Image>();
    background->spriteName = "help_all_button";
    background->atlasName = "GameAtlas";
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = Weak<Graphic>(background);
    auto* help = object->AddComponent<UIComponentHelpAllButton>();
    help->_button = Weak<Button>(button);
    help->_canvas = Weak<Canvas>(canvas);
    object->SetActive(true);
}

// The older kit's main view: built for the older screens; it starts hidden and the HUD of this
// interface never shows it (its gold and free-gold buttons are the older interface's own set), so a
// player reaches the store through the main gold button and the gold mine's panels not at all.
void BuildOlderMainView(SceneObject& hud) {
    // The view becomes a sibling of the HUD container, so switching the container off does not
    // reach it. A HUD without a parent takes the view as its own child instead.
    SceneObject* parent = hud.Parent() != nullptr ? hud.Parent() : &hud;
    SceneObject* view = SceneObject::Create("Main Game View", parent);
    view->SetActive(false);
    view->AddComponent<UIMainGameView>();
    SceneObject* helpAll = SceneObject::Create("Help All", view);
    // The click handlers in this function capture weak references, not raw pointers: a click that
    // arrives after the component is gone finds null and does nothing.
    Weak<UIMainGameView> main(view->GetComponent<UIMainGameView>());
    helpAll->AddComponent<WidgetButton>()->onClick.push_back([main] {
        if (UIMainGameView* m = main.Get()) m->OnHelpAllUsers();
    });

    SceneObject* power = SceneObject::Create("Power", view);
    power->AddComponent<UIPowerDisplay>()->powerAmountLabel = Weak<WidgetLabel>(KitLabel("Label", power));

    // The portrait's parts are objects under `hero`, and the click handler is on `hero` itself, so
    // it leads to the portrait's OnClick whichever part is filled.
    SceneObject* hero = SceneObject::Create("Hero Portrait", view);
    hero->AddComponent<RectTransform>();
    auto* portrait = hero->AddComponent<UIHeroDisplay>();
    SceneObject* bar = SceneObject::Create("Stamina", hero);
    portrait->staminaProgressBar = Weak<UIProgressBar>(bar->AddComponent<UIProgressBar>());
    SceneObject* avatar = SceneObject::Create("Avatar", hero);
    portrait->userAvatar = Weak<WidgetSprite>(avatar->AddComponent<WidgetSprite>());
    SceneObject* profile = SceneObject::Create("Profile Button", hero);
    profile->AddComponent<WidgetButton>();
    portrait->profileButton = Weak<SceneObject>(profile);
    SceneObject* marker = SceneObject::Create("Notification", hero);
    marker->AddComponent<WidgetSprite>()->spriteName = "red_dot";
    portrait->notification = Weak<SceneObject>(marker);
    Weak<UIHeroDisplay> weakPortrait(portrait);
    hero->AddComponent<WidgetButton>()->onClick.push_back([weakPortrait] {
        if (UIHeroDisplay* p = weakPortrait.Get()) p->OnClick();
    });

    // Made before the gold button, which needs a reference to it. It is a sibling and not a child,
    // so the gold button can be switched off without taking its disabled stand-by along.
    SceneObject* disabled = SceneObject::Create("Disabled Gold Button", view);
    disabled->AddComponent<UIDisabledGoldButton>()->_goldLabel =
        Weak<WidgetLabel>(KitLabel("Label", disabled));
    SceneObject* gold = SceneObject::Create("Gold Button", view);
    gold->AddComponent<RectTransform>();
    gold->AddComponent<Widget>();
    auto* goldButton = gold->AddComponent<UIGoldButton>();
    goldButton->m_GoldAmountLabel = Weak<WidgetLabel>(KitLabel("Label", gold));
    goldButton->goldCoinNormal = Weak<SceneObject>(SceneObject::Create("Gold Coin Normal", gold));
    goldButton->goldCoinSpecial = Weak<SceneObject>(SceneObject::Create("Gold Coin Special", gold));
    goldButton->_disabledGoldButton = Weak<SceneObject>(disabled);
    Weak<UIGoldButton> weakGold(goldButton);
    gold->AddComponent<WidgetButton>()->onClick.push_back([weakGold] {
        if (UIGoldButton* g = weakGold.Get()) g->OnClick();
    });

    // The timer label is the collect component's only reference set here; the tap goes through the
    // weak reference to its OnClick.
    SceneObject* freeGold = SceneObject::Create("Free Gold Button", view);
    auto* collect = freeGold->AddComponent<UICollectGoldButton>();
    collect->timer = Weak<WidgetLabel>(KitLabel("Timer", freeGold));
    Weak<UICollectGoldButton> weakCollect(collect);
    freeGold->AddComponent<WidgetButton>()->onClick.push_back([weakCollect] {
        if (UICollectGoldButton* c = weakCollect.Get()) c->OnClick();
    });
}

}  // namespace

// For a second bar on some other parent. `at` is passed to MakeRect with no corner anchor, and the
// returned object is what Refresh takes later to bring the amounts up to date.
SceneObject* hud_resources_bar::BuildCopy(SceneObject& parent, Vector2 at) {
    SceneObject* object = MakeRect("Resources Display", &parent, {640, 60}, at);
    FillResourcesBar(*object);
    return object;
}

// An object without the bar's component is passed over silently, so a caller need not check first.
void hud_resources_bar::Refresh(SceneObject& bar) {
    if (auto* display = bar.GetComponent<UIComponentResourcesDisplay>()) display->UpdateResourcesDisplay();
}

// The five HUD widgets become children of the container in this order; the older view comes last
// and normally goes to the container's parent.
void BuildTopBarAndMenu(MainUIView& hud) {
    SceneObject& object = hud.Object();
    BuildHeader(object);
    BuildResourcesBar(object);
    BuildGoldButton(object);
    BuildBottomMenu(object);
    BuildHelpAll(object);
    BuildOlderMainView(object);
}

}  // namespace bluegray
