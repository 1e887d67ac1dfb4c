/*
 * Builds the event, promotion, stamina, boost and quest widgets of the main view in code and
 * points their components at the parts made for them. BuildEventWidgets is the way in: it runs the
 * builders once for the main view, then adds the older kit's widgets if the older view exists.
 * Where an object is switched off while it is made, its component's references are complete before
 * it is switched on. The references are weak, so the scene tree alone keeps the parts alive. The
 * finders at the end look widgets up in that tree, and BuildCopy makes a further stamina bar from
 * the same parts as the main one.
 */
#include "hud/events/events_builder.hpp"

#include <string>

#include "core/ports/events_port.hpp"
#include "foundation/engine/ports.hpp"
#include "foundation/engine/service_locator.hpp"
#include "hud/events/events_button.hpp"
#include "hud/events/notification_bubbles.hpp"
#include "hud/events/promotion_buttons.hpp"
#include "hud/header/boosts_button.hpp"
#include "hud/header/stamina_bars.hpp"
#include "hud/hud_view_builders.hpp"
#include "hud/ports/hud_stamina_bar.hpp"
#include "hud/quests/recommended_quest.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgets/animator.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/widgets/scale_button.hpp"
#include "ui/widgets/ui_component_red_dot.hpp"
#include "ui/widgets/view_builders.hpp"

namespace bluegray {
namespace {

using views::Label;

using hud_views::Anchored;
using hud_views::KitLabel;
using hud_views::kPanelTint;
using hud_views::RedDot;

// Event and promotion icons are pictures of the interface atlas.
Image* Picture(const std::string& name, SceneObject* parent, Vector2 size, Vector2 at,
               const std::string& sprite) {
    return hud_views::Picture(name, parent, size, at, sprite, "UIAtlas");
}

// A plain button in the panels' tint.
Button* Tint(Button& button) {
    // Returns the button's address so that a button can be made, tinted and stored in a weak
    // reference in one expression.
    hud_views::Tint(button);
    return &button;
}

// A round button on a canvas of its own, with an icon.
template <typename B = Button>
SceneObject* RoundButton(const std::string& name, SceneObject* parent, Vector2 at, const std::string& icon) {
    // Anchored to the top right corner, so the callers' negative offsets lead left and down from
    // there.
    SceneObject* object = Anchored(name, parent, {1, 1}, {130, 130}, at);
    // The canvas and its raycaster sit on the button's own object, where the builders fetch the
    // canvas for components that keep one.
    object->AddComponent<Canvas>();
    object->AddComponent<GraphicRaycaster>();
    Image* background = object->AddComponent<Image>();
    background->spriteName = "hud_round_button";
    background->atlasName = "GameAtlas";
    // The button's type is the caller's choice, and the caller must fetch the same type
    // afterwards: the promotion builders ask for a ScaleButton both times.
    B* button = object->AddComponent<B>();
    button->targetGraphic = Weak<Graphic>(background);
    hud_views::Tint(*button);
    // Builders find this child by the name "Icon" and use the result without a null check, so the
    // name has to stay the same here and there.
    Picture("Icon", object, {90, 90}, {}, icon)->color = kPanelTint;
    return object;
}

void BuildEventsButton(SceneObject& hud) {
    SceneObject* object = RoundButton("Events Button", &hud, {-90, -230}, "defaultEvent");
    // Off before the component is added, so that it is not active with its button, canvas, icon
    // and red dot still unset.
    object->SetActive(false);
    auto* events = object->AddComponent<UIComponentEventsButton>();
    events->_button = Weak<Button>(object->GetComponent<Button>());
    events->_canvas = Weak<Canvas>(object->GetComponent<Canvas>());
    events->_icon = Weak<Image>(object->Find("Icon")->GetComponent<Image>());
    events->_notification = Weak<UIComponentRedDot>(RedDot(object, {45, 45}));
    object->SetActive(true);
}

// The round buttons form a grid: columns at -90, -235 and, for the boosts, -380, and rows at -230
// and -380. With buttons of 130 this leaves gaps of 15 across and 20 down, which a change of size
// or offset has to respect.
void BuildPromoButtons(SceneObject& hud) {
    SceneObject* animated =
        RoundButton<ScaleButton>("Animated Promo Button", &hud, {-90, -380}, "new-player-pack-icon");
    auto* promo = animated->AddComponent<UIComponentAnimatedPromosButton>();
    promo->_button = Weak<ScaleButton>(animated->GetComponent<ScaleButton>());
    promo->_icon = Weak<Image>(animated->Find("Icon")->GetComponent<Image>());
    // A countdown of days is longer than the button: the labels shrink to one line.
    Text* animatedLabel = Label("Label", animated, {130, 36}, {0, -55}, 24);
    // The countdown is centred 55 below the button's middle. At 36 high it reaches from 37 to 73
    // below, so it hangs 8 over the button's lower edge at 65.
    views::FitCaption(*animatedLabel);
    promo->_label = Weak<Text>(animatedLabel);

    SceneObject* special = RoundButton<ScaleButton>("Special Promos Button", &hud, {-235, -380}, "");
    special->SetActive(false);
    auto* promos = special->AddComponent<UIComponentSpecialPromosButton>();
    promos->_button = Weak<ScaleButton>(special->GetComponent<ScaleButton>());
    promos->_canvas = Weak<Canvas>(special->GetComponent<Canvas>());
    promos->_icon = Weak<Image>(special->Find("Icon")->GetComponent<Image>());
    // The background is the round button's own image, on the object itself, while the icon is the
    // image of a child.
    promos->_background = Weak<Image>(special->GetComponent<Image>());
    // At 150 across, the glow reaches 10 past the button's edge on each side.
    promos->_glow = Weak<Image>(Picture("Glow", special, {150, 150}, {}, "promo_glow"));
    Text* specialLabel = Label("Label", special, {130, 36}, {0, -55}, 24);
    views::FitCaption(*specialLabel);
    promos->_label = Weak<Text>(specialLabel);
    special->SetActive(true);

    SceneObject* cross = RoundButton("Cross Promo Button", &hud, {-235, -230}, "crosspromoEvent-icon");
    cross->SetActive(false);
    auto* crossPromo = cross->AddComponent<UIComponentCrossPromoButton>();
    crossPromo->_button = Weak<Button>(cross->GetComponent<Button>());
    crossPromo->_canvas = Weak<Canvas>(cross->GetComponent<Canvas>());
    crossPromo->_icon = Weak<Image>(cross->Find("Icon")->GetComponent<Image>());
    // The red dot is made as a child of this button, in the same size as on the events button.
    crossPromo->_notification = Weak<UIComponentRedDot>(RedDot(cross, {45, 45}));
    Text* crossTimeLeft = Label("Time Left", cross, {130, 36}, {0, -55}, 24);
    views::FitCaption(*crossTimeLeft);
    crossPromo->_timeLeft = Weak<Text>(crossTimeLeft);
    cross->SetActive(true);
}

// The bar's parts and component on `object` (a 300 x 44 rectangle, inactive while it is made).
void FillStaminaBar(SceneObject* object) {
    // The layout counts from the middle of the 300 wide bar: the fill covers -140 to 100 and the
    // add button 106 to 150, which leaves a gap of 6 and ends at the bar's right edge. A caller's
    // object needs this size for the parts to fit.
    auto* bar = object->AddComponent<UIComponentStaminaBar>();
    Image* fill = Picture("Fill", object, {240, 30}, {-20, 0}, "stamina_fill");
    // The fill is only a picture; taking no touches, it leaves them to the tooltip area over it.
    fill->raycastTarget = false;
    fill->color = kPanelTint;
    bar->_staminaBar = Weak<Image>(fill);
    bar->_staminaValue = Weak<Text>(Label("Label", object, {240, 30}, {-20, 0}, 22));
    // The bar itself is the tooltip's button: a clear tap area over it, so the value stays in view.
    SceneObject* tooltipArea = views::MakeRect("Tooltip Button", object, {240, 44}, {-20, 0});
    auto* tooltipImage = tooltipArea->AddComponent<Image>();
    // Zero alpha keeps the image invisible while it still gives the tooltip's button an area to be
    // tapped.
    tooltipImage->color = Color{0, 0, 0, 0};
    // No colour states: the area stays clear.
    auto* tooltip = tooltipArea->AddComponent<Button>();
    bar->_staminaTooltipButton = Weak<Button>(tooltip);
    // The only part of the bar in the panels' tint besides the fill; it lies outside the tooltip
    // area, which ends at 100, so the two taps do not compete.
    bar->_addStaminaButton =
        Weak<Button>(Tint(*views::MakeButton("Add Stamina", object, {44, 44}, {128, 0}, "+")));
}

// Makes two separate bars at the top left, each with a component of its own: the full one with
// value, tooltip and add button, and a thin one for the avatar.
void BuildStaminaBars(SceneObject& hud) {
    SceneObject* object = Anchored("Stamina Bar", &hud, {0, 1}, {300, 44}, {200, -190});
    object->SetActive(false);
    FillStaminaBar(object);
    object->SetActive(true);

    SceneObject* avatar = Anchored("Avatar Stamina Bar", &hud, {0, 1}, {140, 16}, {80, -170});
    avatar->SetActive(false);
    // The avatar's bar is the fill alone, as large as its object, so its component needs just this
    // one reference.
    Image* avatarFill = Picture("Fill", avatar, {140, 16}, {}, "stamina_fill");
    avatarFill->raycastTarget = false;
    avatarFill->color = kPanelTint;
    avatar->AddComponent<UIComponentAvatarStaminaBar>()->_staminaBar = Weak<Image>(avatarFill);
    avatar->SetActive(true);
}

void BuildBoostsButton(SceneObject& hud) {
    SceneObject* object = RoundButton("Boosts Button", &hud, {-380, -230}, "boostArrow");
    object->SetActive(false);
    auto* boosts = object->AddComponent<UIComponentBoostsButton>();
    boosts->_button = Weak<Button>(object->GetComponent<Button>());
    boosts->_canvas = Weak<Canvas>(object->GetComponent<Canvas>());
    boosts->_icon = Weak<Image>(object->Find("Icon")->GetComponent<Image>());
    // Made before the label of the same size and place, so that the label is the later sibling and
    // is drawn over it. This is also what the component gets as its background, not the round
    // button's image.
    Image* background = Picture("Label Background", object, {130, 36}, {0, -55}, "boost_label_bg");
    // Without this the strip, which lies over the lower part of the button, would take the taps
    // meant for it.
    background->raycastTarget = false;
    background->color = kPanelTint;
    boosts->_background = Weak<Image>(background);
    // A boost of days counts down in a text longer than the button: it shrinks to one line.
    Text* boostsLabel = Label("Label", object, {130, 36}, {0, -55}, 24);
    views::FitCaption(*boostsLabel);
    boosts->_label = Weak<Text>(boostsLabel);
    object->SetActive(true);
}

void BuildRecommendedQuest(SceneObject& hud) {
    // Bottom left, above the menu, clear of the city tiles nearest the bottom.
    SceneObject* object = Anchored("Recommended Quest", &hud, {0, 0}, {420, 110}, {220, 260});
    // Two switches are in play: the object is off only while it is built, whereas the canvas
    // decides later whether the quest is seen.
    object->SetActive(false);
    auto* canvas = object->AddComponent<Canvas>();
    // Hidden until the quests show one (ToggleVisibility): an empty quest is nothing to tap.
    canvas->SetEnabled(false);
    object->AddComponent<GraphicRaycaster>();
    auto* quest = object->AddComponent<UIComponentRecommendedQuest>();
    quest->_canvas = Weak<Canvas>(canvas);
    // The advisor's portrait is its button, without a caption.
    SceneObject* advisorObject = views::MakeRect("Advisor", object, {100, 100}, {-155, 0});
    auto* advisorImage = advisorObject->AddComponent<Image>();
    Button* advisor = advisorObject->AddComponent<Button>();
    advisor->targetGraphic = Weak<Graphic>(advisorImage);
    Tint(*advisor);
    quest->_advisorButton = Weak<Button>(advisor);
    quest->_advisor = Weak<Image>(advisorImage);
    Button* title = Tint(*views::MakeButton("Quest", object, {300, 80}, {55, 0}, ""));
    quest->_button = Weak<Button>(title);
    // The mission's title is the quest button's own caption, so the component writes its text
    // straight onto the button.
    quest->_missionTitle = Weak<Text>(views::Caption(title));
    // The object becomes active here but stays unseen, since its canvas is still disabled.
    object->SetActive(true);
}

// The older kit's events button with its two counting bubbles, and its boosts button, on the
// older main view (which the older screens show).
void BuildOlderEventWidgets(SceneObject& view) {
    SceneObject* events = SceneObject::Create("Events Button", &view);
    events->SetActive(false);
    auto* button = events->AddComponent<UIGameEventMainScreenButton>();
    SceneObject* background = SceneObject::Create("Event Background", events);
    auto* sprite = background->AddComponent<WidgetSprite>();
    sprite->atlas = "UIAtlas";
    button->_eventBackgroundImage = Weak<WidgetSprite>(sprite);
    // The click handler keeps a weak reference and checks it on each click, so a click after the
    // component is gone does nothing.
    Weak<UIGameEventMainScreenButton> weakButton(button);
    events->AddComponent<WidgetButton>()->onClick.push_back([weakButton] {
        UIGameEventMainScreenButton* b = weakButton.Get();
        if (b == nullptr) return;
        b->OnClick();
        // The button's own click handling runs in any case; the events window is opened only if a
        // screen manager is registered to show it.
        if (ServiceLocator::Has<ScreenManager>()) Ports::Get<EventsPort>().OpenEventsWindow(0);
    });
    // Both bubbles are children of the events button and are built alike, but each has its own
    // component type and its own label.
    SceneObject* rewards = SceneObject::Create("Rewards Bubble", events);
    rewards->AddComponent<UINotificationBubbleGameEvents>()->label =
        Weak<WidgetLabel>(KitLabel("Label", rewards));
    SceneObject* piggy = SceneObject::Create("Piggy Bank Bubble", events);
    piggy->AddComponent<UINotificationBubblePiggyBankEvent>()->label =
        Weak<WidgetLabel>(KitLabel("Label", piggy));
    events->SetActive(true);

    SceneObject* boosts = SceneObject::Create("Boosts Button", &view);
    boosts->SetActive(false);
    // The state is added before the boosts component, so the animator already knows it when that
    // component arrives.
    boosts->AddComponent<Animator>()->AddState("ShowNext", 0.6f);
    auto* older = boosts->AddComponent<UIBoostsButton>();
    // The widget has two faces: this container holds the current and next pictures, the timer and
    // the placeholder for many boosts, and the other one the plain arrow. The component is given
    // both containers so that it can switch between them.
    SceneObject* active = SceneObject::Create("Active Boosts", boosts);
    older->activeBoostsContainer = Weak<SceneObject>(active);
    older->currentSprite =
        Weak<WidgetSprite>(SceneObject::Create("Current", active)->AddComponent<WidgetSprite>());
    older->nextSprite = Weak<WidgetSprite>(SceneObject::Create("Next", active)->AddComponent<WidgetSprite>());
    older->timerLabel = Weak<WidgetLabel>(KitLabel("Timer", active));
    older->manyPlaceholder = Weak<SceneObject>(SceneObject::Create("Many", active));
    SceneObject* none = SceneObject::Create("No Boosts", boosts);
    none->AddComponent<WidgetSprite>()->spriteName = "boostArrow";
    older->noBoostsContainer = Weak<SceneObject>(none);
    Weak<UIBoostsButton> weakBoosts(older);
    // Guarded like the events button's handler, but it opens the menu through the component alone
    // and asks for no screen manager.
    boosts->AddComponent<WidgetButton>()->onClick.push_back([weakBoosts] {
        if (UIBoostsButton* b = weakBoosts.Get()) b->ShowBoostersMenu();
    });
    boosts->SetActive(true);
}

}  // namespace

// Goes from the main view up to its parent and down again by name, because the older view is a
// sibling of the main one. Null if any step is missing: no main view, no parent, no older view or
// no button in it.
UIGameEventMainScreenButton* OlderEventsButton() {
    MainUIView* hud = MainUIView::Find();
    SceneObject* parent =
        hud != nullptr && hud->Object().Parent() != nullptr ? hud->Object().Parent() : nullptr;
    SceneObject* view = parent != nullptr ? parent->Find("Main Game View") : nullptr;
    return view != nullptr ? view->GetComponentInChildren<UIGameEventMainScreenButton>(true) : nullptr;
}

void BuildEventWidgets(MainUIView& hud) {
    // The events button stands for the whole set, as it is the first widget built; a second call
    // therefore adds nothing.
    if (UIComponentEventsButton::Find() != nullptr) return;  // built once per container
    SceneObject& object = hud.Object();
    BuildEventsButton(object);
    BuildPromoButtons(object);
    BuildStaminaBars(object);
    BuildBoostsButton(object);
    BuildRecommendedQuest(object);
    SceneObject* parent = object.Parent() != nullptr ? object.Parent() : &object;
    // The older view is optional but must exist by this call: a later one returns at the check
    // above and never gets here.
    if (SceneObject* older = parent->Find("Main Game View")) BuildOlderEventWidgets(*older);
}

// Searches the main view on every call and keeps no pointer, so a rebuilt view is found as well.
// Callers must expect null when there is no main view or the button has not been built.
UIComponentAnimatedPromosButton* AnimatedPromoButton() {
    MainUIView* hud = MainUIView::Find();
    return hud != nullptr ? hud->Object().GetComponentInChildren<UIComponentAnimatedPromosButton>(true)
                          : nullptr;
}

// Works like the finder above, for the special promotions, with the same null cases.
UIComponentSpecialPromosButton* SpecialPromosButton() {
    MainUIView* hud = MainUIView::Find();
    return hud != nullptr ? hud->Object().GetComponentInChildren<UIComponentSpecialPromosButton>(true)
                          : nullptr;
}

SceneObject* hud_stamina_bar::BuildCopy(SceneObject& parent, Vector2 at) {
    // Placed relative to the given parent instead of a screen corner, but in the 300 by 44 that
    // FillStaminaBar lays its parts out for.
    SceneObject* object = views::MakeRect("Stamina Bar", &parent, {300, 44}, at);
    // Off while it is filled, like the main bar, so that its component becomes active with all its
    // parts set.
    object->SetActive(false);
    FillStaminaBar(object);
    object->SetActive(true);
    return object;
}

}  // namespace bluegray
