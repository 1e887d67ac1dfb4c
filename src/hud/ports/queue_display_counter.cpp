/*
 * Reads and switches one flag through the HUD's queue display when one is found, and otherwise
 * straight through the settings store.
 */
#include "hud/ports/queue_display_counter.hpp"

#include "foundation/text/bool_setting.hpp"
#include "hud/queues/ui_component_new_queue_display.hpp"
#include "platform/store/settings.hpp"

namespace bluegray::queue_display_counter {

bool IsOn() {
    if (const UIComponentNewQueueDisplay* display = UIComponentNewQueueDisplay::Find())
        return display->ToggleCounter();
    return Utils::ReadBoolSetting(Settings::Instance(), UIComponentNewQueueDisplay::CounterKey, true);
}

void Set(bool on) {
    if (UIComponentNewQueueDisplay* display = UIComponentNewQueueDisplay::Find()) {
        display->SetToggleCounter(on);
        // Stops here because the display has taken the value; the direct write and save below
        // serve only the case without one.
        return;
    }
    Settings& settings = Settings::Instance();
    Utils::WriteBoolSetting(settings, UIComponentNewQueueDisplay::CounterKey, on);
    settings.TrySave();
}

}  // namespace bluegray::queue_display_counter
