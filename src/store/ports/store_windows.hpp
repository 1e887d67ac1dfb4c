// The store's openers as the store's own screens and the domains above it open them: the tavern
// window's and the store window's on an event tab, with the store window's set-up interface. The
// domains below the store reach the openers through StorePort (ui/ports/store_port.hpp), which the
// store's module answers with these; the screens' names are store_screens (ui/ports/store_screens.hpp).
// Main thread only.
#pragma once

#include "model/config/config_tables.hpp"
#include "ui/ports/store_screens.hpp"

namespace bluegray {

// The store window's set-up as the event calendar opens it on one of its event tabs.
class UIWindowStoreSetup {
  public:
    virtual ~UIWindowStoreSetup() = default;
    // UIWindowStore::ForceEventTab: the tab shown, selected even when it is the one shown already.
    virtual void ForceEventTab(StoreTab tab) = 0;
};

namespace store_windows {

void OpenTavernWindow();
// The store on an event tab (Event for a recharge event, ChainPromo for a chain of deals): the older
// window history closed, every screen hidden, "Window - Store" loaded and shown on the tab.
void OpenCanvasStore(StoreTab tab);

}  // namespace store_windows
}  // namespace bluegray
