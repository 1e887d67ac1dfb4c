/*
 * Opens two of the store's screens through the screen opener; the store window comes up only after
 * the older window history and the screens have been cleared away.
 */
#include "store/ports/store_windows.hpp"

#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_opener.hpp"
#include "ui/widget_layer/ui_window.hpp"

namespace bluegray::store_windows {

void OpenTavernWindow() {
    screen_opener::Open(store_screens::Tavern, false);
}

void OpenCanvasStore(StoreTab tab) {
    UIWindow::ShowClean(nullptr, false, false);
    // Without a screen manager there is nothing to hide, and the store is still opened.
    if (ScreenManager* screens = ScreenManager::Find()) screens->HideAll();
    using S = UIWindowStoreSetup;
    screen_opener::Open<S>(store_screens::Store, false, screen_opener::StepText("ForceEventTab", tab),
                           [tab](S& store) { store.ForceEventTab(tab); });
}

}  // namespace bluegray::store_windows
