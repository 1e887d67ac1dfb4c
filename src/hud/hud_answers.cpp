/*
 * Passes each HUD question on to the live widget that can answer it. Every call looks its widget
 * up anew through a static Find or Instance, or a helper of that kind, and keeps no pointer, so
 * the object has no state of its own. When the lookup gives null, commands do nothing and the two
 * queries return null, so callers need not know whether the HUD has been built. Nothing is stored
 * for a widget that appears later: a command sent too early is simply lost.
 */
#include "hud/hud_answers.hpp"

#include "hud/events/events_builder.hpp"
#include "hud/events/events_button.hpp"
#include "hud/gold/gold_buttons.hpp"
#include "hud/map/map_ui_view.hpp"
#include "hud/marches/ui_component_march_buttons.hpp"
#include "hud/menu/bottom_menu.hpp"
#include "hud/quests/recommended_quest.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "hud/view/ui_component_switch_view_button.hpp"
#include "ui/widgets/scale_button.hpp"

namespace bluegray {

// Null means that no switch button exists at the moment, so callers must test the result, as
// SetSwitchViewButtonLoading does.
ScaleButton* HudAnswers::SwitchViewButton() const {
    UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find();
    return button != nullptr ? button->Button() : nullptr;
}

void HudAnswers::SetSwitchViewButtonLoading(bool loading) {
    if (ScaleButton* button = SwitchViewButton()) button->ToggleLoadingIndicator(loading);
}

void HudAnswers::SwitchButtonOnCityView() {
    if (UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find()) button->OnCityView();
}

void HudAnswers::OpenCityView() {
    if (UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find()) button->OpenCityView();
}

void HudAnswers::SwitchButtonOnKingdomView() {
    if (UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find()) button->OnKingdomView();
}

void HudAnswers::UpdateSwitchViewLabelForAva() {
    if (UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find())
        button->UpdateLabelForAva();
}

void HudAnswers::CheckSwitchButtonState() {
    if (UIComponentSwitchViewButton* button = UIComponentSwitchViewButton::Find())
        button->CheckSwitchButtonState();
}

void HudAnswers::ResetQueueDisplay() {
    if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->ResetQueueDisplay();
}

// The panel is closed before its timers are set up again, so a reload also collapses a panel that
// the player had open.
void HudAnswers::ReloadQueueDisplay() {
    UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
    if (panel == nullptr) return;
    panel->ToggleOff();
    panel->InitTimers();
}

void HudAnswers::CollapseQueueDisplay() {
    if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->ToggleOff();
}

void HudAnswers::OpenQueueDisplay() {
    if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->ToggleOn();
}

// With no panel the timer is dropped, not queued; the caller's own shared pointer is unaffected.
void HudAnswers::DisplayTimer(const std::shared_ptr<QueueTimer>& timer) {
    if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->DisplayTimer(timer);
}

void HudAnswers::ShowIncomingMarchesButton() {
    if (UIComponentIncomingMarchesButton* button = UIComponentIncomingMarchesButton::Find()) button->Show();
}

void HudAnswers::UpdateMarchMenuButton(int activeMarches) {
    if (UIComponentMarchMenuButton* button = UIComponentMarchMenuButton::Find())
        button->UpdateButtonState(activeMarches);
}

void HudAnswers::HideIncomingMarchesButton() {
    if (UIComponentIncomingMarchesButton* button = UIComponentIncomingMarchesButton::Find()) button->Hide();
}

void HudAnswers::SetHelpAllButtonVisible(bool visible) {
    if (UIComponentHelpAllButton* button = UIComponentHelpAllButton::Find())
        button->ToggleVisibility(visible);
}

// Only ever hides; the button comes back through HandleVisibility(true), which
// SetMainGoldButtonVisible in the HUD module can call.
void HudAnswers::HideMainGoldButton() {
    if (UIComponentMainGoldButton* gold = UIComponentMainGoldButton::Find()) gold->HandleVisibility(false);
}

// The quest is taken by value and moved on, so the widget gets this reference without another
// count. With no widget, the reference is released on return.
void HudAnswers::SetRecommendedQuest(std::shared_ptr<CityQuest> quest) {
    if (UIComponentRecommendedQuest* widget = UIComponentRecommendedQuest::Find())
        widget->SetQuest(std::move(quest));
}

void HudAnswers::ToggleRecommendedQuest(bool visible) {
    if (UIComponentRecommendedQuest* widget = UIComponentRecommendedQuest::Find())
        widget->ToggleVisibility(visible);
}

void HudAnswers::UpdateRecommendedQuestAdvisor() {
    if (UIComponentRecommendedQuest* widget = UIComponentRecommendedQuest::Find()) widget->UpdateAdvisor();
}

// The two events buttons are looked up separately, so either one is checked even when the other is
// absent.
void HudAnswers::EventsButtonCheckRunningEvents() {
    if (UIComponentEventsButton* button = UIComponentEventsButton::Find()) button->CheckEvents();
    if (UIGameEventMainScreenButton* older = OlderEventsButton()) older->CheckEvents();
}

void HudAnswers::MapUpdateKvKButton() {
    if (MapUIView* view = MapUIView::Instance()) view->UpdateKvKButton();
}

void HudAnswers::MapRefreshAvAStatus() {
    if (MapUIView* view = MapUIView::Instance()) view->RefreshAvAStatus();
}

void HudAnswers::MapSetButtonStates() {
    if (MapUIView* view = MapUIView::Instance()) view->SetButtonStates();
}

// The result is the object that carries MapUIView, the root of the map layer. The caller gets a
// plain pointer without ownership and should ask again rather than keep it.
SceneObject* HudAnswers::MapLayer() const {
    MapUIView* view = MapUIView::Instance();
    return view != nullptr ? &view->Object() : nullptr;
}

}  // namespace bluegray
