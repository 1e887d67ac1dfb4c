/*
 * Connects the HUD domain to the rest of the game. Install provides the ports, then subscribes to
 * the login and HUD events; the widgets are built only when MainUIView announces a new container,
 * not during Install. The nested Widgets object takes the container's calls and forwards them to
 * whichever widget is alive, or to the duel and chat ports. Both answers_ and widgets_ are members
 * handed out by reference, so the module must outlive their use.
 */
#include "hud/hud_module.hpp"

#include "foundation/engine/ports.hpp"
#include "hud/events/events_builder.hpp"
#include "hud/events/events_button.hpp"
#include "hud/events/promotion_buttons.hpp"
#include "hud/gold/gold_buttons.hpp"
#include "hud/header/player_header.hpp"
#include "hud/hud_builder.hpp"
#include "hud/map/map_ui_view.hpp"
#include "hud/marches/ui_component_march_buttons.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "hud/ports/hud_events_port.hpp"
#include "hud/queues/queue_display_builder.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "hud/top_bar_builder.hpp"
#include "hud/view/ui_component_switch_view_button.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/ports/chat_port.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {

void HudModule::Install(DomainContext& context) {
    // One object serves both ports, so the interface and the city reach the same answers.
    context.Provide<HudPort, CityHudPort>(answers_);
    context.Keep(context.Lifecycle().ReLogin.Subscribe([] {
        if (UIComponentMainGoldButton* gold = UIComponentMainGoldButton::Find())
            gold->HandleVisibility(false);
    }));
    // The widget calls are set before the remaining builders run, so a part that wakes during the
    // build can already reach them through the container. The queue panel and the top bar are
    // skipped when one already exists; BuildHudWidgets makes its own check.
    context.Keep(MainUIView::Created.Subscribe([this](MainUIView& hud) {
        if (UIComponentNewQueueDisplay::Find() == nullptr) BuildQueueDisplay(hud.Object());
        hud.SetWidgets(&widgets_);
        BuildHudWidgets(hud);
        if (UIComponentBottomMenu::Find() == nullptr) BuildTopBarAndMenu(hud);
        BuildEventWidgets(hud);
    }));
    // Runs when the context lets go of its subscriptions and detaches widgets_, which the
    // container would otherwise still point to after the module is gone. The address check leaves
    // the container alone if another object has since been set.
    context.Keep(Subscription([this] {
        if (MainUIView* hud = MainUIView::Find(); hud != nullptr && &hud->Widgets() == &widgets_)
            hud->SetWidgets(nullptr);
    }));
    // The game core's rebuild once the post-init data is in (tavern, alliance and troops known).
    context.Keep(context.Lifecycle().PostInitData.Subscribe([](const JsonNode&) {
        // Unlike ReloadQueueDisplay, this does not call ToggleOff first.
        if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->InitTimers();
    }));
}

void HudModule::Widgets::SpecialPromosCheckForPromos() {
    if (UIComponentSpecialPromosButton* button = SpecialPromosButton()) button->CheckForPromos();
}

void HudModule::Widgets::AnimatedPromoCheckForPromos() {
    if (UIComponentAnimatedPromosButton* button = AnimatedPromoButton()) button->CheckForPromos();
}

void HudModule::Widgets::SpecialPromosForceStartAnimation() {
    if (UIComponentSpecialPromosButton* button = SpecialPromosButton()) button->ForceStartAnimation();
}

void HudModule::Widgets::SpecialPromosForceCloseAnimation() {
    if (UIComponentSpecialPromosButton* button = SpecialPromosButton()) button->ForceCloseAnimation();
}

// The battlefield hospital button is the duel's (HudEventsPort).
bool HudModule::Widgets::HasAvAHospitalButton() const {
    return Ports::Get<HudEventsPort>().HasAvAHospitalButton();
}

// The port is used without a test, here and in the other two hospital calls, so its provider must
// be installed before the container asks.
void HudModule::Widgets::ToggleAvAHospitalButton(bool visible) {
    Ports::Get<HudEventsPort>().ToggleAvAHospitalButton(visible);
}

bool HudModule::Widgets::HasInjuredAvATroops() const {
    return Ports::Get<HudEventsPort>().HasInjuredAvATroops();
}

// The resources bar has no static lookup here; it is searched for among the HUD's children on each
// call, and a missing HUD or bar ends the call quietly.
void HudModule::Widgets::UpdateResourcesDisplay() {
    MainUIView* hud = MainUIView::Find();
    UIComponentResourcesDisplay* bar =
        hud != nullptr ? hud->Object().GetComponentInChildren<UIComponentResourcesDisplay>() : nullptr;
    if (bar != nullptr) bar->UpdateResourcesDisplay();
}

void HudModule::Widgets::SetMainGoldButtonVisible(bool visible) {
    if (UIComponentMainGoldButton* gold = UIComponentMainGoldButton::Find()) gold->HandleVisibility(visible);
}

// Separate from visibility: this uses Enable and Disable, while SetMainGoldButtonVisible goes
// through HandleVisibility.
void HudModule::Widgets::SetMainGoldButtonEnabled(bool enabled) {
    UIComponentMainGoldButton* gold = UIComponentMainGoldButton::Find();
    if (gold == nullptr) return;
    if (enabled) {
        gold->Enable();
    } else {
        gold->Disable();
    }
}

void HudModule::Widgets::CheckForNotifications() {
    if (UIComponentMainGoldButton* gold = UIComponentMainGoldButton::Find()) gold->CheckForNotifications();
}

// Switches the menu's canvas, not its object, so the menu's components stay active while it is not
// drawn. The chat preview follows the same flag even when there is no menu or its canvas is gone.
void HudModule::Widgets::SetBottomAreaEnabled(bool enabled) {
    UIComponentBottomMenu* menu = UIComponentBottomMenu::Find();
    if (Canvas* canvas = menu != nullptr ? menu->_canvas.Get() : nullptr) canvas->SetEnabled(enabled);
    Ports::Get<ChatPort>().SetPreviewCanvasEnabled(enabled);
}

void HudModule::Widgets::MapUIViewOnSwitchView(bool inCityView) {
    if (MapUIView* map = MapUIView::Instance()) map->OnSwitchView(inCityView);
}

}  // namespace bluegray
