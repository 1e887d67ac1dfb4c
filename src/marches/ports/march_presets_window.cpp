/*
 * Shows the march presets screen by name, or logs a warning and returns when there is no screen
 * manager, so the caller is not told of the failure.
 */
#include "marches/ports/march_presets_window.hpp"

#include "platform/log/log.hpp"
#include "ui/screens/screen_manager.hpp"

namespace bluegray::marches_windows {

void OpenMarchPresets() {
    ScreenManager* screens = ScreenManager::Find();
    if (screens == nullptr) {
        log::Warn("[marches] \"{}\" cannot open: there is no screen manager", marches_screens::MarchPresets);
        return;
    }
    screens->Show(marches_screens::MarchPresets);
}

}  // namespace bluegray::marches_windows
