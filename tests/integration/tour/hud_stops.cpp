// The HUD's tour states: the main scene with the queue display's panel the other way round from how
// it shows at the start (opened when it starts folded, folded when it starts open), its slide ended.
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "integration/tour/tour_stops.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/controls.hpp"
#include "platform/widgets/player_input.hpp"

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
    return PlayerInput::Tap(toggle->Object());
}

bool TheQueuePanelSlid() {
    const UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find();
    if (panel == nullptr || panel->IsCollapsed() == WasCollapsed()) return false;
    const CanvasGroup* content = panel->_contentCanvasGroup.Get();
    // Open: its rows take touches once the slide has ended.
    return panel->IsCollapsed() || (content != nullptr && content->interactable);
}

}  // namespace

std::vector<SubState> MainSceneStates() {
    // Opened, the panel lies over the city's tiles, which the layout check counts as controls it
    // covers; switch the check on once the check knows the tiles scroll out from under it.
    return {{"the queue display's panel folded or opened",
             &ToggleTheQueuePanel,
             &TheQueuePanelSlid,
             "the layout check counts the city's tiles under the opened queue panel as covered controls",
             {}}};
}

}  // namespace bluegray::integration::tour
