#include "hud/hud_module.hpp"

#include "hud/queues/queue_display_builder.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/core/main_ui_view.hpp"

namespace bluegray {

void HudModule::Install(DomainContext& context) {
    context.Provide<HudPort>(hud_);
    context.Keep(MainUIView::Created.Subscribe([](MainUIView& hud) {
        if (UIComponentNewQueueDisplay::Find() == nullptr) BuildQueueDisplay(hud.Object());
    }));
    // The game core's rebuild once the post-init data is in (tavern, alliance and troops known).
    context.Keep(context.Lifecycle().PostInitData.Subscribe([](const JsonNode&) {
        if (UIComponentNewQueueDisplay* panel = UIComponentNewQueueDisplay::Find()) panel->InitTimers();
    }));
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

}  // namespace bluegray
