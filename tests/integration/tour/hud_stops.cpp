// The HUD's tour states: the main scene with the queue display's panel the other way round from how
// it shows at the start (opened when it starts folded, folded when it starts open), its slide ended;
// and the kingdom map around the castle, where the HUD's march button and the map's battlefield
// hospital button of the fixture world are both on, each in its own place (then back in the city).
#include <utility>
#include <vector>

#include "city/view/ui_city_tile_component.hpp"
#include "core/game/game_manager.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "integration/tour/tour_stops.hpp"
#include "model/state/game.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::integration::tour {
namespace {

// The panel's state when its toggle was tapped, to know when the slide has ended.
bool& WasCollapsed() {
    static bool collapsed = false;
    return collapsed;
}

bool ToggleTheQueuePanel() {
    UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
    Button* toggle = panel != nullptr ? panel->_toggleCollapseButton.Get() : nullptr;
    if (toggle == nullptr || !toggle->Object().ActiveInHierarchy()) return false;
    WasCollapsed() = panel->IsCollapsed();
    return PlayerInput::TapIfReached(toggle->Object());
}

bool TheQueuePanelSlid() {
    const UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
    if (panel == nullptr || panel->IsCollapsed() == WasCollapsed()) return false;
    const CanvasGroup* content = panel->_contentCanvasGroup.Get();
    // Open: its rows take touches once the slide has ended.
    return panel->IsCollapsed() || (content != nullptr && content->interactable);
}

SceneObject* SwitchViewButton() {
    return PlayerInput::Find("Interface/Main UI/Switch View Button");
}

bool MapShown() {
    const GameManager* controller = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    const SceneObject* kingdom = controller != nullptr ? controller->uiWindows.kingdomView.Get() : nullptr;
    return kingdom != nullptr && GameManager::ActiveView.Get() == kingdom && kingdom->ActiveInHierarchy() &&
           !GameManager::inCityView;
}

// The switch button takes the tap (it loads while the map's cells are on its way) with no screen
// change pending.
bool TapTheSwitchButton() {
    SceneObject* button = SwitchViewButton();
    const ScreenManager* screens = ScreenManager::Find();
    if (button == nullptr || (screens != nullptr && screens->IsChangePending())) return false;
    const Button* control = button->GetComponent<Button>();
    return control != nullptr && control->IsInteractable() && PlayerInput::TapIfReached(*button);
}

bool DrawnOnTheMap(const char* path) {
    const SceneObject* object = PlayerInput::Find(path);
    const Canvas* canvas = object != nullptr ? object->GetComponent<Canvas>() : nullptr;
    return object != nullptr && object->ActiveInHierarchy() && canvas != nullptr && canvas->IsDrawn();
}

// The clouds that cover a view switch have drifted off.
bool CloudsGone() {
    const SceneObject* clouds = PlayerInput::Find("Interface/Main UI/Clouds");
    return clouds == nullptr || !clouds->ActiveInHierarchy();
}

// The game time at which the boosts button's label came back to full after a fade; -2 while it
// fades, -1 before any fade was seen.
double g_boostsLabelFullSince = -1;

// The boosts button's label holds still for the check: while two boosts or more take turns, it
// fades out and in every 4.3 s, so the check waits until a fade-in has just ended (within the last
// second); with one boost it never fades.
bool BoostsLabelSteady() {
    const SceneObject* label = PlayerInput::Find("Interface/Main UI/Boosts Button/Label");
    const Text* text = label != nullptr ? label->GetComponent<Text>() : nullptr;
    if (text == nullptr || !text->Enabled() || !label->ActiveInHierarchy()) return true;
    if (Game::Instance().ActiveBoosts.size() < 2) return text->color.a >= 1.0f;
    const double now = Engine::Current().Time();
    if (text->color.a < 1.0f) {
        g_boostsLabelFullSince = -2;
        return false;
    }
    if (g_boostsLabelFullSince == -2) g_boostsLabelFullSince = now;
    return g_boostsLabelFullSince >= 0 && now - g_boostsLabelFullSince < 1.0;
}

bool TheMapWithTheMarchAndHospitalButtons() {
    const SceneObject* button = SwitchViewButton();
    const Button* control = button != nullptr ? button->GetComponent<Button>() : nullptr;
    return MapShown() && CloudsGone() && BoostsLabelSteady() && control != nullptr &&
           control->IsInteractable() && DrawnOnTheMap("Interface/Main UI/March Menu Button") &&
           DrawnOnTheMap("Interface/Map UI/AvA Hospital Button");
}

// The buildings' names, which the city shows for a few seconds each time it comes back, have faded
// out.
bool CityNamesFaded() {
    for (const UICityTileComponent* tile : FindObjectsOfType<UICityTileComponent>()) {
        const CanvasGroup* group = tile->_infoCanvasGroup.Get();
        if (group != nullptr && group->Object().ActiveInHierarchy() && group->alpha > 0.0f) return false;
    }
    return true;
}

bool BackInTheCity() {
    const SceneObject* button = SwitchViewButton();
    const Button* control = button != nullptr ? button->GetComponent<Button>() : nullptr;
    return GameManager::inCityView && !MapShown() && CloudsGone() && CityNamesFaded() &&
           BoostsLabelSteady() && control != nullptr && control->IsInteractable();
}

}  // namespace

std::vector<SubState> MainSceneStates() {
    // Opened, the panel lies over the city's tiles, which the layout check counts as controls it
    // covers; switch the check on once the check knows the tiles scroll out from under it.
    std::vector<SubState> states{
        {"the queue display's panel folded or opened",
         &ToggleTheQueuePanel,
         &TheQueuePanelSlid,
         "the layout check counts the city's tiles under the opened queue panel as covered controls",
         {}},
        {"the kingdom map with the march and hospital buttons",
         &TapTheSwitchButton,
         &TheMapWithTheMarchAndHospitalButtons,
         "",
         {}},
        {"back in the city", &TapTheSwitchButton, &BackInTheCity, "", {}}};
    for (SubState& state : TutorialSceneStates()) states.push_back(std::move(state));
    return states;
}

}  // namespace bluegray::integration::tour
