/*
 * Shows the tavern window by its screen name through the shared opener.
 */
#include "ui/ports/store_windows.hpp"

#include "ui/screens/screen_opener.hpp"

namespace bluegray::store_windows {

void OpenTavernWindow() {
    screen_opener::Open(store_screens::Tavern, false);
}

}  // namespace bluegray::store_windows
