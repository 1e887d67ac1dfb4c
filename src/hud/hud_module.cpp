#include "hud/hud_module.hpp"

#include "hud/hud_builder.hpp"
#include "hud/map/map_ui_view.hpp"
#include "hud/marches/ui_component_march_buttons.hpp"
#include "hud/queues/queue_display_builder.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "platform/scene/scene_object.hpp"
#include "hud/view/ui_component_switch_view_button.hpp"
#include "ui/core/main_ui_view.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {

void HudModule::Install(DomainContext& context) {
    context.Provide<HudPort>(hud_);
    context.Provide<CityHudPort>(cityHud_);
    context.Keep(MainUIView::Created.Subscribe([this](MainUIView& hud) {
        if (UIComponentNewQueueDisplay::Find() == nullptr) BuildQueueDisplay(hud.Object());
        hud.SetWidgets(&widgets_);
        BuildHudWidgets(hud);
    }));
    context.Keep(Subscription([this] {
        if (MainUIView* hud = MainUIView::Find(); hud != nullptr && &hud->Widgets() == &widgets_) hud->SetWidgets(nullptr);
    }));
    // The game core's rebuild once the post-init data is in (tavern, alliance and troops known).
    context.Keep(context.Lifecycle().PostInitData.Subscribe([](const JsonNode&) {
        if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->InitTimers();
    }));
}

ScaleButton* HudModule::Hud::SwitchViewButton() const {
    UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find();
    return button != nullptr ? button->Button() : nullptr;
}

void HudModule::Hud::SetSwitchViewButtonLoading(bool loading) {
    if (ScaleButton* button = SwitchViewButton()) button->ToggleLoadingIndicator(loading);
}

void HudModule::Hud::SwitchButtonOnCityView() {
    if (UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find()) button->OnCityView();
}

void HudModule::Hud::SwitchButtonOnKingdomView() {
    if (UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find()) button->OnKingdomView();
}

void HudModule::Hud::UpdateSwitchViewLabelForAva() {
    if (UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find()) button->UpdateLabelForAva();
}

void HudModule::Hud::CheckSwitchButtonState() {
    if (UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find()) button->CheckSwitchButtonState();
}

void HudModule::Hud::ResetQueueDisplay() {
    if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->ResetQueueDisplay();
}

void HudModule::Hud::CollapseQueueDisplay() {
    if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->ToggleOff();
}

void HudModule::Hud::DisplayTimer(const std::shared_ptr<QueueTimer>& timer) {
    if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->DisplayTimer(timer);
}

void HudModule::Hud::ShowIncomingMarchesButton() {
    if (UIComponentIncomingMarchesButton* button = UIComponentIncomingMarchesButton::Find()) button->Show();
}

void HudModule::CityHud::HideIncomingMarchesButton() {
    if (UIComponentIncomingMarchesButton* button = UIComponentIncomingMarchesButton::Find()) button->Hide();
}

void HudModule::Widgets::MapUIViewOnSwitchView(bool inCityView) {
    if (MapUIView* map = MapUIView::Instance()) map->OnSwitchView(inCityView);
}

}  // namespace bluegray
